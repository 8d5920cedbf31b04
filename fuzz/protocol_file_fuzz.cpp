// Any bytes given to the protocol file reader: it must refuse or accept them
// without reading outside them, and what it accepts must write back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "files/protocol_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto decoded = zvarne::files::DecodeProtocolFile(bytes);
    if (!decoded) return 0;
    if (decoded->steps.size() != static_cast<std::size_t>(decoded->header.stepCount)) std::abort();

    auto protocol = std::make_unique<zvarne::setup::Protocol>();
    protocol->name = decoded->name;
    protocol->header = decoded->header;
    std::copy(decoded->steps.begin(), decoded->steps.end(), protocol->steps.begin());
    const auto again = zvarne::files::DecodeProtocolFile(zvarne::files::EncodeProtocolFile(*protocol));
    if (!again || again->name != decoded->name || !(again->header == decoded->header) || again->steps != decoded->steps)
        std::abort();
    return 0;
}
