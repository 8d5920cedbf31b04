#include "web/pages.h"

#include <cstdio>
#include <functional>
#include <kainjow/mustache.hpp>
#include <map>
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

// Each template is parsed once per thread; rendering leaves it as it was.
std::string Render(const char* file, const Data& data) {
    thread_local std::map<std::string, kainjow::mustache::mustache, std::less<>> parsed;
    auto found = parsed.find(file);
    if (found == parsed.end())
        found = parsed.emplace(file, kainjow::mustache::mustache{std::string(EmbeddedFile(file))}).first;
    std::string page;
    page.reserve(16 * 1024);
    found->second.render(data, [&page](const std::string& piece) { page += piece; });
    return page;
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
        header.erase(header.find_last_not_of(' ') + 1);
        Data column;
        column["header"] = Text(header);
        column["align"] = Text(c.leftAligned ? "text" : "number");
        list.push_back(column);
    }
    return list;
}

// A table's rows; `firstCellLink` gives row r's first cell a link (empty: none).
Data Rows(const std::vector<report::Row>& rows, std::span<const report::Column> columns,
          const std::function<std::string(std::size_t)>& firstCellLink = {}) {
    Data list = List();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Data cells = List();
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            Data cell;
            cell["text"] = Text(rows[r][c]);
            cell["align"] = Text(c < columns.size() && columns[c].leftAligned ? "text" : "number");
            if (const std::string link = c == 0 && firstCellLink ? firstCellLink(r) : std::string(); !link.empty())
                cell["link"] = Text(link);
            cells.push_back(cell);
        }
        Data line;
        line["cells"] = std::move(cells);
        list.push_back(line);
    }
    return list;
}

}  // namespace

std::string PageHtml(const std::string& title, const std::string& body, const Viewer* viewer) {
    // The head and the tail around the body, which is not copied into the engine's data: a page may be large.
    Data page;
    page["title"] = Text(title);
    if (viewer != nullptr) {
        Data who;
        who["account"] = Text(viewer->account);
        who["formToken"] = Text(viewer->formToken);
        who["coach"] = Data(viewer->coach());
        page["viewer"] = std::move(who);
    }
    std::string html = Render("page_head.mustache", page);
    html.reserve(html.size() + body.size() + 64);
    html += body;
    html += Render("page_tail.mustache", page);
    return html;
}

std::string SignInBody(const std::string& formToken, const std::string& name, const std::string& message) {
    Data form;
    form["formToken"] = Text(formToken);
    form["name"] = Text(name);
    if (!message.empty()) form["message"] = Text(message);
    return Render("sign_in.mustache", form);
}

std::string MessageBody(const std::string& sentence, const std::string& link, const std::string& label) {
    Data message;
    message["sentence"] = Text(sentence);
    if (!link.empty()) {
        Data back;
        back["link"] = Text(link);
        back["label"] = Text(label);
        message["back"] = std::move(back);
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
    page["since"] = Text(query.since);
    page["until"] = Text(query.until);
    Data stimuli = List();
    for (const auto& [value, label] : {std::pair{"all", "All stimuli"}, std::pair{"lunge", "Lunge"},
                                       std::pair{"bounce-and-lunge", "Bounce and Lunge"}}) {
        Data option;
        option["value"] = Text(value);
        option["label"] = Text(label);
        option["selected"] = Data(query.stimulus == value);
        stimuli.push_back(option);
    }
    page["stimuli"] = std::move(stimuli);
    const std::string from = query.since.empty() ? "the first session" : query.since;
    const std::string to = query.until.empty() ? "today" : query.until;
    page["period"] = Text("From " + from + " to " + to + " (UTC), " +
                          (query.stimulus == "lunge"              ? "Lunge"
                           : query.stimulus == "bounce-and-lunge" ? "Bounce and Lunge"
                                                                  : "all stimuli") +
                          ".");
    if (rows.empty()) page["empty"] = Text("No subject has a correct answer in this period.");
    page["hasRows"] = Data(!rows.empty());
    Data list = List();
    for (const club::RankingRow& r : rows) {
        Data row;
        row["rank"] = Text(std::to_string(r.rank));
        row["subjectId"] = Text(std::to_string(r.subjectId));
        row["name"] = Text(r.name);
        row["sessions"] = Text(std::to_string(r.sessions));
        row["tests"] = Text(std::to_string(r.tests));
        row["reaction"] = Text(Figure(r.meanReactionMs));
        row["total"] = Text(Figure(r.meanTotalMs));
        row["best"] = Text(Figure(r.bestSerieMeanMs));
        list.push_back(row);
    }
    page["rows"] = std::move(list);
    page["csvLink"] = Text("/ranking.csv?" + query.queryString());
    return Render("ranking.mustache", page);
}

std::string SubjectBody(const club::SubjectHeading& subject, const std::vector<club::SubjectSession>& sessions,
                        const std::vector<club::BestSerie>& best) {
    Data page;
    if (subject.removed) page["removed"] = Text(subject.name + " was removed from the club.");
    if (sessions.empty()) page["empty"] = Text("No session of " + subject.name + " has reached the club yet.");
    page["hasSessions"] = Data(!sessions.empty());
    page["progress"] = Data(ProgressSvg(sessions));
    Data list = List();
    // Newest first: what a coach looks for.
    for (auto s = sessions.rbegin(); s != sessions.rend(); ++s) {
        Data row;
        row["id"] = Text(std::to_string(s->id));
        row["date"] = Text(Day(s->startTime));
        row["station"] = Text(s->station);
        row["series"] = Text(std::to_string(s->series));
        row["tests"] = Text(std::to_string(s->tests));
        row["reaction"] = Text(Figure(s->meanReactionMs));
        row["total"] = Text(Figure(s->meanTotalMs));
        list.push_back(row);
    }
    page["sessions"] = std::move(list);
    page["hasBest"] = Data(!best.empty());
    Data bestList = List();
    for (const club::BestSerie& b : best) {
        Data row;
        row["sessionId"] = Text(std::to_string(b.sessionId));
        row["date"] = Text(Day(b.startTime));
        row["serie"] = Text(std::to_string(b.serie));
        row["answers"] = Text(std::to_string(b.answers));
        row["reaction"] = Text(Figure(b.meanReactionMs));
        bestList.push_back(row);
    }
    page["best"] = std::move(bestList);
    return Render("subject.mustache", page);
}

std::string SessionTitle(const club::StoredSession& stored) {
    return stored.subjectName + ", " + stored.station + ", saved " + Day(stored.savedAt) + " UTC";
}

std::string SessionBody(const club::StoredSession& stored, const engine::SessionStore& store) {
    Data page;
    page["id"] = Text(std::to_string(stored.id));
    page["about"] = Text("Setup: " + store.setupName + ".");
    if (!stored.hasTraces) page["noTraces"] = Text("This session was sent to the club without its traces.");
    const int series = store.currentSerie.load() + 1;
    if (series <= 0) page["empty"] = Text("This session holds no serie.");
    const std::span<const report::Column> responseColumns = report::ResponseColumns();
    Data serieList = List();
    for (int s = 0; s < series; ++s) {
        const engine::Serie& serie = store.series[static_cast<std::size_t>(s)];
        Data section;
        std::string heading = "Serie " + std::to_string(s + 1);
        if (!serie.assignment.empty()) heading += ": " + serie.assignment;
        section["heading"] = Text(heading);
        section["columns"] = Columns(responseColumns);
        const auto tests = static_cast<std::size_t>(serie.testCount.load());
        // A test's number leads to its trace; the rows after the tests (the blank and the total) lead nowhere.
        section["rows"] = Rows(report::ResponseListRows(store, s), responseColumns, [&](std::size_t r) {
            if (!stored.hasTraces || r >= tests) return std::string();
            return "/sessions/" + std::to_string(stored.id) + "/series/" + std::to_string(s + 1) + "/tests/" +
                   std::to_string(r + 1);
        });
        section["histogram"] = Data(HistogramSvg(report::MakeReactionHistogram(store, s),
                                                 "Reaction times, serie " + std::to_string(s + 1) + " (10 ms bins)"));
        serieList.push_back(section);
    }
    page["series"] = std::move(serieList);
    page["hasReport"] = Data(series > 0);
    if (series > 0) {
        report::SerieMeans means{};
        page["reportColumns"] = Columns(report::SerieColumns());
        page["reportRows"] = Rows(report::SerieReportRows(store, means), report::SerieColumns());
        const report::SessionStatistics statistics = report::ComputeStatistics(store);
        const std::vector<const char*>& names = report::StatisticsColumns();
        Data columns = List();
        std::vector<report::Column> statisticsColumns;
        for (std::size_t c = 0; c < names.size(); ++c)
            statisticsColumns.push_back({names[c], 0, 0, c <= report::kAssignmentColumn});
        page["statisticsColumns"] = Columns(statisticsColumns);
        page["statisticsRows"] =
            Rows(report::StatisticsTableRows(statistics, report::StimulusSplit::All), statisticsColumns);
    }
    return Render("session.mustache", page);
}

std::string TraceBody(const club::StoredSession& stored, const report::TraceFigure& figure, const std::string& previous,
                      const std::string& next) {
    Data page;
    page["sessionId"] = Text(std::to_string(stored.id));
    page["heading"] = Text(SessionTitle(stored));
    page["result"] = Text(figure.result);
    page["cut"] = Data(figure.cut);
    if (!previous.empty()) page["previous"] = Text(previous);
    if (!next.empty()) page["next"] = Text(next);
    const std::string svg = TraceSvg(figure, report::AroundTheStimulus(figure));
    if (!svg.empty()) page["svg"] = Data(svg);
    page["noTrace"] =
        Text(stored.hasTraces ? report::kNoTraceKept : "This session was sent to the club without its traces.");
    return Render("trace.mustache", page);
}

}  // namespace zvarne::web
