#pragma once
// The About box: the program's name and version, and the folders it works in.

#include <QDialog>

namespace zvarne::app {

struct AppPaths;

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(const AppPaths& paths, QWidget* parent = nullptr);
};

}  // namespace zvarne::app
