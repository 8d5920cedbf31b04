#include "cli/subjects_command.h"

#include <cstdio>
#include <filesystem>
#include <ostream>

#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "club/club_station.h"
#include "control/parse_integer.h"
#include "subjects/sqlite_subject_library.h"
#include "subjects/subject_database.h"
#include "text/terminal_text.h"
#include "text/time_text.h"

namespace zvarne::cli {
namespace {

const std::string kUsage = UsageOf("subjects");

// The record's fields from the options given; false after a message when one is bad.
bool readFields(const CommandLine& line, engine::SubjectRecord& record) {
    if (const auto name = line.value("--name")) record.name = *name;
    if (const auto comment = line.value("--comment1")) record.comment1 = *comment;
    if (const auto comment = line.value("--comment2")) record.comment2 = *comment;
    return line.readInteger("--sex", 0, 1, record.sex) && line.readInteger("--age", 0, 150, record.age) &&
           line.readInteger("--weight", 0, 500, record.weight);
}

void PrintSubject(std::ostream& out, std::int64_t id, const engine::SubjectRecord& r) {
    out << id << '\t' << text::TerminalText(r.name) << '\t' << r.sex << '\t' << r.age << '\t' << r.weight << '\n';
}

// The server cannot be reached or refused; nothing was written.
int ClubProblem(const CommandLine& line, const std::string& why) {
    line.refuse(why);
    return kServerProblem;
}

// The same actions on the club's server. The station's copy of the club's
// subjects follows every answer; a list shows the copy while the server is away.
int RunOnClub(const CommandLine& line, const std::string& action, std::int64_t id, const std::string& url,
              std::ostream& out, std::ostream& err, const std::atomic<bool>& interrupted) {
    const std::string folder = DataFolderOf(line);
    club::ClubStation station(url, folder);
    station.database().setInterrupt(&interrupted);
    subjects::SqliteSubjectLibrary copy(station.folder());
    std::error_code ignored;
    std::filesystem::create_directories(station.folder(), ignored);
    copy.KelsaInicA({}, {});
    const auto refreshCopy = [&] {
        if (!copy.isOpen()) return;
        if (const auto refreshed = station.refreshSubjects(copy.database()); !refreshed)
            err << "zvarne-cli subjects: " << text::TerminalText(refreshed.error()) << '\n';
    };
    if (const Status connected = station.connect(); !connected) {
        if (action != "list" || !station.unreachable() || !copy.isOpen()) return ClubProblem(line, connected.error());
        const std::vector<subjects::StoredSubject> kept = copy.database().list();
        if (copy.database().lastQueryFailed()) return ClubProblem(line, connected.error());
        err << "zvarne-cli subjects: " << text::TerminalText(connected.error())
            << "; this station's copy of the club's subjects follows\n";
        for (const subjects::StoredSubject& s : kept) PrintSubject(out, s.id, s.record);
        return out ? 0 : kOutputFailed;
    }
    club::ClubDatabase& database = station.database();
    if (action == "list") {
        const auto subjects = database.subjects();
        if (!subjects) return ClubProblem(line, subjects.error());
        for (const club::ClubSubject& s : *subjects) PrintSubject(out, s.id, s.record);
        refreshCopy();
        return out ? 0 : kOutputFailed;
    }
    if (action == "add") {
        engine::SubjectRecord record;
        if (!readFields(line, record)) return kBadUsage;
        if (record.name.empty()) return line.refuse("add needs --name NAME");
        const auto added = database.addSubject(record);
        if (!added) return ClubProblem(line, added.error());
        out << added->id << '\n';
        refreshCopy();
        return 0;
    }
    const auto found = database.findSubject(id);
    if (!found) return ClubProblem(line, found.error());
    std::optional<club::ClubSubject> stored = *found;
    if (!stored) return line.refuse("there is no subject " + std::to_string(id) + " in the club");
    if (action == "edit") {
        if (!readFields(line, stored->record)) return kBadUsage;
        if (stored->record.name.empty()) return line.refuse("a subject needs a name");
        if (const Status edited = database.updateSubject(id, stored->revision, stored->record); !edited)
            return ClubProblem(line, edited.error());
        refreshCopy();
        return 0;
    }
    if (action == "remove") {
        if (const Status removed = database.removeSubject(id, stored->revision); !removed)
            return ClubProblem(line, removed.error());
        refreshCopy();
        return 0;
    }
    const auto sessions = database.sessions(id);
    if (!sessions) return ClubProblem(line, sessions.error());
    for (const club::ClubSessionRow& s : *sessions)
        out << text::UtcTimeText(s.startTime, "%Y-%m-%dT%H:%M:%SZ") << '\t' << text::TerminalText(s.station) << '\t'
            << s.series << '\t' << s.tests << '\n';
    return out ? 0 : kOutputFailed;
}

}  // namespace

int RunSubjectsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    static const std::atomic<bool> never{false};
    return RunInterruptibleSubjectsCommand(arguments, never, out, err);
}

int RunInterruptibleSubjectsCommand(const std::vector<std::string>& arguments, const std::atomic<bool>& interrupted,
                                    std::ostream& out, std::ostream& err) {
    const auto line = ParseCommand("subjects", arguments, err);
    if (!line) return kBadUsage;
    const std::vector<std::string>& words = line->positional();
    if (words.empty()) {
        err << kUsage << '\n';
        return kBadUsage;
    }
    const std::string& action = words[0];
    const bool takesId = action == "edit" || action == "remove" || action == "sessions";
    if (words.size() != (takesId ? 2u : 1u) || (!takesId && action != "list" && action != "add")) {
        err << kUsage << '\n';
        return kBadUsage;
    }
    const bool takesFields = action == "add" || action == "edit";
    if (!takesFields &&
        line->refuseAny({"--name", "--sex", "--age", "--weight", "--comment1", "--comment2"}, "subjects " + action))
        return kBadUsage;
    std::int64_t id = 0;
    if (takesId) {
        const auto parsed = control::ParseInteger(words[1]);
        if (!parsed || *parsed <= 0) return line->refuse("'" + words[1] + "' is no subject id");
        id = *parsed;
    }

    if (const auto url = line->value("--database")) return RunOnClub(*line, action, id, *url, out, err, interrupted);

    const std::string folder = DataFolderOf(*line);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    subjects::SubjectDatabase database;
    if (!database.open(folder + "/" + subjects::kDatabaseFileName))
        return line->refuse("cannot open the subject database in " + folder + ": " + database.lastError());

    // A read that fails part way (a damaged file) shows nothing: a partial list would pass for the whole one.
    const auto readFailed = [&] { return database.lastQueryFailed(); };
    const auto refuseRead = [&] { return line->refuse("cannot read the subject database: " + database.lastError()); };

    if (action == "list") {
        const std::vector<subjects::StoredSubject> subjects = database.list();
        if (readFailed()) return refuseRead();
        for (const subjects::StoredSubject& s : subjects) PrintSubject(out, s.id, s.record);
        return out ? 0 : kOutputFailed;
    }
    if (action == "add") {
        engine::SubjectRecord record;
        if (!readFields(*line, record)) return kBadUsage;
        if (record.name.empty()) return line->refuse("add needs --name NAME");
        const auto added = database.add(record);
        if (!added) return line->refuse("cannot add: " + database.lastError());
        out << *added << '\n';
        return 0;
    }
    auto stored = database.find(id);
    if (readFailed()) return refuseRead();
    if (!stored) return line->refuse("there is no subject " + std::to_string(id));
    if (action == "edit") {
        if (!readFields(*line, stored->record)) return kBadUsage;
        if (stored->record.name.empty()) return line->refuse("a subject needs a name");
        return database.update(id, stored->record) ? 0 : line->refuse("cannot edit: " + database.lastError());
    }
    if (action == "remove") return database.remove(id) ? 0 : line->refuse("cannot remove: " + database.lastError());

    const std::vector<subjects::SessionEntry> sessions = database.sessionsOf(id);
    if (readFailed()) return refuseRead();
    for (const subjects::SessionEntry& s : sessions) {
        char mean[32] = "-";
        if (s.meanReactionMs) std::snprintf(mean, sizeof mean, "%.2f", *s.meanReactionMs);
        out << text::LocalTimeText(s.startTime, "%Y-%m-%dT%H:%M:%S") << '\t' << text::TerminalText(s.path) << '\t'
            << s.series << '\t' << s.tests << '\t' << mean
            << (std::filesystem::exists(s.path, ignored) ? "" : "\tmissing") << '\n';
    }
    return out ? 0 : kOutputFailed;
}

}  // namespace zvarne::cli
