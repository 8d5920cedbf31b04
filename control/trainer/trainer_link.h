#pragma once
// The trainer in use and everything between it and the results: the bridge,
// the one link that reads it, the state machine that judges its samples into
// the session's store, the capture of each test's samples, and the run
// statuses of a serie and of a check.

#include <chrono>
#include <memory>

#include "engine/bridge_factory.h"
#include "engine/device_link.h"
#include "engine/response_state_machine.h"
#include "engine/run_status.h"
#include "engine/session_store.h"
#include "engine/trace_capture.h"

namespace zvarne::control {

struct TrainerLink {
    // Results go into `store`, and the touch polarity is read from it.
    explicit TrainerLink(engine::SessionStore& store) : machine(store), store_(store) {
        machine.captureInto(capture.get());
        useTrainer({});
    }
    TrainerLink(const TrainerLink&) = delete;
    TrainerLink& operator=(const TrainerLink&) = delete;

    engine::ResponseStateMachine machine;
    // Each serie test's samples: kept by the reader, collected at the display
    // tick into the session's traces, which go wherever its results go.
    std::unique_ptr<engine::TraceCapture> capture = std::make_unique<engine::TraceCapture>();
    engine::RunStatus serieStatus;  // owned by the serie run controller
    engine::RunStatus checkStatus;  // owned by the device check

    // The trainer in use and the one link to it. Replaced only while the link is stopped.
    engine::TrainerChoice choice;
    std::unique_ptr<engine::Bridge> bridge;
    std::unique_ptr<engine::DeviceLink> link;

    void useTrainer(const engine::TrainerChoice& trainer) {
        if (link) link->stopLink();
        link.reset();
        choice = trainer;
        // A virtual clock has no real time to keep: its reader waits for the collector rather than drop traces.
        const bool virtualClock = trainer.simulated && trainer.clock == engine::SimulationClock::Virtual;
        capture->waitForRoom(virtualClock ? std::chrono::seconds(2) : std::chrono::milliseconds(0));
        bridge = engine::MakeBridge(trainer, &store_.hitPolarity);
        link = std::make_unique<engine::DeviceLink>(*bridge, machine);
    }

private:
    engine::SessionStore& store_;
};

}  // namespace zvarne::control
