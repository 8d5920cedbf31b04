#include "report/trace_csv.h"

#include <cstdio>

#include "engine/sample_bits.h"
#include "engine/trace_judge.h"
#include "files/data_file.h"
#include "text/csv_text.h"
#include "text/utf8_text.h"

namespace zvarne::report {
namespace {

// "ms,sample,start_position,bounce,touch,hit_zone" of one sample, with its line break.
std::string_view sampleLine(char (&text)[64], std::int64_t ms, std::uint8_t sample, std::int32_t polarity) {
    const int length =
        std::snprintf(text, sizeof text, "%lld,%d,%d,%d,%d,%d\n", static_cast<long long>(ms), static_cast<int>(sample),
                      engine::AtStartPosition(sample) ? 1 : 0, engine::BounceSignalled(sample) ? 1 : 0,
                      engine::IsTouch(sample, polarity) ? 1 : 0, static_cast<int>(engine::HitZoneOf(sample)));
    return {text, static_cast<std::size_t>(length)};
}

// Each sample of one trace, after `prefix` (the fields before ms).
bool streamSamples(engine::TraceJudge& judge, const files::PackedTrace& packed, const engine::TestRecord& stored,
                   std::int32_t polarity, std::string_view prefix, const std::function<bool(std::string_view)>& write) {
    const files::TraceRecord trace = files::Unpack(packed);
    const std::int64_t zero = judge.zeroOf(trace.samples, trace.onset, trace.cut, stored, trace.dropped);
    char text[64];
    std::string piece;
    for (std::size_t i = 0; i < trace.samples.size(); ++i) {
        piece.assign(prefix);
        piece += sampleLine(text, static_cast<std::int64_t>(i) - zero, trace.samples[i], polarity);
        if (!write(piece)) return false;
    }
    return true;
}

}  // namespace

bool StreamTraceCsv(const files::PackedTrace& trace, const engine::TestRecord& stored, std::int32_t hitPolarity,
                    const std::function<bool(std::string_view)>& write) {
    engine::TraceJudge judge;
    if (!write(std::string(kTraceCsvHeader) + "\n")) return false;
    return streamSamples(judge, trace, stored, hitPolarity, {}, write);
}

bool StreamSessionTracesCsv(const engine::SessionStore& store, const files::SessionTraces& traces,
                            const std::function<bool(std::string_view)>& write) {
    engine::TraceJudge judge;
    if (!write(std::string(kSessionTracesCsvHeader) + "\n")) return false;
    const std::int32_t polarity = files::HitPolarityOf(store);
    const std::string subject = text::CsvField(text::ValidUtf8(store.subject.name)) + ",";
    for (const files::PackedTrace& trace : traces.all()) {
        if (trace.serie < 0 || trace.serie > store.currentSerie.load() || trace.test < 0) continue;
        const engine::Serie& serie = store.series[static_cast<std::size_t>(trace.serie)];
        if (trace.test >= serie.testCount.load()) continue;
        const std::string prefix =
            subject + std::to_string(trace.serie + 1) + "," + std::to_string(trace.test + 1) + ",";
        if (!streamSamples(judge, trace, serie.tests[static_cast<std::size_t>(trace.test)], polarity, prefix, write))
            return false;
    }
    return true;
}

}  // namespace zvarne::report
