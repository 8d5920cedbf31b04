/*
 * Turns a protocol into bytes and back, and moves those bytes to and from disk. Saving encodes the
 * whole protocol before the atomic writer gets it. Loading reads under a size limit and decodes
 * into a separate DecodedProtocol, so the caller's protocol changes only after the last check has
 * passed. Encoder and decoder must keep the same order of fields.
 */
#include "files/protocol_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "files/atomic_file.h"
#include "files/byte_stream.h"
#include "files/text_encoding.h"
#include "text/file_name_text.h"

namespace zvarne::files {

std::vector<std::uint8_t> EncodeProtocolFile(const setup::Protocol& protocol) {
    ByteWriter out;
    WriteText(out, kProtocolTag);
    WriteText(out, protocol.name);
    out.block(protocol.header);
    const int steps = std::clamp(protocol.header.stepCount, 0, engine::kMaxTests);
    for (int i = 0; i < steps; ++i) out.block(protocol.steps[static_cast<std::size_t>(i)]);
    return out.take();
}

std::optional<DecodedProtocol> DecodeProtocolFile(const std::vector<std::uint8_t>& bytes) {
    ByteReader in(bytes);
    const auto tag = ReadText(in);
    if (!tag || *tag != kProtocolTag) return std::nullopt;
    DecodedProtocol decoded;
    auto name = ReadText(in);
    if (!name || !in.block(decoded.header)) return std::nullopt;
    decoded.name = std::move(*name);
    const std::int32_t count = decoded.header.stepCount;
    if (count < 0 || count > engine::kMaxTests) return std::nullopt;
    // Checked before the resize, and the reason the block reads below need no check of their own:
    // with 80 bytes left there is room for 10 steps of 8 bytes, so a count of 11 is refused here.
    if (in.remaining() / sizeof(engine::ProtocolStep) < static_cast<std::size_t>(count)) return std::nullopt;
    decoded.steps.resize(static_cast<std::size_t>(count));
    for (auto& step : decoded.steps) in.block(step);
    return decoded;
}

Status WriteProtocolFile(const std::string& path, const setup::Protocol& protocol) {
    if (WriteFileAtomically(path, EncodeProtocolFile(protocol))) return {};
    return Fail("File Save Error");
}

Status ReadProtocolFile(const std::string& path, setup::Protocol& protocol) {
    const FileRead file = ReadWholeFile(path, kMaxProtocolFileSize);
    // A file over the limit passes this check on purpose: it ends below as an incompatible
    // protocol, not as one that could not be opened.
    if (!file.ok() && file.problem != ReadProblem::TooLarge) return Fail("Error opening file");
    auto decoded = file.ok() ? DecodeProtocolFile(file.bytes) : std::nullopt;
    if (!decoded) return Fail("Incompatible protocol");
    // A protocol without steps would run series of no tests.
    if (decoded->header.stepCount <= 0) return Fail("Incompatible protocol\n\n" + path + ": it has no steps");
    protocol.name = std::move(decoded->name);
    protocol.header = decoded->header;
    std::copy(decoded->steps.begin(), decoded->steps.end(), protocol.steps.begin());  // later entries keep theirs
    protocol.protocolLoaded = true;
    return {};
}

bool StartsAsProtocolFile(const std::string& path) {
    std::error_code error;
    // Asked before the open, since opening a FIFO could block; a missing path gives false here,
    // not an exception.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const std::string tag(kProtocolTag);
    // One byte more than the tag, for the length byte in front of it: the file must begin with 15,
    // then the tag's 15 characters.
    std::string start(tag.size() + 1, '\0');
    std::ifstream in(path, std::ios::binary);
    if (!in.read(start.data(), static_cast<std::streamsize>(start.size()))) return false;
    return static_cast<unsigned char>(start[0]) == tag.size() && start.compare(1, tag.size(), tag) == 0;
}

std::string ProposedProtocolFileName(const std::string& protocolName) {
    const std::string name = text::FileNamePart(protocolName);
    return (name.empty() ? std::string("protocol") : name) + ".vrnprt";
}

}  // namespace zvarne::files
