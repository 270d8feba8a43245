#pragma once

#include <filesystem>
#include <string>

#include "tools/baker/frame/picture.h"

namespace pomvel::baker {

/// Paints the catalogue into `Sheets/<job>-<set>-<page>.png`, each with a `.json` that lists its sprites, in place of
/// the job's earlier sheets.
void WriteSheets(const Catalogue& catalogue, const std::string& job, const std::filesystem::path& content);

/// Writes `Sheets/sets.json`, which lists every job's sheets by set.
void WriteSets(const std::filesystem::path& content);

}  // namespace pomvel::baker
