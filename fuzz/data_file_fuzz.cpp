// Any bytes given to the data file reader: it must refuse or accept them
// without reading outside them, and what it accepts must write back and read
// again as the same session.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/data_file.h"

namespace {

// A file may end before the protocol's steps; written again it carries them
// (as steps of zeros). Both read as the same table.
void normaliseSteps(zvarne::files::SessionData& session) {
    const std::int32_t count = session.activeProtocol.stepCount;
    if (count == 0) {
        session.steps.reset();
    } else if (!session.steps) {
        session.steps.emplace(static_cast<std::size_t>(count));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    auto decoded = zvarne::files::DecodeDataFile(bytes);
    if (!decoded) {
        if (decoded.error().empty()) std::abort();  // every refusal says why
        return 0;
    }
    auto again = zvarne::files::DecodeDataFile(zvarne::files::EncodeDataFile(*decoded));
    if (!again) std::abort();
    normaliseSteps(*decoded);
    normaliseSteps(*again);
    if (!(*again == *decoded)) std::abort();
    return 0;
}
