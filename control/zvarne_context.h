#pragma once
// Every process-wide instance of the application in one object, created by
// main() and handed by reference to the parts that need it. Tests build their
// own. It is large (the session store holds 24 000 records), so it lives on
// the heap.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "control/app_paths.h"
#include "control/session/unsaved_journal.h"
#include "engine/bridge_factory.h"
#include "engine/device_link.h"
#include "engine/response_state_machine.h"
#include "engine/run_status.h"
#include "engine/session_store.h"
#include "engine/setup_blocks.h"
#include "engine/trace_capture.h"
#include "files/in_memory_subject_library.h"
#include "files/session_copy.h"
#include "files/session_traces.h"
#include "setup/protocol.h"
#include "setup/random_source.h"

namespace zvarne::control {

struct ZvarneContext {
    ZvarneContext() {
        machine.captureInto(capture.get());
        journal.followTraces(&traces);
        useTrainer({});
    }
    ZvarneContext(const ZvarneContext&) = delete;
    ZvarneContext& operator=(const ZvarneContext&) = delete;

    AppPaths paths;
    engine::SessionStore store;
    engine::CustomSetup customSetup;  // the edited setup
    setup::Protocol protocol;
    engine::RunStatus serieStatus;  // owned by the serie run controller
    engine::RunStatus checkStatus;  // owned by the device check
    setup::RandomSource random;
    std::string assignmentText;     // the last input assignment confirmed
    bool writeConfigAtExit = true;  // false while a damaged configuration stands where it would go
    std::string dataFilePath;       // the data file last saved or opened
    std::string dataFileTitle;      // its name without folder and extension, for the title
    std::string sessionIdentity;    // the subject history's name for the session; empty until recorded
    UnsavedJournal journal;         // the unsaved results on disk
    engine::ResponseStateMachine machine{store};
    // Each serie test's samples: kept by the reader, collected at the display
    // tick into the session's traces, which go wherever its results go.
    std::unique_ptr<engine::TraceCapture> capture = std::make_unique<engine::TraceCapture>();
    files::SessionTraces traces;
    std::unique_ptr<files::SubjectLibrary> subjects = std::make_unique<files::InMemorySubjectLibrary>();
    // Asked before every save to a file, with the session's identity (a club
    // station keeps a copy that goes once the file is whole): the copy, or
    // none with the reason (the file is saved all the same).
    std::function<std::unique_ptr<files::SessionCopy>(const files::SessionData&, const std::string& identity,
                                                      const std::string& dataFilePath, std::string& why)>
        copySavedSession;

    // The trainer in use and the one link to it. Replaced only while the link is stopped.
    engine::TrainerChoice trainer;
    std::unique_ptr<engine::Bridge> bridge;
    std::unique_ptr<engine::DeviceLink> link;

    void useTrainer(const engine::TrainerChoice& choice) {
        if (link) link->stopLink();
        link.reset();
        trainer = choice;
        // A virtual clock has no real time to keep: its reader waits for the collector rather than drop traces.
        const bool virtualClock = choice.simulated && choice.clock == engine::SimulationClock::Virtual;
        capture->waitForRoom(virtualClock ? std::chrono::seconds(2) : std::chrono::milliseconds(0));
        bridge = engine::MakeBridge(choice, &store.hitPolarity);
        link = std::make_unique<engine::DeviceLink>(*bridge, machine);
    }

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
