#pragma once
// This station's club, as the window uses it: the subject library on the
// station's copy of the club's subjects (the subject dialog working on the
// server), every saved session sent on by a sender thread, and the link's
// state in the status bar. Without a club URL the PC keeps its own subjects.

#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>
#include <string>

#include "results/statistics_view.h"

namespace zvarne::club {
class ClubDatabase;
class ClubSubjectStore;
class ClubSync;
}  // namespace zvarne::club
namespace zvarne::control {
class Prompt;
struct SessionState;
}  // namespace zvarne::control
namespace zvarne::subjects {
class SqliteSubjectLibrary;
class SubjectChooser;
}  // namespace zvarne::subjects

namespace zvarne::app {

class CMainFrame;

class ClubLink {
public:
    explicit ClubLink(control::SessionState& session);
    ~ClubLink();
    ClubLink(const ClubLink&) = delete;
    ClubLink& operator=(const ClubLink&) = delete;

    // The subject library of the data folder for the club at `url` (its copy
    // in <data folder>/club), or the PC's own when `url` is empty.
    std::unique_ptr<subjects::SqliteSubjectLibrary> makeLibrary(const std::string& url, const std::string& dataFolder,
                                                                subjects::SubjectChooser* chooser);
    // From now on saved sessions go to the club and the status bar shows the link.
    void start(CMainFrame& frame);
    // Stops sending; what waits stays in the outbox.
    void stop();
    [[nodiscard]] const std::string& url() const { return url_; }
    // The current subject's saved sessions for the progress chart: every
    // station's from the club while the server answers (read again at most
    // every kHistorySeconds), this station's own otherwise.
    static constexpr int kHistorySeconds = 30;
    [[nodiscard]] results::StatisticsView::History history(subjects::SqliteSubjectLibrary& library);

    // How long the window waits for the club's server on its own thread
    // (the test, the ranking, the chart, the subject dialog) before it takes
    // it as away: the window must not freeze on a server that stopped answering.
    static constexpr std::chrono::milliseconds kWindowDeadline{3000};

    // What a test of the URL found, in one line: the server and what it holds, or why not.
    [[nodiscard]] static std::string TestConnection(const std::string& url);
    // A PC with subjects of its own that joins a club for the first time is
    // offered to bring them and their saved sessions along.
    static void OfferImport(const std::string& url, const std::string& dataFolder, control::Prompt& prompt);
    // Why the URL may not be kept in the configuration; empty when it may.
    [[nodiscard]] static std::string UrlProblem(const std::string& url);

private:
    void showState();

    control::SessionState& session_;
    std::string url_;
    std::string dataFolder_;
    std::unique_ptr<club::ClubSubjectStore> store_;
    std::unique_ptr<QObject> receiver_;  // the sender's news arrive through it, on the window's thread
    std::unique_ptr<club::ClubSync> sync_;
    QPointer<CMainFrame> frame_;
    std::unique_ptr<club::ClubDatabase> historyDatabase_;  // the window's own connection, for the chart
    struct CachedHistory {
        std::int64_t subjectId = 0;
        std::int64_t readAt = 0;  // steady seconds
        std::vector<results::ProgressPoint> points;
    } cachedHistory_;
};

}  // namespace zvarne::app
