/*
 * Checks that preferences stay whole on disk through full disks, damaged files and killed
 * processes. Changes collect in memory until a flush or the end of the store writes them together.
 * A second connection to the file shows what has really been stored, as opposed to what the store
 * remembers.
 */
#include "services/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "services/storage/database.h"
#include "services/storage/files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace pomvel {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  /// What another program sees in the file: "key=value", by key.
  std::string Stored() const {
    Database database(file);
    // With no rows, `group_concat` gives null, which is read here as an empty text.
    Statement all(database, "SELECT group_concat(key || '=' || value, ' ') FROM (SELECT * FROM prefs ORDER BY key)");
    all.Step();
    return all.Text(0);
  }

  // `file` is built from `folder`, so it must be declared after it.
  TemporaryFolder folder;
  std::filesystem::path file = folder.Path() / "preferences.sqlite3";
  LogCapture log;
};

TEST_F(PreferencesTest, ValuesOutliveTheStoreWithTheirKinds) {
  // The length is given because the text contains a zero byte, at which a plain literal would end.
  const std::string awkward("'); DROP TABLE prefs;\0\xFF", 23);
  {
    Preferences store(file);
    store.SetInt("number", -7);
    store.SetString("digits", "12");
    store.SetString(awkward, awkward);
    store.SetInt("doomed", 1);
    store.Flush();
    // These two changes follow the last flush, so they reach the file when the store is destroyed.
    store.DeleteKey("doomed");
    store.SetInt("zero", 0);
  }
  const Preferences store(file);
  EXPECT_EQ(store.GetInt("number"), -7);
  EXPECT_EQ(store.GetString("number", "none"), "none");
  EXPECT_EQ(store.GetInt("digits", 5), 5);
  EXPECT_EQ(store.GetString(awkward), awkward);
  EXPECT_FALSE(store.HasKey("doomed"));
  EXPECT_TRUE(store.HasKey("zero"));
}

TEST_F(PreferencesTest, JoinedFlushesHappenOnceAtTheEnd) {
  Preferences store(file);
  {
    const auto outer = store.JoinFlushes();
    {
      const auto inner = store.JoinFlushes();
      store.SetInt("a", 1);
      store.Flush();
    }
    store.SetInt("b", 2);
    // The inner scope has ended and a flush was asked for, yet nothing is stored until the outer
    // scope ends. That flush includes `b`, set after the request.
    EXPECT_EQ(Stored(), "");
  }
  EXPECT_EQ(Stored(), "a=1 b=2");
}

TEST_F(PreferencesTest, AFlushOntoAFullDiskKeepsTheOldValuesAndIsTriedAgain) {
  Preferences store(file);
  store.SetInt("a", 1);
  store.Flush();
  store.SetInt("a", 2);
  store.SetString("b", std::string(200'000, 'x'));
  {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100'000, usual.rlim_max};
    // Going over the file size limit raises SIGXFSZ, which would end the process; ignored, it lets
    // the write fail with an error instead. Lowering the soft limit alone allows it to be raised
    // again afterwards.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    store.Flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
  }
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::StartsWith("can't store the preferences")));
  EXPECT_EQ(Stored(), "a=1");
  EXPECT_EQ(store.GetInt("a"), 2);

  store.Flush();
  EXPECT_THAT(Stored(), testing::StartsWith("a=2 b=xxx"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideAndReplacesNoEarlierOne) {
  Preferences(file).SetString("save", std::string(50'000, 'x'));
  const std::string sound = *ReadFile(file);
  // No database at all, one cut in half, and one with 4096 bytes overwritten behind an intact
  // beginning.
  const std::string damaged[] = {"these are not the bytes of a database", sound.substr(0, sound.size() / 2),
                                 std::string(sound).replace(4096, 4096, 4096, '\xFF')};
  for (const std::string& bytes : damaged) {
    folder.Write(file, bytes);
    Preferences store(file);
    EXPECT_FALSE(store.HasKey("save"));
    store.SetInt("a", 1);
    store.Flush();
    EXPECT_EQ(Stored(), "a=1");
  }
  EXPECT_EQ(log.errors.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(ReadFile(file.string() + ".unreadable-" + std::to_string(i + 1)) == damaged[i]) << i;
  }
}

std::string SaveOf(int generation) { return std::string(300'000, static_cast<char>('a' + generation % 26)); }

/// Writes one generation of values after another, and tells `reports` of each that it has flushed.
[[noreturn]] void FlushForever(const std::filesystem::path& file, int reports) noexcept {
  // Continues from the stored generation, so the rounds build on each other. The function is
  // `noexcept` so that an exception ends the child and can't unwind into the test it was forked
  // from.
  Preferences store(file);
  for (int generation = store.GetInt("generation") + 1;; ++generation) {
    store.SetString("first", SaveOf(generation));
    store.SetInt("generation", generation);
    store.SetString("last", SaveOf(generation));
    store.Flush();
    if (write(reports, &generation, sizeof generation) < 0) _exit(1);
  }
}

TEST_F(PreferencesTest, AProcessKilledWhileItFlushesLeavesTheOldOrTheNewValues) {
  std::mt19937 random(1);
  for (int round = 0; round < 40; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) FlushForever(file, reports[1]);
    // The parent must give up its writing end, or the loop that drains the pipe would never see
    // its end.
    close(reports[1]);

    int flushed = 0;
    // Waits for the first completed flush, so the kill can't come before there is anything to
    // find.
    ASSERT_GT(read(reports[0], &flushed, sizeof flushed), 0);
    usleep(random() % 10'000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(reports[0], &flushed, sizeof flushed) > 0) continue;
    close(reports[0]);

    const Preferences store(file);
    const int generation = store.GetInt("generation");
    // The child may die after a flush but before reporting it: if the last report was 7, the file
    // holds 7 or 8. Both long values must belong to that same generation, which rules out a
    // half-written flush.
    ASSERT_THAT(generation, testing::AnyOf(flushed, flushed + 1));
    ASSERT_TRUE(store.GetString("first") == SaveOf(generation) && store.GetString("last") == SaveOf(generation));
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace pomvel
