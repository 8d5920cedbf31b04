#include "protocol_file.h"

#include <algorithm>

#include "atomic_file.h"
#include "byte_stream.h"
#include "text_encoding.h"

namespace zvarne::files {

std::vector<std::uint8_t> EncodeProtocolFile(const setup::Protocol& protocol) {
    ByteWriter out;
    WriteText(out, kProtocolTag);
    WriteText(out, protocol.name);
    out.block(protocol.header);
    const int steps = std::clamp(protocol.header.stepCount, 0, engine::kMaxTests);
    for (int i = 0; i < steps; ++i) out.block(protocol.steps[static_cast<std::size_t>(i)]);
    return out.data();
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
    if (in.remaining() / sizeof(engine::ProtocolStep) < static_cast<std::size_t>(count)) return std::nullopt;
    decoded.steps.resize(static_cast<std::size_t>(count));
    for (auto& step : decoded.steps) in.block(step);
    return decoded;
}

bool WriteProtocolFile(const std::string& path, const setup::Protocol& protocol, ui::Prompt& prompt) {
    if (WriteFileAtomically(path, EncodeProtocolFile(protocol))) return true;
    prompt.message("File Save Error");
    return false;
}

bool ReadProtocolFile(const std::string& path, setup::Protocol& protocol, ui::Prompt& prompt) {
    const FileRead file = ReadWholeFile(path, kMaxProtocolFileSize);
    if (!file.ok() && file.problem != ReadProblem::TooLarge) {
        prompt.message("Error opening file");
        return false;
    }
    auto decoded = file.ok() ? DecodeProtocolFile(file.bytes) : std::nullopt;
    if (!decoded) {
        prompt.message("Incompatible protocol");
        return false;
    }
    protocol.name = std::move(decoded->name);
    protocol.header = decoded->header;
    std::copy(decoded->steps.begin(), decoded->steps.end(), protocol.steps.begin());  // later entries keep theirs
    protocol.protocolLoaded = true;
    return true;
}

}  // namespace zvarne::files
