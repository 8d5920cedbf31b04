#include "run_command.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "app/serie_run_controller.h"
#include "cli/stream_prompt.h"
#include "cli/trainer_commands.h"
#include "engine/lamp_latency.h"
#include "files/config_file.h"
#include "files/protocol_file.h"
#include "results/result_rows.h"
#include "ui/parse_integer.h"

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
        const auto value = ui::ParseInteger(arguments[++i]);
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

// The window of a session run from the command line: the setup comes from
// the options, assignments are "Serie 1", "Serie 2", ..., and nothing is drawn.
class CommandLineShell final : public app::SerieShell {
public:
    CommandLineShell(app::ZvarneContext& context, const RunOptions& options) : context_(context), options_(options) {}

    void ResetSerieBar() override {}
    void DestroyDialogBar() override {}
    void ShowBarControl(int, bool) override {}
    void EnterFullScreen() override {}
    void LeaveFullScreen() override {}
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
    void RunCheckDialog() override {}
    void ClearList(bool) override {}
    void ShowResponseList(int) override {}
    void Repaint() override {}
    void DrawLive(int) override {}
    void StartTimer() override {}
    void StopTimer() override {}
    void RunSave() override {}
    void RunOpen() override {}

private:
    app::ZvarneContext& context_;
    const RunOptions& options_;
};

void printRows(std::ostream& out, const std::vector<results::Row>& rows) {
    for (const results::Row& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) out << (c > 0 ? "|" : "") << row[c];
        out << '\n';
    }
}

void printResults(std::ostream& out, const engine::SessionStore& store) {
    for (int s = 0; s <= store.currentSerie.load(); ++s) {
        out << "serie " << s + 1 << '\n';
        printRows(out, results::ResponseListRows(store, s));
    }
    out << "serie report\n";
    results::SerieMeans means{};
    printRows(out, results::SerieReportRows(store, means));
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
    auto context = std::make_unique<app::ZvarneContext>();
    files::ApplyConfigDefaults(context->customSetup, context->store, context->protocol);
    context->random.seed(0);
    StreamPrompt prompt(err, "zvarne-cli run: ");
    if (options->protocolPath &&
        !files::ReadProtocolFile(*options->protocolPath, context->protocol, prompt))
        return kBadUsage;
    if (options->foil) {
        context->customSetup.weapon = 1;
        context->protocol.header.weapon = 1;
    }
    context->useTrainer(options->trainer);

    CommandLineShell shell(*context, *options);
    app::SerieRunController controller(*context, shell, prompt,
                                       [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    const auto tick = options->trainer.clock == engine::SimulationClock::Virtual
                          ? std::chrono::milliseconds(1)
                          : std::chrono::milliseconds(app::SerieRunController::kTickMs);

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

    printResults(out, context->store);
    if (const auto* trainer = dynamic_cast<const engine::SimulatedTrainer*>(context->bridge.get()))
        printLampLatency(out, context->store, trainer->truth());
    if (trainerFailed) return kTrainerProblem;
    return interrupted.load() ? kInterrupted : 0;
}

}  // namespace zvarne::cli
