#include "club/club_ranking.h"

#include <cstdio>

#include "club/club_database.h"
#include "text/csv_text.h"

namespace zvarne::club {
namespace {

// The counted answers carry action codes 1 (Lunge) and 2 (Bounce and Lunge);
// wrong or illegal ones carry penalties on top and are left out. Each
// session's series are summed first, then each subject's sessions.
constexpr const char* kRankingQuery =
    "WITH period AS ("
    "  SELECT id, subject_id FROM current_sessions"
    "  WHERE ($1::bigint IS NULL OR start_time >= to_timestamp($1::bigint))"
    "   AND ($2::bigint IS NULL OR start_time < to_timestamp($2::bigint))),"
    " series AS ("
    "  SELECT p.subject_id, a.session_id,"
    "   CASE $3::integer WHEN 1 THEN a.lunges WHEN 2 THEN a.bounces ELSE a.lunges + a.bounces END AS answers,"
    "   CASE $3::integer WHEN 1 THEN a.lunge_reaction_sum WHEN 2 THEN a.bounce_reaction_sum"
    "    ELSE a.lunge_reaction_sum + a.bounce_reaction_sum END AS reaction,"
    "   CASE $3::integer WHEN 1 THEN a.lunge_total_sum WHEN 2 THEN a.bounce_total_sum"
    "    ELSE a.lunge_total_sum + a.bounce_total_sum END AS total"
    "  FROM period p JOIN serie_answers a ON a.session_id = p.id),"
    " per_session AS ("
    "  SELECT subject_id, sum(answers) AS answers, sum(reaction) AS reaction, sum(total) AS total,"
    "   min(reaction::double precision / answers) AS best"
    "  FROM series WHERE answers > 0 GROUP BY subject_id, session_id),"
    " totals AS ("
    "  SELECT subject_id, count(*) AS sessions, sum(answers) AS tests,"
    "   sum(reaction)::double precision / sum(answers) AS reaction,"
    "   sum(total)::double precision / sum(answers) AS total, min(best) AS best"
    "  FROM per_session GROUP BY subject_id)"
    " SELECT row_number() OVER (ORDER BY t.reaction, t.subject_id), t.subject_id, s.name, t.sessions, t.tests,"
    "  t.reaction, t.total, t.best"
    " FROM totals t JOIN subjects s ON s.id = t.subject_id AND NOT s.removed"
    " ORDER BY 1";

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
    PgResult result = database.connection().query(
        kRankingQuery, {filter.since ? PgParam::integer(*filter.since) : PgParam::null(),
                        filter.until ? PgParam::integer(*filter.until) : PgParam::null(), PgParam::integer(stimulus)});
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
