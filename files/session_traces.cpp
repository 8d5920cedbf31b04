/*
 * Keeps a session's traces in a vector sorted by serie and test, and moves them between that
 * vector and the trace file beside the data file. A trace read from a file, or handed to replace,
 * must first pass belongsTo, which compares its stored result check with the test now at its
 * place; keep then puts it in order. find and keep search by halving and so depend on that order,
 * which dropFromSerie and removeTests leave intact. Writing filters through belongsTo once more,
 * so a trace whose test has since changed stays out of the file.
 */
#include "files/session_traces.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <tuple>

#include "files/atomic_file.h"

namespace zvarne::files {
namespace {

// Beyond what a session's tests could need, a bound of its own: a file is
// read piece by piece, but reading gigabytes still takes seconds.
constexpr std::uint64_t kMaxTraceFileSize = std::uint64_t{1} << 30;

// True when the trace was kept with the result the session holds at its place.
bool belongsTo(const PackedTrace& trace, const SessionData& session) {
    // The signs are checked before the casts to size_t, which would turn -1 into a huge index. The
    // indexing below relies on series holding an entry for each number up to currentSerie().
    if (trace.serie < 0 || trace.serie > session.currentSerie() || trace.test < 0) return false;
    const std::vector<engine::TestRecord>& tests = session.series[static_cast<std::size_t>(trace.serie)].tests;
    return static_cast<std::size_t>(trace.test) < tests.size() &&
           ResultCheck(tests[static_cast<std::size_t>(trace.test)]) == trace.result;
}

// Compares the place only, serie first: (1, 9) comes before (2, 0). Two traces of one test are
// equal here whatever they contain, which is how keep finds the one to replace.
bool before(const PackedTrace& a, const PackedTrace& b) {
    return std::tie(a.serie, a.test) < std::tie(b.serie, b.test);
}

}  // namespace

void SessionTraces::keep(PackedTrace trace) {
    // The search stops at the first trace not before the new one: either the same test's, or the
    // place to insert. With (0, 0) and (0, 2) held, keeping (0, 1) stops at (0, 2) and goes in
    // before it.
    const auto at = std::lower_bound(traces_.begin(), traces_.end(), trace, before);
    if (at != traces_.end() && at->serie == trace.serie && at->test == trace.test) {
        *at = std::move(trace);
    } else {
        traces_.insert(at, std::move(trace));
    }
}

// The pointer goes into the vector, so it holds only until the next call that changes the traces.
const PackedTrace* SessionTraces::find(std::int32_t serie, std::int32_t test) const {
    PackedTrace key;
    key.serie = serie;
    key.test = test;
    const auto at = std::lower_bound(traces_.begin(), traces_.end(), key, before);
    return at != traces_.end() && at->serie == serie && at->test == test ? &*at : nullptr;
}

// When two traces name the same test, the later one in the list wins, since keep overwrites.
void SessionTraces::replace(std::vector<PackedTrace> traces, const SessionData& session) {
    traces_.clear();
    // Only with the result it was kept with: a trace file older or newer than the data file speaks for no test.
    for (PackedTrace& trace : traces)
        if (belongsTo(trace, session)) keep(std::move(trace));
}

void SessionTraces::dropFromSerie(std::int32_t serie) {
    std::erase_if(traces_, [serie](const PackedTrace& t) { return t.serie >= serie; });
}

// The numbers may come unsorted and repeated. They are made sorted and unique because a trace
// moves down by the count of removed tests below it, and a repeat would count twice. Removing {4,
// 1, 1} becomes {1, 4}: test 0 stays, 2 becomes 1, 4 goes, and 5 becomes 3.
void SessionTraces::removeTests(std::int32_t serie, const std::vector<std::int32_t>& removedTests) {
    std::vector<std::int32_t> removed = removedTests;
    std::sort(removed.begin(), removed.end());
    removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
    std::vector<PackedTrace> kept;
    kept.reserve(traces_.size());
    for (PackedTrace& trace : traces_) {
        if (trace.serie == serie) {
            // The first removed number not below this test: if equal, the test itself is removed;
            // otherwise its position is the number of removed tests before this one.
            const auto below = std::lower_bound(removed.begin(), removed.end(), trace.test);
            if (below != removed.end() && *below == trace.test) continue;
            trace.test -= static_cast<std::int32_t>(below - removed.begin());
        }
        kept.push_back(std::move(trace));
    }
    traces_ = std::move(kept);
}

// Clears the traces before anything can fail, so a missing or unreadable file leaves none from an
// earlier session.
SessionTracesRead ReadSessionTraces(const std::string& dataFilePath, const SessionData& session,
                                    SessionTraces& traces) {
    SessionTracesRead read;
    traces.clear();
    // The largest value is passed here because the size is bounded in the read callback below: an
    // oversized file then still yields the traces at its start.
    FileReader file(TraceFilePathOf(dataFilePath), std::numeric_limits<std::uint64_t>::max());
    if (file.problem() == ReadProblem::Missing) return read;
    read.found = true;
    if (file.problem() != ReadProblem::None) {
        read.problem = "it cannot be read";
        return read;
    }
    std::uint64_t tests = 0;
    for (const SerieData& serie : session.series) tests += serie.tests.size();
    const std::uint64_t needed = LargestTraceFile(tests);
    const std::uint64_t bound = std::min(needed, kMaxTraceFileSize);
    std::uint64_t taken = 0;
    const TraceFileScan scan = ScanTraceFile(
        [&](std::uint8_t* into, std::size_t room) {
            // Each request is cut to what is left of the bound, so the subtraction cannot go below
            // zero; once the bound is reached, zero bytes are asked for.
            const std::size_t got =
                file.read(into, static_cast<std::size_t>(std::min<std::uint64_t>(room, bound - taken)));
            taken += got;
            return got;
        },
        // Only the traces of the session's own results are held, one per test, however often the file repeats one.
        [&](PackedTrace&& trace) {
            if (belongsTo(trace, session)) traces.keep(std::move(trace));
        });
    // One byte more tells a file that ends exactly at the bound from a longer one: with a bound of
    // 100 bytes, a file of 100 gives nothing here and one of 101 gives a byte.
    std::uint8_t past = 0;
    if (taken == bound && file.read(&past, 1) == 1) {
        read.endLeftOut = needed > kMaxTraceFileSize ? "it is too large for a trace file"
                          : tests == 0               ? "the session has no test for them"
                                       : "it is larger than the traces of the session's " + std::to_string(tests) +
                                             (tests == 1 ? " test" : " tests") + " could be";
    }
    // Asked again after the scan, since reading can fail midway when some traces are already kept.
    // They are dropped, so the caller gets no part of a file reported as unreadable.
    if (file.problem() != ReadProblem::None) {
        traces.clear();
        read.problem = "it cannot be read";
        read.endLeftOut.clear();
        return read;
    }
    read.damaged = scan.damaged;
    read.problem = scan.problem;
    read.kept = static_cast<int>(traces.size());
    return read;
}

// Gives one sentence for the gravest finding: a problem with the whole file comes before an end
// left out, and that before damaged parts.
std::string TraceProblemText(const std::string& dataFilePath, const SessionTracesRead& read) {
    const std::string file = TraceFilePathOf(dataFilePath);
    if (!read.problem.empty()) return "The traces in " + file + " are left out: " + read.problem + ".";
    if (!read.endLeftOut.empty()) {
        if (read.kept == 0) return "The traces in " + file + " are left out: " + read.endLeftOut + ".";
        return "The end of " + file + " is left out, as " + read.endLeftOut + "; the traces before it are there.";
    }
    const std::string damaged = read.damaged == 1
                                    ? "One damaged part of " + file + " is left out"
                                    : std::to_string(read.damaged) + " damaged parts of " + file + " are left out";
    if (read.damaged > 0 && read.kept == 0) return damaged + ", and no trace could be read from it.";
    if (read.damaged > 0) return damaged + "; the other traces are there.";
    return {};
}

std::vector<std::uint8_t> SessionTraceFileBytes(const SessionData& session, const SessionTraces& traces) {
    std::vector<PackedTrace> kept;
    // A copy in the same order, without traces whose test has been replaced or is gone.
    for (const PackedTrace& trace : traces.all())
        if (belongsTo(trace, session)) kept.push_back(trace);
    // Empty bytes, not an encoded file without traces, tell WriteSessionTraces to remove the old
    // file.
    if (kept.empty()) return {};
    return EncodeTraceFile(kept);
}

Status WriteSessionTraces(const std::string& dataFilePath, const SessionData& session, const SessionTraces& traces,
                          Existing existing) {
    const std::string path = TraceFilePathOf(dataFilePath);
    const auto failed = [&path](const std::string& why) { return Fail("File Save Error\n\n" + path + ": " + why); };
    const std::vector<std::uint8_t> bytes = SessionTraceFileBytes(session, traces);
    if (!bytes.empty()) {
        const Status written = WriteFileAtomically(path, bytes, existing);
        if (written) return {};
        return failed(written.error());
    }
    std::error_code error;
    // Looks at the path itself without following a link, so a link is not taken for the regular
    // file it may point to and is refused below.
    const auto status = std::filesystem::symlink_status(path, error);
    if (error || status.type() == std::filesystem::file_type::not_found) return {};
    // Comes before the removal, so Keep leaves whatever is there untouched.
    if (existing == Existing::Keep) return failed("a trace file is there already");
    if (status.type() != std::filesystem::file_type::regular) return failed("it is not a trace file");
    if (!std::filesystem::remove(path, error)) return failed(error.message());
    return {};
}

}  // namespace zvarne::files
