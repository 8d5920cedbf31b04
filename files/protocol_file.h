#pragma once
// Protocol files (".vrnprt"): the tag text "Zvarne_cfg_V1.0", the protocol's
// name as a text, the 28-byte header block, then stepCount steps of 8 bytes.
// Bytes after the last step are ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "engine/session_store.h"
#include "setup/protocol.h"

namespace zvarne::files {

inline constexpr const char* kProtocolTag = "Zvarne_cfg_V1.0";
// 1200 steps take 9.6 kB; the rest leaves room for any sensible name. A
// larger file is no protocol and is refused before it is read.
inline constexpr std::size_t kMaxProtocolFileSize = 64 * 1024;

struct DecodedProtocol {
    std::string name;
    engine::ProtocolHeader header;
    std::vector<engine::ProtocolStep> steps;
};

[[nodiscard]] std::vector<std::uint8_t> EncodeProtocolFile(const setup::Protocol& protocol);
// Nothing when the bytes are not a usable protocol: another tag, a step count
// outside 0..1200, or an end before the last step.
[[nodiscard]] std::optional<DecodedProtocol> DecodeProtocolFile(const std::vector<std::uint8_t>& bytes);

// Writes the protocol in memory; "File Save Error" when that fails, and an
// older file stays whole.
Status WriteProtocolFile(const std::string& path, const setup::Protocol& protocol);
// Replaces the protocol in memory, or leaves it exactly as it was with
// "Error opening file" (also for a folder, FIFO or device) or "Incompatible
// protocol" (also for a file far larger than a protocol can be, or one
// without steps).
Status ReadProtocolFile(const std::string& path, setup::Protocol& protocol);

// The file name Save Protocol proposes: the protocol's name without what could
// leave the folder or confuse a file system, with the extension; "protocol"
// when nothing of the name is left.
[[nodiscard]] std::string ProposedProtocolFileName(const std::string& protocolName);

// True when the file is a regular file that starts as a protocol file does,
// whatever its name: a file handed over by the desktop may have none.
[[nodiscard]] bool StartsAsProtocolFile(const std::string& path);

}  // namespace zvarne::files
