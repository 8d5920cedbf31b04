#include "control/session/recovery.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "files/data_file.h"
#include "files/session_journal.h"

namespace zvarne::control {
namespace {

// The damaged frames the recovery passed over, as one sentence of its own line; nothing when there are none.
std::string unreadableParts(std::size_t skipped) {
    if (skipped == 0) return {};
    if (skipped == 1) return "1 part of the journal could not be read and is left out.\n";
    return std::to_string(skipped) + " parts of the journal could not be read and are left out.\n";
}

}  // namespace

bool OfferRecovery(ZvarneContext& context, Prompt& prompt) {
    UnsavedJournal& journal = context.journal;
    if (journal.path().empty() || !journal.isOwner()) return false;  // another Zvarne's journal
    const files::RecoveredJournal recovered = files::RecoverJournal(journal.path());
    const auto& session = recovered.session;
    if (!session) {
        if (recovered.problem == files::JournalProblem::Missing) return false;
        const auto aside = journal.keepAside("unreadable-" + std::to_string(std::time(nullptr)));
        prompt.message("A journal of unsaved results cannot be read (" + recovered.why + "). It is kept as " +
                       aside.value_or(journal.path()) + ".");
        return false;
    }

    const std::size_t tests = TestsIn(*session);
    const std::string who = session->subject.name.empty() ? std::string("no subject chosen") : session->subject.name;
    const std::string question = "The last session was not saved (" + who + ", " +
                                 std::to_string(session->series.size()) + " series, " + std::to_string(tests) +
                                 " tests).\n" + unreadableParts(recovered.skippedFrames) + "Recover it?";
    if (!prompt.askYesNo(question)) {
        if (const auto aside = journal.keepAside("declined-" + std::to_string(std::time(nullptr))))
            prompt.message("The unsaved session is kept in " + *aside + ".");
        return false;
    }
    RecoverSession(context, recovered);
    return true;
}

std::size_t TestsIn(const files::SessionData& session) {
    std::size_t tests = 0;
    for (const files::SerieData& serie : session.series) tests += serie.tests.size();
    return tests;
}

void RecoverSession(ZvarneContext& context, const files::RecoveredJournal& recovered) {
    if (!recovered.session) return;
    engine::SessionStore& store = context.store;
    files::ApplySession(*recovered.session, store, context.protocol);
    store.shownSerie = std::max(store.currentSerie.load(), 0);  // its last serie, as after Open
    context.traces.replace(recovered.traces, *recovered.session);
    // The journal knows whom the session measured: that subject is current again, as after Open.
    if (!context.subjects->KelsaPlatny()) context.subjects->KelsaKonvertSDA(store.subject);
    store.saved = false;
    // The file it came from and its entry in the history: saving it goes back there, counted once.
    context.dataFilePath = recovered.origin.dataFilePath;
    context.sessionIdentity = recovered.origin.identity;
    context.dataFileTitle = kRecoveredTitle;
    context.journal.setOrigin(recovered.origin);
    context.journal.adoptRecovered(store);
}

files::RecoveredJournal RecoverSession(ZvarneContext& context, const std::string& journalPath) {
    files::RecoveredJournal recovered = files::RecoverJournal(journalPath);
    RecoverSession(context, recovered);
    return recovered;
}

}  // namespace zvarne::control
