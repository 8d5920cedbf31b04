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

#include "control/statistics.h"
#include "engine/session_store.h"

class QChart;
class QChartView;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace zvarne::results {

// One saved session of the subject: when it started and its mean reaction time.
struct ProgressPoint {
    std::int64_t startTime = 0;  // seconds since 1970-01-01 UTC
    double meanReactionMs = 0;
};

class StatisticsView : public QWidget {
    Q_OBJECT

public:
    using History = std::function<std::vector<ProgressPoint>()>;
    enum ControlId : int { IdStimulus = 1301, IdTable = 1302, IdPrint = 1303, IdExportPdf = 1304 };
    static constexpr int kBinMs = 10;
    static constexpr int kMaxBins = 200;              // 2 s of reaction times from the fastest
    static constexpr std::size_t kMostBinLabels = 6;  // what a narrow chart can show whole

    StatisticsView(const engine::SessionStore& store, History history, QWidget* parent = nullptr);

    // Computes everything again from the store; the distribution follows the shown serie.
    void refresh();

    [[nodiscard]] QTableWidget* table() const { return table_; }
    [[nodiscard]] QChart* distribution() const;
    [[nodiscard]] QChart* serieMeans() const;
    [[nodiscard]] QChart* progress() const;
    [[nodiscard]] QPushButton* printButton() const { return print_; }
    [[nodiscard]] QPushButton* pdfButton() const { return pdf_; }

private:
    void fillTable();
    void drawDistribution();
    void drawSerieMeans();
    void drawProgress();

    const engine::SessionStore& store_;
    History history_;
    control::SessionStatistics statistics_;
    QComboBox* stimulus_;
    QTableWidget* table_;
    QChartView* distribution_;
    QChartView* serieMeans_;
    QChartView* progress_;
    QPushButton* print_;
    QPushButton* pdf_;
};

// The table's columns, in order.
[[nodiscard]] const std::vector<const char*>& StatisticsColumns();

}  // namespace zvarne::results
