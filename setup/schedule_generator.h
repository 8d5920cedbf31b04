#pragma once
// Turns the custom setup or the protocol into the schedule of the serie that
// is starting: a delay and an expected action for every test, written into
// serie `currentSerie` of the session store. Also records which setup the
// serie used, its weapon and its length.

#include <cstdint>

#include "engine/run_status.h"
#include "engine/session_store.h"
#include "setup/protocol.h"
#include "setup/random_source.h"

namespace zvarne::setup {

struct ScheduleSources {
    engine::CustomSetup& customSetup;  // the edited setup
    Protocol& protocol;
    RandomSource& random;
};

// nowSeconds: the calendar clock, seconds since 1970-01-01 UTC.
void GenerateSchedule(engine::SessionStore& store, const ScheduleSources& sources, engine::RunStatus& status,
                      std::int64_t nowSeconds);

}  // namespace zvarne::setup
