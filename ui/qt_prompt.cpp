#include "ui/qt_prompt.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include <iterator>
#include <vector>

#include "control/texts.h"
#include "translation/translation.h"
#include "ui/file_icons.h"
#include "ui/spreadsheet_program.h"

namespace zvarne::ui {

using namespace control;
namespace {

QString fromBytes(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::string> toResult(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

QString caption() { return QString::fromLatin1(control::kAppTitle); }

// The messages, questions and file filters are written in English where they are asked; the user reads them in
// the chosen language.
QString shown(const std::string& text) { return translation::TranslatedMessage("Messages", text); }

std::optional<std::string> runFileDialog(QWidget* parent, const FileDialogSpec& spec, QFileDialog::AcceptMode mode) {
    // Qt's own dialog with a provider that opens no file: a native dialog or
    // Qt's provider would open the subject database's files to sniff them,
    // and with that drop the locks that keep its journal whole (ui/file_icons.h).
    NameOnlyIconProvider icons;  // outlives the dialog, which does not own it
    QFileDialog dialog(parent, QString(), fromBytes(spec.initialFolder), shown(spec.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(fromBytes(spec.defaultExtension));
    if (!spec.initialName.empty()) dialog.selectFile(fromBytes(spec.initialName));
    if (mode == QFileDialog::AcceptSave && !spec.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return toResult(dialog.selectedFiles().front());
}

}  // namespace

void QtPrompt::message(const std::string& text) {
    QMessageBox::warning(parent_, caption(), shown(text), QMessageBox::Ok);
}

void QtPrompt::inform(const std::string& text) {
    QMessageBox::information(parent_, caption(), shown(text), QMessageBox::Ok);
}

bool QtPrompt::askYesNo(const std::string& text) {
    return QMessageBox::question(parent_, caption(), shown(text), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

control::Prompt::Reply QtPrompt::askYesNoOrClose(const std::string& text) {
    QMessageBox box(QMessageBox::Question, caption(), shown(text), QMessageBox::Yes | QMessageBox::No, parent_);
    // Esc and the close button press an unseen third button, so that neither is taken for No.
    QPushButton* closed = box.addButton(QMessageBox::Cancel);
    closed->hide();
    box.setEscapeButton(closed);
    box.setDefaultButton(QMessageBox::Yes);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes)) return Reply::Yes;
    if (box.clickedButton() == box.button(QMessageBox::No)) return Reply::No;
    return Reply::Closed;
}

std::optional<std::string> QtPrompt::chooseOpenFile(const FileDialogSpec& spec) {
    return runFileDialog(parent_, spec, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtPrompt::chooseSaveFile(const FileDialogSpec& spec) {
    return runFileDialog(parent_, spec, QFileDialog::AcceptSave);
}

std::string QtPrompt::text(const char* context, const char* source) const {
    return QCoreApplication::translate(context, source).toStdString();
}

bool QtPrompt::runModal(QDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

bool QtPrompt::openInSpreadsheetProgram(const std::string& path) {
    // Not the desktop's opener: it hands an .xml file to whatever shows XML, and says it succeeded.
    const std::vector<std::string> command = SpreadsheetProgramCommand(DesktopFoldersFromEnvironment(), path);
    if (command.empty()) return false;
    QStringList arguments;
    for (auto argument = std::next(command.begin()); argument != command.end(); ++argument)
        arguments << QFile::decodeName(QByteArray::fromStdString(*argument));
    // No shell, so nothing in the file's name is read as a command.
    return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(command.front())), arguments);
}

}  // namespace zvarne::ui
