#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace pomvel::ui {
class Label;
}

namespace pomvel::game {

/// Counts `timeLeft` seconds down by itself, as "01 : 02 : 05" after `timerText`, and then shows `overText`.
class UITimer final : public SceneBehaviour {
 public:
  bool hideOnFinish = true;
  Ref<ui::Label> timerLabel;
  std::string timerText;
  std::string overText = "bla";
  double timeLeft = 0;

  void OnFrame() override;
};

/// Counts down to a moment of game time, as "1:02:05" after `Prefix`, and then shows `NoDuration` there.
class UIDuration final : public SceneBehaviour {
 public:
  Ref<ui::Label> Text;
  std::string Prefix;
  double UntilTime = 0;
  std::string NoDuration;

  void Refresh();

  void OnFrame() override { Refresh(); }
};

}  // namespace pomvel::game
