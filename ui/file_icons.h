#pragma once
// Icons and type names for the file dialogs, told from a file's name alone.
//
// Qt's own provider opens files to sniff what they hold. In this program that
// is harmful: the subject database lives in the data folder the dialogs show,
// and a file of it opened and closed anywhere in the process drops the locks
// SQLite holds on it (POSIX advisory locks belong to the process and go with
// any close). Another program closing the database may then take itself for
// the last one and remove the write-ahead log the window still writes to, and
// what the window records after that is lost. So no file is opened here.
// (The print dialog's "Print to file" chooser is Qt's and keeps Qt's provider:
// it starts in the user's home folder, not in the data folder.)

#include <QFileIconProvider>

namespace zvarne::ui {

class NameOnlyIconProvider final : public QFileIconProvider {
public:
    [[nodiscard]] QIcon icon(const QFileInfo& info) const override;
    [[nodiscard]] QString type(const QFileInfo& info) const override;
    using QFileIconProvider::icon;
};

}  // namespace zvarne::ui
