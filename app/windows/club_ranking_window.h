#pragma once
// View > Club ranking: the club's subjects ranked by their mean reaction time
// over every station's sessions, with the period and the stimulus to rank,
// printable and exportable to PDF like the other reports.

#include <QPointer>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "club/club_ranking.h"
#include "ui/dialog_prompt.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QSettings;
class QTableWidget;
class QTextDocument;

namespace zvarne::control {
struct ZvarneContext;
}

namespace zvarne::app {

class CMainFrame;

class ClubRankingView : public QWidget {
    Q_OBJECT

public:
    explicit ClubRankingView(QWidget* parent = nullptr);

    [[nodiscard]] club::RankingFilter filter() const;
    // "Period: all sessions; stimulus: Lunge and Bounce and Lunge", for the pages.
    [[nodiscard]] QString filterText() const;
    // The rows ranked under the filters now chosen, which the pages will name.
    void show(const std::vector<club::RankingRow>& rows);
    void showProblem(const QString& problem);
    [[nodiscard]] const std::vector<club::RankingRow>& rows() const { return rows_; }
    // The filters the rows were ranked under (not those chosen since).
    [[nodiscard]] const QString& rankedUnder() const { return rankedUnder_; }
    // Why the table ranked under the chosen filters is empty, as a sentence: "No correct Lunge answers between
    // 2027-01-01 and 2027-01-31."
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] const QString& emptyUnder() const { return emptyUnder_; }
    [[nodiscard]] QTableWidget* table() const { return table_; }

signals:
    void refreshRequested();
    void printRequested();
    void pdfRequested();

private:
    QCheckBox* sinceOn_;
    QDateEdit* since_;
    QCheckBox* untilOn_;
    QDateEdit* until_;
    QComboBox* stimulus_;
    QTableWidget* table_;
    QLabel* problem_;
    QLabel* empty_;
    std::vector<club::RankingRow> rows_;
    QString rankedUnder_;
    QString emptyUnder_;  // the sentence for the rows ranked last, when there were none
};

class ClubRankingWindow {
public:
    // The club is the one the configuration names.
    ClubRankingWindow(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt, QSettings& settings)
        : frame_(frame), context_(context), prompt_(prompt), settings_(settings) {}
    ~ClubRankingWindow();

    // Opens the window, or brings it to the front read again.
    void show();
    [[nodiscard]] ClubRankingView* view() const { return view_; }

private:
    void refresh();
    void print();
    void exportPdf();
    // The ranking as pages: a title, the filters, the table.
    void fillDocument(QTextDocument& document) const;

    CMainFrame& frame_;
    control::ZvarneContext& context_;
    ui::DialogPrompt& prompt_;
    QSettings& settings_;
    std::string url_;
    QPointer<ClubRankingView> view_;
};

}  // namespace zvarne::app
