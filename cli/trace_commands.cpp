#include "cli/trace_commands.h"

#include <ostream>
#include <string_view>

#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "control/session/session_files.h"
#include "engine/sample_bits.h"
#include "engine/trace_judge.h"
#include "files/atomic_file.h"
#include "files/serie_start_file.h"
#include "report/trace_csv.h"

namespace zvarne::cli {
namespace {

const std::string kTraceUsage = UsageOf("trace");
const std::string kReevaluateUsage = UsageOf("reevaluate");

std::string testName(std::int32_t serie, std::int32_t test) {
    return "serie " + std::to_string(serie + 1) + " test " + std::to_string(test + 1);
}

std::string resultText(const engine::TestRecord& r) {
    return "reaction " + std::to_string(r.reactionTime) + " total " + std::to_string(r.totalTime) + " hit " +
           std::to_string(r.hitValue) + " code " + std::to_string(r.actionCode);
}

}  // namespace

int RunTraceCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto line = ParseCommand("trace", arguments, err);
    if (!line) return kBadUsage;
    if (line->positional().size() != 1 || !line->has("--serie") || !line->has("--test")) {
        err << kTraceUsage << '\n';
        return kBadUsage;
    }
    std::int32_t serie = 0;
    std::int32_t test = 0;
    if (!line->readInteger("--serie", 1, engine::kMaxSeries, serie) ||
        !line->readInteger("--test", 1, engine::kMaxTests, test))
        return kBadUsage;
    const std::string output = line->value("-o").value_or("-");
    const std::string& file = line->positional()[0];
    if (output != "-" && !CheckOutput(*line, output, {file, files::TraceFilePathOf(file)})) return kBadUsage;
    const auto read = ReadSessionWithTraces(*line, file);
    if (!read) return kBadUsage;

    const files::SessionData& session = read->session;
    if (!HasTraces(*line, file, *read)) return kBadUsage;
    const auto series = session.series.size();
    if (static_cast<std::size_t>(serie) > series)
        return line->refuse(file + " holds " + std::to_string(series) + " series, not serie " + std::to_string(serie));
    const auto& tests = session.series[static_cast<std::size_t>(serie - 1)].tests;
    if (static_cast<std::size_t>(test) > tests.size())
        return line->refuse("serie " + std::to_string(serie) + " of " + file + " holds " +
                            std::to_string(tests.size()) + " tests, not test " + std::to_string(test));
    const files::PackedTrace* trace = read->traces.find(serie - 1, test - 1);
    if (trace == nullptr) return line->refuse("no trace was kept for " + testName(serie - 1, test - 1) + " of " + file);

    const engine::TestRecord& stored = tests[static_cast<std::size_t>(test - 1)];
    const std::int32_t polarity = files::HitPolarityOf(session);
    if (output == "-") {
        const bool written = report::StreamTraceCsv(*trace, stored, polarity, [&out](std::string_view piece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            return static_cast<bool>(out);
        });
        return written ? 0 : kOutputFailed;
    }
    files::AtomicFile csv(output);
    if (!(csv.open() &&
          report::StreamTraceCsv(*trace, stored, polarity,
                                 [&csv](std::string_view piece) { return csv.append(piece); }) &&
          csv.commit()))
        return line->refuse("the trace could not be written to " + output + ": " + csv.failure());
    out << "wrote the " << trace->sampleCount << " samples of " << testName(serie - 1, test - 1) << " to " << output
        << '\n';
    return 0;
}

int RunReevaluateCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto line = ParseCommand("reevaluate", arguments, err);
    if (!line) return kBadUsage;
    if (line->positional().size() != 1) {
        err << kReevaluateUsage << '\n';
        return kBadUsage;
    }
    if (line->has("--foil") && line->has("--epee")) return line->refuse("--foil or --epee, not both");
    const std::string& file = line->positional()[0];
    const auto output = line->value("-o");
    if (output) {
        if (*output == "-") return line->refuse("a data file is binary: give a file, not standard output");
        // Neither the new file nor the traces beside it may take the place of the session read.
        const std::vector<std::string> inputs{file, files::TraceFilePathOf(file), files::SerieStartPathOf(file)};
        if (!CheckOutput(*line, *output, inputs) || !CheckOutput(*line, files::TraceFilePathOf(*output), inputs) ||
            !CheckOutput(*line, files::SerieStartPathOf(*output), inputs))
            return kBadUsage;
    }
    const auto read = ReadSessionWithTraces(*line, file);
    if (!read) return kBadUsage;
    if (!HasTraces(*line, file, *read)) return kBadUsage;

    files::SessionData judged = read->session;
    std::int32_t polarity = files::HitPolarityOf(judged);
    if (line->has("--foil") || line->has("--epee")) {
        polarity = line->has("--foil") ? engine::kFoilPolarity : engine::kEpeePolarity;
        // The new file says which weapon its results were judged with.
        const std::int32_t weapon =
            static_cast<std::int32_t>(line->has("--foil") ? engine::WeaponType::Foil : engine::WeaponType::EpeeSabre);
        judged.activeCustomSetup.weapon = weapon;
        judged.activeProtocol.weapon = weapon;
    }

    engine::TraceJudge judge;
    files::SessionTraces retraced;
    int evaluated = 0;
    int differ = 0;
    for (const files::PackedTrace& packed : read->traces.all()) {
        engine::TestRecord& result =
            judged.series[static_cast<std::size_t>(packed.serie)].tests[static_cast<std::size_t>(packed.test)];
        const files::TraceRecord trace = files::Unpack(packed);
        const auto again = judge.judge(trace.samples, trace.onset, trace.cut, result, polarity);
        files::PackedTrace kept = packed;
        if (trace.cut) {
            out << testName(packed.serie, packed.test)
                << ": not re-evaluated (its trace was cut: its beginning, and with it the delay, is lost)\n";
        } else if (!again) {
            // Judged again, the samples no longer close the test: that differs from any stored result.
            ++evaluated;
            ++differ;
            out << testName(packed.serie, packed.test) << ": stored " << resultText(result)
                << ", re-evaluated: its samples close no test\n";
        } else {
            ++evaluated;
            if (*again != result) {
                ++differ;
                out << testName(packed.serie, packed.test) << ": stored " << resultText(result) << ", re-evaluated "
                    << resultText(*again) << '\n';
                result = *again;
                kept.result = files::ResultCheck(result);
            }
        }
        retraced.keep(std::move(kept));
    }
    out << evaluated << " tests re-evaluated, " << differ << " differ\n";
    if (!out) return kOutputFailed;

    if (output) {
        // A new file of its own: no journal, no subject's history, written as every save writes its files.
        const Status written = control::WriteSessionFiles(*output, judged, retraced);
        if (!written.ok()) return line->refuse(written.error());
        out << "wrote the re-evaluated session to " << *output << '\n';
    }
    return differ == 0 ? 0 : kSomeDiffer;
}

}  // namespace zvarne::cli
