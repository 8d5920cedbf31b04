// Any bytes given to the configuration reader: it takes what it can without
// reading outside them, and a complete file writes back byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "files/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    // Large and only partly touched by the reader: made once, the touched fields reset per input.
    static const auto store = std::make_unique<zvarne::engine::SessionStore>();
    static const auto protocol = std::make_unique<zvarne::setup::Protocol>();
    store->setupKind = zvarne::engine::SetupKind::Custom;
    store->stimuliToFollow = 0;
    protocol->name.clear();
    protocol->header = {};
    zvarne::engine::CustomSetup setup;
    const auto outcome = zvarne::files::ApplyConfigBytes(bytes, setup, *store, *protocol);
    if (outcome == zvarne::files::ConfigReadOutcome::Complete && size == zvarne::files::kConfigFileSize) {
        auto written = zvarne::files::EncodeConfigFile(setup, store->setupKind);
        // The 4 reserved bytes are written as 0 whatever was read.
        std::fill(written.begin() + 15, written.begin() + 19, 0);
        std::vector<std::uint8_t> expected = bytes;
        std::fill(expected.begin() + 15, expected.begin() + 19, 0);
        if (written != expected) std::abort();
    }
    return 0;
}
