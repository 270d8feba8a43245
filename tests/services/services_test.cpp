/*
 * Checks the services as a whole: who may use a data folder, what happens when it can't be used,
 * and how the log and journal files grow. Stopping and restarting on the same folder stands for
 * separate runs of the game, so what survives must have come from disk.
 */
#include "services/services.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "services/analytics/journal.h"
#include "services/storage/preferences.h"
#include "services/storage/rotating_file.h"
#include "tests/support/test_services.h"

namespace pomvel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Services, ADataFolderServesOneGameAtATime) {
  TestServices first;
  Preferences::Get().SetInt("mine", 1);
  // The failed start must leave the first game's services in place, as the next line shows.
  EXPECT_THAT([&] { Services second(first.options); }, ThrowsMessage<Error>(HasSubstr("another running game")));
  EXPECT_EQ(Preferences::Get().GetInt("mine"), 1);

  first.Stop();
  EXPECT_THROW(Preferences::Get(), InvalidOperationError);
  first.Restart();
  EXPECT_EQ(Preferences::Get().GetInt("mine"), 1);
}

TEST(Services, ADataFolderIsMadeOrElseNamedInTheError) {
  const TemporaryFolder folder;
  const Services made({.dataFolder = folder.Path() / "new/nested"});
  EXPECT_TRUE(exists(folder.Path() / "new/nested/preferences.sqlite3"));

  folder.Write("file", "");
  // An existing file, a path below a file, and a folder in which nothing can be created.
  for (const std::filesystem::path& path : {folder.Path() / "file", folder.Path() / "file/below", {"/proc"}}) {
    EXPECT_THAT([&] { Services({.dataFolder = path}); },
                ThrowsMessage<Error>(AllOf(HasSubstr("can't write to"), HasSubstr(path.string()))));
  }
}

TEST(Services, TheLogFileTakesPlainLinesOnlyWhenVerbose) {
  TestServices services;
  Log::Info("unheard");
  Log::Warning("careful", "Gate");
  services.options.isVerbose = true;
  services.Restart();
  Log::Info("chatter");
  // The pattern must match the whole file, so it also proves that "unheard" is absent and that the
  // restart appended to the log.
  EXPECT_THAT(*ReadFile(services.data.Path() / "game.log"),
              testing::MatchesRegex("2023-11-[0-9: ]+ warning: careful \\(Gate\\)\n[-0-9: ]+ info: chatter\n"));
}

TEST(Services, LogAndJournalStayBoundedAcrossRunsAndKeepTheLatestLines) {
  TestServices services;
  for (int i = 0; i < 1000; ++i) {
    const std::string text = std::string(4000, 'x') + std::to_string(i);
    Log::Error(text);
    Journal::Get().Write("test", text);
    if (i % 200 == 0) services.Restart();
  }
  for (const std::string name : {"game.log", "events.jsonl"}) {
    EXPECT_TRUE(Contains(*ReadFile(services.data.Path() / name), "x999"));
    EXPECT_LE(file_size(services.data.Path() / name), RotatingFile::kFullSize);
    // About 4 MB go into each file. A full file is set aside with less than 5000 bytes unused,
    // roughly the room one more line would have needed.
    EXPECT_NEAR(file_size(services.data.Path() / (name + ".1")), RotatingFile::kFullSize - 2500, 2500);
  }
}

}  // namespace
}  // namespace pomvel
