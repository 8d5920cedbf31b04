#include "dialogs/about_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "resources/command_icons.h"
#include "translation/translation.h"

namespace zvarne::dialogs {

using translation::Tr;

namespace {

QLabel* addText(QVBoxLayout* layout, const QString& name, const QString& text) {
    auto* label = new QLabel(text, layout->parentWidget());
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

}  // namespace

CAboutDlg::CAboutDlg(const control::AppPaths& paths, const control::TrainerLatency& trainer, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(Tr("Dialogs", "About ZelmoVarne"));
    setMinimumWidth(520);
    auto* layout = new QVBoxLayout(this);

    auto* icon = new QLabel(this);
    icon->setPixmap(resources::ApplicationIcon().pixmap(32, 32));
    layout->addWidget(icon);
    addText(layout, QStringLiteral("versionText"),
            Tr("Dialogs", "ZelmoVarne Version %1").arg(QStringLiteral(ZVARNE_VERSION)));

    QString folders = Tr("Dialogs", "Configuration: %1\nData (sessions, exports, subject database): %2")
                          .arg(QString::fromStdString(paths.configPath), QString::fromStdString(paths.dataFolder));
    if (paths.inUserDataFolder)
        folders += QLatin1Char('\n') + Tr("Dialogs", "Both are in your own folder, not beside the program.");
    addText(layout, QStringLiteral("foldersText"), folders);

    QLabel* latency =
        addText(layout, QStringLiteral("trainerText"),
                QString::fromStdString(control::TrainerLatencyText(trainer, translation::WindowTranslator())));
    if (control::LatencyTooHigh(trainer)) latency->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

}  // namespace zvarne::dialogs
