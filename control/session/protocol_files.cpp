#include "control/session/protocol_files.h"

#include "control/texts.h"
#include "files/protocol_file.h"

namespace zvarne::control {

FileDialogSpec ProtocolFiles::dialog(const ProtocolDialogText& text, bool save) const {
    FileDialogSpec spec;
    spec.filter = text.filter;
    spec.defaultExtension = kProtocolFileExtension;
    spec.initialFolder = folder_;
    spec.confirmOverwrite = save;
    return spec;
}

ProtocolFiles::Opened ProtocolFiles::open(setup::Protocol& protocol, const ProtocolDialogText& text) {
    const auto path = prompt_.chooseOpenFile(dialog(text, false));
    if (!path) return Opened::Cancelled;
    return openFile(*path, protocol) ? Opened::Read : Opened::Failed;
}

bool ProtocolFiles::openFile(const std::string& path, setup::Protocol& protocol) {
    const Status read = files::ReadProtocolFile(path, protocol);
    if (!read.ok()) prompt_.message(read.error());
    return read.ok();
}

ProtocolFiles::Saved ProtocolFiles::save(const setup::Protocol& protocol, const ProtocolDialogText& text) {
    if (protocol.header.stepCount <= 0) {
        prompt_.message(kProtocolWithoutSteps);
        return Saved::Failed;
    }
    FileDialogSpec spec = dialog(text, true);
    if (text.proposesName) spec.initialName = files::ProposedProtocolFileName(protocol.name);
    const auto path = prompt_.chooseSaveFile(spec);
    if (!path) return Saved::Cancelled;
    const Status written = files::WriteProtocolFile(*path, protocol);
    if (written.ok()) return Saved::Written;
    prompt_.message(written.error());
    return Saved::Failed;
}

void ProtocolFiles::newProtocol(setup::Protocol& protocol) {
    protocol.name = " ";
    protocol.header.stepCount = 0;
    protocol.header.reserved1 = 2;
    protocol.header.reserved2 = 1;
    protocol.header.reserved3 = 0;
}

}  // namespace zvarne::control
