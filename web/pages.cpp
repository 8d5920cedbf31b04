/*
 * Fills a tree of mustache data for each page body, renders it with that page's template, and lets
 * PageHtml join the head, the finished body and the tail. Texts written as [[...]] in a template
 * are translated before the template is parsed, so the parsed templates are kept by language as
 * well as by file. The language and the address come from the thread's PageLanguage, so a body and
 * its layout agree only when both are made on one thread under the same setting. Strings pass
 * through Text, which makes them valid UTF-8 and leaves escaping to the engine; charts are
 * finished SVG and are given as plain Data instead.
 */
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
#include "web/page_language.h"
#include "web/svg_charts.h"

namespace zvarne::web {
namespace {

using Data = kainjow::mustache::data;

// A text value: a bare literal would be taken for a boolean by the engine.
Data Text(const std::string& text) { return Data(text::ValidUtf8(text)); }

// An explicit list, since a Data made without a type is an object and push_back would add nothing
// to it.
Data List() { return Data(Data::type::list); }

// The template with its [[texts]] in the page's language.
std::string TranslatedTemplate(std::string_view source) {
    std::string translated;
    translated.reserve(source.size());
    // In "<b>[[Name]]</b>" open is 3 and close is 9, so four characters from 5 on are the text and
    // the search goes on at 11.
    for (std::size_t at = 0;;) {
        const std::size_t open = source.find("[[", at);
        const std::size_t close = open == std::string_view::npos ? open : source.find("]]", open + 2);
        // No further pair: the rest is copied as it stands, including a "[[" that is never closed.
        if (close == std::string_view::npos) {
            translated.append(source.substr(at));
            return translated;
        }
        translated.append(source.substr(at, open - at));
        // A copy, because Say needs a terminated string and the view into the template has no end
        // mark there. The text is the lookup key, so it must match the catalogue's source text to
        // the letter, spaces included.
        const std::string text(source.substr(open + 2, close - open - 2));
        // Escaped here because it becomes part of the template itself, which the engine writes out
        // unescaped.
        translated += XmlText(Say("Web", text.c_str()));
        at = close + 2;
    }
}

// Each template is parsed once per thread and language; rendering leaves it as it was.
std::string Render(const char* file, const Data& data) {
    // One map per thread, so no lock is needed. The language is part of the key because the stored
    // template already holds translated texts: "de/message.mustache" and "fr/message.mustache" are
    // two entries.
    thread_local std::map<std::string, kainjow::mustache::mustache, std::less<>> parsed;
    const std::string key = PageLanguage::current() + "/" + file;
    auto found = parsed.find(key);
    // Only the first use on a thread in a language pays for translating and parsing.
    if (found == parsed.end())
        found = parsed.emplace(key, kainjow::mustache::mustache{TranslatedTemplate(EmbeddedFile(file))}).first;
    std::string page;
    page.reserve(16 * 1024);
    // The engine hands over its output in pieces, which are gathered in the reserved string.
    found->second.render(data, [&page](const std::string& piece) { page += piece; });
    return page;
}

// Rounds to two decimals first and then sets the decimal sign: 231.456 becomes "231.46" on an
// English page and "231,46" on a German one.
std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return LocalFigure(text);
}

// A missing value is shown as a dash, so that it can't be read as a measured 0.00.
std::string Figure(const std::optional<double>& value) { return value ? Figure(*value) : std::string("–"); }

// To the minute and in UTC, with the same order of year, month and day in every language.
std::string Day(std::int64_t seconds) { return text::UtcTimeText(seconds, "%Y-%m-%d %H:%M"); }

// A column's heading on one line, and its alignment as a class.
Data Columns(std::span<const report::Column> columns) {
    Data list = List();
    for (const report::Column& c : columns) {
        std::string header = Say("Report", c.header);
        for (char& ch : header)
            if (ch == '\n') ch = ' ';
        // Cuts trailing blanks, also those just made from line breaks. For a heading of blanks
        // only, find_last_not_of gives npos, npos + 1 wraps to 0, and the heading becomes empty.
        header.erase(header.find_last_not_of(' ') + 1);
        Data column;
        column["header"] = Text(header);
        // Rows uses the same two words for its cells, so a heading and the cells below it line up.
        column["align"] = Text(c.leftAligned ? "text" : "number");
        list.push_back(column);
    }
    return list;
}

// No column of the table holds what a coach typed.
constexpr std::size_t kNothingTyped = static_cast<std::size_t>(-1);

// A table's rows, each cell in the page's language but the column `typed` (an assignment: shown as typed);
// `firstCellLink` gives row r's first cell a link (empty: none).
Data Rows(const std::vector<report::Row>& rows, std::span<const report::Column> columns, std::size_t typed,
          const std::function<std::string(std::size_t)>& firstCellLink = {}) {
    Data list = List();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Data cells = List();
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            Data cell;
            // Every cell but a typed one is looked up as a fixed report text and then given the
            // language's decimal sign. A typed assignment must skip both: "1.5 m" would turn into
            // "1,5 m", and a word that is also a report text would be translated.
            cell["text"] = Text(c == typed ? rows[r][c] : LocalFigure(Say("Report", rows[r][c].c_str())));
            // A row may hold more cells than there are columns; the surplus cells are aligned as
            // numbers.
            cell["align"] = Text(c < columns.size() && columns[c].leftAligned ? "text" : "number");
            // The function is asked for the first cell only, and only when one was given. The key
            // stays unset without a link, because the engine takes even an empty string as true in
            // a section.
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

// The same data serves head and tail, so both see one viewer, language and address. Without a
// viewer the key is missing, and a section on it is left out.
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
    page["language"] = Text(PageLanguage::current());
    page["back"] = Text(PageLanguage::address());
    Data languages = List();
    for (const WebLanguage& l : kWebLanguages) {
        Data language;
        language["code"] = Text(l.code);
        language["name"] = Text(l.ownName);
        // Compares characters, not pointers, as current() is a std::string. The codes in the table
        // differ, so at most one language is selected.
        language["selected"] = Data(PageLanguage::current() == l.code);
        languages.push_back(language);
    }
    page["languages"] = std::move(languages);
    std::string html = Render("page_head.mustache", page);
    // Makes room for the body in one step instead of growing while it is appended.
    html.reserve(html.size() + body.size() + 64);
    // Goes in unescaped, so the body must be finished HTML, with its values already escaped by its
    // own template.
    html += body;
    html += Render("page_tail.mustache", page);
    return html;
}

std::string SignInBody(const std::string& formToken, const std::string& name, const std::string& message) {
    Data form;
    form["formToken"] = Text(formToken);
    form["name"] = Text(name);
    // Left unset when empty, since a section on an empty string would still be shown.
    if (!message.empty()) form["message"] = Text(message);
    return Render("sign_in.mustache", form);
}

std::string MessageBody(const std::string& sentence, const std::string& link, const std::string& label) {
    Data message;
    message["sentence"] = Text(sentence);
    // Link and label sit in one object, so the template gets both or neither; a label without a
    // link is dropped.
    if (!link.empty()) {
        Data back;
        back["link"] = Text(link);
        back["label"] = Text(label);
        message["back"] = std::move(back);
    }
    return Render("message.mustache", message);
}

// ReadRankingQuery reads the result back as the same filters:
// "since=&until=2026-03-31&stimulus=all" has no first day, because an empty value counts as not
// given.
std::string RankingQuery::queryString() const {
    // The values are checked dates and fixed words: nothing in them needs escaping.
    return "since=" + since + "&until=" + until + "&stimulus=" + stimulus;
}

// Checks the values in the order since, until, stimulus and stops at the first bad one. The result
// then holds a problem and no query; when all three pass it holds a query and an empty problem.
RankingQueryRead ReadRankingQuery(const std::optional<std::string>& since, const std::optional<std::string>& until,
                                  const std::optional<std::string>& stimulus) {
    RankingQueryRead read;
    RankingQuery query;
    // Cuts at 40 bytes, which may split a letter, so ValidUtf8 has to run after the cut and not
    // before it. The quoted value is not escaped yet; that is left to the page that shows the
    // problem.
    const auto quoted = [](const std::string& value) {
        return "'" + text::ValidUtf8(value.size() > 40 ? value.substr(0, 40) + "…" : value) + "'";
    };
    // A form sent with an empty field gives an empty value, which means no limit, just like a
    // missing one.
    if (since && !since->empty()) {
        query.filter.since = club::ParseUtcDate(*since);
        if (!query.filter.since) {
            read.problem =
                FillIn(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "%1 is no date YYYY-MM-DD.")), {quoted(*since)});
            return read;
        }
        query.since = *since;
    }
    if (until && !until->empty()) {
        // The parsed day stays in its own variable because the filter gets a later moment than the
        // day that was typed.
        const auto day = club::ParseUtcDate(*until);
        if (!day) {
            read.problem =
                FillIn(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "%1 is no date YYYY-MM-DD.")), {quoted(*until)});
            return read;
        }
        // 86400 seconds are one day: for 2026-03-31 the limit moves to the start of 2026-04-01.
        // query.until keeps 2026-03-31, for the form and the links.
        query.filter.until = *day + 86400;  // the whole day, as zvarne-cli counts it
        query.until = *until;
    }
    query.stimulus = stimulus && !stimulus->empty() ? *stimulus : "all";
    // Two words set the filter; "all" passes the checks without touching it, so the filter keeps
    // its initial stimulus. The word itself stays in query.stimulus for the form and the links.
    if (query.stimulus == "lunge") {
        query.filter.stimulus = club::RankedStimulus::Lunge;
    } else if (query.stimulus == "bounce-and-lunge") {
        query.filter.stimulus = club::RankedStimulus::BounceAndLunge;
    } else if (query.stimulus != "all") {
        read.problem =
            FillIn(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "The stimulus is lunge, bounce-and-lunge or all, not %1.")),
                   {quoted(query.stimulus)});
        return read;
    }
    // Handed over only after the last check, so a caller never gets a query that is filled in
    // halfway.
    read.query = std::move(query);
    return read;
}

std::string RankingBody(const RankingQuery& query, const std::vector<club::RankingRow>& rows) {
    Data page;
    page["since"] = Text(query.since);
    page["until"] = Text(query.until);
    Data stimuli = List();
    // The values are the words ReadRankingQuery accepts and must stay the same as those there. The
    // labels are only marked for translation here and looked up in the loop, once the page's
    // language is known.
    for (const auto& [value, label] :
         {std::pair{"all", ZVARNE_TRANSLATE_NOOP("Report", "All stimuli")},
          std::pair{"lunge", ZVARNE_TRANSLATE_NOOP("Report", "Lunge")},
          std::pair{"bounce-and-lunge", ZVARNE_TRANSLATE_NOOP("Report", "Bounce and Lunge")}}) {
        Data option;
        option["value"] = Text(value);
        option["label"] = Text(Say("Report", label));
        option["selected"] = Data(query.stimulus == value);
        stimuli.push_back(option);
    }
    page["stimuli"] = std::move(stimuli);
    // A limit left open is put in words: without a first day, until 2026-03-31 and for all stimuli
    // the English sentence is "From the first session to 2026-03-31 (UTC), all stimuli."
    const std::string from =
        query.since.empty() ? Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "the first session")) : query.since;
    const std::string to = query.until.empty() ? Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "today")) : query.until;
    const std::string shownStimuli = query.stimulus == "lunge" ? Say("Report", "Lunge")
                                     : query.stimulus == "bounce-and-lunge"
                                         ? Say("Report", "Bounce and Lunge")
                                         : Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "all stimuli"));
    page["period"] =
        Text(FillIn(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "From %1 to %2 (UTC), %3.")), {from, to, shownStimuli}));
    if (rows.empty())
        page["empty"] =
            Text(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "No subject has a correct answer in this period.")));
    // A section on the list repeats for each row; this flag can enclose what stands once around
    // them.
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
    // The engine writes each & of the address as an entity, which the browser turns back when it
    // follows the link.
    page["csvLink"] = Text("/ranking.csv?" + query.queryString());
    return Render("ranking.mustache", page);
}

// The sessions must come oldest first: the chart joins its points in the order given, and the
// table below walks the same vector backwards.
std::string SubjectBody(const club::SubjectHeading& subject, const std::vector<club::SubjectSession>& sessions,
                        const std::vector<club::BestSerie>& best) {
    Data page;
    if (subject.removed)
        page["removed"] =
            Text(FillIn(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "%1 was removed from the club.")), {subject.name}));
    if (sessions.empty())
        page["empty"] = Text(FillIn(
            Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "No session of %1 has reached the club yet.")), {subject.name}));
    page["hasSessions"] = Data(!sessions.empty());
    // Plain Data for the drawing, which is empty when no session has an answer to either stimulus.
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

// Also the heading of each trace page, so a session is named the same way in both places.
std::string SessionTitle(const club::StoredSession& stored) {
    return FillIn(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "%1, %2, saved %3 UTC")),
                  {stored.subjectName, stored.station, Day(stored.savedAt)});
}

std::string SessionBody(const club::StoredSession& stored, const engine::SessionStore& store) {
    Data page;
    page["id"] = Text(std::to_string(stored.id));
    // The name that stands for a custom setup is a report text and is translated; any other setup
    // name is shown as stored.
    page["about"] = Text(FillIn(
        Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Setup: %1.")),
        {store.setupName == report::kCustomSetupName ? Say("Report", report::kCustomSetupName) : store.setupName}));
    if (!stored.hasTraces)
        page["noTraces"] =
            Text(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "This session was sent to the club without its traces.")));
    // currentSerie is an index from 0, so 2 means three series, and -1 means none and gives 0
    // here.
    const int series = store.currentSerie.load() + 1;
    if (series <= 0) page["empty"] = Text(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "This session holds no serie.")));
    const std::span<const report::Column> responseColumns = report::ResponseColumns();
    Data serieList = List();
    for (int s = 0; s < series; ++s) {
        const engine::Serie& serie = store.series[static_cast<std::size_t>(s)];
        Data section;
        std::string heading = FillIn(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Serie %1")), {std::to_string(s + 1)});
        // The assignment is added after the translation, so it stays as it was stored.
        if (!serie.assignment.empty()) heading += ": " + serie.assignment;
        section["heading"] = Text(heading);
        section["columns"] = Columns(responseColumns);
        const auto tests = static_cast<std::size_t>(serie.testCount.load());
        // A test's number leads to its trace; the rows after the tests (the blank and the total) lead nowhere.
        section["rows"] = Rows(report::ResponseListRows(store, s), responseColumns, kNothingTyped, [&](std::size_t r) {
            // Links count from 1 while s and r count from 0: row 2 of serie 0 in session 41 leads
            // to /sessions/41/series/1/tests/3. The lambda refers to variables of this loop round,
            // which is fine as Rows calls it before returning.
            if (!stored.hasTraces || r >= tests) return std::string();
            return "/sessions/" + std::to_string(stored.id) + "/series/" + std::to_string(s + 1) + "/tests/" +
                   std::to_string(r + 1);
        });
        section["histogram"] =
            Data(HistogramSvg(report::MakeReactionHistogram(store, s),
                              FillIn(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Reaction times, serie %1 (10 ms bins)")),
                                     {std::to_string(s + 1)})));
        serieList.push_back(section);
    }
    page["series"] = std::move(serieList);
    page["hasReport"] = Data(series > 0);
    if (series > 0) {
        report::SerieMeans means{};
        page["reportColumns"] = Columns(report::SerieColumns());
        page["reportRows"] =
            Rows(report::SerieReportRows(store, means), report::SerieColumns(), report::kSerieAssignmentColumn);
        const report::SessionStatistics statistics = report::ComputeStatistics(store);
        const std::vector<const char*>& names = report::StatisticsColumns();
        Data columns = List();
        std::vector<report::Column> statisticsColumns;
        // Columns and Rows read only the heading and the alignment, so the two fields between stay
        // 0. The columns up to and including the assignment are text, those after it numbers.
        for (std::size_t c = 0; c < names.size(); ++c)
            statisticsColumns.push_back({names[c], 0, 0, c <= report::kAssignmentColumn});
        page["statisticsColumns"] = Columns(statisticsColumns);
        page["statisticsRows"] = Rows(report::StatisticsTableRows(statistics, report::StimulusSplit::All),
                                      statisticsColumns, report::kAssignmentColumn);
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
    // Unset at either end of the row of tests, so that a section on the link is left out there.
    if (!previous.empty()) page["previous"] = Text(previous);
    if (!next.empty()) page["next"] = Text(next);
    const std::string svg = TraceSvg(figure, report::AroundTheStimulus(figure));
    // Left unset when nothing can be drawn, so the template can tell a missing chart from a drawn
    // one.
    if (!svg.empty()) page["svg"] = Data(svg);
    // Set in either case, with the reason that fits: the session came without traces, or it has
    // traces but none for this test.
    page["noTrace"] =
        Text(stored.hasTraces
                 ? Say("Report", report::kNoTraceKept)
                 : Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "This session was sent to the club without its traces.")));
    return Render("trace.mustache", page);
}

}  // namespace zvarne::web
