#pragma once
// The data file commands, "Save" and "Open", with the subject library's part
// in them, and "Data not saved. Save?" before unsaved results would be
// replaced. Both front ends run them; nothing here shows a window.

#include <string>

#include "control/app_paths.h"
#include "control/prompt.h"
#include "control/session/session_state.h"
#include "files/data_file.h"
#include "files/session_traces.h"
#include "setup/protocol.h"
#include "subject_library/subject_library.h"

namespace zvarne::control {

class SessionFiles {
public:
    // Opening a file takes its protocol into `protocol`; the dialogs start in the paths' data folder.
    SessionFiles(SessionState& session, setup::Protocol& protocol, const AppPaths& paths, Prompt& prompt)
        : session_(session), protocol_(protocol), paths_(paths), prompt_(prompt) {}

    // "Save": the subject, then the file. True when the session reached the
    // file; a cancelled or failed save leaves the results unsaved.
    bool save();
    // Save without a dialog, the one way both front ends keep a session: the
    // file (an older one stays whole on failure), the saved flag, the journal
    // let go, and the session recorded in the current subject's history.
    Status saveTo(const std::string& path, files::Existing existing = files::Existing::Replace);
    // "Open": offers to save unsaved results, then reads the chosen file. True
    // when the file replaced the session; on any failure the session, the
    // subject and the title stay as they were.
    bool open();
    // Reads one named file into the session, as Open does after its dialogs.
    bool openFile(const std::string& path, const std::string& subjectFolder = {});
    // A file named without the dialogs (one of the recently used): offers to
    // save unsaved results first, as Open does, then reads it.
    bool openNamedFile(const std::string& path);
    // Asks "Data not saved. Save?" while results are unsaved. True when the
    // caller may go on: nothing was unsaved, the user answered No (and so
    // discards them), or the save happened. False when Yes led to no save:
    // the caller stops and the results stay.
    bool offerToSave();

    // "Subject Info": the library's subject dialog; a confirmed subject fills the record.
    void subjectInfo();

    // The name proposed in the save dialog: the subject's name and the start time.
    [[nodiscard]] std::string proposedFileName() const;

private:
    enum class Answer { Saved, LetGo, Stop };
    // "Data not saved. Save?" and, on Yes, the save; changes nothing on No.
    Answer askToSave();
    void sessionKept();
    // The subject's history of sessions learns of a file just saved or opened.
    void recordInHistory(const std::string& path, const files::SessionData& session,
                         subject_library::SubjectLibrary::FileEvent event);

    SessionState& session_;
    setup::Protocol& protocol_;
    const AppPaths& paths_;
    Prompt& prompt_;
};

// The files of one session, as every save writes them: its traces, then the
// data file with its series' starts. On failure an older data file stays
// whole, and the traces written speak only for the results they were kept with.
Status WriteSessionFiles(const std::string& path, const files::SessionData& session, const files::SessionTraces& traces,
                         files::Existing existing = files::Existing::Replace);

// A subject's name as the start of a file name: its letters and digits in any
// alphabet, every run of other characters one '_'; "session" for no name.
[[nodiscard]] std::string FileNameStem(const std::string& subjectName);

// True when `path` lies in `folder` (compared as the file dialogs' paths are, ignoring case).
[[nodiscard]] bool IsInFolder(const std::string& path, const std::string& folder);

}  // namespace zvarne::control
