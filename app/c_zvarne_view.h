#pragma once
// The main window's client area. It will carry the results list, the live
// display and the reports.

#include <QWidget>

namespace zvarne::app {

struct ZvarneContext;

class CZvarneView : public QWidget {
    Q_OBJECT

public:
    explicit CZvarneView(ZvarneContext& context, QWidget* parent = nullptr);

private:
    ZvarneContext& context_;
};

}  // namespace zvarne::app
