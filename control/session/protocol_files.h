#pragma once
// Protocol files (".vrnprt") as the user opens, saves and starts them, the
// counterpart of SessionFiles: one file filter, one folder, one way to say
// what went wrong. The window's commands and dialogs and zvarne-cli use it.

#include <string>
#include <utility>

#include "base/translation.h"
#include "control/prompt.h"
#include "setup/protocol.h"

namespace zvarne::control {

inline constexpr const char* kProtocolFileExtension = "vrnprt";

// Each place that asks for a protocol file keeps the filter text it has always shown.
struct ProtocolDialogText {
    const char* filter;
    bool proposesName;  // a file name made from the protocol's
};
inline constexpr ProtocolDialogText kOpenProtocolCommand{
    ZVARNE_TRANSLATE_NOOP("Messages", "Zvarne Protocol Files (*.vrnprt)"), false};
inline constexpr ProtocolDialogText kSaveProtocolCommand{
    ZVARNE_TRANSLATE_NOOP("Messages", "Zvarne CFG Files (*.vrnprt)"), true};
inline constexpr ProtocolDialogText kProtocolDialogs{
    ZVARNE_TRANSLATE_NOOP("Messages", "ZVARNE protocol Files (*.vrnprt)"), false};

class ProtocolFiles {
public:
    // `folder`: where the file dialogs start (the program's folder, where protocols are kept).
    ProtocolFiles(Prompt& prompt, std::string folder) : prompt_(prompt), folder_(std::move(folder)) {}

    // Asks for a file and reads it into `protocol`. One that cannot be read
    // is said, and `protocol` stays as it was.
    enum class Opened { Read, Cancelled, Failed };
    Opened open(setup::Protocol& protocol, const ProtocolDialogText& text);
    // Reads `path` into `protocol`; false (said) when it cannot be read.
    bool openFile(const std::string& path, setup::Protocol& protocol);
    // Asks where and writes it. A protocol without steps is refused with a
    // message before anything is asked: no file could open it again. A file
    // that could not be written is said, and an older one stays whole.
    enum class Saved { Written, Cancelled, Failed };
    Saved save(const setup::Protocol& protocol, const ProtocolDialogText& text);

    // An empty protocol to be edited from scratch.
    static void newProtocol(setup::Protocol& protocol);

private:
    FileDialogSpec dialog(const ProtocolDialogText& text, bool save) const;

    Prompt& prompt_;
    std::string folder_;
};

}  // namespace zvarne::control
