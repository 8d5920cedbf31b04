#include "report/report_model.h"

namespace zvarne::report {

void ReportModel::clear() {
    columns_ = {};
    rows_.clear();
}

void ReportModel::showResponseList(int serie) {
    store_.shownSerie = serie;
    if (serie < 0 || serie >= engine::kMaxSeries) {  // no serie measured yet
        clear();
        return;
    }
    columns_ = ResponseColumns();
    rows_ = ResponseListRows(store_, serie);
}

void ReportModel::showSerieReport() {
    columns_ = SerieColumns();
    rows_ = SerieReportRows(store_, means_);
}

void ReportModel::showSortedSerieReport(SortKey key) {
    columns_ = SerieColumns();
    rows_ = SortedSerieReportRows(store_, means_, static_cast<int>(key));
}

bool ReportModel::isFalseRow(const Row& row) {
    return row.size() > kCorrectnessColumn && row[kCorrectnessColumn] == kFalseText;
}

}  // namespace zvarne::report
