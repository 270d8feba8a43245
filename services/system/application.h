#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "services/service.h"
#include "services/services.h"

namespace pomvel {

enum class Platform { kLinux, kAndroid, kIos };

/// Facts about the running program.
class Application : public Service<Application> {
 public:
  /// `options` must outlive it.
  explicit Application(const ServicesOptions& options) : options_(options) {}

  static std::string Version();
  static std::string Identifier();
  static Platform RuntimePlatform() { return Platform::kLinux; }
  /// The two-letter code of the player's language; "en" when the system names none.
  static std::string SystemLanguage();

  const std::vector<std::string>& CommandLine() const { return options_.commandLine; }
  const std::filesystem::path& DataFolder() const { return options_.dataFolder; }

 private:
  const ServicesOptions& options_;
};

}  // namespace pomvel
