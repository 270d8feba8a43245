#pragma once

#include <string>
#include <string_view>

namespace pomvel {

/// The text of a file of the content, named with or without its extension: "Maps/level0" finds "Maps/level0.json".
/// Throws `DocumentError` when there is none, or when the path leads out of the content.
std::string LoadTextResource(std::string_view path);

}  // namespace pomvel
