/*
 * Offers two places to open a session from and a way out, and remembers the answer in source_.
 * Each folder button stores its choice before it accepts the dialog; the Cancel button only
 * rejects, so source_ keeps the Cancel it was initialised with. The answer is read through
 * source() once the dialog has closed.
 */
#include "dialogs/load_source_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_controls.h"
#include "translation/translation.h"

namespace zvarne::dialogs {

using translation::Tr;

using Source = subjects::SubjectChooser::LoadSource;

LoadSourceDlg::LoadSourceDlg(const QString& subjectName, QWidget* parent) : QDialog(parent) {
    setWindowTitle(Tr("Dialogs", "Open"));
    const bool hasSubject = !subjectName.isEmpty();
    auto* text = new QLabel(hasSubject ? Tr("Dialogs", "Open a session of %1, or any session.").arg(subjectName)
                                       : Tr("Dialogs", "No subject is chosen: open any session."),
                            this);
    auto* subjectFolder = WithId(new QPushButton(Tr("Dialogs", "From the subject's folder"), this), IdSubjectFolder);
    auto* dataFolder = WithId(new QPushButton(Tr("Dialogs", "From the data folder"), this), IdDataFolder);
    auto* cancel = WithId(new QPushButton(Tr("Dialogs", "Cancel"), this), kIdCancel);
    // Without a subject there is no folder to offer. The default button moves to the data folder
    // in the same case, so Return does not land on a disabled button.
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
