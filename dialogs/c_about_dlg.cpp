#include "dialogs/c_about_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "control/app_paths.h"
#include "resources/command_icons.h"

namespace zvarne::dialogs {

CAboutDlg::CAboutDlg(const control::AppPaths& paths, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About ZelmoVarne"));
    auto* layout = new QVBoxLayout(this);

    auto* icon = new QLabel(this);
    icon->setPixmap(resources::ApplicationIcon().pixmap(32, 32));
    layout->addWidget(icon);

    auto* name = new QLabel(QStringLiteral("ZelmoVarne Version %1").arg(QStringLiteral(ZVARNE_VERSION)), this);
    name->setObjectName(QStringLiteral("versionText"));
    layout->addWidget(name);

    const QString where = paths.inUserDataFolder
                              ? QStringLiteral("Configuration and data (program folder is read-only):")
                              : QStringLiteral("Configuration and data:");
    auto* folders =
        new QLabel(QStringLiteral("%1\n%2\n%3")
                       .arg(where, QString::fromStdString(paths.configPath), QString::fromStdString(paths.dataFolder)),
                   this);
    folders->setObjectName(QStringLiteral("foldersText"));
    folders->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(folders);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

}  // namespace zvarne::dialogs
