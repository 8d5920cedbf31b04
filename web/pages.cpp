#include "web/pages.h"

#include <cstdio>
#include <kainjow/mustache.hpp>
#include <span>

#include "report/column_sets.h"
#include "report/reaction_histogram.h"
#include "report/result_rows.h"
#include "report/statistics.h"
#include "report/statistics_table.h"
#include "text/time_text.h"
#include "text/utf8_text.h"
#include "web/embedded_files.h"
#include "web/svg_charts.h"

namespace zvarne::web {
namespace {

using Data = kainjow::mustache::data;

// A text value: a bare literal would be taken for a boolean by the engine.
Data Text(const std::string& text) { return Data(text::ValidUtf8(text)); }

Data List() { return Data(Data::type::list); }

std::string Render(const char* file, const Data& data) {
    kainjow::mustache::mustache page{std::string(EmbeddedFile(file))};
    return page.render(data);
}

std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string Figure(const std::optional<double>& value) { return value ? Figure(*value) : std::string("–"); }

std::string Day(std::int64_t seconds) { return text::UtcTimeText(seconds, "%Y-%m-%d %H:%M"); }

// A column's heading on one line, and its alignment as a class.
Data Columns(std::span<const report::Column> columns) {
    Data list = List();
    for (const report::Column& c : columns) {
        std::string header = c.header;
        for (char& ch : header)
            if (ch == '\n') ch = ' ';
        Data column;
        column.set("header", Text(header));
        column.set("align", Text(c.leftAligned ? "text" : "number"));
        list.push_back(column);
    }
    return list;
}

Data Rows(const std::vector<report::Row>& rows, std::span<const report::Column> columns) {
    Data list = List();
    for (const report::Row& row : rows) {
        Data cells = List();
        for (std::size_t c = 0; c < row.size(); ++c) {
            Data cell;
            cell.set("text", Text(row[c]));
            cell.set("align", Text(c < columns.size() && columns[c].leftAligned ? "text" : "number"));
            cells.push_back(cell);
        }
        Data line;
        line.set("cells", cells);
        list.push_back(line);
    }
    return list;
}

}  // namespace

std::string PageHtml(const std::string& title, const std::string& body, const Viewer* viewer) {
    Data page;
    page.set("title", Text(title));
    page.set("body", Data(body));
    if (viewer != nullptr) {
        Data who;
        who.set("account", Text(viewer->account));
        who.set("formToken", Text(viewer->formToken));
        who.set("coach", Data(viewer->coach()));
        page.set("viewer", who);
    }
    return Render("layout.mustache", page);
}

std::string SignInBody(const std::string& formToken, const std::string& name, const std::string& message) {
    Data form;
    form.set("formToken", Text(formToken));
    form.set("name", Text(name));
    if (!message.empty()) form.set("message", Text(message));
    return Render("sign_in.mustache", form);
}

std::string MessageBody(const std::string& sentence, const std::string& link, const std::string& label) {
    Data message;
    message.set("sentence", Text(sentence));
    if (!link.empty()) {
        Data back;
        back.set("link", Text(link));
        back.set("label", Text(label));
        message.set("back", back);
    }
    return Render("message.mustache", message);
}

std::string RankingQuery::queryString() const {
    // The values are checked dates and fixed words: nothing in them needs escaping.
    return "since=" + since + "&until=" + until + "&stimulus=" + stimulus;
}

RankingQueryRead ReadRankingQuery(const std::optional<std::string>& since, const std::optional<std::string>& until,
                                  const std::optional<std::string>& stimulus) {
    RankingQueryRead read;
    RankingQuery query;
    const auto quoted = [](const std::string& value) {
        return "'" + text::ValidUtf8(value.size() > 40 ? value.substr(0, 40) + "…" : value) + "'";
    };
    if (since && !since->empty()) {
        query.filter.since = club::ParseUtcDate(*since);
        if (!query.filter.since) {
            read.problem = quoted(*since) + " is no date YYYY-MM-DD.";
            return read;
        }
        query.since = *since;
    }
    if (until && !until->empty()) {
        const auto day = club::ParseUtcDate(*until);
        if (!day) {
            read.problem = quoted(*until) + " is no date YYYY-MM-DD.";
            return read;
        }
        query.filter.until = *day + 86400;  // the whole day, as zvarne-cli counts it
        query.until = *until;
    }
    query.stimulus = stimulus && !stimulus->empty() ? *stimulus : "all";
    if (query.stimulus == "lunge") {
        query.filter.stimulus = club::RankedStimulus::Lunge;
    } else if (query.stimulus == "bounce-and-lunge") {
        query.filter.stimulus = club::RankedStimulus::BounceAndLunge;
    } else if (query.stimulus != "all") {
        read.problem = "The stimulus is lunge, bounce-and-lunge or all, not " + quoted(query.stimulus) + ".";
        return read;
    }
    read.query = std::move(query);
    return read;
}

std::string RankingBody(const RankingQuery& query, const std::vector<club::RankingRow>& rows) {
    Data page;
    page.set("since", Text(query.since));
    page.set("until", Text(query.until));
    Data stimuli = List();
    for (const auto& [value, label] : {std::pair{"all", "All stimuli"}, std::pair{"lunge", "Lunge"},
                                       std::pair{"bounce-and-lunge", "Bounce and Lunge"}}) {
        Data option;
        option.set("value", Text(value));
        option.set("label", Text(label));
        option.set("selected", Data(query.stimulus == value));
        stimuli.push_back(option);
    }
    page.set("stimuli", stimuli);
    const std::string from = query.since.empty() ? "the first session" : query.since;
    const std::string to = query.until.empty() ? "today" : query.until;
    page.set("period", Text("From " + from + " to " + to + " (UTC), " +
                            (query.stimulus == "lunge"              ? "Lunge"
                             : query.stimulus == "bounce-and-lunge" ? "Bounce and Lunge"
                                                                    : "all stimuli") +
                            "."));
    if (rows.empty()) page.set("empty", Text("No subject has a correct answer in this period."));
    page.set("hasRows", Data(!rows.empty()));
    Data list = List();
    for (const club::RankingRow& r : rows) {
        Data row;
        row.set("rank", Text(std::to_string(r.rank)));
        row.set("subjectId", Text(std::to_string(r.subjectId)));
        row.set("name", Text(r.name));
        row.set("sessions", Text(std::to_string(r.sessions)));
        row.set("tests", Text(std::to_string(r.tests)));
        row.set("reaction", Text(Figure(r.meanReactionMs)));
        row.set("total", Text(Figure(r.meanTotalMs)));
        row.set("best", Text(Figure(r.bestSerieMeanMs)));
        list.push_back(row);
    }
    page.set("rows", list);
    page.set("csvLink", Text("/ranking.csv?" + query.queryString()));
    return Render("ranking.mustache", page);
}

std::string SubjectBody(const club::SubjectHeading& subject, const std::vector<club::SubjectSession>& sessions,
                        const std::vector<club::BestSerie>& best) {
    Data page;
    if (subject.removed) page.set("removed", Text(subject.name + " was removed from the club."));
    if (sessions.empty()) page.set("empty", Text("No session of " + subject.name + " has reached the club yet."));
    page.set("hasSessions", Data(!sessions.empty()));
    page.set("progress", Data(ProgressSvg(sessions)));
    Data list = List();
    // Newest first: what a coach looks for.
    for (auto s = sessions.rbegin(); s != sessions.rend(); ++s) {
        Data row;
        row.set("id", Text(std::to_string(s->id)));
        row.set("date", Text(Day(s->startTime)));
        row.set("station", Text(s->station));
        row.set("series", Text(std::to_string(s->series)));
        row.set("tests", Text(std::to_string(s->tests)));
        row.set("reaction", Text(Figure(s->meanReactionMs)));
        row.set("total", Text(Figure(s->meanTotalMs)));
        list.push_back(row);
    }
    page.set("sessions", list);
    page.set("hasBest", Data(!best.empty()));
    Data bestList = List();
    for (const club::BestSerie& b : best) {
        Data row;
        row.set("sessionId", Text(std::to_string(b.sessionId)));
        row.set("date", Text(Day(b.startTime)));
        row.set("serie", Text(std::to_string(b.serie)));
        row.set("answers", Text(std::to_string(b.answers)));
        row.set("reaction", Text(Figure(b.meanReactionMs)));
        bestList.push_back(row);
    }
    page.set("best", bestList);
    return Render("subject.mustache", page);
}

std::string SessionTitle(const club::StoredSession& stored) {
    return stored.subjectName + ", " + stored.station + ", saved " + Day(stored.savedAt) + " UTC";
}

std::string SessionBody(const club::StoredSession& stored, const engine::SessionStore& store) {
    Data page;
    page.set("id", Text(std::to_string(stored.id)));
    page.set("about", Text("Setup: " + store.setupName + "."));
    if (!stored.hasTraces) page.set("noTraces", Text("This session was sent to the club without its traces."));
    const int series = store.currentSerie.load() + 1;
    if (series <= 0) page.set("empty", Text("This session holds no serie."));
    const std::span<const report::Column> responseColumns = report::ResponseColumns();
    Data serieList = List();
    for (int s = 0; s < series; ++s) {
        const engine::Serie& serie = store.series[static_cast<std::size_t>(s)];
        Data section;
        std::string heading = "Serie " + std::to_string(s + 1);
        if (!serie.assignment.empty()) heading += ": " + serie.assignment;
        section.set("heading", Text(heading));
        section.set("columns", Columns(responseColumns));
        const std::vector<report::Row> rows = report::ResponseListRows(store, s);
        const int tests = serie.testCount.load();
        Data rowList = List();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            Data cells = List();
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                Data cell;
                cell.set("text", Text(rows[r][c]));
                cell.set("align",
                         Text(c < responseColumns.size() && responseColumns[c].leftAligned ? "text" : "number"));
                // The test's number leads to its trace.
                if (c == 0 && stored.hasTraces && r < static_cast<std::size_t>(tests))
                    cell.set("link", Text("/sessions/" + std::to_string(stored.id) + "/series/" +
                                          std::to_string(s + 1) + "/tests/" + std::to_string(r + 1)));
                cells.push_back(cell);
            }
            Data line;
            line.set("cells", cells);
            rowList.push_back(line);
        }
        section.set("rows", rowList);
        section.set("histogram",
                    Data(HistogramSvg(report::MakeReactionHistogram(store, s),
                                      "Reaction times, serie " + std::to_string(s + 1) + " (10 ms bins)")));
        serieList.push_back(section);
    }
    page.set("series", serieList);
    page.set("hasReport", Data(series > 0));
    if (series > 0) {
        report::SerieMeans means{};
        page.set("reportColumns", Columns(report::SerieColumns()));
        page.set("reportRows", Rows(report::SerieReportRows(store, means), report::SerieColumns()));
        const report::SessionStatistics statistics = report::ComputeStatistics(store);
        const std::vector<const char*>& names = report::StatisticsColumns();
        Data columns = List();
        std::vector<report::Column> statisticsColumns;
        for (std::size_t c = 0; c < names.size(); ++c)
            statisticsColumns.push_back({names[c], 0, 0, c <= report::kAssignmentColumn});
        page.set("statisticsColumns", Columns(statisticsColumns));
        page.set("statisticsRows",
                 Rows(report::StatisticsTableRows(statistics, report::StimulusSplit::All), statisticsColumns));
    }
    return Render("session.mustache", page);
}

std::string TraceBody(const club::StoredSession& stored, const report::TraceFigure& figure, const std::string& previous,
                      const std::string& next) {
    Data page;
    page.set("sessionId", Text(std::to_string(stored.id)));
    page.set("heading", Text(figure.heading.empty() ? SessionTitle(stored) : figure.heading));
    page.set("result", Text(figure.result));
    page.set("cut", Data(figure.cut));
    if (!previous.empty()) page.set("previous", Text(previous));
    if (!next.empty()) page.set("next", Text(next));
    const std::string svg = TraceSvg(figure, report::AroundTheStimulus(figure));
    if (!svg.empty()) page.set("svg", Data(svg));
    page.set("noTrace",
             Text(stored.hasTraces ? report::kNoTraceKept : "This session was sent to the club without its traces."));
    return Render("trace.mustache", page);
}

}  // namespace zvarne::web
