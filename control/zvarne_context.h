#pragma once
// Every process-wide instance of the application, created by main() and
// handed by reference to the parts that need it, in three parts: the session
// on screen, the trainer link that measures into it, and the setup the next
// serie is made from. A class that needs one part takes that part alone.
// Tests build their own. It is large (the session store holds 24 000
// records), so it lives on the heap.

#include "control/app_paths.h"
#include "control/serie_setup.h"
#include "control/session/session_state.h"
#include "control/trainer/trainer_link.h"

namespace zvarne::control {

struct ZvarneContext {
    ZvarneContext() = default;
    ZvarneContext(const ZvarneContext&) = delete;
    ZvarneContext& operator=(const ZvarneContext&) = delete;

    AppPaths paths;
    SessionState session;
    TrainerLink trainer{session.store};
    SerieSetup setup;
    bool writeConfigAtExit = true;  // false while a damaged configuration stands where it would go
};

}  // namespace zvarne::control
