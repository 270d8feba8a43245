#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "kit/extras/commands/iqn_command.h"

namespace pomvel {

/// Steps one command each frame, and is enabled only for as long as that takes. Destroying it cancels the command. The
/// command may hand the runner its successor from inside any of its own calls.
class QNCommandRunner final : public SceneBehaviour, public IQNCommand {
 public:
  std::shared_ptr<IQNCommand> Command;

  void CancelAndAssign(std::shared_ptr<IQNCommand> command);
  void CancelAssignAndExecute(std::shared_ptr<IQNCommand> command);

  void Execute() override;
  void Cancel() override;
  void Step() override;
  bool IsExecuting() override { return Command && Held()->IsExecuting(); }
  bool IsFinishedSuccessful() override { return Command && Held()->IsFinishedSuccessful(); }
  bool IsFinishedError() override { return Command && Held()->IsFinishedError(); }

  void OnFrame() override;
  void OnDestroy() override;

 private:
  /// Keeps the command alive through a call that replaces it.
  std::shared_ptr<IQNCommand> Held() const { return Command; }
};

}  // namespace pomvel
