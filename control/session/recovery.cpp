#include "control/session/recovery.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "base/translation.h"
#include "files/data_file.h"
#include "files/session_journal.h"

namespace zvarne::control {
namespace {

// The damaged frames the recovery passed over, as one sentence of its own line; nothing when there are none.
std::string unreadableParts(std::size_t skipped, const Prompt& prompt) {
    if (skipped == 0) return {};
    if (skipped == 1)
        return prompt.text("Messages", ZVARNE_TRANSLATE_NOOP(
                                           "Messages", "1 part of the journal could not be read and is left out.\n"));
    return FillIn(
        prompt.text("Messages",
                    ZVARNE_TRANSLATE_NOOP("Messages", "%1 parts of the journal could not be read and are left out.\n")),
        {std::to_string(skipped)});
}

}  // namespace

bool OfferRecovery(SessionState& session, setup::Protocol& protocol, Prompt& prompt) {
    UnsavedJournal& journal = session.journal;
    if (journal.path().empty() || !journal.isOwner()) return false;  // another Zvarne's journal
    const files::RecoveredJournal recovered = files::RecoverJournal(journal.path());
    const auto& found = recovered.session;
    if (!found) {
        if (recovered.problem == files::JournalProblem::Missing) return false;
        const auto aside = journal.keepAside("unreadable-" + std::to_string(std::time(nullptr)));
        prompt.message(
            FillIn(prompt.text("Messages",
                               ZVARNE_TRANSLATE_NOOP(
                                   "Messages", "A journal of unsaved results cannot be read (%1). It is kept as %2.")),
                   {recovered.why, aside.value_or(journal.path())}));
        return false;
    }

    const std::size_t tests = TestsIn(*found);
    const std::string who = found->subject.name.empty()
                                ? prompt.text("Messages", ZVARNE_TRANSLATE_NOOP("Messages", "no subject chosen"))
                                : found->subject.name;
    const std::string question =
        FillIn(prompt.text("Messages", ZVARNE_TRANSLATE_NOOP(
                                           "Messages", "The last session was not saved (%1, %2 series, %3 tests).\n")),
               {who, std::to_string(found->series.size()), std::to_string(tests)}) +
        unreadableParts(recovered.skippedFrames, prompt) +
        prompt.text("Messages", ZVARNE_TRANSLATE_NOOP("Messages", "Recover it?"));
    if (!prompt.askYesNo(question)) {
        if (const auto aside = journal.keepAside("declined-" + std::to_string(std::time(nullptr))))
            prompt.message(
                FillIn(prompt.text("Messages", ZVARNE_TRANSLATE_NOOP("Messages", "The unsaved session is kept in %1.")),
                       {*aside}));
        return false;
    }
    RecoverSession(session, protocol, recovered);
    return true;
}

std::size_t TestsIn(const files::SessionData& session) {
    std::size_t tests = 0;
    for (const files::SerieData& serie : session.series) tests += serie.tests.size();
    return tests;
}

void RecoverSession(SessionState& session, setup::Protocol& protocol, const files::RecoveredJournal& recovered) {
    if (!recovered.session) return;
    engine::SessionStore& store = session.store;
    files::ApplySession(*recovered.session, store, protocol);
    store.shownSerie = std::max(store.currentSerie.load(), 0);  // its last serie, as after Open
    session.traces.replace(recovered.traces, *recovered.session);
    // The journal knows whom the session measured: that subject is current again, as after Open.
    if (!session.subjects->KelsaPlatny()) session.subjects->KelsaKonvertSDA(store.subject);
    store.saved = false;
    // The file it came from and its entry in the history: saving it goes back there, counted once.
    session.dataFilePath = recovered.origin.dataFilePath;
    session.sessionIdentity = recovered.origin.identity;
    session.dataFileTitle = kRecoveredTitle;
    session.journal.setOrigin(recovered.origin);
    session.journal.adoptRecovered(store);
    session.events.publish(SessionEvent::SessionReplaced);
}

files::RecoveredJournal RecoverSession(SessionState& session, setup::Protocol& protocol,
                                       const std::string& journalPath) {
    files::RecoveredJournal recovered = files::RecoverJournal(journalPath);
    RecoverSession(session, protocol, recovered);
    return recovered;
}

}  // namespace zvarne::control
