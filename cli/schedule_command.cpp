#include "cli/schedule_command.h"

#include <memory>
#include <optional>
#include <ostream>

#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/stream_prompt.h"
#include "control/session/protocol_files.h"
#include "files/atomic_file.h"
#include "files/config_file.h"
#include "setup/schedule_generator.h"

namespace zvarne::cli {
int RunScheduleCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto line = ParseCommand("schedule", arguments, err);
    if (!line) return kBadUsage;
    const std::optional<std::string> configPath = line->value("--config");
    const std::optional<std::string> protocolPath = line->value("--protocol");
    std::optional<std::int32_t> count;
    std::int32_t series = 1;
    if (!line->readInteger("--count", 0, engine::kMaxTests, count) ||
        !line->readInteger("--series", 1, engine::kMaxSeries, series))
        return kBadUsage;
    if (!line->positional().empty()) return line->refuse("unexpected '" + line->positional()[0] + "'");
    if (protocolPath && count) return line->refuse("--protocol and --count exclude each other");

    // The state of a freshly started application.
    auto store = std::make_unique<engine::SessionStore>();
    engine::CustomSetup customSetup;
    auto protocol = std::make_unique<setup::Protocol>();
    setup::RandomSource random;
    random.seed(0);
    engine::RunStatus status;
    StreamPrompt prompt(err, "zvarne-cli schedule: ");

    if (configPath) {
        const files::FileRead file = files::ReadWholeFile(*configPath, files::kMaxConfigFileSize);
        if (!file.ok() && file.problem != files::ReadProblem::TooLarge) {
            err << "zvarne-cli schedule: cannot read '" << *configPath << "'\n";
            return kBadUsage;
        }
        if (!file.ok() ||
            files::ApplyConfigBytes(file.bytes, customSetup, *store, *protocol) == files::ConfigReadOutcome::Damaged) {
            err << "zvarne-cli schedule: '" << *configPath << "' is not a configuration file (Incompatible data)\n";
            return kBadUsage;
        }
    } else {
        files::ApplyConfigDefaults(customSetup, *store, *protocol);
    }

    if (protocolPath) {
        if (!control::ProtocolFiles(prompt, {}).openFile(*protocolPath, *protocol)) return kBadUsage;
        store->setupKind = engine::SetupKind::Protocol;
    } else {
        store->setupKind = engine::SetupKind::Custom;
        // As "Perform new serie" proposes it, unless the count is given.
        store->stimuliToFollow = count.value_or(customSetup.stimulusCount);
    }

    const setup::ScheduleSources sources{customSetup, *protocol, random};
    for (std::int32_t s = 0; s < series; ++s) {
        store->currentSerie = s;
        setup::GenerateSchedule(*store, sources, status, 0);
        const engine::Serie& serie = store->series[static_cast<std::size_t>(s)];
        for (std::int32_t t = 0; t < status.testLimit.load(); ++t) {
            const engine::TestRecord& test = serie.tests[static_cast<std::size_t>(t)];
            out << s + 1 << ' ' << t + 1 << ' ' << test.hitValue << ' ' << test.actionCode << '\n';
        }
    }
    return 0;
}

}  // namespace zvarne::cli
