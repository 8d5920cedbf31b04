#include "ui/file_icons.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include "translation/translation.h"

namespace zvarne::ui {

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    return QFileIconProvider::icon(info.isDir() ? QFileIconProvider::Folder : QFileIconProvider::File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isDir()) return translation::Tr("Dialogs", "Folder");
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return mime.isDefault() ? translation::Tr("Dialogs", "File") : mime.comment();
}

}  // namespace zvarne::ui
