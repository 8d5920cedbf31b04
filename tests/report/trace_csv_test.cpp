// Traces as tables: one line per sample, in ms from the onset, each bit as the
// machine reads it with the session's weapon.
#include "report/trace_csv.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/trace_file.h"

namespace zvarne::report {
namespace {

constexpr std::uint8_t kStill = 0xFE;  // at the start position, no bounce, bit 2 set, zone 31
constexpr std::uint8_t kAway = 0xFF;
constexpr std::uint8_t kTouch = 0xBB;  // away, bit 2 clear (an epee's touch), zone 23

// The lines written, without their line breaks.
std::vector<std::string> LinesOf(const std::function<bool(const std::function<bool(std::string_view)>&)>& stream,
                                 bool* ok = nullptr) {
    std::string text;
    const bool written = stream([&text](std::string_view piece) {
        text += piece;
        return true;
    });
    if (ok != nullptr) *ok = written;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        EXPECT_NE(end, std::string::npos) << "every line ends with a line break";
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// A lunge: the sample that begins the test, 1000 still, a delay of 5 ending at the onset, 3 away, the touch and
// the closing sample.
files::PackedTrace Lunge(std::int32_t serie, std::int32_t test) {
    std::vector<std::uint8_t> samples(1 + 1000 + 5, kStill);
    samples.insert(samples.end(), 3, kAway);
    samples.insert(samples.end(), 2, kTouch);
    return files::Pack(serie, test, 1005, false, 0, samples);
}

TEST(TraceCsv, OneLinePerSampleInMsFromTheOnset) {
    const files::PackedTrace trace = Lunge(0, 0);
    const engine::TestRecord stored{4, 0, 9, 1, 0};
    for (const bool foil : {false, true}) {
        SCOPED_TRACE(foil ? "foil" : "epee");
        bool ok = false;
        const auto lines =
            LinesOf([&](const auto& write) { return StreamTraceCsv(trace, stored, foil ? 4 : 0, write); }, &ok);
        EXPECT_TRUE(ok);
        ASSERT_EQ(lines.size(), 1 + trace.sampleCount);
        EXPECT_EQ(lines[0], "ms,sample,start_position,bounce,touch,hit_zone");
        EXPECT_EQ(lines[1], foil ? "-1005,254,1,0,1,31" : "-1005,254,1,0,0,31");
        EXPECT_EQ(lines[1 + 1005], foil ? "0,254,1,0,1,31" : "0,254,1,0,0,31");
        EXPECT_EQ(lines[1 + 1006], foil ? "1,255,0,0,1,31" : "1,255,0,0,0,31");
        EXPECT_EQ(lines.back(), foil ? "5,187,0,0,0,23" : "5,187,0,0,1,23");
    }
}

// A start during the delay has no onset: 0 ms is where it was due, after the samples.
TEST(TraceCsv, AnEarlyStartCountsToWhereTheOnsetWasDue) {
    std::vector<std::uint8_t> samples(1 + 1000 + 300, kStill);
    samples.insert(samples.end(), 2, kAway);
    const files::PackedTrace trace = files::Pack(0, 0, -1, false, 0, samples);
    const auto lines = LinesOf([&](const auto& write) {
        return StreamTraceCsv(trace, engine::TestRecord{0, 0, 700, 21, 0}, 0, write);
    });
    ASSERT_EQ(lines.size(), 1 + samples.size());
    // The delay of 700 began with the 1000th still sample after the first.
    EXPECT_EQ(lines[1].substr(0, lines[1].find(',')), "-1700");
    EXPECT_EQ(lines.back().substr(0, lines.back().find(',')), "-398");
}

TEST(TraceCsv, EverySampleOfTheSessionAfterItsSubjectSerieAndTest) {
    auto store = std::make_unique<engine::SessionStore>();
    store->subject.name = "Lind, Bo";
    store->setupName = "Custom";
    store->currentSerie = 1;
    store->series[0].testCount = 2;
    store->series[1].testCount = 1;
    files::SessionTraces traces;
    traces.keep(Lunge(0, 1));
    traces.keep(Lunge(1, 0));
    traces.keep(Lunge(0, 5));  // a test the session does not hold
    bool ok = false;
    const auto lines = LinesOf([&](const auto& write) { return StreamSessionTracesCsv(*store, traces, write); }, &ok);
    EXPECT_TRUE(ok);
    const std::size_t perTest = Lunge(0, 0).sampleCount;
    ASSERT_EQ(lines.size(), 1 + 2 * perTest);
    EXPECT_EQ(lines[0], "subject,serie,test,ms,sample,start_position,bounce,touch,hit_zone");
    EXPECT_EQ(lines[1], "\"Lind, Bo\",1,2,-1005,254,1,0,0,31");
    EXPECT_EQ(lines[perTest], "\"Lind, Bo\",1,2,5,187,0,0,1,23");
    EXPECT_EQ(lines[1 + perTest], "\"Lind, Bo\",2,1,-1005,254,1,0,0,31");

    // Writing stops at the first piece that cannot be written.
    std::size_t written = 0;
    const bool stopped = StreamSessionTracesCsv(*store, traces, [&written](std::string_view) { return ++written < 3; });
    EXPECT_FALSE(stopped);
    EXPECT_EQ(written, 3u);
}

}  // namespace
}  // namespace zvarne::report
