#pragma once

#include <filesystem>

/// Screenshots named for the minute and numbered within it: "screenshot_2026-03-01_09-05_0.png". Each is written once
/// the frame is over, and none replaces another.
namespace pomvel::QNScreenshot {

void TakeAndStoreIntoFolder(const std::filesystem::path& basePath);
/// Into the application's data folder.
void TakeAndStoreInPersistantFolder();

}  // namespace pomvel::QNScreenshot
