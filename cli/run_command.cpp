#include "cli/run_command.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "cli/club_saving.h"
#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/session_printer.h"
#include "cli/stream_prompt.h"
#include "cli/trainer_commands.h"
#include "club/club_station.h"
#include "control/session/protocol_files.h"
#include "control/session/session_files.h"
#include "control/session/unsaved_journal.h"
#include "control/trainer/serie_run_controller.h"
#include "engine/lamp_latency.h"
#include "files/config_file.h"
#include "files/data_file.h"
#include "report/result_rows.h"
#include "subjects/sqlite_subject_library.h"

namespace zvarne::cli {
namespace {

// The data file was written, but the club's server will not get the session.

struct RunOptions {
    engine::TrainerChoice trainer;
    std::int32_t series = 1;
    std::optional<std::string> protocolPath;
    std::optional<std::int32_t> count;
    bool foil = false;
    std::optional<std::string> savePath;    // --save: the data file written when the run ends
    std::string dataFolder;                 // where the journal and the subject database live
    std::optional<std::int32_t> subjectId;  // --subject: whose session it is
    std::optional<std::string> database;    // --database: the club's server, which gets the saved session
    bool noJournal = false;                 // --no-journal: run with --save though the journal cannot be written
    bool discardJournal = false;            // --discard-journal: an earlier run's journal is kept aside
};

std::optional<RunOptions> parse(const std::vector<std::string>& arguments, std::ostream& err) {
    const auto line = ParseCommand("run", arguments, err);
    if (!line) return std::nullopt;
    RunOptions options;
    auto seed = static_cast<std::int32_t>(options.trainer.fencer.seed);  // the modelled fencer's own unless given
    if (!line->readInteger("--seed", 0, INT32_MAX, seed) ||
        !line->readInteger("--series", 1, engine::kMaxSeries, options.series) ||
        !line->readInteger("--count", 1, engine::kMaxTests, options.count))
        return std::nullopt;
    if (!line->positional().empty()) {
        line->refuse("unexpected '" + line->positional()[0] + "'");
        return std::nullopt;
    }
    options.trainer.simulated = line->has("--simulate") || line->has("--simulate=virtual");
    if (line->has("--simulate=virtual")) options.trainer.clock = engine::SimulationClock::Virtual;
    options.trainer.fencer.seed = static_cast<std::uint32_t>(seed);
    options.protocolPath = line->value("--protocol");
    options.foil = line->has("--foil");
    options.savePath = line->value("--save");
    options.dataFolder = DataFolderOf(*line);
    if (!line->readInteger("--subject", 1, INT32_MAX, options.subjectId)) return std::nullopt;
    options.database = line->value("--database");
    options.noJournal = line->has("--no-journal");
    options.discardJournal = line->has("--discard-journal");
    if (!options.savePath &&
        line->refuseAny({"--subject", "--data-dir", "--database", "--no-journal", "--discard-journal"},
                        "a run without --save FILE.vrn"))
        return std::nullopt;
    if (options.database && !options.subjectId) {
        line->refuse("--database needs --subject ID: the club keeps the sessions of its subjects");
        return std::nullopt;
    }
    if (options.noJournal && options.discardJournal) {
        line->refuse("--no-journal and --discard-journal exclude each other");
        return std::nullopt;
    }
    if (!options.trainer.simulated &&
        line->refuseAny({"--seed"}, "the attached trainer (it picks the simulated fencer)"))
        return std::nullopt;
    // The target is tried now: a run must not end with results it cannot save.
    if (options.savePath) {
        std::vector<std::string> inputs;
        if (options.protocolPath) inputs.push_back(*options.protocolPath);
        if (!CheckOutput(*line, *options.savePath, inputs)) return std::nullopt;
    }
    if (options.protocolPath && options.count) {
        line->refuse("--protocol and --count exclude each other");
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
        engine::SessionStore& store = context_.session.store;
        store.setupKind = options_.protocolPath ? engine::SetupKind::Protocol : engine::SetupKind::Custom;
        store.stimuliToFollow = options_.count.value_or(context_.setup.customSetup.stimulusCount);
        return true;
    }
    bool RunInputDialog(std::string& assignmentText) override {
        assignmentText = "Serie " + std::to_string(context_.session.store.currentSerie.load() + 1);
        return true;
    }

private:
    control::ZvarneContext& context_;
    const RunOptions& options_;
};

void printLampLatency(std::ostream& out, const engine::SessionStore& store,
                      const std::vector<engine::StimulusTruth>& truth) {
    const engine::LatencySummary latency = engine::Summarise(engine::LampLatencies(store, truth));
    if (latency.count == 0) {
        out << "lamp latency ms: no answered stimulus\n";
        return;
    }
    out << "lamp latency ms: p50=" << latency.p50 << " p99=" << latency.p99 << " max=" << latency.max << '\n';
}

// Journals the run as the window does, so that a crash loses at most the test
// in progress; false after a message when it cannot, or when the folder holds
// an earlier run's unsaved results that would be set aside unseen.
bool startJournal(control::ZvarneContext& context, const RunOptions& options, control::Prompt& prompt) {
    const std::string& folder = options.dataFolder;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "/" + control::kJournalFileName;
    control::UnsavedJournal& journal = context.session.journal;
    journal.setPath(path);
    if (!journal.isOwner()) {
        prompt.message("another program measures with the journal " + path +
                       "; use another --data-dir, or --no-journal to run without a journal");
        return false;
    }
    if (std::filesystem::exists(path, ignored)) {
        if (!options.discardJournal) {
            prompt.message(path +
                           " holds results that were never saved: write them to a data file with "
                           "'zvarne-cli recover --data-dir " +
                           folder +
                           " -o FILE.vrn', or start with "
                           "--discard-journal to keep them aside");
            return false;
        }
        const auto aside = journal.keepAside("declined-" + std::to_string(std::time(nullptr)));
        if (!aside) {
            prompt.message("cannot keep the earlier journal " + path + " aside: " + std::strerror(errno));
            return false;
        }
        prompt.message("the earlier journal's unsaved results are kept aside as " + *aside);
    }
    if (const auto problem = journal.writeProblem()) {
        prompt.message("cannot write the journal " + path + ": " + *problem +
                       "; --no-journal runs without it (a crash then loses the results)");
        return false;
    }
    return true;
}

}  // namespace

int RunSessionCommand(const std::vector<std::string>& arguments, const std::atomic<bool>& interrupted,
                      std::ostream& out, std::ostream& err) {
    const auto options = parse(arguments, err);
    if (!options) return kBadUsage;

    // A freshly started application: default configuration, random source at its start.
    auto context = std::make_unique<control::ZvarneContext>();
    files::ApplyConfigDefaults(context->setup.customSetup, context->session.store, context->setup.protocol);
    context->setup.random.seed(0);
    StreamPrompt prompt(err, "zvarne-cli run: ");
    if (options->protocolPath) {
        if (!control::ProtocolFiles(prompt, {}).openFile(*options->protocolPath, context->setup.protocol))
            return kBadUsage;
    }
    if (options->foil) {
        context->setup.customSetup.weapon = 1;
        context->setup.protocol.header.weapon = 1;
    }
    context->trainer.useTrainer(options->trainer);
    std::unique_ptr<club::ClubStation> station;
    if (options->database) {
        station = std::make_unique<club::ClubStation>(*options->database, options->dataFolder);
        // Ctrl+C or SIGTERM ends a wait on the club at once; a session then waits in the outbox.
        station->database().setInterrupt(&interrupted);
    }
    if (options->subjectId) {
        // The subject is current as if chosen in the window: the saved session joins its history.
        // A club's subjects come from the station's copy, brought up to date when the server answers.
        auto library =
            std::make_unique<subjects::SqliteSubjectLibrary>(station ? station->folder() : options->dataFolder);
        library->KelsaInicA({}, {});
        if (!library->isOpen()) {
            prompt.message("cannot open the subject database " + library->databasePath() + ": " + library->openError());
            return kBadUsage;
        }
        if (station) {
            if (const auto refreshed = station->refreshSubjects(library->database()); !refreshed) {
                if (!station->unreachable()) {
                    prompt.message(refreshed.error());
                    return kBadUsage;
                }
                prompt.message(refreshed.error() + "; the subjects are this station's copy of the club's");
            }
        }
        if (!library->chooseSubject(*options->subjectId)) {
            prompt.message(library->database().lastQueryFailed()
                               ? "cannot read the subject database " + library->databasePath() + ": " +
                                     library->database().lastError()
                               : "there is no subject " + std::to_string(*options->subjectId) +
                                     (station ? " in the club" : ""));
            return kBadUsage;
        }
        library->KelsaNaplnSDA(context->session.store.subject);
        context->session.subjects = std::move(library);
    }
    if (options->savePath && !options->noJournal && !startJournal(*context, *options, prompt)) return kBadUsage;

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
        trainerFailed = context->trainer.link->hasFailed();
        if (interrupted.load()) break;
    }
    if (context->session.store.sessionActive) controller.OnExit();

    PrintSession(out, context->session.store, controller.report());
    if (const auto* trainer = dynamic_cast<const engine::SimulatedTrainer*>(context->trainer.bridge.get()))
        printLampLatency(out, context->session.store, trainer->truth());
    if (options->savePath) {
        std::optional<ClubSaving> clubSaving;
        if (station) clubSaving.emplace(context->session, *station, options->subjectId);
        control::SessionFiles sessionFiles(context->session, context->setup.protocol, context->paths, prompt);
        const Status written = sessionFiles.saveTo(*options->savePath);
        if (!written.ok()) {
            prompt.message(written.error() + (options->noJournal
                                                  ? "; the results are only in the lists printed above"
                                                  : "; the results stay in the journal: zvarne-cli recover"));
            return kBadUsage;
        }
        out << "saved to " << *options->savePath << '\n';
        if (clubSaving) {
            const club::ClubStation::Saved sent = clubSaving->push();
            out << sent.message << '\n';
            // Only a session that could not even wait for the server is a failure.
            if (!sent.kept) return kClubNotKept;
        }
    }
    if (trainerFailed) return kTrainerProblem;
    return interrupted.load() ? kInterrupted : 0;
}

}  // namespace zvarne::cli
