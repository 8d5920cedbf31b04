#include "club/club_ranking.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "club/club_database.h"
#include "text/csv_text.h"

namespace zvarne::club {
namespace {

// The counted answers carry action codes 1 (Lunge) and 2 (Bounce and Lunge);
// wrong or illegal ones carry penalties on top and are left out. The sums are
// the server's own, kept as sessions arrive (club schema version 4): over all
// time one row per subject, over whole UTC days the subjects' months and
// days, over any other period the sessions themselves. $1 picks the stimulus: 1 Lunge, 2
// Bounce and Lunge, 0 both.
constexpr const char* kKindColumns =
    "  CASE $1::integer WHEN 1 THEN lunge_sessions WHEN 2 THEN bounce_sessions ELSE all_sessions END AS sessions,"
    "  CASE $1::integer WHEN 1 THEN lunges WHEN 2 THEN bounces ELSE lunges + bounces END AS answers,"
    "  CASE $1::integer WHEN 1 THEN lunge_reaction WHEN 2 THEN bounce_reaction"
    "   ELSE lunge_reaction + bounce_reaction END AS reaction,"
    "  CASE $1::integer WHEN 1 THEN lunge_total WHEN 2 THEN bounce_total ELSE lunge_total + bounce_total END AS total,"
    "  CASE $1::integer WHEN 1 THEN lunge_best WHEN 2 THEN bounce_best ELSE all_best END AS best";

// Each subject's rows of `kinds` summed, then ranked.
constexpr const char* kSummed =
    " totals AS ("
    "  SELECT subject_id, sum(sessions) AS sessions, sum(answers) AS tests,"
    "   sum(reaction)::double precision / sum(answers) AS reaction,"
    "   sum(total)::double precision / sum(answers) AS total, min(best) AS best"
    "  FROM kinds GROUP BY subject_id HAVING sum(answers) > 0)";

constexpr const char* kRanked =
    " SELECT row_number() OVER (ORDER BY t.reaction, t.subject_id), t.subject_id, s.name, t.sessions, t.tests,"
    "  t.reaction, t.total, t.best"
    " FROM totals t JOIN subjects s ON s.id = t.subject_id AND NOT s.removed"
    " ORDER BY 1";

// One row a subject already: nothing to sum.
// `kinds` holding one row a subject: nothing to sum.
constexpr const char* kOneRowEach =
    " totals AS (SELECT subject_id, sessions, answers AS tests, reaction::double precision / answers AS reaction,"
    "  total::double precision / answers AS total, best FROM kinds WHERE answers > 0)";

std::string AllTimeQuery() {
    return std::string("WITH kinds AS (SELECT subject_id,") + kKindColumns + " FROM subject_sums)," + kOneRowEach +
           kRanked;
}

// A half-open range [from, to) of rows of a table of sums by date; an end not given is open.
struct DateRange {
    const char* table;
    const char* column;
    std::optional<std::int64_t> from;  // seconds at midnight UTC
    std::optional<std::int64_t> to;
    bool oneRowEach = false;  // one calendar month: a subject has one row at most
};

// A period of whole UTC days as the fewest rows of sums: the whole months in it
// from subject_months, the days before and after them from subject_days.
std::vector<DateRange> WholeDays(std::optional<std::int64_t> since, std::optional<std::int64_t> until) {
    using namespace std::chrono;
    const auto monthStart = [](std::int64_t seconds) {
        const year_month_day day{sys_days{days{seconds / 86400}}};
        return static_cast<std::int64_t>(sys_days{day.year() / day.month() / 1}.time_since_epoch().count()) * 86400;
    };
    const auto nextMonth = [](std::int64_t firstOfMonth) {
        const year_month_day day{sys_days{days{firstOfMonth / 86400}}};
        const year_month next = day.year() / day.month() + months{1};
        return static_cast<std::int64_t>(sys_days{next / 1}.time_since_epoch().count()) * 86400;
    };
    // The first whole month starts on or after `since`; the last ends on or before `until`.
    std::optional<std::int64_t> first;
    if (since) first = monthStart(*since) == *since ? *since : nextMonth(monthStart(*since));
    std::optional<std::int64_t> end;
    if (until) end = monthStart(*until);
    if (first && end && *first >= *end) return {{"subject_days", "day", since, until}};
    std::vector<DateRange> ranges{{"subject_months", "month", first, end, first && end && nextMonth(*first) == *end}};
    if (since && *since < *first) ranges.push_back({"subject_days", "day", since, first});
    if (until && *end < *until) ranges.push_back({"subject_days", "day", end, until});
    return ranges;
}

// The rows of `ranges` as `kinds`, their bounds appended to `params`.
std::string DaysQuery(const std::vector<DateRange>& ranges, std::vector<PgParam>& params) {
    std::string kinds;
    const auto bound = [&params](std::int64_t seconds) {
        params.push_back(PgParam::integer(seconds));
        return "(to_timestamp($" + std::to_string(params.size()) + "::bigint) AT TIME ZONE 'UTC')::date";
    };
    for (const DateRange& range : ranges) {
        if (!kinds.empty()) kinds += " UNION ALL ";
        kinds += std::string("SELECT subject_id,") + kKindColumns + " FROM " + range.table + " WHERE true";
        if (range.from) kinds += std::string(" AND ") + range.column + " >= " + bound(*range.from);
        if (range.to) kinds += std::string(" AND ") + range.column + " < " + bound(*range.to);
    }
    const bool oneRowEach = ranges.size() == 1 && ranges.front().oneRowEach;
    return "WITH kinds AS (" + kinds + ")," + (oneRowEach ? kOneRowEach : kSummed) + kRanked;
}

// $2, $3: seconds since 1970 UTC, inclusive and exclusive; either may be null.
std::string SessionsQuery() {
    return std::string(
               "WITH kinds AS (SELECT subject_id,"
               "  CASE $1::integer WHEN 1 THEN (lunges > 0)::integer WHEN 2 THEN (bounces > 0)::integer"
               "   ELSE (lunges + bounces > 0)::integer END AS sessions,"
               "  CASE $1::integer WHEN 1 THEN lunges WHEN 2 THEN bounces ELSE lunges + bounces END AS answers,"
               "  CASE $1::integer WHEN 1 THEN lunge_reaction WHEN 2 THEN bounce_reaction"
               "   ELSE lunge_reaction + bounce_reaction END AS reaction,"
               "  CASE $1::integer WHEN 1 THEN lunge_total WHEN 2 THEN bounce_total"
               "   ELSE lunge_total + bounce_total END AS total,"
               "  CASE $1::integer WHEN 1 THEN lunge_best WHEN 2 THEN bounce_best ELSE all_best END AS best"
               " FROM session_sums"
               " WHERE ($2::bigint IS NULL OR start_time >= to_timestamp($2::bigint))"
               "  AND ($3::bigint IS NULL OR start_time < to_timestamp($3::bigint))),") +
           kSummed + kRanked;
}

bool AtMidnight(const std::optional<std::int64_t>& seconds) { return !seconds || *seconds % 86400 == 0; }

std::string TwoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

Result<std::vector<RankingRow>> ReadRanking(ClubDatabase& database, const RankingFilter& filter) {
    const int stimulus = filter.stimulus == RankedStimulus::Lunge            ? 1
                         : filter.stimulus == RankedStimulus::BounceAndLunge ? 2
                                                                             : 0;
    std::vector<PgParam> params{PgParam::integer(stimulus)};
    std::string query = AllTimeQuery();
    if (filter.since || filter.until) {
        if (AtMidnight(filter.since) && AtMidnight(filter.until)) {
            query = DaysQuery(WholeDays(filter.since, filter.until), params);
        } else {
            query = SessionsQuery();
            params.push_back(filter.since ? PgParam::integer(*filter.since) : PgParam::null());
            params.push_back(filter.until ? PgParam::integer(*filter.until) : PgParam::null());
        }
    }
    PgResult result = database.connection().query(query, params);
    if (!result.ok()) return database.noteFailure("cannot read the ranking");
    std::vector<RankingRow> rows;
    rows.reserve(static_cast<std::size_t>(result.rows()));
    for (int row = 0; row < result.rows(); ++row)
        rows.push_back({result.integer(row, 0), result.integer(row, 1), result.text(row, 2), result.integer(row, 3),
                        result.integer(row, 4), result.real(row, 5), result.real(row, 6), result.real(row, 7)});
    return rows;
}

std::string RankingCsv(const std::vector<RankingRow>& rows) {
    std::string csv = text::CsvRecord(
        {"rank", "subject_id", "name", "sessions", "tests", "mean_reaction_ms", "mean_total_ms", "best_serie_mean_ms"});
    for (const RankingRow& r : rows)
        csv += text::CsvRecord({std::to_string(r.rank), std::to_string(r.subjectId), r.name, std::to_string(r.sessions),
                                std::to_string(r.tests), TwoDecimals(r.meanReactionMs), TwoDecimals(r.meanTotalMs),
                                TwoDecimals(r.bestSerieMeanMs)});
    return csv;
}

std::optional<std::int64_t> ParseUtcDate(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char end = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i == 4 || i == 7 ? text[i] != '-' : (text[i] < '0' || text[i] > '9')) return std::nullopt;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3)
        return std::nullopt;
    if (year < 1970 || month < 1 || month > 12 || day < 1) return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
    // Days since 1970-01-01 by the civil calendar (Howard Hinnant's algorithm).
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = y / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
    return days * 86400;
}

}  // namespace zvarne::club
