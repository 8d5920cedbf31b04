// Any bytes given to the trace file reader: it must keep what is whole
// without reading outside the bytes, and what it keeps must write back and
// read again as the same traces.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "files/trace_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zvarne::files::TraceFileContents read = zvarne::files::DecodeTraceFile(std::span(data, size));
    if (!read.problem.empty()) {
        if (!read.traces.empty()) std::abort();  // no trace file keeps nothing
        return 0;
    }
    const zvarne::files::TraceFileContents again =
        zvarne::files::DecodeTraceFile(zvarne::files::EncodeTraceFile(read.traces));
    if (again.damaged != 0 || again.traces != read.traces) std::abort();
    return 0;
}
