#include "cli/data_commands.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <ostream>

#include "cli/club_saving.h"
#include "cli/command_table.h"
#include "cli/output_checks.h"
#include "cli/session_printer.h"
#include "cli/stream_prompt.h"
#include "club/club_subject_store.h"
#include "control/app_paths.h"
#include "control/session/recovery.h"
#include "control/session/session_files.h"
#include "control/session/unsaved_journal.h"
#include "control/zvarne_context.h"
#include "files/data_file.h"
#include "subjects/sqlite_subject_library.h"
#include "text/terminal_text.h"
#include "text/time_text.h"

namespace zvarne::cli {
namespace {

const std::string kDumpUsage = UsageOf("dump");
const std::string kRecoverUsage = UsageOf("recover");

}  // namespace

int RunDumpCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto line = ParseCommand("dump", arguments, err);
    if (!line) return kBadUsage;
    if (line->positional().size() != 1) {
        err << kDumpUsage << '\n';
        return kBadUsage;
    }
    const auto store = ReadSessionStore(*line, line->positional()[0]);
    if (!store) return kBadUsage;
    out << "setup: " << text::TerminalText(store->setupName) << '\n';
    out << "subject: " << text::TerminalText(store->subject.name) << " (sex " << store->subject.sex << ", age "
        << store->subject.age << ", weight " << store->subject.weight << ")\n";
    out << "started: " << text::LocalTimeText(store->startTime, "%d.%m.%Y %H:%M:%S") << '\n';
    report::ReportModel report(*store);
    PrintSession(out, *store, report);
    return 0;
}

int RunRecoverCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto line = ParseCommand("recover", arguments, err);
    if (!line) return kBadUsage;
    const auto output = line->value("-o");
    if (!output || !line->positional().empty()) {
        err << kRecoverUsage << '\n';
        return kBadUsage;
    }
    if (*output == "-") return line->refuse("a data file is binary: give a file, not standard output");
    // A saved file of the whole session may sit there: recovered tests replace it only when asked to.
    std::error_code error;
    const std::filesystem::file_status existing = std::filesystem::symlink_status(*output, error);
    if (!line->has("--force") && !error && existing.type() != std::filesystem::file_type::not_found)
        return line->refuse("'" + *output + "' exists; give --force to replace it");

    const std::string folder = DataFolderOf(*line);
    const std::string journal = folder + "/" + control::kJournalFileName;
    if (const auto conflict = OutputConflict(*output, {journal}, folder)) return line->refuse(*conflict);
    const files::RecoveredJournal recovered = files::RecoverJournal(journal);
    if (!recovered.session) {
        line->refuse(recovered.why + " (" + journal + ")");
        return recovered.problem == files::JournalProblem::Unreadable ? kBadUsage : kNothingToRecover;
    }
    // Recovered and saved as the window does: the session joins its subject's history, once, and the
    // journal goes once the file holds it. A window measuring with the folder keeps its journal.
    auto context = std::make_unique<control::ZvarneContext>();
    context->session.journal.setPath(journal);
    if (!context->session.journal.isOwner())
        return line->refuse("another program measures with " + journal + "; end it first, or recover there");
    std::unique_ptr<club::ClubStation> station;
    if (const auto url = line->value("--database")) station = std::make_unique<club::ClubStation>(*url, folder);
    // The database is opened only for a session to keep: its subject becomes current as in the window.
    auto owned = std::make_unique<subjects::SqliteSubjectLibrary>(station ? station->folder() : folder);
    subjects::SqliteSubjectLibrary& library = *owned;
    context->session.subjects = std::move(owned);
    library.KelsaInicA({}, {});
    StreamPrompt prompt(err, "zvarne-cli recover: ");
    // A club's subject is found on the server, and one it does not know yet is added there, as in the window.
    std::unique_ptr<club::ClubSubjectStore> clubSubjects;
    if (station && library.isOpen()) {
        if (const auto refreshed = station->refreshSubjects(library.database()); !refreshed)
            prompt.message(refreshed.error() + "; the subjects are this station's copy of the club's");
        clubSubjects = std::make_unique<club::ClubSubjectStore>(station->url(), folder, library.database());
        library.setSubjectStore(clubSubjects.get());
    }

    // What could not be read stays on disk: the journal as it was goes aside under the file's name.
    std::optional<std::string> aside;
    if (recovered.skippedFrames > 0) {
        aside = context->session.journal.keepAside(
            "recovered-to-" + control::FileNameStem(std::filesystem::path(*output).filename().string()) + "-" +
            std::to_string(std::time(nullptr)));
        if (!aside) return line->refuse("cannot keep the damaged journal " + journal + " aside: nothing was written");
    }
    control::RecoverSession(context->session, context->setup.protocol, recovered);
    std::optional<ClubSaving> clubSaving;
    if (station) clubSaving.emplace(context->session, *station, library.currentSubjectId());
    control::SessionFiles sessionFiles(context->session, context->setup.protocol, context->paths, prompt);
    // Without --force not even a file that appears meanwhile is replaced.
    const Status written =
        sessionFiles.saveTo(*output, line->has("--force") ? files::Existing::Replace : files::Existing::Keep);
    if (!written.ok())
        return line->refuse(written.error() + "; the journal keeps the session" +
                            (aside ? ", and the journal as it was is kept as " + *aside : std::string()));
    const files::SessionData& session = *recovered.session;
    out << "recovered " << session.series.size() << " series, " << control::TestsIn(session) << " tests to " << *output
        << '\n';
    bool clubKept = true;
    if (clubSaving) {
        const club::ClubStation::Saved sent = clubSaving->push();
        out << sent.message << '\n';
        clubKept = sent.kept;
    }
    if (recovered.skippedFrames == 0) return clubKept ? 0 : kClubNotKept;
    const std::size_t skipped = recovered.skippedFrames;
    line->refuse(std::to_string(skipped) + (skipped == 1 ? " frame" : " frames") +
                 " of the journal could not be read and " + (skipped == 1 ? "was" : "were") + " skipped; " + *output +
                 " holds the rest, and the journal is kept as " + *aside);
    return kPartlyRecovered;
}

}  // namespace zvarne::cli
