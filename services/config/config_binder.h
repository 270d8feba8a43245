#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/promise.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "services/records/read_value.h"
#include "services/service.h"
#include "services/storage/files.h"

namespace pomvel {

/// Reads the YAML documents of the content by name ("global" is "Configs/global.yaml") into records, and reads them
/// again when their files change. A document that is missing or does not fit throws `DocumentError`.
class ConfigBinder : public Service<ConfigBinder> {
 public:
  /// Carries the name of the reloaded file.
  Signal<const std::string&> Hotloaded;

  template <class T>
  void RegisterReader(std::function<void(T& target, const DocumentValue& value)> read) {
    readers_.Register<T>(std::move(read));
  }

  /// Adds a folder of the content. Of two documents with one name, the earlier source's counts.
  void AddSource(std::string folder, bool mayHotReload);

  /// Fetches the text of every document of the sources. Their faults show only when they are read.
  void Preload();
  /// `handler` runs at once when the preload is over already.
  void OnPreloadComplete(std::function<void()> handler) { preload_.Then(std::move(handler)); }

  /// The switch over all sources; off at first.
  void SetHotReloading(bool isOn) { isHotReloading_ = isOn; }

  template <class T>
  T Read(std::string_view name) const {
    return ReadDocument<T>(Parse(name), &readers_);
  }

  /// Reads into `target`, and again at every hot reload while `owner` lives: `target` must stay where it is until then.
  /// A changed document that does not fit is logged and leaves the target untouched.
  template <class T>
  void Bind(std::string_view name, T& target, const Referable& owner) {
    const Document document = Parse(name);
    ReadValue(DocumentValue(document, &readers_), target);
    bindings_.push_back({std::string(name), owner.GetLife(), [this, &target](const Document& changed) {
                           ReadDocument<T>(changed, &readers_);  // A rehearsal: it throws before any harm is done.
                           ReadValue(DocumentValue(changed, &readers_), target);
                         }});
  }

  void ReloadChanged();

 private:
  struct Source {
    std::string folder;
    bool mayHotReload;
  };
  struct Preloaded {
    std::string path;  ///< Within the content.
    bool mayHotReload;
    FileStamp stamp;
    std::string text;
  };
  struct Binding {
    std::string name;
    Life owner;
    std::function<void(const Document&)> rebind;
  };

  Document Parse(std::string_view name) const;
  void Reload(const std::string& name, Preloaded& file);

  CustomReaders readers_;
  std::vector<Source> sources_;
  OrderedMap<std::string, Preloaded> files_;
  std::vector<Binding> bindings_;
  Promise preload_;
  bool isHotReloading_ = false;
};

}  // namespace pomvel
