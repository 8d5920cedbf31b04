#pragma once
// The About box: the program's name and version, the folders it works in, and
// the latency timer of the attached trainer (with a warning when it delays the samples).

#include <QDialog>

#include "control/app_paths.h"
#include "control/trainer/trainer_latency.h"

namespace zvarne::dialogs {

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    CAboutDlg(const control::AppPaths& paths, const control::TrainerLatency& trainer, QWidget* parent = nullptr);
};

}  // namespace zvarne::dialogs
