#include "game/model/map/node.h"

namespace pomvel::game {

void Node::RefreshUI() {}

void Node::QueueSpawnNumber(double amount, std::string resourceId) {
  // A busy node queues numbers faster than it may show them. Those that have waited longest are old news.
  constexpr int kLongestQueue = 16;
  if (floatingNumbersQueue.Count() >= kLongestQueue) floatingNumbersQueue.Dequeue();
  floatingNumbersQueue.Enqueue({amount, std::move(resourceId)});
}

void Node::SpawnNumber(double, const std::string&) {}

}  // namespace pomvel::game
