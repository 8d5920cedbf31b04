// Any bytes given to the journal's recovery: it must take what it can or
// refuse without reading outside them, and what it takes must be a session a
// data file can hold.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/session_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string problem;
    const auto recovered = zvarne::files::RecoverJournalBytes(bytes, problem);
    if (!recovered) return 0;
    if (recovered->series.size() > 20) std::abort();
    for (const auto& serie : recovered->series)
        if (serie.tests.size() > 1200) std::abort();
    std::string again;
    if (!zvarne::files::DecodeDataFile(zvarne::files::EncodeDataFile(*recovered), again)) std::abort();
    return 0;
}
