#include "cli/run_command.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "control/serie_run_controller.h"
#include "cli/stream_prompt.h"
#include "cli/trainer_commands.h"
#include "engine/lamp_latency.h"
#include "files/config_file.h"
#include "files/protocol_file.h"
#include "control/result_rows.h"
#include "control/parse_integer.h"

namespace zvarne::cli {
namespace {

constexpr int kBadUsage = 2;

struct RunOptions {
    engine::TrainerChoice trainer;
    int series = 1;
    std::optional<std::string> protocolPath;
    std::optional<std::int32_t> count;
    bool foil = false;
};

const char* usage() {
    return "usage: zvarne-cli run [--simulate[=virtual]] [--seed S] [--series K] [--protocol FILE | --count N] "
           "[--foil]";
}

std::optional<RunOptions> parse(const std::vector<std::string>& arguments, std::ostream& err) {
    RunOptions options;
    const auto number = [&](std::size_t& i, std::int32_t low, std::int32_t high) -> std::optional<std::int32_t> {
        if (i + 1 >= arguments.size()) return std::nullopt;
        const auto value = control::ParseInteger(arguments[++i]);
        if (!value || *value < low || *value > high) return std::nullopt;
        return value;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--simulate") {
            options.trainer.simulated = true;
        } else if (option == "--simulate=virtual") {
            options.trainer.simulated = true;
            options.trainer.clock = engine::SimulationClock::Virtual;
        } else if (option == "--seed") {
            const auto seed = number(i, 0, INT32_MAX);
            if (!seed) return err << "zvarne-cli run: --seed needs a whole number from 0\n", std::nullopt;
            options.trainer.fencer.seed = static_cast<std::uint32_t>(*seed);
        } else if (option == "--series") {
            const auto series = number(i, 1, engine::kMaxSeries);
            if (!series) return err << "zvarne-cli run: --series needs a whole number from 1 to 20\n", std::nullopt;
            options.series = *series;
        } else if (option == "--count") {
            options.count = number(i, 0, engine::kMaxTests);
            if (!options.count) return err << "zvarne-cli run: --count needs a whole number from 0 to 1200\n", std::nullopt;
        } else if (option == "--protocol" && i + 1 < arguments.size()) {
            options.protocolPath = arguments[++i];
        } else if (option == "--foil") {
            options.foil = true;
        } else {
            err << "zvarne-cli run: unexpected '" << option << "'; " << usage() << '\n';
            return std::nullopt;
        }
    }
    if (options.protocolPath && options.count) {
        err << "zvarne-cli run: --protocol and --count exclude each other\n";
        return std::nullopt;
    }
    return options;
}

// The choices of a session run from the command line: the setup comes from
// the options and the assignments are "Serie 1", "Serie 2", ...; nothing is
// drawn, so the presentation is the one that does nothing.
class CommandLineChoices final : public control::SerieChoices {
public:
    CommandLineChoices(control::ZvarneContext& context, const RunOptions& options)
        : context_(context), options_(options) {}

    bool RunPerformDialog() override {
        engine::SessionStore& store = context_.store;
        store.setupKind = options_.protocolPath ? engine::SetupKind::Protocol : engine::SetupKind::Custom;
        store.stimuliToFollow = options_.count.value_or(context_.customSetup.stimulusCount);
        return true;
    }
    bool RunInputDialog(std::string& assignmentText) override {
        assignmentText = "Serie " + std::to_string(context_.store.currentSerie.load() + 1);
        return true;
    }

private:
    control::ZvarneContext& context_;
    const RunOptions& options_;
};

// The reports as the window lists them, cells separated by '|'.
void printReport(std::ostream& out, const control::ReportModel& report) {
    for (const control::Row& row : report.rows()) {
        for (std::size_t c = 0; c < row.size(); ++c) out << (c > 0 ? "|" : "") << row[c];
        out << '\n';
    }
}

void printResults(std::ostream& out, const engine::SessionStore& store, control::ReportModel& report) {
    for (int s = 0; s <= store.currentSerie.load(); ++s) {
        out << "serie " << s + 1 << '\n';
        report.showResponseList(s);
        printReport(out, report);
    }
    out << "serie report\n";
    report.showSerieReport();
    printReport(out, report);
}

void printLampLatency(std::ostream& out, const engine::SessionStore& store,
                      const std::vector<engine::StimulusTruth>& truth) {
    const engine::LatencySummary latency = engine::Summarise(engine::LampLatencies(store, truth));
    if (latency.count == 0) {
        out << "lamp latency ms: no answered stimulus\n";
        return;
    }
    out << "lamp latency ms: p50=" << latency.p50 << " p99=" << latency.p99 << " max=" << latency.max << '\n';
}

}  // namespace

int RunSessionCommand(const std::vector<std::string>& arguments, const std::atomic<bool>& interrupted,
                      std::ostream& out, std::ostream& err) {
    const auto options = parse(arguments, err);
    if (!options) return kBadUsage;

    // A freshly started application: default configuration, random source at its start.
    auto context = std::make_unique<control::ZvarneContext>();
    files::ApplyConfigDefaults(context->customSetup, context->store, context->protocol);
    context->random.seed(0);
    StreamPrompt prompt(err, "zvarne-cli run: ");
    if (options->protocolPath) {
        if (const auto read = files::ReadProtocolFile(*options->protocolPath, context->protocol); !read.ok()) {
            prompt.message(read.message);
            return kBadUsage;
        }
    }
    if (options->foil) {
        context->customSetup.weapon = 1;
        context->protocol.header.weapon = 1;
    }
    context->useTrainer(options->trainer);

    CommandLineChoices choices(*context, *options);
    control::SeriePresentation nothingDrawn;
    control::SerieRunController controller(*context, choices, nothingDrawn, prompt,
                                           [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    const auto tick = options->trainer.clock == engine::SimulationClock::Virtual
                          ? std::chrono::milliseconds(1)
                          : std::chrono::milliseconds(control::SerieRunController::kTickMs);

    controller.OnPerformNewSerie();
    bool trainerFailed = false;
    for (int k = 0; k < options->series && !trainerFailed; ++k) {
        controller.OnStart();
        if (!controller.isRunning()) {
            trainerFailed = true;  // the controller has said why
            break;
        }
        while (controller.isRunning()) {
            if (interrupted.load()) {
                controller.OnStop();  // as the user would: the finished tests stay
                break;
            }
            std::this_thread::sleep_for(tick);
            controller.DisplayTick();
        }
        trainerFailed = context->link->hasFailed();
        if (interrupted.load()) break;
    }
    if (context->store.sessionActive) controller.OnExit();

    printResults(out, context->store, controller.report());
    if (const auto* trainer = dynamic_cast<const engine::SimulatedTrainer*>(context->bridge.get()))
        printLampLatency(out, context->store, trainer->truth());
    if (trainerFailed) return kTrainerProblem;
    return interrupted.load() ? kInterrupted : 0;
}

}  // namespace zvarne::cli
