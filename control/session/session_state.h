#pragma once
// The session on screen: its results and traces, the journal that keeps them
// until they are saved, the file they came from or went to, and the subject
// library that records them. Saving, opening and recovering take this part
// (with the protocol a file brings); deleting tests takes it alone.

#include <functional>
#include <memory>
#include <string>

#include "base/result.h"
#include "control/session/session_events.h"
#include "control/session/unsaved_journal.h"
#include "engine/session_store.h"
#include "files/session_copy.h"
#include "files/session_traces.h"
#include "subject_library/in_memory_subject_library.h"

namespace zvarne::control {

struct SessionState {
    SessionState() { journal.followTraces(&traces); }
    SessionState(const SessionState&) = delete;
    SessionState& operator=(const SessionState&) = delete;

    engine::SessionStore store;
    files::SessionTraces traces;
    UnsavedJournal journal;       // the unsaved results on disk
    std::string dataFilePath;     // the data file last saved or opened
    std::string dataFileTitle;    // its name without folder and extension, for the title
    std::string sessionIdentity;  // the subject history's name for the session; empty until recorded
    SessionEvents events;         // told to the windows that show the session
    std::unique_ptr<subject_library::SubjectLibrary> subjects =
        std::make_unique<subject_library::InMemorySubjectLibrary>();
    // Asked before every save to a file, with the trace file's bytes and the
    // session's identity (a club station keeps a copy that goes once the file
    // is whole): the copy, or why there is none (the file is saved all the same).
    std::function<Result<std::unique_ptr<files::SessionCopy>>(
        const files::SessionData&, const std::vector<std::uint8_t>& traces, const std::string& identity,
        const std::string& dataFilePath)>
        copySavedSession;

    // The series on screen are dropped or a new session begins: no file and
    // no information box speak for them any more.
    void forgetSessionOnScreen() {
        dataFilePath.clear();
        dataFileTitle.clear();
        sessionIdentity.clear();
        journal.setOrigin({});
        store.headerValid = false;
    }
};

}  // namespace zvarne::control
