#pragma once
// A report as an XML spreadsheet (SpreadsheetML 2003): information rows in
// bold, two heading rows in bold on yellow, then one row per report row.
// Texts are UTF-8; what XML 1.0 cannot hold is left out or replaced, so no
// text can make the file unreadable.

#include <string>
#include <string_view>
#include <vector>

namespace zvarne::files {

struct SheetColumn {
    enum class Type { ByContent, Number, String };
    int width = 0;
    std::string heading;  // two lines, split at the first '\n'
    Type type = Type::String;
};

struct Sheet {
    std::vector<SheetColumn> columns;
    std::vector<std::string> infoLines;
    std::vector<std::vector<std::string>> rows;  // one text per column
};

[[nodiscard]] std::string SpreadsheetXml(const Sheet& sheet);

// A cell's text as exported: white space trimmed at both ends, and a
// decimal comma made a full stop where the text then reads as a number.
[[nodiscard]] std::string CleanCellText(std::string_view text);
// An optional minus, digits, and optionally a full stop and digits.
[[nodiscard]] bool ReadsAsNumber(std::string_view text);
// "&", "<" and ">" as entity references; characters XML forbids (control
// characters, surrogates, U+FFFE, U+FFFF) left out; each byte that is not
// UTF-8 replaced by U+FFFD.
[[nodiscard]] std::string XmlText(std::string_view text);

}  // namespace zvarne::files
