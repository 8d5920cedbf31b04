/*
 * Filters a name byte by byte, cuts it, then trims its ends, so the result can be shorter than the
 * limit.
 */
#include "text/file_name_text.h"

namespace zvarne::text {

std::string FileNamePart(const std::string& name, std::size_t longest) {
    std::string cleaned;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':') continue;
        const bool continuesACharacter = (byte & 0xC0) == 0x80;
        // Continuation bytes pass the limit: with longest 4, "abcé" keeps all 5 bytes, since é
        // starts at size 3.
        if (cleaned.size() >= longest && !continuesACharacter) break;  // never half a character
        cleaned += c;
    }
    while (!cleaned.empty() && (cleaned.front() == '.' || cleaned.front() == ' ')) cleaned.erase(cleaned.begin());
    while (!cleaned.empty() && (cleaned.back() == '.' || cleaned.back() == ' ')) cleaned.pop_back();
    return cleaned;
}

}  // namespace zvarne::text
