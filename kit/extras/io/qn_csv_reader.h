#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/generator.h"
#include "engine/base/number_text.h"
#include "engine/base/strings.h"

namespace pomvel {

/// A table read from delimited UTF-8 text, whose first record names the columns. Fields are trimmed and blank records
/// dropped. A quote opens or closes a quoted stretch wherever it stands, and is doubled to stand for itself inside one.
/// Asking for a row or column that is not there throws `IndexOutOfRangeError`.
///
///     reader.LoadWithDefaultSeperators("name;price\nfudge;3");
///     for (const auto& row : reader.EnumDataRows()) prices[row.GetString("name")] = row.GetInt("price");
class QNCsvReader {
 public:
  /// Keeps its fields, but looks columns up in its reader's present header, and so must not outlive the reader.
  class CsvRow {
   public:
    CsvRow(const QNCsvReader& reader, std::vector<std::string> data, int lineNumber)
        : data(std::move(data)), lineNumber(lineNumber), reader(&reader) {}

    bool HasColumn(std::string_view columnName) const { return reader->columnNameIndexMap.contains(columnName); }

    // These throw when the row lacks the field.
    const std::string& GetString(std::string_view columName) const;
    /// True for "1", "true" and "yes", in any case.
    bool GetBool(std::string_view columnName) const;
    /// Passes over names that the header lacks.
    std::string GetFirstNonEmptyString(const std::vector<std::string>& columnNames) const;

    // To these, a missing field is an empty one, and what they cannot parse is 0.
    bool IsEmpty(std::string_view columnName) const { return Trim(FieldOrEmpty(columnName)).empty(); }
    int GetInt(std::string_view columnName) const { return ParseNumber<int>(FieldOrEmpty(columnName)).value_or(0); }
    float GetFloat(std::string_view columnName) const {
      return ParseNumber<float>(FieldOrEmpty(columnName)).value_or(0);
    }
    /// From a member's exact name, or from a number.
    template <NamedEnum T>
    T GetEnum(std::string_view columnName) const {
      if (const std::optional<T> named = ParseEnum<T>(FieldOrEmpty(columnName))) return *named;
      const int number = GetInt(columnName);
      return std::in_range<std::underlying_type_t<T>>(number) ? static_cast<T>(number) : T{};
    }

    /// For messages: the row's number and how it begins.
    std::string GetLineInfo() const;
    std::string ToString() const;

    std::vector<std::string> data;
    /// From 0, within the walk that gave the row.
    int lineNumber;

   private:
    std::string_view FieldOrEmpty(std::string_view columnName) const;

    const QNCsvReader* reader;
  };

  /// Replaces the whole table.
  void Load(char16_t lineSeperator, char16_t fieldSeperator, char16_t quoteChar, std::string_view text);
  void LoadWithDefaultSeperators(std::string_view text) { Load(u'\n', u';', u'"', text); }

  /// Columns count from 0, but rows from 1, which is the header.
  const std::string& GetField(int column, int row) const;
  const std::string& GetField(std::string_view columnName, int row) const {
    return GetField(ColumnHeader(columnName), row);
  }
  /// The last column of that name.
  int ColumnHeader(std::string_view columnName) const;

  /// Skipping the header of an empty table leaves -1.
  int CountRows(bool skipHeader) const { return static_cast<int>(lines.size()) - (skipHeader ? 1 : 0); }
  int CountDataRows() const { return CountRows(true); }
  Generator<CsvRow> EnumRows(bool skipHeader) const;
  Generator<CsvRow> EnumDataRows() const { return EnumRows(true); }

 private:
  Generator<CsvRow> WalkRows(bool skipHeader) const;

  StringMap<int> columnNameIndexMap;
  std::vector<std::vector<std::string>> lines;
};

}  // namespace pomvel
