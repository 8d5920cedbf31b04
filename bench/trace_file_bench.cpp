// Keeping the traces of a full session: 20 series of 1200 tests of 3 s each
// (72 MB of raw samples), packed and written to a trace file as a save
// writes it (temporary file, flush, rename), then read and checked as Open
// reads it (piece by piece, each test unpacked only when looked at), for
// comparison read whole into memory first, and every test unpacked. Prints
// each time, the raw size and the file's size.
// Usage: trace_file_bench [FOLDER]

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/session_store.h"
#include "files/atomic_file.h"
#include "files/session_traces.h"
#include "files/trace_file.h"

namespace {

using namespace zvarne;

// One 3 s test as the trainer sends it, with a reaction and a touch that vary from test to test.
std::vector<std::uint8_t> oneTest(int serie, int test) {
    std::vector<std::uint8_t> s;
    const auto add = [&s](int n, std::uint8_t b) { s.insert(s.end(), static_cast<std::size_t>(n), b); };
    const int reaction = 180 + (serie * 7 + test * 13) % 200;
    const int lunge = 120 + test % 90;
    add(1 + 1000 + 1200, 0xFE);  // start, stillness, delay
    add(reaction, 0xFE);
    add(lunge, 0xFF);
    add(1, static_cast<std::uint8_t>(0x03 | ((test % 31) << 3)));
    add(3000 - static_cast<int>(s.size()), 0xFF);  // back to the start position, to 3 s
    return s;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
    const std::string dataPath = folder + "/trace_file_bench_" + std::to_string(::getpid()) + ".vrn";
    const std::string path = files::TraceFilePathOf(dataPath);
    std::vector<files::TraceRecord> traces;
    files::SessionData session;  // the results the traces were kept with
    std::size_t raw = 0;
    for (int s = 0; s < engine::kMaxSeries; ++s) {
        session.series.push_back({"Serie " + std::to_string(s + 1), {}});
        for (int t = 0; t < engine::kMaxTests; ++t) {
            const engine::TestRecord result{150 + (t * 37 + s) % 300, 300 + t % 250, t % 9, 1 + t % 2, 0};
            session.series.back().tests.push_back(result);
            traces.push_back({s, t, 2200, false, files::ResultCheck(result), oneTest(s, t)});
            raw += traces.back().samples.size();
        }
    }

    auto start = std::chrono::steady_clock::now();
    const std::vector<std::uint8_t> bytes = files::EncodeTraceFile(traces);
    if (const Status written = files::WriteFileAtomically(path, bytes); !written) {
        std::fprintf(stderr, "trace_file_bench: cannot write %s: %s\n", path.c_str(), written.error().c_str());
        return 1;
    }
    const double written = secondsSince(start);

    start = std::chrono::steady_clock::now();
    files::SessionTraces opened;
    const files::SessionTracesRead openRead = files::ReadSessionTraces(dataPath, session, opened);
    const double readBack = secondsSince(start);

    start = std::chrono::steady_clock::now();
    const files::FileRead read = files::ReadWholeFile(path, bytes.size() + 1);
    const files::PackedTraceFile packed = files::ReadPackedTraces(read.bytes);
    const double readWhole = secondsSince(start);
    std::filesystem::remove(path);

    start = std::chrono::steady_clock::now();
    std::size_t unpacked = 0;
    for (const files::PackedTrace& t : packed.traces) unpacked += files::Unpack(t).samples.size();
    const double unpacking = secondsSince(start);
    if (!read.ok() || packed.traces.size() != traces.size() || packed.damaged != 0 || unpacked != raw ||
        opened.all() != packed.traces || !openRead.problem.empty() || openRead.damaged != 0) {
        std::fprintf(stderr, "trace_file_bench: the traces did not read back whole\n");
        return 1;
    }
    std::printf(
        "%zu traces, %.1f MB of samples: written in %.0f ms, read in %.0f ms (read whole first: %.0f ms; every test "
        "unpacked in %.0f ms); the file is %.2f MB (%.2f %% of the samples)\n",
        traces.size(), static_cast<double>(raw) / 1e6, written * 1000, readBack * 1000, readWhole * 1000,
        unpacking * 1000, static_cast<double>(bytes.size()) / 1e6,
        100.0 * static_cast<double>(bytes.size()) / static_cast<double>(raw));
    return 0;
}
