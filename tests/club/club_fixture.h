#pragma once
// The club tests' fixture: one server for the test program, emptied before
// each test, a temporary data folder per test, and sessions with known tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "club/club_database.h"
#include "files/data_file.h"
#include "tests/support/club_server.h"
#include "tests/support/result_assertions.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::club {

class ClubFixture : public testing::TemporaryFolder {
public:
    static testing::ClubServer& server() { return *server_; }
    static const std::string& url() { return server_->stationUrl(); }

protected:
    static void SetUpTestSuite() { server_ = std::make_unique<testing::ClubServer>(); }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        TemporaryFolder::SetUp();
        ASSERT_EQ(server_->problem(), "") << "the tests need a PostgreSQL server of their own";
        PgConnection coach;
        ASSERT_TRUE(coach.open(server_->coachUrl())) << coach.lastError();
        ASSERT_TRUE(coach.execute("TRUNCATE subjects, sessions, tests, session_owners RESTART IDENTITY CASCADE"))
            << coach.lastError();
    }

    // Runs a statement as the coach (who owns the schema); its first value.
    static std::string coachQuery(const std::string& sql) {
        PgConnection coach;
        if (!coach.open(server_->coachUrl())) return "no connection: " + coach.lastError();
        PgResult result = coach.query(sql);
        if (!result.ok()) return "failed: " + result.error();
        return result.rows() > 0 ? result.text(0, 0) : std::string();
    }

    // A subject added through a station's connection.
    static std::int64_t addSubject(ClubDatabase& database, const std::string& name) {
        engine::SubjectRecord record;
        record.name = name;
        const auto added = database.addSubject(record);
        return added ? added->id : 0;
    }

    // `series` series of `tests` tests whose figures follow from `seed`: every
    // kind of answer (No reaction, Lunge, Bounce and Lunge, wrong, illegal).
    static files::SessionData makeSession(std::uint32_t seed, int series, int tests, std::int32_t startTime) {
        files::SessionData session;
        session.setupName = "Custom";
        session.startTime = startTime;
        session.subject.name = "Subject " + std::to_string(seed);
        std::uint32_t state = seed * 2654435761u + 1;
        const auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return state >> 8;
        };
        constexpr std::int32_t kCodes[] = {0, 1, 2, 1, 2, 11, 12, 21, 2, 1};
        for (int s = 0; s < series; ++s) {
            files::SerieData serie;
            serie.assignment = "Serie " + std::to_string(s + 1);
            for (int t = 0; t < tests; ++t) {
                engine::TestRecord r;
                r.actionCode = kCodes[next() % 10];
                r.reactionTime = r.actionCode == 0 ? 0 : 150 + static_cast<std::int32_t>(next() % 250);
                r.totalTime = r.actionCode == 0 ? 0 : r.reactionTime + 40 + static_cast<std::int32_t>(next() % 200);
                r.hitValue = static_cast<std::int32_t>(next() % 4);
                serie.tests.push_back(r);
            }
            session.series.push_back(serie);
        }
        return session;
    }

    static ClubSession clubSession(const files::SessionData& session, const std::string& identity,
                                   std::int64_t subjectId, const std::string& station = "piste-1",
                                   std::int64_t savedAtMs = 1'700'000'000'000) {
        return {identity, station, subjectId, session.subject.name, savedAtMs, files::EncodeDataFile(session), {}, {}};
    }

private:
    static inline std::unique_ptr<testing::ClubServer> server_;
};

}  // namespace zvarne::club
