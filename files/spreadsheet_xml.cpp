/*
 * Builds the whole spreadsheet in one string: a fixed head, the column widths, the information
 * rows, two heading rows, the data rows and a fixed tail. Information lines and headings go
 * straight through XmlText, while a data cell is cleaned by CleanCellText, given its type by
 * cellType and escaped last in appendCell. Cleaning must come before the type is chosen, as
 * ReadsAsNumber accepts neither white space nor a decimal comma.
 */
#include "files/spreadsheet_xml.h"

#include <cstdint>

#include "text/utf8_text.h"

namespace zvarne::files {
namespace {

// SpreadsheetXml refers to these styles by ID, \"1\" for information rows and \"2\" for headings,
// so an ID must change in both places. The workbook and worksheet opened here are closed by kTail.
constexpr const char* kHead =
    "<?xml version=\"1.0\"?>\n"
    "<ss:Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
    "<ss:Styles>\n"
    "  <ss:Style ss:ID=\"1\">\n"
    "    <ss:Font ss:Bold=\"1\"/>\n"
    "  </ss:Style>\n"
    "  <ss:Style ss:ID=\"2\">\n"
    "    <ss:Font ss:Bold=\"1\"/>\n"
    "    <ss:Interior ss:Color=\"#FFFF00\" ss:Pattern=\"Solid\"/>\n"
    "  </ss:Style>\n"
    "</ss:Styles>\n"
    "<ss:Worksheet ss:Name=\"Sheet1\">\n";
constexpr const char* kTail = "</ss:Worksheet>\n</ss:Workbook>\n";

// ASCII white space only: a no-break space, two bytes in UTF-8, is not trimmed.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// XML 1.0 leaves out control characters other than tab, line feed and
// carriage return, the surrogates, U+FFFE and U+FFFF.
bool xmlAllows(char32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != 0xFFFF;
}

// The type goes in unescaped, so it must be a plain word such as those cellType returns.
void appendCell(std::string& out, std::string_view type, std::string_view text) {
    out += "      <ss:Cell><ss:Data ss:Type=\"";
    out += type;
    out += "\">";
    out += XmlText(text);
    out += "</ss:Data></ss:Cell>\n";
}

// A Number column is no promise about its texts: \"n/a\" there is written as a String, since a
// cell typed Number must hold a number. ByContent is decided in the same way.
std::string_view cellType(SheetColumn::Type column, const std::string& cleaned) {
    if (cleaned.empty()) return "String";
    switch (column) {
    case SheetColumn::Type::String: return "String";
    case SheetColumn::Type::Number:
    case SheetColumn::Type::ByContent: return ReadsAsNumber(cleaned) ? "Number" : "String";
    }
    return "String";
}

}  // namespace

std::string XmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // These bytes can be tested before decoding, because UTF-8 never uses ASCII bytes inside a
        // longer sequence. Quotes are not escaped, so the result fits between tags but not inside
        // an attribute.
        if (c == '&' || c == '<' || c == '>') {
            out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
            ++i;
            continue;
        }
        const text::Utf8Sequence sequence = text::Utf8SequenceAt(text, i);
        if (sequence.length == 0) {
            out += text::kReplacementCharacter;  // bytes that are not UTF-8 are marked, one mark a byte
            ++i;
            continue;
        }
        // A character XML forbids (a control character, a surrogate) carries nothing to show.
        if (xmlAllows(sequence.character)) out.append(text.substr(i, sequence.length));
        // Moves on past a forbidden character too, so \"a\", U+0001, \"b\" becomes \"ab\".
        i += sequence.length;
    }
    return out;
}

std::string CleanCellText(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // A decimal comma makes a number a spreadsheet can read; any other comma is the user's own.
    std::string number(text);
    // Every comma is changed, but in a copy that is used only if all of it reads as a number:
    // \"3,5\" gives \"3.5\", while \"1,2,3\" would give \"1.2.3\" and so keeps its commas.
    for (char& c : number) {
        if (c == ',') c = '.';
    }
    return ReadsAsNumber(number) ? number : std::string(text);
}

// Digits are needed on both sides of the full stop: \"-3.5\" and \"007\" pass, while \"5.\",
// \".5\", \"+5\" and \"1e3\" do not.
bool ReadsAsNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    // Takes the leading digits off text and returns how many there were, so each later check sees
    // only what follows them.
    const auto digits = [&text] {
        std::size_t n = 0;
        while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
        text.remove_prefix(n);
        return n;
    };
    if (digits() == 0) return false;
    if (text.empty()) return true;
    if (text.front() != '.') return false;
    text.remove_prefix(1);
    return digits() > 0 && text.empty();
}

std::string SpreadsheetXml(const Sheet& sheet) {
    std::string out = kHead;
    out += "  <ss:Table>\n";
    for (const SheetColumn& column : sheet.columns)
        out += "      <ss:Column ss:Width=\"" + std::to_string(column.width) + "\"/>\n";
    for (const std::string& line : sheet.infoLines) {
        out += "    <ss:Row ss:StyleID=\"1\"><ss:Cell><ss:Data ss:Type=\"String\">";
        out += XmlText(line);
        out += " </ss:Data></ss:Cell></ss:Row>\n";
    }
    for (int part = 0; part < 2; ++part) {
        out += "  <ss:Row>\n";
        for (const SheetColumn& column : sheet.columns) {
            // Without a line feed, cut is npos: the first row takes the whole heading and the
            // second gets an empty cell, which keeps the columns aligned.
            const auto cut = column.heading.find('\n');
            const std::string text = part == 0                  ? column.heading.substr(0, cut)
                                     : cut == std::string::npos ? std::string()
                                                                : column.heading.substr(cut + 1);
            out += "      <ss:Cell ss:StyleID=\"2\"><ss:Data ss:Type=\"String\"> ";
            out += XmlText(text);
            out += " </ss:Data></ss:Cell>\n";
        }
        out += "    </ss:Row>\n";
    }
    for (const auto& row : sheet.rows) {
        out += "  <ss:Row>\n";
        // Runs over the columns, not the row's texts: a short row is filled up with empty cells,
        // and texts beyond the last column are left out.
        for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
            const std::string cleaned = CleanCellText(c < row.size() ? std::string_view(row[c]) : std::string_view());
            appendCell(out, cellType(sheet.columns[c].type, cleaned), cleaned);
        }
        out += "  </ss:Row>\n";
    }
    out += "    </ss:Table>\n";
    out += kTail;
    return out;
}

}  // namespace zvarne::files
