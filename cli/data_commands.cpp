#include "cli/data_commands.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <ostream>

#include "cli/session_printer.h"
#include "control/app_paths.h"
#include "control/unsaved_journal.h"
#include "files/data_file.h"
#include "files/session_journal.h"

namespace zvarne::cli {
namespace {

constexpr const char* kDumpUsage = "usage: zvarne-cli dump FILE.vrn";
constexpr const char* kRecoverUsage = "usage: zvarne-cli recover [--data-dir DIR] -o FILE.vrn";
constexpr int kNothingToRecover = 1;

std::string localTime(std::int32_t seconds) {
    const std::time_t time = seconds;
    std::tm local{};
    char text[32] = "";
    if (localtime_r(&time, &local) != nullptr) std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}

}  // namespace

std::unique_ptr<engine::SessionStore> ReadSessionStore(const CommandLine& line, const std::string& path) {
    files::SessionData session;
    const files::DataFileResult read = files::ReadDataFile(path, session);
    if (!read.ok()) {
        line.refuse(read.message);
        return nullptr;
    }
    auto store = std::make_unique<engine::SessionStore>();
    auto protocol = std::make_unique<setup::Protocol>();
    files::ApplySession(session, *store, *protocol);
    return store;
}

std::string DataFolderOf(const CommandLine& line) {
    if (const auto folder = line.value("--data-dir")) return *folder;
    std::error_code error;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    return control::DefaultDataFolder(program);
}

int RunDumpCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto line = CommandLine::Parse("dump", kDumpUsage, arguments, {}, err);
    if (!line) return kBadUsage;
    if (line->positional().size() != 1) {
        err << kDumpUsage << '\n';
        return kBadUsage;
    }
    const auto store = ReadSessionStore(*line, line->positional()[0]);
    if (!store) return kBadUsage;
    out << "setup: " << store->setupName << '\n';
    out << "subject: " << store->subject.name << " (sex " << store->subject.sex << ", age " << store->subject.age
        << ", weight " << store->subject.weight << ")\n";
    out << "started: " << localTime(store->startTime) << '\n';
    control::ReportModel report(*store);
    PrintSession(out, *store, report);
    return 0;
}

int RunRecoverCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto line =
        CommandLine::Parse("recover", kRecoverUsage, arguments, {{"--data-dir", true}, {"-o", true}}, err);
    if (!line) return kBadUsage;
    const auto output = line->value("-o");
    if (!output || !line->positional().empty()) {
        err << kRecoverUsage << '\n';
        return kBadUsage;
    }
    const std::string journal = DataFolderOf(*line) + "/" + control::kJournalFileName;
    std::string problem;
    const auto session = files::RecoverJournal(journal, problem);
    if (!session) {
        err << "zvarne-cli recover: " << problem << " (" << journal << ")\n";
        return kNothingToRecover;
    }
    const files::DataFileResult written = files::WriteDataFile(*output, *session);
    if (!written.ok()) return line->refuse(written.message);
    std::size_t tests = 0;
    for (const files::SerieData& serie : session->series) tests += serie.tests.size();
    out << "recovered " << session->series.size() << " series, " << tests << " tests to " << *output << '\n';
    return 0;
}

}  // namespace zvarne::cli
