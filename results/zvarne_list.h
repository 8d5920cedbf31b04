#pragma once
// The results list of the view: the response list of a serie, the serie
// report, or the serie report ordered by its means. Its cell texts are the
// ones built from the session store (result_rows.h); rows of false tests are
// red. Every fill expects an empty list: call ClearList first.

#include <QTableWidget>
#include <span>
#include <vector>

#include "engine/session_store.h"
#include "results/column_sets.h"
#include "results/result_rows.h"

namespace zvarne::results {

class CMLHeaderCtrl;

class ZvarneList : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int kControlId = 101;
    static inline const QColor kFalseRowColour{255, 0, 0};

    ZvarneList(const engine::SessionStore& store, QWidget* parent = nullptr);

    void ClearList();
    void SetupColumns(std::span<const Column> columns);
    void FillResponseList(int serie);
    void FillSerieReport();
    void FillSortedSerieReport(int key);

    [[nodiscard]] QString cellText(int row, int column) const;
    // Indices of the selected rows, ascending.
    [[nodiscard]] std::vector<int> selectedRowIndices() const;
    [[nodiscard]] CMLHeaderCtrl* header() const { return header_; }

private:
    void insertRows(const std::vector<Row>& rows);

    const engine::SessionStore& store_;
    CMLHeaderCtrl* header_;
    std::vector<bool> leftAligned_;
    SerieMeans serieMeans_{};
};

}  // namespace zvarne::results
