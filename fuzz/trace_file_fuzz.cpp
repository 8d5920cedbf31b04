// Any bytes given to the trace file reader: it must keep what is whole
// without reading outside the bytes, and what it keeps must write back and
// read again as the same traces. Read piece by piece, as a file beside a data
// file is read, the bytes must give the very same traces.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "files/trace_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zvarne::files::TraceFileContents read = zvarne::files::DecodeTraceFile(std::span(data, size));
    // Pieces of 1 to 16 bytes, so that they cut markers, headers and runs everywhere.
    const std::size_t piece = 1 + size % 16;
    std::size_t at = 0;
    std::vector<zvarne::files::TraceRecord> inPieces;
    const zvarne::files::TraceFileScan scan = zvarne::files::ScanTraceFile(
        [&](std::uint8_t* into, std::size_t room) {
            const std::size_t n = std::min({piece, room, size - at});
            if (n > 0) std::memcpy(into, data + at, n);
            at += n;
            return n;
        },
        [&inPieces](zvarne::files::PackedTrace&& trace) { inPieces.push_back(zvarne::files::Unpack(trace)); });
    if (inPieces != read.traces || scan.damaged != read.damaged || scan.problem != read.problem ||
        scan.whole != static_cast<int>(read.traces.size()))
        std::abort();
    if (!read.problem.empty()) {
        if (!read.traces.empty()) std::abort();  // no trace file keeps nothing
        return 0;
    }
    const zvarne::files::TraceFileContents again =
        zvarne::files::DecodeTraceFile(zvarne::files::EncodeTraceFile(read.traces));
    if (again.damaged != 0 || again.traces != read.traces) std::abort();
    return 0;
}
