#include "files/session_traces.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "files/atomic_file.h"

namespace zvarne::files {
namespace {

// A trace holds at most 60 000 samples, each run of them at most 4 bytes.
constexpr std::size_t kMaxTraceFileSize = std::size_t{1} << 30;

// True when the trace was kept with the result the session holds at its place.
bool belongsTo(const PackedTrace& trace, const SessionData& session) {
    if (trace.serie < 0 || trace.serie > session.currentSerie() || trace.test < 0) return false;
    const std::vector<engine::TestRecord>& tests = session.series[static_cast<std::size_t>(trace.serie)].tests;
    return static_cast<std::size_t>(trace.test) < tests.size() &&
           ResultCheck(tests[static_cast<std::size_t>(trace.test)]) == trace.result;
}

bool before(const PackedTrace& a, const PackedTrace& b) {
    return std::tie(a.serie, a.test) < std::tie(b.serie, b.test);
}

}  // namespace

void SessionTraces::keep(PackedTrace trace) {
    const auto at = std::lower_bound(traces_.begin(), traces_.end(), trace, before);
    if (at != traces_.end() && at->serie == trace.serie && at->test == trace.test) {
        *at = std::move(trace);
    } else {
        traces_.insert(at, std::move(trace));
    }
}

const PackedTrace* SessionTraces::find(std::int32_t serie, std::int32_t test) const {
    PackedTrace key;
    key.serie = serie;
    key.test = test;
    const auto at = std::lower_bound(traces_.begin(), traces_.end(), key, before);
    return at != traces_.end() && at->serie == serie && at->test == test ? &*at : nullptr;
}

void SessionTraces::replace(std::vector<PackedTrace> traces, const SessionData& session) {
    traces_.clear();
    // Only with the result it was kept with: a trace file older or newer than the data file speaks for no test.
    for (PackedTrace& trace : traces)
        if (belongsTo(trace, session)) keep(std::move(trace));
}

void SessionTraces::dropFromSerie(std::int32_t serie) {
    std::erase_if(traces_, [serie](const PackedTrace& t) { return t.serie >= serie; });
}

void SessionTraces::removeTests(std::int32_t serie, const std::vector<std::int32_t>& removedTests) {
    std::vector<std::int32_t> removed = removedTests;
    std::sort(removed.begin(), removed.end());
    removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
    std::vector<PackedTrace> kept;
    kept.reserve(traces_.size());
    for (PackedTrace& trace : traces_) {
        if (trace.serie == serie) {
            const auto below = std::lower_bound(removed.begin(), removed.end(), trace.test);
            if (below != removed.end() && *below == trace.test) continue;
            trace.test -= static_cast<std::int32_t>(below - removed.begin());
        }
        kept.push_back(std::move(trace));
    }
    traces_ = std::move(kept);
}

SessionTracesRead ReadSessionTraces(const std::string& dataFilePath, const SessionData& session,
                                    SessionTraces& traces) {
    SessionTracesRead read;
    traces.clear();
    const FileRead file = ReadWholeFile(TraceFilePathOf(dataFilePath), kMaxTraceFileSize);
    if (file.problem == ReadProblem::Missing) return read;
    read.found = true;
    if (!file.ok()) {
        read.problem = file.problem == ReadProblem::TooLarge ? "it is too large for a trace file" : "it cannot be read";
        return read;
    }
    PackedTraceFile contents = ReadPackedTraces(file.bytes);
    read.damaged = contents.damaged;
    read.problem = std::move(contents.problem);
    traces.replace(std::move(contents.traces), session);
    return read;
}

std::string TraceProblemText(const std::string& dataFilePath, const SessionTracesRead& read) {
    const std::string file = TraceFilePathOf(dataFilePath);
    if (!read.problem.empty()) return "The traces in " + file + " are left out: " + read.problem + ".";
    if (read.damaged == 1) return "One damaged part of " + file + " is left out; the other traces are there.";
    if (read.damaged > 1)
        return std::to_string(read.damaged) + " damaged parts of " + file +
               " are left out; the other traces are there.";
    return {};
}

DataFileResult WriteSessionTraces(const std::string& dataFilePath, const SessionData& session,
                                  const SessionTraces& traces, Existing existing) {
    const std::string path = TraceFilePathOf(dataFilePath);
    const auto failed = [&path](const std::string& why) {
        return DataFileResult{"File Save Error\n\n" + path + ": " + why};
    };
    std::vector<PackedTrace> kept;
    for (const PackedTrace& trace : traces.all())
        if (belongsTo(trace, session)) kept.push_back(trace);
    if (!kept.empty()) {
        std::string why;
        if (WriteFileAtomically(path, EncodeTraceFile(kept), &why, existing)) return {};
        return failed(why);
    }
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (error || status.type() == std::filesystem::file_type::not_found) return {};
    if (existing == Existing::Keep) return failed("a trace file is there already");
    if (status.type() != std::filesystem::file_type::regular) return failed("it is not a trace file");
    if (!std::filesystem::remove(path, error)) return failed(error.message());
    return {};
}

}  // namespace zvarne::files
