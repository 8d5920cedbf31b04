#pragma once
// What the results list shows, computed from the session store without Qt:
// the display mode, the serie on show, the columns and cell texts of the
// report and the serie means the sorted reports are ordered by. The list
// widget shows it and zvarne-cli prints it, so both give the same texts;
// printing, the export and statistics read it too.

#include <span>
#include <vector>

#include "engine/session_store.h"
#include "report/column_sets.h"
#include "report/display_mode.h"
#include "report/result_rows.h"

namespace zvarne::report {

enum class SortKey { ReactionTime = 0, TotalTime = 1 };

class ReportModel {
public:
    explicit ReportModel(engine::SessionStore& store) noexcept : store_(store) {}

    [[nodiscard]] DisplayMode displayMode() const noexcept { return mode_; }
    void setDisplayMode(DisplayMode mode) noexcept { mode_ = mode; }

    // Nothing listed: no columns, no rows.
    void clear();
    // The tests of one serie, then a blank row and the " total: " row; the
    // serie becomes the one on show (shownSerie).
    void showResponseList(int serie);
    // One row per serie with its means, which it stores for the sorted reports.
    void showSerieReport();
    // The serie report ordered by the means the last serie report stored.
    void showSortedSerieReport(SortKey key);

    [[nodiscard]] std::span<const Column> columns() const noexcept { return columns_; }
    [[nodiscard]] const std::vector<Row>& rows() const noexcept { return rows_; }
    [[nodiscard]] const SerieMeans& serieMeans() const noexcept { return means_; }
    // Rows of false tests are shown in red.
    [[nodiscard]] static bool isFalseRow(const Row& row);

private:
    engine::SessionStore& store_;
    DisplayMode mode_ = DisplayMode::None;
    std::span<const Column> columns_;
    std::vector<Row> rows_;
    SerieMeans means_{};
};

}  // namespace zvarne::report
