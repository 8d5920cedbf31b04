#include "cli/replay_command.h"

#include <fstream>
#include <istream>
#include <memory>
#include <ostream>

#include "cli/command_line.h"
#include "cli/command_table.h"
#include "control/parse_integer.h"
#include "engine/action_code.h"
#include "engine/response_state_machine.h"
#include "engine/run_status.h"
#include "engine/session_store.h"

namespace zvarne::cli {
namespace {

constexpr std::int32_t kHighestAction = 3;

std::string usage() { return UsageOf("replay"); }

}  // namespace

std::optional<std::vector<ScheduledTest>> ParseSchedule(std::string_view text, std::string& error) {
    std::vector<ScheduledTest> schedule;
    while (true) {
        const auto comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const auto colon = item.find(':');
        if (colon == std::string_view::npos) {
            error = "schedule entry '" + std::string(item) + "' is not DELAY:ACTION";
            return std::nullopt;
        }
        const auto delay = control::ParseInteger(std::string(item.substr(0, colon)));
        const auto action = control::ParseInteger(std::string(item.substr(colon + 1)));
        if (!delay || *delay < 0) {
            error = "delay in '" + std::string(item) + "' is not a whole number of ms from 0 up";
            return std::nullopt;
        }
        if (!action || *action < 0 || *action > kHighestAction) {
            error = "action in '" + std::string(item) + "' is not 0, 1, 2 or 3";
            return std::nullopt;
        }
        schedule.push_back({*delay, *action});
        if (schedule.size() > static_cast<std::size_t>(engine::kMaxTests)) {
            error = "a serie holds at most 1200 tests";
            return std::nullopt;
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return schedule;
}

bool ReplayStream(const std::vector<ScheduledTest>& schedule, bool foil, std::istream& samples, std::ostream& out) {
    auto store = std::make_unique<engine::SessionStore>();
    engine::RunStatus status;
    engine::ResponseStateMachine machine(*store);

    engine::Serie& serie = store->series[0];
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        serie.tests[i] = engine::TestRecord{0, 0, schedule[i].delayMs, schedule[i].action, 0};
    }
    store->currentSerie = 0;
    store->hitPolarity = foil ? 4 : 0;
    status.testLimit = static_cast<std::int32_t>(schedule.size());
    machine.attach(&status);
    status.arm();

    // Read only until the serie is done: the stream may never end (a device, a pipe left open).
    const auto serieDone = [&status] { return status.done.load() != 0; };
    char chunk[4096];
    while (!serieDone() && (samples.read(chunk, sizeof chunk) || samples.gcount() > 0)) {
        const auto count = samples.gcount();
        for (std::streamsize i = 0; i < count && !serieDone(); ++i)
            machine.feedSample(static_cast<std::uint8_t>(chunk[i]));
    }
    if (samples.bad()) return false;  // the results of a stream cut short would look like a real serie

    const std::int32_t finished = serie.testCount.load(std::memory_order_acquire);
    for (std::int32_t i = 0; i < finished; ++i) {
        const engine::TestRecord& r = serie.tests[static_cast<std::size_t>(i)];
        out << r.reactionTime << ' ' << r.totalTime << ' ' << r.hitValue << ' ' << r.actionCode << ' '
            << (engine::IsCorrectAnswer(r.actionCode) ? "OK" : "False") << '\n';
    }
    out << "tests: " << finished << " done: " << (status.done.load() != 0 ? 1 : 0) << '\n';
    return true;
}

int RunReplayCommand(const std::vector<std::string>& arguments, std::istream& standardInput, std::ostream& out,
                     std::ostream& err) {
    const auto line = ParseCommand("replay", arguments, err);
    if (!line) return kBadUsage;
    if (line->positional().size() > 1) return line->refuse("more than one FILE given");
    const std::optional<std::string> scheduleText = line->value("--schedule");
    if (!scheduleText || line->positional().empty()) {
        err << usage() << '\n';
        return kBadUsage;
    }
    const std::string& file = line->positional()[0];
    const bool foil = line->has("--foil");
    std::string error;
    const auto schedule = ParseSchedule(*scheduleText, error);
    if (!schedule) {
        err << "zvarne-cli replay: " << error << '\n';
        return kBadUsage;
    }
    const auto replay = [&](std::istream& samples, const std::string& name) {
        if (ReplayStream(*schedule, foil, samples, out)) return 0;
        err << "zvarne-cli replay: read error in " << name << '\n';
        return kBadUsage;
    };
    if (file == "-") return replay(standardInput, "standard input");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        err << "zvarne-cli replay: cannot read '" << file << "'\n";
        return kBadUsage;
    }
    return replay(stream, "'" + file + "'");
}

}  // namespace zvarne::cli
