#pragma once
// The start-up steps that need no window: working folders, the random source,
// the configuration, the numeric locale, the subject library and the data folder.

#include "app/app_paths.h"
#include "app/zvarne_context.h"

namespace zvarne::app {

void RunStartupSequence(ZvarneContext& context, const AppPaths& paths);

}  // namespace zvarne::app
