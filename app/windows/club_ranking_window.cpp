#include "app/windows/club_ranking_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/club_link.h"
#include "app/main_frame.h"
#include "app/windows/window_placement.h"
#include "club/club_database.h"
#include "control/texts.h"
#include "control/zvarne_context.h"
#include "printing/pdf_file.h"
#include "translation/translation.h"

namespace zvarne::app {

using translation::Tr;

namespace {

const char* const kHeadings[] = {
    ZVARNE_TRANSLATE_NOOP("Club", "Rank"),          ZVARNE_TRANSLATE_NOOP("Club", "Id"),
    ZVARNE_TRANSLATE_NOOP("Club", "Name"),          ZVARNE_TRANSLATE_NOOP("Club", "Sessions"),
    ZVARNE_TRANSLATE_NOOP("Club", "Answers"),       ZVARNE_TRANSLATE_NOOP("Club", "Mean reaction ms"),
    ZVARNE_TRANSLATE_NOOP("Club", "Mean total ms"), ZVARNE_TRANSLATE_NOOP("Club", "Best serie ms")};
constexpr std::size_t kNameColumn = 2;

QString heading(std::size_t column) { return translation::TrMarked("Club", kHeadings[column]); }

// With the decimal point the reader's language writes, on screen and on paper alike.
QString Ms(double value) { return translation::LocalizedCell(QString::number(value, 'f', 2).toStdString()); }

std::int64_t SecondsAt(const QDate& date) { return QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch(); }

}  // namespace

ClubRankingView::ClubRankingView(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("clubRanking"));
    setWindowTitle(Tr("Club", "Club ranking"));
    const QDate today = QDate::currentDate();
    sinceOn_ = new QCheckBox(Tr("Club", "Since"), this);
    since_ = new QDateEdit(today.addMonths(-1), this);
    untilOn_ = new QCheckBox(Tr("Club", "Until"), this);
    until_ = new QDateEdit(today, this);
    for (QDateEdit* date : {since_, until_}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(translation::ShownDateFormat(QStringLiteral("yyyy-MM-dd")));
        date->setEnabled(false);
    }
    connect(sinceOn_, &QCheckBox::toggled, since_, &QWidget::setEnabled);
    connect(untilOn_, &QCheckBox::toggled, until_, &QWidget::setEnabled);
    stimulus_ = new QComboBox(this);
    stimulus_->addItems(
        {Tr("Club", "Lunge and Bounce and Lunge"), Tr("Club", "Lunge"), Tr("Club", "Bounce and Lunge")});
    auto* refresh = new QPushButton(Tr("Club", "Rank", "button"), this);
    refresh->setObjectName(QStringLiteral("rank"));
    auto* print = new QPushButton(Tr("Club", "Print..."), this);
    print->setObjectName(QStringLiteral("print"));
    auto* pdf = new QPushButton(Tr("Club", "Export PDF..."), this);
    pdf->setObjectName(QStringLiteral("pdf"));

    table_ = new QTableWidget(0, static_cast<int>(std::size(kHeadings)), this);
    QStringList headings;
    for (std::size_t column = 0; column < std::size(kHeadings); ++column) headings << heading(column);
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(static_cast<int>(kNameColumn), QHeaderView::Stretch);
    table_->setMinimumSize(720, 320);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
    problem_->hide();
    empty_ = new QLabel(this);
    empty_->setObjectName(QStringLiteral("empty"));
    empty_->setWordWrap(true);
    empty_->hide();

    auto* filters = new QHBoxLayout;
    filters->addWidget(sinceOn_);
    filters->addWidget(since_);
    filters->addWidget(untilOn_);
    filters->addWidget(until_);
    filters->addWidget(new QLabel(Tr("Club", "Stimulus"), this));
    filters->addWidget(stimulus_);
    filters->addWidget(refresh);
    filters->addStretch(1);
    filters->addWidget(print);
    filters->addWidget(pdf);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(problem_);
    layout->addWidget(empty_);
    layout->addWidget(table_);
    connect(refresh, &QPushButton::clicked, this, &ClubRankingView::refreshRequested);
    connect(stimulus_, &QComboBox::currentIndexChanged, this, &ClubRankingView::refreshRequested);
    connect(print, &QPushButton::clicked, this, &ClubRankingView::printRequested);
    connect(pdf, &QPushButton::clicked, this, &ClubRankingView::pdfRequested);
}

club::RankingFilter ClubRankingView::filter() const {
    club::RankingFilter filter;
    if (sinceOn_->isChecked()) filter.since = SecondsAt(since_->date());
    if (untilOn_->isChecked()) filter.until = SecondsAt(until_->date().addDays(1));  // the whole day
    filter.stimulus = stimulus_->currentIndex() == 1   ? club::RankedStimulus::Lunge
                      : stimulus_->currentIndex() == 2 ? club::RankedStimulus::BounceAndLunge
                                                       : club::RankedStimulus::All;
    return filter;
}

QString ClubRankingView::filterText() const {
    const QString since = sinceOn_->isChecked() ? since_->date().toString(Qt::ISODate) : QString();
    const QString until = untilOn_->isChecked() ? until_->date().toString(Qt::ISODate) : QString();
    // The period's words differ from those of emptyText() in some languages: each has its own.
    QString period = since.isEmpty() && until.isEmpty() ? Tr("Club", "all sessions")
                     : until.isEmpty()                  ? Tr("Club", "since %1", "period").arg(since)
                     : since.isEmpty()                  ? Tr("Club", "until %1", "period").arg(until)
                                                        : Tr("Club", "%1 to %2").arg(since, until);
    return Tr("Club", "Period (UTC): %1; stimulus: %2").arg(period, stimulus_->currentText());
}

QString ClubRankingView::emptyText() const {
    const QString since = sinceOn_->isChecked() ? since_->date().toString(Qt::ISODate) : QString();
    const QString until = untilOn_->isChecked() ? until_->date().toString(Qt::ISODate) : QString();
    const QString period = since.isEmpty() && until.isEmpty() ? Tr("Club", "in any session")
                           : until.isEmpty()                  ? Tr("Club", "since %1", "no answers").arg(since)
                           : since.isEmpty()                  ? Tr("Club", "until %1", "no answers").arg(until)
                                                              : Tr("Club", "between %1 and %2").arg(since, until);
    const QString answers = stimulus_->currentIndex() == 1   ? Tr("Club", "Lunge answers")
                            : stimulus_->currentIndex() == 2 ? Tr("Club", "Bounce and Lunge answers")
                                                             : Tr("Club", "Lunge or Bounce and Lunge answers");
    return Tr("Club", "No correct %1 %2 (UTC).").arg(answers, period);
}

void ClubRankingView::show(const std::vector<club::RankingRow>& rows) {
    rows_ = rows;
    rankedUnder_ = filterText();
    problem_->hide();
    // An empty table says why, never just nothing.
    emptyUnder_ = rows.empty() ? emptyText() : QString();
    empty_->setText(emptyUnder_);
    empty_->setVisible(rows.empty());
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const club::RankingRow& row = rows[static_cast<std::size_t>(r)];
        const QString cells[] = {
            QString::number(row.rank),     QString::number(row.subjectId), QString::fromStdString(row.name),
            QString::number(row.sessions), QString::number(row.tests),     Ms(row.meanReactionMs),
            Ms(row.meanTotalMs),           Ms(row.bestSerieMeanMs)};
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c != static_cast<int>(kNameColumn)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, c, item);
        }
    }
}

void ClubRankingView::showProblem(const QString& problem) {
    rows_.clear();
    rankedUnder_ = filterText();
    table_->setRowCount(0);
    emptyUnder_.clear();
    empty_->hide();
    problem_->setText(problem);
    problem_->show();
}

ClubRankingWindow::~ClubRankingWindow() { delete view_.data(); }

void ClubRankingWindow::show() {
    url_ = settings_.value(QString::fromLatin1(control::kClubDatabaseSetting)).toString().toStdString();
    if (!view_) {
        view_ = new ClubRankingView(&frame_);
        QObject::connect(view_, &ClubRankingView::refreshRequested, view_, [this] { refresh(); });
        QObject::connect(view_, &ClubRankingView::printRequested, view_, [this] { print(); });
        QObject::connect(view_, &ClubRankingView::pdfRequested, view_, [this] { exportPdf(); });
        view_->resize(view_->sizeHint());
        PlaceSideWindow(*view_, frame_, "club-ranking");
    }
    refresh();
    view_->QWidget::show();
    view_->raise();
    view_->activateWindow();
}

void ClubRankingWindow::refresh() {
    club::ClubDatabase database;
    database.setDeadline(ClubLink::kWindowDeadline);
    if (const Status opened = database.open(url_); !opened) {
        view_->showProblem(QString::fromStdString(opened.error()));
        return;
    }
    const auto rows = club::ReadRanking(database, view_->filter());
    if (!rows) {
        view_->showProblem(QString::fromStdString(rows.error()));
        return;
    }
    view_->show(*rows);
}

void ClubRankingWindow::fillDocument(QTextDocument& document) const {
    const QString printed =
        Tr("Club", "Printed %1")
            .arg(translation::ShownDateTime(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd HH:mm")));
    QString html = QStringLiteral("<h2>%1</h2><p>%2<br>%3</p>")
                       .arg(Tr("Club", "CLUB RANKING").toHtmlEscaped(), view_->rankedUnder().toHtmlEscaped(),
                            printed.toHtmlEscaped());
    html += QStringLiteral("<table border='1' cellspacing='0' cellpadding='3' width='100%'><tr>");
    for (std::size_t column = 0; column < std::size(kHeadings); ++column) {
        // One word a line, none broken: a column is at least as wide as its longest word.
        QStringList words;
        for (const QString& word : heading(column).split(QLatin1Char(' ')))
            words << QStringLiteral("<span style='white-space:nowrap'>%1</span>").arg(word.toHtmlEscaped());
        html += QStringLiteral("<th%1>%2</th>")
                    .arg(column == kNameColumn ? QStringLiteral(" width='30%'") : QString(),
                         words.join(QStringLiteral("<br>")));
    }
    html += QStringLiteral("</tr>");
    for (const club::RankingRow& r : view_->rows()) {
        html += QStringLiteral(
                    "<tr><td align='right'>%1</td><td align='right'>%2</td><td>%3</td><td align='right'>%4</td>"
                    "<td align='right'>%5</td><td align='right'>%6</td><td align='right'>%7</td>"
                    "<td align='right'>%8</td></tr>")
                    .arg(r.rank)
                    .arg(r.subjectId)
                    .arg(QString::fromStdString(r.name).toHtmlEscaped())
                    .arg(r.sessions)
                    .arg(r.tests)
                    .arg(Ms(r.meanReactionMs), Ms(r.meanTotalMs), Ms(r.bestSerieMeanMs));
    }
    html += QStringLiteral("</table>");
    if (view_->rows().empty()) html += QStringLiteral("<p>%1</p>").arg(view_->emptyUnder().toHtmlEscaped());
    document.setHtml(html);
}

void ClubRankingWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Tr("Club", "Zvarne club ranking"));
    QPrintDialog dialog(&printer, view_);
    if (!prompt_.runModal(dialog)) return;
    QTextDocument document;
    fillDocument(document);
    document.print(&printer);
}

void ClubRankingWindow::exportPdf() {
    control::FileDialogSpec spec;
    spec.filter = ZVARNE_TRANSLATE_NOOP("Messages", "PDF Files (*.pdf)");  // the prompt translates it
    spec.defaultExtension = "pdf";
    spec.initialFolder = context_.paths.dataFolder;
    spec.initialName = "club_ranking.pdf";
    spec.confirmOverwrite = true;
    const auto path = prompt_.chooseSaveFile(spec);
    if (!path) return;
    const Status written =
        printing::WritePdfFile(*path, Tr("Club", "Club ranking"), QPageLayout::Portrait, [this](QPdfWriter& writer) {
            QTextDocument document;
            fillDocument(document);
            document.print(&writer);
            return true;
        });
    if (!written.ok())
        prompt_.message(FillIn(Tr("Club", "The club ranking could not be written to %1: %2").toStdString(),
                               {*path, written.error()}));
}

}  // namespace zvarne::app
