#pragma once
// Setup > Club database...: the URL of the club's database server for this
// station, with a test that says which server answered and what it holds.
// An empty URL keeps the subjects and sessions on this PC only.

#include <QDialog>

#include <functional>
#include <string>

#include "ui/dialog_prompt.h"

class QLabel;
class QLineEdit;

namespace zvarne::dialogs {

class ClubDatabaseDlg : public QDialog {
    Q_OBJECT

public:
    enum ControlId : int { IdUrl = 1201, IdTest = 1202, IdResult = 1203 };

    // What a test of the URL found, in one line.
    using Tester = std::function<std::string(const std::string& url)>;
    // Whether the URL may be kept: the reason when it may not.
    using Checker = std::function<std::string(const std::string& url)>;

    ClubDatabaseDlg(std::string& url, Tester test, Checker check, ui::DialogPrompt& prompt, QWidget* parent = nullptr);

    void accept() override;

private:
    void testConnection();

    std::string& url_;
    Tester test_;
    Checker check_;
    ui::DialogPrompt& prompt_;
    QLineEdit* edit_;
    QLabel* result_;
};

}  // namespace zvarne::dialogs
