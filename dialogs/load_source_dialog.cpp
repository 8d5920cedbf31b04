#include "dialogs/load_source_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_controls.h"

namespace zvarne::dialogs {

using Source = subjects::SubjectChooser::LoadSource;

LoadSourceDlg::LoadSourceDlg(const QString& subjectName, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Open"));
    const bool hasSubject = !subjectName.isEmpty();
    auto* text = new QLabel(hasSubject ? QStringLiteral("Open a session of %1, or any session.").arg(subjectName)
                                       : QStringLiteral("No subject is chosen: open any session."),
                            this);
    auto* subjectFolder = WithId(new QPushButton(QStringLiteral("From the subject's folder"), this), IdSubjectFolder);
    auto* dataFolder = WithId(new QPushButton(QStringLiteral("From the data folder"), this), IdDataFolder);
    auto* cancel = WithId(new QPushButton(QStringLiteral("Cancel"), this), kIdCancel);
    subjectFolder->setEnabled(hasSubject);
    (hasSubject ? subjectFolder : dataFolder)->setDefault(true);
    connect(subjectFolder, &QPushButton::clicked, this, [this] {
        source_ = Source::SubjectFolder;
        QDialog::accept();
    });
    connect(dataFolder, &QPushButton::clicked, this, [this] {
        source_ = Source::DataFolder;
        QDialog::accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(subjectFolder);
    buttons->addWidget(dataFolder);
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
}

}  // namespace zvarne::dialogs
