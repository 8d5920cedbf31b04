#pragma once
// Protocol files (".vrnprt") as the user opens, saves and starts them, the
// counterpart of SessionFiles: one file filter, one folder, one way to say
// what went wrong. The window's commands and dialogs and zvarne-cli use it.

#include <string>
#include <utility>

#include "control/prompt.h"
#include "setup/protocol.h"

namespace zvarne::control {

inline constexpr const char* kProtocolFileFilter = "Zvarne Protocol Files (*.vrnprt)";
inline constexpr const char* kProtocolFileExtension = "vrnprt";

class ProtocolFiles {
public:
    // `folder`: where the file dialogs start (the program's folder, where protocols are kept).
    ProtocolFiles(Prompt& prompt, std::string folder) : prompt_(prompt), folder_(std::move(folder)) {}

    // Asks for a file and reads it into `protocol`. False when cancelled or
    // when it cannot be read (said, and `protocol` stays as it was).
    bool open(setup::Protocol& protocol);
    // Reads `path` into `protocol`; false (said) when it cannot be read.
    bool openFile(const std::string& path, setup::Protocol& protocol);
    // Asks where, proposing a name made from the protocol's, and writes it. A
    // file that could not be written is said, and an older one stays whole.
    enum class Saved { Written, Cancelled, Failed };
    Saved save(const setup::Protocol& protocol);

    // An empty protocol to be edited from scratch.
    static void newProtocol(setup::Protocol& protocol);

private:
    FileDialogSpec dialog(bool save) const;

    Prompt& prompt_;
    std::string folder_;
};

}  // namespace zvarne::control
