#include "startup.h"

#include <clocale>
#include <filesystem>
#include <system_error>

#include "files/config_defaults.h"
#include "resources/texts.h"

namespace zvarne::app {

void RunStartupSequence(ZvarneContext& context, const AppPaths& paths) {
    context.paths = paths;
    context.random.seed(0);
    files::ApplyConfigDefaults(context.customSetup, context.store, context.protocol);
    std::setlocale(LC_NUMERIC, "");
    context.subjects->KelsaInicA(paths.subjectDataRoot, resources::kSubjectDatabaseName);
    // Later file operations report their own errors; a failure here is not one.
    std::error_code ignored;
    std::filesystem::create_directory(paths.dataFolder, ignored);
}

}  // namespace zvarne::app
