#pragma once
// View > Statistics: a window of its own beside the main window. A table of
// the figures of each serie and of the session (all tests, or one stimulus),
// the distribution of the shown serie's reaction times in 10 ms bins, the
// mean reaction time of each serie with its spread, and the subject's
// progress over the sessions saved for it. Refreshed on demand.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/session_store.h"
#include "report/statistics.h"
#include "report/statistics_table.h"
#include "results/statistics_charts.h"

class QChart;
class QChartView;
class QComboBox;
class QPushButton;
class QLabel;
class QTableWidget;

namespace zvarne::results {

class StatisticsView : public QWidget {
    Q_OBJECT

public:
    using History = std::function<std::vector<ProgressPoint>()>;
    enum ControlId : int {
        IdStimulus = 1301,
        IdTable = 1302,
        IdPrint = 1303,
        IdExportPdf = 1304,
        IdHitValueLegend = 1305
    };

    StatisticsView(const engine::SessionStore& store, History history, QWidget* parent = nullptr);

    // Computes everything again from the store; the distribution follows the shown serie.
    void refresh();

    [[nodiscard]] QTableWidget* table() const { return table_; }
    [[nodiscard]] QChart* distribution() const;
    [[nodiscard]] QChart* serieMeans() const;
    [[nodiscard]] QChart* progress() const;
    [[nodiscard]] QPushButton* printButton() const { return print_; }
    [[nodiscard]] QPushButton* pdfButton() const { return pdf_; }
    // The stimulus whose figures the table shows.
    [[nodiscard]] report::StimulusSplit split() const;
    // Where the subject's saved sessions come from from now on.
    void setHistory(History history) { history_ = std::move(history); }

private:
    void fillTable();

    const engine::SessionStore& store_;
    History history_;
    report::SessionStatistics statistics_;
    QComboBox* stimulus_;
    QTableWidget* table_;
    QLabel* legend_ = nullptr;
    QChartView* distribution_;
    QChartView* serieMeans_;
    QChartView* progress_;
    QPushButton* print_;
    QPushButton* pdf_;
};

}  // namespace zvarne::results
