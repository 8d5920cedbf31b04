/*
 * Makes text printable on a terminal by decoding one UTF-8 sequence at a time and copying or
 * escaping it. Folding several lines into one is a separate pass that escapes nothing itself.
 */
#include "text/terminal_text.h"

#include <cstdio>

#include "text/utf8_text.h"

namespace zvarne::text {
namespace {

void appendByte(std::string& out, unsigned char byte) {
    // The longest output is four characters and the terminating null, as in \x1B.
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    out += escaped;
}

}  // namespace

std::string TerminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const text::Utf8Sequence sequence = text::Utf8SequenceAt(text, i);
        const bool surrogate = sequence.character >= 0xD800 && sequence.character <= 0xDFFF;  // never UTF-8
        // Stepping a single byte after a failure lets decoding resume at the next valid sequence,
        // so one bad byte does not swallow readable text behind it.
        if (sequence.length == 0 || surrogate) {
            appendByte(out, byte);
            ++i;
            continue;
        }
        const char32_t c = sequence.character;
        // Doubling the backslash keeps a literal \n in the input distinct from an escaped line
        // feed.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == 0x1B) {
            out += "\\e";
        } else if (c < 0x20 || c == 0x7F) {
            appendByte(out, byte);
        } else if (c >= 0x80 && c <= 0x9F) {
            // The 8-bit controls: some terminals obey them as they do ESC sequences.
            for (std::size_t k = 0; k < sequence.length; ++k) appendByte(out, static_cast<unsigned char>(text[i + k]));
        } else {
            out.append(text.substr(i, sequence.length));
        }
        i += sequence.length;
    }
    return out;
}

// Trailing breaks are dropped first so that no ": " ends the result: "a\n\nb\n" becomes "a: b".
std::string OneLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            out += text[i];
            continue;
        }
        while (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += ": ";
    }
    return out;
}

}  // namespace zvarne::text
