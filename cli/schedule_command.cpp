#include "cli/schedule_command.h"

#include <memory>
#include <optional>
#include <ostream>

#include "cli/stream_prompt.h"
#include "files/atomic_file.h"
#include "files/config_file.h"
#include "files/protocol_file.h"
#include "setup/schedule_generator.h"
#include "control/parse_integer.h"

namespace zvarne::cli {
namespace {

constexpr int kBadUsage = 2;

const char* usage() {
    return "usage: zvarne-cli schedule [--config FILE] [--protocol FILE] [--count N] [--series K]";
}

}  // namespace

int RunScheduleCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::optional<std::string> configPath;
    std::optional<std::string> protocolPath;
    std::optional<std::int32_t> count;
    std::int32_t series = 1;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (option == "--config" && hasValue) {
            configPath = arguments[++i];
        } else if (option == "--protocol" && hasValue) {
            protocolPath = arguments[++i];
        } else if (option == "--count" && hasValue) {
            count = control::ParseInteger(arguments[++i]);
            if (!count || *count < 0 || *count > engine::kMaxTests) {
                err << "zvarne-cli schedule: --count needs a whole number from 0 to 1200\n";
                return kBadUsage;
            }
        } else if (option == "--series" && hasValue) {
            const auto parsed = control::ParseInteger(arguments[++i]);
            if (!parsed || *parsed < 1 || *parsed > engine::kMaxSeries) {
                err << "zvarne-cli schedule: --series needs a whole number from 1 to 20\n";
                return kBadUsage;
            }
            series = *parsed;
        } else {
            err << "zvarne-cli schedule: unexpected '" << option << "'; " << usage() << '\n';
            return kBadUsage;
        }
    }
    if (protocolPath && count) {
        err << "zvarne-cli schedule: --protocol and --count exclude each other\n";
        return kBadUsage;
    }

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
        if (!file.ok() || files::ApplyConfigBytes(file.bytes, customSetup, *store, *protocol) ==
                              files::ConfigReadOutcome::Damaged) {
            err << "zvarne-cli schedule: '" << *configPath << "' is not a configuration file (Incompatible data)\n";
            return kBadUsage;
        }
    } else {
        files::ApplyConfigDefaults(customSetup, *store, *protocol);
    }

    if (protocolPath) {
        if (const auto read = files::ReadProtocolFile(*protocolPath, *protocol); !read.ok()) {
            prompt.message(read.message);
            return kBadUsage;
        }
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
