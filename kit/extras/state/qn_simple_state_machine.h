#pragma once

#include <memory>
#include <utility>

namespace pomvel {

/// Runs one state object at a time, or none. A state may start a transition from its own `Enter` or `Update`. `T` is
/// what the states share, and may be a reference.
template <class T>
class QNSimpleStateMachine {
 public:
  class State {
   public:
    virtual ~State() = default;

    virtual void Enter(QNSimpleStateMachine& /*machine*/, T& /*userdata*/) {}
    virtual void Update(QNSimpleStateMachine& /*machine*/, T& /*userdata*/) {}
    virtual void Exit(QNSimpleStateMachine& /*machine*/, T& /*userdata*/) {}
  };

  /// Enters the first state at once.
  QNSimpleStateMachine(T userdata, std::shared_ptr<State> initialState) : userdata(std::forward<T>(userdata)) {
    TransitionTo(std::move(initialState));
  }

  /// To the current state too, which is then left and entered again.
  void TransitionTo(std::shared_ptr<State> state) {
    Call(&State::Exit);
    currentState = std::move(state);
    Call(&State::Enter);
  }

  void Update() { Call(&State::Update); }

 private:
  void Call(void (State::*hook)(QNSimpleStateMachine&, T&)) {
    if (const std::shared_ptr<State> keptAlive = currentState) (*keptAlive.*hook)(*this, userdata);
  }

  T userdata;
  std::shared_ptr<State> currentState;
};

}  // namespace pomvel
