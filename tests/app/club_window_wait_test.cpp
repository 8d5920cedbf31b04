// The window's own waits on a club server that accepted connections and then
// stopped answering (its main process held still with SIGSTOP): the
// connection test and the ranking give up after the window's short deadline.

#include <QLabel>
#include <QSettings>
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/club_link.h"
#include "app/windows/club_ranking_window.h"
#include "control/texts.h"
#include "tests/support/app_fixture.h"
#include "tests/support/club_server.h"
#include "tests/support/process_parent.h"

namespace zvarne::app {
namespace {

// The server's main process: the parent of the connection's backend.
pid_t MainProcessOf(club::PgConnection& connection) {
    club::PgResult pid = connection.query("SELECT pg_backend_pid()");
    if (!pid.ok() || pid.rows() != 1) return 0;
    return testing::ParentOf(static_cast<pid_t>(std::stol(pid.text(0, 0))));
}

class ClubWindowWait : public testing::AppFixture {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<testing::ClubServer>(); }
    static void TearDownTestSuite() { server_.reset(); }
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_EQ(server_->problem(), "") << "the tests need a PostgreSQL server of their own";
    }
    static const std::string& url() { return server_->stationUrl(); }

private:
    static inline std::unique_ptr<testing::ClubServer> server_;
};

TEST_F(ClubWindowWait, TheConnectionTestAndTheRankingGiveUpAfterTheWindowsDeadline) {
    ASSERT_EQ(ClubLink::kWindowDeadline, std::chrono::milliseconds(3000));
    const std::string expected = "the club database cannot be reached: the server did not answer within 3 s";
    QSettings settings;
    settings.setValue(QString::fromLatin1(control::kClubDatabaseSetting), QString::fromStdString(url()));
    ClubRankingWindow ranking(*frame, *context, prompt, settings);
    struct Case {
        const char* what;
        std::function<std::string()> answer;
    };
    const std::vector<Case> cases = {
        {"the connection test", [] { return ClubLink::TestConnection(url()); }},
        {"the ranking",
         [&ranking] {
             ranking.show();
             const auto* problem = ranking.view()->findChild<QLabel*>(QStringLiteral("problem"));
             return problem != nullptr ? problem->text().toStdString() : std::string("no problem shown");
         }},
    };
    for (const Case& c : cases) {
        club::PgConnection probe;
        ASSERT_TRUE(probe.open(url())) << probe.lastError();
        const pid_t postmaster = MainProcessOf(probe);
        ASSERT_GT(postmaster, 1) << c.what;
        ASSERT_EQ(::kill(postmaster, SIGSTOP), 0) << c.what;
        const std::string answer = c.answer();
        ::kill(postmaster, SIGCONT);
        EXPECT_EQ(answer, expected) << c.what;
    }
}

}  // namespace
}  // namespace zvarne::app
