/*
 * Parses delimited text into rows of trimmed fields and looks fields up by position or column
 * name. `Load` runs the same splitter twice: once into records with their quotes kept, then over
 * each record into fields with the quotes resolved, so that the second pass can still tell quoted
 * separators from real ones. The first record also fills the map from names to columns, which rows
 * consult through their reader at each lookup by name.
 */
#include "kit/extras/io/qn_csv_reader.h"

#include <fmt/format.h>

#include "engine/base/format.h"
#include "kit/extras/io/lower_case.h"

namespace pomvel {
namespace {

constexpr int kCharactersInLineInfo = 10;

enum class Quotes { kKeep, kRemove };

// Separators and quotes may take up to three bytes, which is why the splitter compares tokens and
// not single chars. U+00E9 becomes 0xC3 0xA9.
std::string ToUtf8(char16_t character) {
  const auto tail = [=](int shift) { return static_cast<char>(0x80 | ((character >> shift) & 0x3F)); };
  if (character < 0x80) return {static_cast<char>(character)};
  if (character < 0x800) return {static_cast<char>(0xC0 | character >> 6), tail(0)};
  return {static_cast<char>(0xE0 | character >> 12), tail(6), tail(0)};
}

std::string_view FirstCharacters(std::string_view text, int count) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut never falls
    // inside one. Two characters of "aéb" are the three bytes of "aé".
    const bool beginsCharacter = (text[i] & 0xC0) != 0x80;
    if (beginsCharacter && count-- == 0) return text.substr(0, i);
  }
  return text;
}

/// The trimmed pieces between those separators that stand outside quotes: always at least one.
std::vector<std::string> SplitQuoted(std::string_view text, std::string_view quote, std::string_view separator,
                                     Quotes quotes) {
  const auto take = [&text](std::string_view token) {
    const bool isNext = text.starts_with(token);
    if (isNext) text.remove_prefix(token.size());
    return isNext;
  };

  std::vector<std::string> pieces;
  std::string piece;
  bool isInQuotes = false;
  // Each turn must consume something, so neither token may be empty; `ToUtf8` gives at least one
  // byte. After an unclosed quote, the rest of the text is one piece.
  while (!text.empty()) {
    if (take(quote)) {
      if (quotes == Quotes::kKeep) piece += quote;
      // A second quote right behind the first, inside a quoted stretch, is a literal one. When
      // quotes are kept, both are written, so that the next pass can make the same decision: "a
      // ""b""" ends up as a "b".
      if (isInQuotes && take(quote)) {
        piece += quote;
      } else {
        isInQuotes = !isInQuotes;
      }
    } else if (!isInQuotes && take(separator)) {
      pieces.emplace_back(Trim(piece));
      piece.clear();
    } else {
      piece += text.front();
      text.remove_prefix(1);
    }
  }
  pieces.emplace_back(Trim(piece));
  return pieces;
}

const std::string& FieldAt(const std::vector<std::string>& fields, int column) {
  if (column < 0 || column >= std::ssize(fields)) throw IndexOutOfRangeError(Format("invalid column: {0}", column));
  return fields[column];
}

}  // namespace

void QNCsvReader::Load(char16_t lineSeperator, char16_t fieldSeperator, char16_t quoteChar, std::string_view text) {
  const std::string quote = ToUtf8(quoteChar);
  const std::vector<std::string> records = SplitQuoted(text, quote, ToUtf8(lineSeperator), Quotes::kKeep);
  lines.clear();
  for (const std::string& record : records) {
    // Quotes are still in the record here, so a line holding just "" is not blank and becomes a
    // row with one empty field.
    if (!record.empty()) lines.push_back(SplitQuoted(record, quote, ToUtf8(fieldSeperator), Quotes::kRemove));
  }

  columnNameIndexMap.clear();
  if (lines.empty()) return;
  for (int column = 0; const std::string& name : lines.front()) columnNameIndexMap[name] = column++;
}

const std::string& QNCsvReader::GetField(int column, int row) const {
  if (row < 1 || row > std::ssize(lines)) throw IndexOutOfRangeError(Format("invalid row: {0}", row));
  return FieldAt(lines[row - 1], column);
}

int QNCsvReader::ColumnHeader(std::string_view columnName) const {
  const auto found = columnNameIndexMap.find(columnName);
  if (found == columnNameIndexMap.end()) throw IndexOutOfRangeError(Format("invalid column name: {0}", columnName));
  return found->second;
}

Generator<QNCsvReader::CsvRow> QNCsvReader::EnumRows(bool skipHeader) const {
  return Generator<CsvRow>(&QNCsvReader::WalkRows, this, skipHeader);
}

Generator<QNCsvReader::CsvRow> QNCsvReader::WalkRows(bool skipHeader) const {
  int lineNumber = 0;
  // The number counts the rows given, not the records: without the header, the first data row is
  // 0.
  for (std::size_t i = skipHeader ? 1 : 0; i < lines.size(); ++i) co_yield CsvRow(*this, lines[i], lineNumber++);
}

const std::string& QNCsvReader::CsvRow::GetString(std::string_view columName) const {
  return FieldAt(data, reader->ColumnHeader(columName));
}

bool QNCsvReader::CsvRow::GetBool(std::string_view columnName) const {
  const std::string text = ToLower(GetString(columnName));
  return text == "1" || text == "true" || text == "yes";
}

std::string QNCsvReader::CsvRow::GetFirstNonEmptyString(const std::vector<std::string>& columnNames) const {
  for (const std::string& name : columnNames) {
    // The header is checked first because `GetString` throws for an unknown name. It also throws
    // when the column exists but this row is too short for it.
    if (HasColumn(name) && !GetString(name).empty()) return GetString(name);
  }
  return {};
}

std::string QNCsvReader::CsvRow::GetLineInfo() const {
  return Format("csv line {0}: {1}...", lineNumber, FirstCharacters(ToString(), kCharactersInLineInfo));
}

std::string QNCsvReader::CsvRow::ToString() const { return fmt::to_string(fmt::join(data, ", ")); }

std::string_view QNCsvReader::CsvRow::FieldOrEmpty(std::string_view columnName) const {
  // Covers both reasons for which `GetString` would throw: the header lacks the name, or the row
  // ends early. Under a header of three columns, a row of two fields has nothing at column 2.
  if (!HasColumn(columnName) || reader->ColumnHeader(columnName) >= std::ssize(data)) return {};
  return GetString(columnName);
}

}  // namespace pomvel
