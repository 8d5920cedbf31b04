#pragma once
// The results list of the view. It shows the report model (the response list
// of a serie, the serie report, or the serie report ordered by its means)
// with its columns and cell texts in the chosen language (what the user typed
// as it is); rows of false tests are red.

#include <QTableWidget>

#include <span>
#include <vector>

#include "report/report_model.h"

namespace zvarne::results {

class CMLHeaderCtrl;

class ZvarneList : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int kControlId = 101;
    static inline const QColor kFalseRowColour{255, 0, 0};

    explicit ZvarneList(QWidget* parent = nullptr);

    // Replaces what the list shows by the report's columns and rows.
    void showReport(const report::ReportModel& report);

    [[nodiscard]] QString cellText(int row, int column) const;
    // Indices of the selected rows, ascending.
    [[nodiscard]] std::vector<int> selectedRowIndices() const;
    [[nodiscard]] CMLHeaderCtrl* header() const { return header_; }

private:
    void setupColumns(std::span<const report::Column> columns);
    void insertRows(std::span<const report::Column> columns, const std::vector<report::Row>& rows);

    CMLHeaderCtrl* header_;
    std::vector<bool> leftAligned_;
};

}  // namespace zvarne::results
