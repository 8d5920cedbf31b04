#include "startup.h"

#include <clocale>
#include <filesystem>
#include <system_error>

#include "files/config_file.h"
#include "resources/texts.h"

namespace zvarne::app {

void RunStartupSequence(ZvarneContext& context, const AppPaths& paths, ui::Prompt& prompt) {
    context.paths = paths;
    context.random.seed(0);
    files::ReadConfigFile(paths.configPath, context.customSetup, context.store, context.protocol, prompt);
    std::setlocale(LC_NUMERIC, "");
    context.subjects->KelsaInicA(paths.subjectDataRoot, resources::kSubjectDatabaseName);
    // Later file operations report their own errors; a failure here is not one.
    std::error_code ignored;
    if (paths.inUserDataFolder) std::filesystem::create_directories(paths.moduleFolderNoSeparator, ignored);
    std::filesystem::create_directory(paths.dataFolder, ignored);
}

void RunExitSequence(const ZvarneContext& context) {
    // Nothing to report at exit: a configuration that cannot be written keeps the older file.
    files::WriteConfigFile(context.paths.configPath, context.customSetup, context.store.setupKind);
}

}  // namespace zvarne::app
