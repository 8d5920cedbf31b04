#pragma once
// The traces of the session in memory: at most one per test, packed, in
// serie and test order. They follow the tests they belong to: a serie
// measured again drops its old ones, removed tests take theirs along and the
// later tests' traces move up with them.

#include <cstdint>
#include <string>
#include <vector>

#include "files/data_file.h"
#include "files/trace_file.h"

namespace zvarne::files {

class SessionTraces {
public:
    // Replaces a trace of the same test.
    void keep(PackedTrace trace);
    [[nodiscard]] const PackedTrace* find(std::int32_t serie, std::int32_t test) const;
    [[nodiscard]] const std::vector<PackedTrace>& all() const { return traces_; }
    [[nodiscard]] bool empty() const { return traces_.empty(); }
    [[nodiscard]] std::size_t size() const { return traces_.size(); }

    void clear() { traces_.clear(); }
    // The traces of a session read whole (a file, a journal): those kept with
    // results the session holds at their places, one per test.
    void replace(std::vector<PackedTrace> traces, const SessionData& session);
    // Serie `serie` and those after it are measured afresh.
    void dropFromSerie(std::int32_t serie);
    // Tests of one serie are removed (indices before the removal).
    void removeTests(std::int32_t serie, const std::vector<std::int32_t>& removedTests);

private:
    std::vector<PackedTrace> traces_;
};

// The traces file beside a data file, read for the session the data file holds.
struct SessionTracesRead {
    bool found = false;      // there is a trace file
    int damaged = 0;         // damaged records passed over
    std::string problem;     // the file could not be read, or is no trace file
    int kept = 0;            // traces the session's tests got from it
    std::string endLeftOut;  // why the end of the file was not read; empty when all of it was
};
// Read piece by piece, so that its size never becomes the program's, and no
// further than the session's tests could need (LargestTraceFile): a file
// larger than that was not written for them, and the records before its end
// still count.
SessionTracesRead ReadSessionTraces(const std::string& dataFilePath, const SessionData& session, SessionTraces& traces);
// What was wrong with the trace file, as one sentence; empty when nothing was.
[[nodiscard]] std::string TraceProblemText(const std::string& dataFilePath, const SessionTracesRead& read);

// The trace file's bytes for the session's tests; empty when none of its tests has a trace.
[[nodiscard]] std::vector<std::uint8_t> SessionTraceFileBytes(const SessionData& session, const SessionTraces& traces);

// Writes the traces of the session's tests beside its data file, atomically,
// before the data file is written. None at all removes an older trace file
// there, which belongs to another session. `existing` as for the data file:
// Keep refuses to replace or remove one. "File Save Error" on failure.
Status WriteSessionTraces(const std::string& dataFilePath, const SessionData& session, const SessionTraces& traces,
                          Existing existing = Existing::Replace);

}  // namespace zvarne::files
