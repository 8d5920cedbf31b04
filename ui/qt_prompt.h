#pragma once
// Prompt shown with Qt's standard message boxes and file dialogs.

#include <QPointer>
#include <QWidget>

#include "prompt.h"

namespace zvarne::ui {

class QtPrompt final : public Prompt {
public:
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    std::optional<std::string> chooseOpenFile(const FileDialogSpec& spec) override;
    std::optional<std::string> chooseSaveFile(const FileDialogSpec& spec) override;
    bool runModal(QDialog& dialog) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace zvarne::ui
