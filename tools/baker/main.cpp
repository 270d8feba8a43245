/*
 * Bakes one job per run. Parse turns the command line into options, Run picks the job, and the
 * picture jobs go through BakePictures, which writes either sheets or a contact sheet. Errors
 * travel up as exceptions to main, which prints the message and returns 1; a wrong call throws the
 * usage text in the same way.
 */
#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <regex>
#include <span>
#include <string>

#include "tools/baker/frame/contact_sheet.h"
#include "tools/baker/frame/sheets.h"
#include "tools/baker/sound/sounds.h"
#include "tools/baker/ui/ui_pictures.h"
#include "tools/baker/world/world_pictures.h"

namespace pomvel::baker {
namespace {

constexpr const char* kUsage = R"(Usage: pomvel-bake JOB [options]

Jobs: world, ui, sound, and sets, which lists the sheets that the others wrote.

  --out DIR             the content folder to write to
  --contact-sheet FILE  write one labelled overview of the job's pictures instead of its sheets
  --only PATTERN        on the contact sheet, only the names that this regular expression finds
  --zoom FACTOR         on the contact sheet, pixels per texel
)";

struct Options {
  std::string job;
  std::filesystem::path out = "content";
  std::filesystem::path contactSheet;
  std::string only;
  float zoom = 1;
};

Options Parse(std::span<char*> arguments) {
  // A job plus pairs of option and value makes an odd count. An empty command line is even, so it
  // stops here too, before arguments[0] is read.
  if (arguments.size() % 2 == 0) throw std::invalid_argument(kUsage);
  Options options{.job = arguments[0]};
  for (size_t i = 1; i < arguments.size(); i += 2) {
    const std::string option = arguments[i], value = arguments[i + 1];
    if (option == "--out") {
      options.out = value;
    } else if (option == "--contact-sheet") {
      options.contactSheet = value;
    } else if (option == "--only") {
      options.only = value;
    } else if (option == "--zoom") {
      options.zoom = std::stof(value);
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  return options;
}

void BakePictures(Catalogue catalogue, const Options& options) {
  // The pattern and the zoom have no effect on this branch.
  if (options.contactSheet.empty()) return WriteSheets(catalogue, options.job, options.out);
  const std::regex wanted(options.only);
  // Filtering before Paint saves painting what would not be shown. The pattern may match anywhere
  // in a name, and the empty default matches every name.
  std::erase_if(catalogue, [&](const Picture& picture) { return !std::regex_search(picture.name, wanted); });
  ContactSheet(Paint(catalogue), options.zoom).Save(options.contactSheet);
}

void Run(const Options& options) {
  if (options.job == "world") return BakePictures(WorldPictures(), options);
  if (options.job == "ui") return BakePictures(UiPictures(), options);
  if (options.job == "sound") return WriteSounds(options.out / "Sounds");
  if (options.job == "sets") return WriteSets(options.out);
  throw std::invalid_argument(kUsage);
}

}  // namespace
}  // namespace pomvel::baker

int main(int argc, char** argv) {
  try {
    // Drops the program's own name, so that the job comes first.
    pomvel::baker::Run(pomvel::baker::Parse(std::span(argv, argc).subspan(1)));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
