#pragma once
// Prompt shown with Qt's standard message boxes and file dialogs.

#include <QPointer>
#include <QWidget>

#include "ui/dialog_prompt.h"

namespace zvarne::ui {

class QtPrompt final : public DialogPrompt {
public:
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const std::string& text) override;
    void inform(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    Reply askYesNoOrClose(const std::string& text) override;
    std::optional<std::string> chooseOpenFile(const control::FileDialogSpec& spec) override;
    [[nodiscard]] std::string text(const char* context, const char* source) const override;
    std::optional<std::string> chooseSaveFile(const control::FileDialogSpec& spec) override;
    bool runModal(QDialog& dialog) override;
    bool openInSpreadsheetProgram(const std::string& path) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace zvarne::ui
