#pragma once
// View > Trace, or a double-click on a row of the response list: one test's
// samples in a window of its own. The arrow keys (and the two buttons) step
// to the previous and next test; it prints and exports to PDF.

#include <QWidget>

#include <functional>

#include "report/trace_figure.h"

class QCheckBox;
class QPushButton;

namespace zvarne::results {

class TracePlot : public QWidget {
    Q_OBJECT

public:
    explicit TracePlot(QWidget* parent = nullptr);
    void setFigure(report::TraceFigure figure);
    [[nodiscard]] const report::TraceFigure& figure() const { return figure_; }
    // The whole test, or the answer around the stimulus (the default).
    void showWholeTest(bool whole);
    [[nodiscard]] bool showsWholeTest() const { return whole_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    report::TraceFigure figure_;
    bool whole_ = false;
};

class TraceView : public QWidget {
    Q_OBJECT

public:
    enum ControlId : int {
        IdPrevious = 1401,
        IdNext = 1402,
        IdPrint = 1403,
        IdExportPdf = 1404,
        IdWholeTest = 1405,
        IdHitValueLegend = 1406
    };

    explicit TraceView(QWidget* parent = nullptr);

    void setFigure(report::TraceFigure figure);
    [[nodiscard]] const report::TraceFigure& figure() const { return plot_->figure(); }
    [[nodiscard]] TracePlot* plot() const { return plot_; }
    // Called with -1 or +1 when the user steps to the previous or next test.
    void setStepper(std::function<void(int)> step) { step_ = std::move(step); }

    [[nodiscard]] QPushButton* printButton() const { return print_; }
    [[nodiscard]] QPushButton* pdfButton() const { return pdf_; }
    [[nodiscard]] QPushButton* previousButton() const { return previous_; }
    [[nodiscard]] QPushButton* nextButton() const { return next_; }
    [[nodiscard]] QCheckBox* wholeTestBox() const { return whole_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TracePlot* plot_;
    QPushButton* previous_;
    QPushButton* next_;
    QCheckBox* whole_;
    QPushButton* print_;
    QPushButton* pdf_;
    std::function<void(int)> step_;
};

}  // namespace zvarne::results
