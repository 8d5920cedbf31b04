// Any bytes given to the journal's recovery: it must take what it can or
// refuse without reading outside them, and what it takes must be a session a
// data file can hold.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/session_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto recovered = zvarne::files::RecoverJournalBytes({data, size});
    // Every frame passed over takes at least one byte of its own.
    if (recovered.skippedFrames > size) std::abort();
    if (!recovered.session) return 0;
    if (recovered.problem != zvarne::files::JournalProblem::None) std::abort();
    if (recovered.session->series.size() > 20) std::abort();
    for (const auto& serie : recovered.session->series)
        if (serie.tests.size() > 1200) std::abort();
    if (!zvarne::files::DecodeDataFile(zvarne::files::EncodeDataFile(*recovered.session))) std::abort();
    return 0;
}
