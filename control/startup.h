#pragma once
// The start-up steps that need no window: working folders, the random source,
// the configuration, the numeric locale, the subject library and the data folder.

#include "control/app_paths.h"
#include "control/prompt.h"
#include "control/zvarne_context.h"

namespace zvarne::control {

// prompt: where a damaged configuration file is reported.
void RunStartupSequence(ZvarneContext& context, const AppPaths& paths, Prompt& prompt);

// What the application writes back at exit: the configuration file (unless a
// damaged one could not be moved aside at start-up).
void RunExitSequence(const ZvarneContext& context);

}  // namespace zvarne::control
