#include "control/recovery.h"

#include <ctime>

#include "files/data_file.h"
#include "files/session_journal.h"

namespace zvarne::control {

bool OfferRecovery(ZvarneContext& context, Prompt& prompt) {
    UnsavedJournal& journal = context.journal;
    if (journal.path().empty() || !journal.isOwner()) return false;  // another Zvarne's journal
    std::string problem;
    const auto session = files::RecoverJournal(journal.path(), problem);
    if (!session) {
        if (problem == files::kNoUnfinishedSession) return false;
        const auto aside = journal.keepAside("unreadable-" + std::to_string(std::time(nullptr)));
        prompt.message("A journal of unsaved results cannot be read (" + problem + "). It is kept as " +
                       aside.value_or(journal.path()) + ".");
        return false;
    }

    std::size_t tests = 0;
    for (const files::SerieData& serie : session->series) tests += serie.tests.size();
    const std::string who = session->subject.name.empty() ? std::string("no subject chosen") : session->subject.name;
    const std::string question = "The last session was not saved (" + who + ", " +
                                 std::to_string(session->series.size()) + " series, " + std::to_string(tests) +
                                 " tests).\nRecover it?";
    if (!prompt.askYesNo(question)) {
        if (const auto aside = journal.keepAside("declined-" + std::to_string(std::time(nullptr))))
            prompt.message("The unsaved session is kept in " + *aside + ".");
        return false;
    }
    engine::SessionStore& store = context.store;
    files::ApplySession(*session, store, context.protocol);
    store.saved = false;
    context.dataFilePath.clear();
    context.dataFileTitle = kRecoveredTitle;
    journal.adoptRecovered(store);
    return true;
}

}  // namespace zvarne::control
