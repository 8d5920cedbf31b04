#pragma once
// The web view's pages as HTML, from what was read of the club: each page's
// body from its template, then the layout around it. Every value goes
// through the template engine's escaping; only the charts, which escape
// their own texts, go in as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "club/club_ranking.h"
#include "club/club_results.h"
#include "engine/session_store.h"
#include "report/trace_figure.h"

namespace zvarne::web {

// Who is signed in.
struct Viewer {
    std::string account;
    std::optional<std::int64_t> subjectId;  // none: a coach
    std::string formToken;
    [[nodiscard]] bool coach() const { return !subjectId.has_value(); }
};

// A whole page: the layout with its title, the viewer's bar (none before signing in) and the body.
[[nodiscard]] std::string PageHtml(const std::string& title, const std::string& body, const Viewer* viewer);

// The sign-in form; `message` says why the last try failed (empty: none).
[[nodiscard]] std::string SignInBody(const std::string& formToken, const std::string& name, const std::string& message);

// A plain sentence, with a link onwards where there is one.
[[nodiscard]] std::string MessageBody(const std::string& sentence, const std::string& link = {},
                                      const std::string& label = {});

// The ranking's filters as given in the address, checked.
struct RankingQuery {
    club::RankingFilter filter;
    std::string since;     // YYYY-MM-DD or empty
    std::string until;     // YYYY-MM-DD or empty
    std::string stimulus;  // lunge, bounce-and-lunge or all
    // "since=...&until=...&stimulus=..." for a link with the same filters.
    [[nodiscard]] std::string queryString() const;
};
// The filters of the address's values, or why they are none (a sentence for the page).
struct RankingQueryRead {
    std::optional<RankingQuery> query;
    std::string problem;
};
[[nodiscard]] RankingQueryRead ReadRankingQuery(const std::optional<std::string>& since,
                                                const std::optional<std::string>& until,
                                                const std::optional<std::string>& stimulus);

[[nodiscard]] std::string RankingBody(const RankingQuery& query, const std::vector<club::RankingRow>& rows);

[[nodiscard]] std::string SubjectBody(const club::SubjectHeading& subject,
                                      const std::vector<club::SubjectSession>& sessions,
                                      const std::vector<club::BestSerie>& best);

// The session as the window shows it: each serie's responses and histogram, the serie report, the statistics.
[[nodiscard]] std::string SessionBody(const club::StoredSession& stored, const engine::SessionStore& store);
// "Anna, piste-1, saved 2026-12-17 14:05 UTC"
[[nodiscard]] std::string SessionTitle(const club::StoredSession& stored);

// One test's trace with links to the tests before and after it (empty: none).
[[nodiscard]] std::string TraceBody(const club::StoredSession& stored, const report::TraceFigure& figure,
                                    const std::string& previous, const std::string& next);

}  // namespace zvarne::web
