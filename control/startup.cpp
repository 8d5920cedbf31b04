#include "control/startup.h"

#include <clocale>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "control/texts.h"
#include "files/config_file.h"

namespace zvarne::control {

namespace {

// The user's own configuration, or while there is none the shared one beside the program.
std::string configToRead(const AppPaths& paths) {
    std::error_code ignored;
    if (paths.sharedConfigPath.empty() || std::filesystem::exists(paths.configPath, ignored)) return paths.configPath;
    return paths.sharedConfigPath;
}

// Without any configuration this is the user's first start: say where the work goes.
std::string firstStartText(const AppPaths& paths, const Prompt& prompt) {
    return FillIn(
        prompt.text("Messages", ZVARNE_TRANSLATE_NOOP("Messages",
                                                      "Welcome to Zvarne.\n\nSessions, exports and the subject "
                                                      "database are kept in\n%1\n\nThe setup is kept in\n"
                                                      "%2\n\nAbout > About ZelmoVarne shows both again.")),
        {paths.dataFolder, paths.configPath});
}

void readConfiguration(ZvarneContext& context, Prompt& prompt) {
    const std::string path = configToRead(context.paths);
    const auto outcome =
        files::ReadConfigFile(path, context.setup.customSetup, context.session.store, context.setup.protocol);
    if (outcome == files::ConfigReadOutcome::Missing) {
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) prompt.inform(firstStartText(context.paths, prompt));
        return;
    }
    if (outcome != files::ConfigReadOutcome::Damaged) return;

    // The damaged file is the user's: keep it where the exit cannot overwrite it.
    std::optional<std::string> kept;
    if (path == context.paths.configPath) {
        kept = files::KeepDamagedConfig(path);
        context.writeConfigAtExit = kept.has_value();
    }
    std::string text = FillIn(
        prompt.text("Messages",
                    ZVARNE_TRANSLATE_NOOP("Messages", "Incompatible data\n\n%1 is not a Zvarne configuration.\n")),
        {path});
    text += kept ? FillIn(prompt.text("Messages", ZVARNE_TRANSLATE_NOOP(
                                                      "Messages", "It is kept as %1; the default setup is used.")),
                          {*kept})
                 : prompt.text("Messages",
                               ZVARNE_TRANSLATE_NOOP("Messages", "It is left as it is; the default setup is used."));
    prompt.message(text);
}

}  // namespace

void RunStartupSequence(ZvarneContext& context, const AppPaths& paths, Prompt& prompt) {
    context.paths = paths;
    context.setup.random.seed(0);
    readConfiguration(context, prompt);
    std::setlocale(LC_NUMERIC, "");
    context.session.subjects->KelsaInicA(paths.subjectDataRoot, kSubjectDatabaseName);
    // Later file operations report their own errors; a failure here is not one.
    std::error_code ignored;
    if (paths.inUserDataFolder) std::filesystem::create_directories(paths.moduleFolderNoSeparator, ignored);
    std::filesystem::create_directory(paths.dataFolder, ignored);
    context.session.journal.setPath(paths.dataFolder + "/" + kJournalFileName);
}

void RunExitSequence(const ZvarneContext& context) {
    // Nothing to report at exit: a configuration that cannot be written keeps the older file.
    if (!context.writeConfigAtExit) return;
    files::WriteConfigFile(context.paths.configPath, context.setup.customSetup, context.session.store.setupKind);
}

}  // namespace zvarne::control
