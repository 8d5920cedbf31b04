#pragma once
// The About box: the program's name and version, and the folders it works in.

#include <QDialog>

#include "control/app_paths.h"

namespace zvarne::dialogs {

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(const control::AppPaths& paths, QWidget* parent = nullptr);
};

}  // namespace zvarne::dialogs
