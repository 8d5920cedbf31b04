#pragma once
// Texts in the data and protocol files: a length prefix, then the bytes.
// Lengths 0..254 take one byte; 255..65533 take 0xFF and a uint16; longer
// ones 0xFF 0xFF 0xFF and a uint32. A prefix 0xFF 0xFE 0xFF announces a wide
// text (a second prefix counting UTF-16 code units, then UTF-16LE), which is
// read and converted to UTF-8 but never written.

#include <optional>
#include <string>
#include <string_view>

#include "files/byte_stream.h"

namespace zvarne::files {

void WriteText(ByteWriter& out, std::string_view text);
// Nothing when the bytes end inside the text or its prefix.
[[nodiscard]] std::optional<std::string> ReadText(ByteReader& in);

}  // namespace zvarne::files
