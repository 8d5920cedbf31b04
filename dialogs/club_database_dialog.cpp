#include "dialogs/club_database_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_controls.h"
#include "translation/translation.h"

namespace zvarne::dialogs {

using translation::Tr;

ClubDatabaseDlg::ClubDatabaseDlg(std::string& url, Tester test, Checker check, ui::DialogPrompt& prompt,
                                 QWidget* parent)
    : QDialog(parent), url_(url), test_(std::move(test)), check_(std::move(check)), prompt_(prompt) {
    setWindowTitle(Tr("Club", "Club database"));
    auto* explanation = new QLabel(Tr("Club",
                                      "The club's PostgreSQL server, shared by every station, for example\n"
                                      "postgresql://station@club.example.org/zvarne?sslmode=verify-full\n"
                                      "Passwords come from ~/.pgpass, PGPASSWORD or a service file, never from here.\n"
                                      "Leave it empty to keep subjects and sessions on this PC only."),
                                   this);
    edit_ = WithId(new QLineEdit(QString::fromStdString(url), this), IdUrl);
    edit_->setMinimumWidth(520);
    auto* testButton = WithId(new QPushButton(Tr("Club", "Test connection"), this), IdTest);
    testButton->setAutoDefault(false);
    result_ = WithId(new QLabel(this), IdResult);
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* row = new QHBoxLayout;
    row->addWidget(edit_, 1);
    row->addWidget(testButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(row);
    layout->addWidget(result_);
    layout->addLayout(MakeOkCancelRow(*this));
    connect(testButton, &QPushButton::clicked, this, &ClubDatabaseDlg::testConnection);
    connect(edit_, &QLineEdit::textChanged, result_, &QLabel::clear);
}

void ClubDatabaseDlg::testConnection() {
    const std::string url = edit_->text().trimmed().toStdString();
    if (url.empty()) {
        result_->setText(Tr("Club", "No club database: subjects and sessions stay on this PC."));
        return;
    }
    result_->setText(Tr("Club", "Connecting..."));
    result_->repaint();
    result_->setText(translation::TranslatedMessage("Club", test_(url)));
}

void ClubDatabaseDlg::accept() {
    const std::string url = edit_->text().trimmed().toStdString();
    if (const std::string problem = url.empty() ? std::string() : check_(url); !problem.empty()) {
        prompt_.message(problem);
        return;
    }
    url_ = url;
    QDialog::accept();
}

}  // namespace zvarne::dialogs
