/*
 * Feeds small texts, paths, folders and streams to the readers and file helpers and compares what
 * comes back. The table tests load a text first and then ask for fields by name or number, with a
 * clear split between lookups that throw and typed getters that fall back to zero. The folder test
 * works in a temporary folder with a link back to its own root.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "kit/extras/io/qn_csv_reader.h"
#include "kit/extras/io/qn_io.h"
#include "tests/support/temporary_folder.h"

namespace pomvel {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Table = std::vector<std::vector<std::string>>;

enum class Flavour { kPlain, kMint, kHoney };
// Names stand in the order of the values, so the text Mint belongs to 1. The typed getter is
// expected to accept these names or a number.
constexpr auto EnumNames(Flavour) { return Names("Plain", "Mint", "Honey"); }

Table TableOf(const QNCsvReader& reader) {
  Table table;
  // Passing false keeps the header, so the first line of a text is part of the table.
  for (const auto& row : reader.EnumRows(false)) table.push_back(row.data);
  return table;
}

TEST(QNCsvReader, SplitsOutsideQuotesOnly) {
  // Blank lines vanish, a closing separator adds an empty field, and a quote left open runs to the
  // end of the text. Spaces at the ends are trimmed even inside quotes, and quotes in the middle
  // of a field just drop out.
  const std::pair<const char*, Table> cases[] = {
      {"a;b\r\n \r\n1;2\r\n", {{"a", "b"}, {"1", "2"}}},
      {"x;\"y;\nz\"", {{"x", "y;\nz"}}},
      {R"("say ""hi""";"")", {{"say \"hi\"", ""}}},
      {R"(ab"c;d"e)", {{"abc;de"}}},
      {R"( x ;" y ")", {{"x", "y"}}},
      {"a;;b;", {{"a", "", "b", ""}}},
      {"a;\"b\nc;d", {{"a", "b\nc;d"}}},
      {" \n ", {}},
  };
  QNCsvReader reader;
  for (const auto& [text, table] : cases) {
    // One reader serves all cases, so each load must replace the table before it.
    reader.LoadWithDefaultSeperators(text);
    EXPECT_EQ(TableOf(reader), table) << text;
  }
  // These separators take more than one byte in UTF-8, so splitting has to go by character.
  reader.Load(u'¶', u'→', u'\'', "é→'b→'¶c");
  EXPECT_THAT(TableOf(reader), ElementsAre(ElementsAre("é", "b→"), ElementsAre("c")));
}

TEST(QNCsvReader, CountsRowsFromTheHeaderAndNamesWhatIsMissing) {
  QNCsvReader reader;
  reader.LoadWithDefaultSeperators("id;id\n1;2");
  // The header is row 1 and the data starts at row 2, while columns count from 0. Of two columns
  // with the same name, the later one answers.
  EXPECT_EQ(reader.GetField("id", 2), "2");
  EXPECT_EQ(reader.CountDataRows(), 1);
  EXPECT_THAT([&] { reader.GetField(0, 3); }, ThrowsMessage<IndexOutOfRangeError>(StrEq("invalid row: 3")));
  EXPECT_THAT([&] { reader.GetField(2, 1); }, ThrowsMessage<IndexOutOfRangeError>(StrEq("invalid column: 2")));
  EXPECT_THAT([&] { reader.GetField("x", 1); }, ThrowsMessage<IndexOutOfRangeError>(StrEq("invalid column name: x")));
  EXPECT_THROW(reader.GetField(0, 0), IndexOutOfRangeError);
  EXPECT_THROW(reader.GetField(-1, 1), IndexOutOfRangeError);
}

TEST(QNCsvReader, TypedGettersFallBackToZero) {
  QNCsvReader reader;
  reader.LoadWithDefaultSeperators("n;f;e;b;short\n2;1.5;Mint;Yes\n12é;;mint;on");
  const auto rows = reader.EnumDataRows().ToVector();
  EXPECT_EQ(rows[0].GetFloat("f"), 1.5f);
  EXPECT_EQ(rows[0].GetEnum<Flavour>("e"), Flavour::kMint);
  // The field holds 2, which is taken as the value of the enumerator.
  EXPECT_EQ(rows[0].GetEnum<Flavour>("n"), Flavour::kHoney);
  EXPECT_TRUE(rows[0].GetBool("b"));
  // Text after the digits spoils the whole number, so this is 0 and not 12.
  EXPECT_EQ(rows[1].GetInt("n"), 0);
  EXPECT_EQ(rows[1].GetInt("short"), 0);
  // Case matters for names: mint is not Mint, so the zero value comes back.
  EXPECT_EQ(rows[1].GetEnum<Flavour>("e"), Flavour::kPlain);
  EXPECT_FALSE(rows[1].GetBool("b"));
  EXPECT_TRUE(rows[1].IsEmpty("unknown"));
  EXPECT_EQ(rows[1].GetFirstNonEmptyString({"unknown", "f", "e"}), "mint");
  // The second data row has four fields. A missing fifth reads as 0 for GetInt, but GetBool
  // throws.
  EXPECT_THROW(rows[1].GetBool("short"), IndexOutOfRangeError);
  // Data rows count from 0 here. The text is cut after ten characters, with é as one although it
  // takes two bytes.
  EXPECT_EQ(rows[1].GetLineInfo(), "csv line 1: 12é, , min...");
}

TEST(QNIO, NormalizesAbsolutePathsAndFileUris) {
  for (const char* path : {"/a b/c//", "/a b/x/.././c", "file:///a%20b/c/", "FILE://localhost/a b/c#top"}) {
    EXPECT_EQ(QNIO::NormalizePath(path), "/a b/c") << path;
  }
  // An escaped zero byte, invalid digits and a cut-off escape stay as they are written.
  EXPECT_EQ(QNIO::NormalizePath("file:///%00%zz%2"), "/%00%zz%2");
  for (const char* path : {"", "a/b", "http://a/b"}) EXPECT_THROW(QNIO::NormalizePath(path), FormatError) << path;
}

TEST(QNIO, ListsTheFilesBelowARootButNotInItAndSurvivesALoop) {
  const TemporaryFolder root;
  for (const char* file : {"top", "a/one", "a/b/two"}) root.Write(file, "");
  QNIO::EnsurePath(root.Path() / "a/b/c/d");
  // The link leads back to the root, so following it would go round without end and would also
  // list the file top through a subfolder.
  std::filesystem::create_directory_symlink(root.Path(), root.Path() / "a/b/c/d/loop");
  EXPECT_THAT(QNIO::EnumFilesDeep(root.Path()).ToVector(),
              ElementsAre((root.Path() / "a/one").string(), (root.Path() / "a/b/two").string()));
}

TEST(QNIO, CopiesTheRestOfAStreamOrSaysThatItCouldNot) {
  std::istringstream source("-marzipan"), more("x");
  std::ostringstream destination;
  // Moves the source past the dash, which shows that copying starts at the current position. With
  // a buffer of 3 the eight letters take blocks of 3, 3 and 2.
  source.ignore();
  QNIO::StreamCopyTo(source, destination, 3);
  EXPECT_EQ(destination.str(), "marzipan");
  destination.setstate(std::ios::badbit);
  EXPECT_THROW(QNIO::StreamCopyTo(more, destination, 3), std::ios_base::failure);
}

}  // namespace
}  // namespace pomvel
