// Setup > Club database... and View > Club ranking in the window: the club
// put in force and dropped again, the status bar, the subjects' copy.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/windows/club_ranking_window.h"
#include "control/command_ids.h"
#include "control/texts.h"
#include "dialogs/club_database_dialog.h"
#include "subjects/subject_database.h"
#include "tests/support/app_fixture.h"

namespace zvarne::app {
namespace {

using namespace control;

// No server listens on this socket: the club is away from the start.
constexpr const char* kAwayClub = "postgresql://station@/zvarne?host=/nonexistent-zvarne-club&port=1";

class ClubCommands : public testing::AppFixture {
protected:
    // Types `url` into Setup > Club database... and presses OK.
    void chooseClub(const std::string& url) {
        prompt.onModal = [url](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QString::number(dialogs::ClubDatabaseDlg::IdUrl))
                ->setText(QString::fromStdString(url));
            dialog.accept();
            return dialog.result() == QDialog::Accepted;
        };
        frame->action(IdClubDatabase)->trigger();
    }
    static QString keptUrl() { return QSettings().value(QString::fromLatin1(kClubDatabaseSetting)).toString(); }
    // The window's events run until `done`, for as long as a slow machine may need.
    static bool eventually(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return done();
    }
};

TEST_F(ClubCommands, WithoutAClubThereIsNoClubPaneAndNoRanking) {
    EXPECT_FALSE(frame->clubPane()->isVisibleTo(frame));
    EXPECT_FALSE(frame->action(IdClubRanking)->isEnabled());
    EXPECT_TRUE(frame->action(IdClubDatabase)->isEnabled());
}

TEST_F(ClubCommands, AClubPutInForceShowsItsStateAndIsDroppedWithAnEmptyUrl) {
    chooseClub(kAwayClub);
    EXPECT_EQ(keptUrl(), QString::fromLatin1(kAwayClub));
    EXPECT_TRUE(frame->clubPane()->isVisibleTo(frame));
    EXPECT_TRUE(frame->action(IdClubRanking)->isEnabled());
    // The station's copy of the club's subjects, beside the PC's own.
    EXPECT_TRUE(std::filesystem::exists(context->paths.dataFolder + "/club/subjects.sqlite"));
    EXPECT_TRUE(eventually([this] { return frame->clubPane()->text() == QStringLiteral("Club: not reachable"); }))
        << frame->clubPane()->text().toStdString();
    EXPECT_NE(frame->clubPane()->toolTip().indexOf(QStringLiteral("cannot be reached")), -1);

    // The ranking says why it has nothing to show.
    frame->action(IdClubRanking)->trigger();
    const auto* ranking = frame->findChild<ClubRankingView*>();
    ASSERT_NE(ranking, nullptr);
    const auto* problem = ranking->findChild<QLabel*>(QStringLiteral("problem"));
    ASSERT_NE(problem, nullptr);
    EXPECT_NE(problem->text().indexOf(QStringLiteral("cannot be reached")), -1) << problem->text().toStdString();

    chooseClub("");
    EXPECT_EQ(keptUrl(), QString());
    EXPECT_FALSE(frame->clubPane()->isVisibleTo(frame));
    EXPECT_FALSE(frame->action(IdClubRanking)->isEnabled());
}

// A PC with subjects of its own joining a club for the first time is offered to bring them along; a
// club that cannot be reached says so, and nothing is asked once the PC belongs to a club.
TEST_F(ClubCommands, APcWithItsOwnSubjectsIsOfferedToBringThemAlong) {
    {
        subjects::SubjectDatabase own;
        ASSERT_TRUE(own.open(context->paths.dataFolder + "/subjects.sqlite"));
        engine::SubjectRecord anna;
        anna.name = "Anna";
        ASSERT_TRUE(own.add(anna));
    }
    prompt.yesNoAnswers = {true};
    chooseClub(kAwayClub);
    ASSERT_EQ(prompt.questions.size(), 1u);
    EXPECT_EQ(prompt.questions[0].rfind("This PC has 1 subject of its own. Copy them", 0), 0u) << prompt.questions[0];
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].rfind("The subjects could not be copied into the club: ", 0), 0u)
        << prompt.messages[0];

    chooseClub("");
    std::filesystem::create_directories(context->paths.dataFolder + "/club");
    std::ofstream(context->paths.dataFolder + "/club/club-id") << "a-club\n";
    chooseClub(kAwayClub);
    EXPECT_EQ(prompt.questions.size(), 1u) << "it belongs to a club already";
    chooseClub("");
}

// An empty ranking says why in a sentence of its filters.
TEST_F(ClubCommands, AnEmptyRankingSaysWhy) {
    ClubRankingView view;
    auto* const empty = view.findChild<QLabel*>(QStringLiteral("empty"));
    ASSERT_NE(empty, nullptr);
    const auto boxes = view.findChildren<QCheckBox*>();
    const auto dates = view.findChildren<QDateEdit*>();
    auto* const stimulus = view.findChild<QComboBox*>();
    ASSERT_EQ(boxes.size(), 2);
    ASSERT_EQ(dates.size(), 2);
    ASSERT_NE(stimulus, nullptr);
    dates[0]->setDate(QDate(2027, 1, 1));
    dates[1]->setDate(QDate(2027, 1, 31));
    const struct {
        bool since, until;
        int stimulus;
        const char* said;
    } cases[] = {
        {false, false, 0, "No correct Lunge or Bounce and Lunge answers in any session (UTC)."},
        {true, true, 1, "No correct Lunge answers between 2027-01-01 and 2027-01-31 (UTC)."},
        {true, false, 2, "No correct Bounce and Lunge answers since 2027-01-01 (UTC)."},
        {false, true, 0, "No correct Lunge or Bounce and Lunge answers until 2027-01-31 (UTC)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        boxes[0]->setChecked(c.since);
        boxes[1]->setChecked(c.until);
        stimulus->setCurrentIndex(c.stimulus);
        view.show(std::vector<club::RankingRow>{});
        EXPECT_TRUE(empty->isVisibleTo(&view));
        EXPECT_EQ(empty->text().toStdString(), c.said);
    }
    view.show({club::RankingRow{1, 7, "Anna", 1, 5, 250.0, 400.0, 240.0}});
    EXPECT_FALSE(empty->isVisibleTo(&view));
}

TEST_F(ClubCommands, AUrlWithAPasswordIsNeverKept) {
    chooseClub("postgresql://station:secret@club.example.org/zvarne");
    EXPECT_EQ(keptUrl(), QString());
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_NE(prompt.messages[0].find("~/.pgpass"), std::string::npos);
    EXPECT_FALSE(frame->clubPane()->isVisibleTo(frame));
}

}  // namespace
}  // namespace zvarne::app
