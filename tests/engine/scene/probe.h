#pragma once

#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "tests/support/log_capture.h"

namespace pomvel {

/// Notes each of its hooks as "object.hook", and then does whatever the test has asked for in that hook.
class Probe final : public SceneBehaviour {
 public:
  std::string* trace = nullptr;
  std::map<std::string, std::function<void()>> in;

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnMessage(const Message& message) override { Note(std::string(message.name)); }

  void Note(const std::string& what) {
    *trace += (trace->empty() ? "" : " ") + Object().Name() + "." + what;
    if (in.contains(what)) in[what]();
  }
};

class SceneTest : public testing::Test {
 protected:
  Template Probed(std::string name, std::vector<Template> children = {}) {
    return Template(std::move(name), std::move(children)) | With<Probe>([this](Probe& p) { p.trace = &trace; });
  }

  /// A probe that has been through its first frame.
  Probe& Started(std::string name, Ref<SceneObject> parent = nullptr) {
    Probe& probe = *Probed(std::move(name)).Instantiate(parent).Find<Probe>();
    Frame();
    return probe;
  }

  /// Both return what was noted since the last time.
  std::string Noted() { return std::exchange(trace, ""); }
  std::string Frame(double duration = 0.1) {
    engine.RunFrame(duration);
    return Noted();
  }

  std::string trace;
  LogCapture log;
  Engine engine;
};

}  // namespace pomvel
