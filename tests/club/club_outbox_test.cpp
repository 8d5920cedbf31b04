// What waits in a station's outbox reaches the club whole and once, or
// stays with a message: damaged items, saves a kill left half-done, a club
// id that cannot be trusted, an outbox that cannot be read, two pushes at once.

#include "club/club_outbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "club/club_station.h"
#include "club_fixture.h"
#include "files/byte_stream.h"
#include "files/crc32.h"

namespace zvarne::club {
namespace {

namespace fs = std::filesystem;

// Puts sessions into a station's outbox folder, pushes them to the test server, then compares
// three things: what the push reports, which rows the coach's connection sees and which files are
// left behind. Items get there through outbox().add, which leaves them ready to send, or through
// prepareCopy, which leaves a .pending file until the copy is confirmed or dropped. The folder on
// disk is the state the stations share, so a second ClubStation on the same folder stands for
// another program or a later start. SetUp must have added the subject first, since the sessions
// carry its id.
class ClubOutboxTest : public ClubFixture {
protected:
    // The base SetUp goes first: it makes the folder the station uses and empties the tables, so
    // the subject added here outlives it. addSubject returns 0 on failure, hence the check against
    // 0.
    void SetUp() override {
        ClubFixture::SetUp();
        ClubStation station(url(), folder.string());
        ASSERT_TRUE(testing::Succeeded(station.connect()));
        subject = addSubject(station.database(), "Anna");
        ASSERT_NE(subject, 0);
    }

    std::string outboxFolder() const { return (folder / "club" / "outbox").string(); }
    // A failed query comes back as text such as "failed: ...", so comparing with "0" or "1" also
    // catches a query that did not run.
    static std::string sessionsOnServer() { return coachQuery("SELECT count(*) FROM current_sessions"); }
    static std::vector<std::uint8_t> bytesOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void writeBytes(const std::string& file, const std::vector<std::uint8_t>& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a push reads it. Truncating matters when the new content is shorter: otherwise
        // the old tail would remain and make a cut item whole again.
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::string> filesIn(const std::string& extension) const {
        std::vector<std::string> found;
        // The iterator throws when the outbox folder does not exist, so call this only once
        // something has created it. The order of the files found is unspecified.
        for (const auto& entry : fs::directory_iterator(outboxFolder()))
            if (entry.path().extension() == extension) found.push_back(entry.path().string());
        return found;
    }

    std::int64_t subject = 0;
};

// A waiting item as an older version wrote it: no check, no data file named.
std::vector<std::uint8_t> VersionOneItem(const ClubSession& session) {
    files::ByteWriter out;
    out.bytes("ZVOUTBX1", 8);
    const auto text = [&out](const std::string& t) {
        out.u32(static_cast<std::uint32_t>(t.size()));
        out.bytes(t.data(), t.size());
    };
    text(session.identity);
    text(session.station);
    // The id takes eight bytes, low half first. The upper half is written as 0, so this helper
    // suits only ids that fit in 32 bits, which holds here because the fixture restarts the
    // numbering before each test.
    out.u32(static_cast<std::uint32_t>(session.subjectId));
    out.u32(0);
    text(session.subjectName);
    // The time is split in two halves, low first: 1'700'000'000'000 ms becomes 3487918080 and then
    // 395, as 395 * 2^32 + 3487918080 gives the time back.
    out.u32(static_cast<std::uint32_t>(session.savedAtMs));
    out.u32(static_cast<std::uint32_t>(static_cast<std::uint64_t>(session.savedAtMs) >> 32));
    out.u32(static_cast<std::uint32_t>(session.data.size()));
    out.bytes(session.data.data(), session.data.size());
    return out.take();
}

TEST_F(ClubOutboxTest, ADamagedItemStaysWithAMessageAndIsNeverSent) {
    const files::SessionData measured = makeSession(11, 1, 8, 1000);
    const ClubSession session = clubSession(measured, "item-1", subject);
    // Where the fields lie: the magic, then identity, station, subject id, ...
    const std::size_t subjectIdAt = 8 + 4 + session.identity.size() + 4 + session.station.size();
    // Each case changes the bytes of a freshly written item and says whether it must still be
    // sent. The untouched case is the control: it shows that reading and rewriting the file is not
    // what gets an item refused.
    const struct {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        bool sent;
    } cases[] = {
        {"untouched", [](std::vector<std::uint8_t>&) {}, true},
        {"a bit of its data file", [](std::vector<std::uint8_t>& b) { b[b.size() - 12] ^= 0x04; }, false},
        {"another subject id", [&](std::vector<std::uint8_t>& b) { b[subjectIdAt] ^= 0x01; }, false},
        {"a bit of the identity", [](std::vector<std::uint8_t>& b) { b[13] ^= 0x20; }, false},
        {"its check itself", [](std::vector<std::uint8_t>& b) { b.back() ^= 0x80; }, false},
        {"cut short", [](std::vector<std::uint8_t>& b) { b.resize(b.size() - 3); }, false},
        {"an older item, whole", [&](std::vector<std::uint8_t>& b) { b = VersionOneItem(session); }, true},
        {"an item of version 2, without the series' starts, whole",
         [&](std::vector<std::uint8_t>& b) {
             // Version 4 less the count of starts (none here) after the empty data file path and the
             // traces' size (none) at the end, checked anew.
             const std::size_t startsAt = subjectIdAt + 8 + 4 + session.subjectName.size() + 8 + 4;
             // For "Subject 11" the offset is 29 + 8 + 4 + 10 + 8 + 4 = 63. This erase must come
             // before the tail is cut and the check is computed, because the check covers all the
             // bytes before it.
             b.erase(b.begin() + static_cast<std::ptrdiff_t>(startsAt),
                     b.begin() + static_cast<std::ptrdiff_t>(startsAt) + 4);
             // The last eight bytes are the traces' size and the old check, four each.
             b.resize(b.size() - 8);
             // The eighth byte of the magic is the version digit. It has to change before the
             // check is computed, or the item would be refused for its check rather than read as
             // version 2.
             b[7] = '2';
             files::ByteWriter check;
             check.u32(files::Crc32(b));
             b.insert(b.end(), check.data().begin(), check.data().end());
         },
         true},
        {"an item of version 3, without traces, whole",
         [](std::vector<std::uint8_t>& b) {
             // Version 3 still holds the count of starts, so only the traces' size and the old
             // check go.
             b.resize(b.size() - 8);
             b[7] = '3';
             files::ByteWriter check;
             check.u32(files::Crc32(b));
             b.insert(b.end(), check.data().begin(), check.data().end());
         },
         true},
        {"traces said longer than they are",
         [](std::vector<std::uint8_t>& b) {
             b.resize(b.size() - 8);
             files::ByteWriter tail;
             // The size promises 100 bytes of traces and none follow. The check is made to match
             // again, so the item can only be refused by comparing the size with what is left.
             tail.u32(100);
             b.insert(b.end(), tail.data().begin(), tail.data().end());
             files::ByteWriter check;
             check.u32(files::Crc32(b));
             b.insert(b.end(), check.data().begin(), check.data().end());
         },
         false},
        {"an older item naming another subject than its data file",
         [&](std::vector<std::uint8_t>& b) {
             // A version 1 item has no check, so nothing in its bytes shows the change. It is
             // refused because "Bo" differs from the name "Subject 11" inside the data file.
             ClubSession other = session;
             other.subjectName = "Bo";
             b = VersionOneItem(other);
         },
         false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // All the cases use the identity "item-1", so a row left from an earlier case would be
        // counted as this one's. A successful TRUNCATE returns no rows, which coachQuery gives as
        // an empty string.
        ASSERT_EQ(coachQuery("TRUNCATE sessions, tests CASCADE"), "");
        ClubStation station(url(), folder.string());
        ASSERT_TRUE(testing::Succeeded(station.outbox().add(session)));
        // The front is this case's own item because each case leaves the outbox empty: the push
        // removes a sent item, and a refused one is removed at the end of the loop.
        const std::string file = station.outbox().waiting().front();
        std::vector<std::uint8_t> bytes = bytesOf(file);
        item.damage(bytes);
        writeBytes(file, bytes);

        const ClubOutbox::Sent sent = station.push();
        EXPECT_EQ(sent.sent, item.sent ? 1 : 0);
        EXPECT_EQ(sessionsOnServer(), item.sent ? "1" : "0");
        if (item.sent) {
            EXPECT_TRUE(sent.problems.empty());
            EXPECT_FALSE(fs::exists(file));
        } else {
            EXPECT_EQ(sent.waiting, 1);
            ASSERT_EQ(sent.problems.size(), 1u);
            EXPECT_NE(sent.problems[0].find(file + " is no whole waiting session"), std::string::npos)
                << sent.problems[0];
            EXPECT_TRUE(fs::exists(file)) << "kept for a person to look at";
            fs::remove(file);
        }
    }
}

TEST_F(ClubOutboxTest, EachSeriesStartTravelsWithItsSave) {
    files::SessionData measured = makeSession(12, 2, 5, 1000);
    measured.series[0].startTime = 400;
    measured.series[1].startTime = 1000;
    ClubSession session = MakeClubSession(measured, {}, "item-2", "piste-1", subject);
    EXPECT_EQ(session.serieStarts, (std::vector<std::int64_t>{400, 1000}));
    // A round trip in memory first, so that a field lost in the encoding is told apart from one
    // lost on the way to the server.
    const auto read = DecodeOutboxItem(EncodeOutboxItem({session, "/data/s.vrn"}));
    ASSERT_TRUE(testing::Succeeded(read));
    EXPECT_EQ(read->session.serieStarts, session.serieStarts);
    EXPECT_EQ(read->session.data, session.data);
    EXPECT_EQ(read->dataFilePath, "/data/s.vrn");

    // Encoding accepts the extra start; it is decoding that compares the three starts with the two
    // series in the data file. The extra one is taken off again before the session is queued.
    session.serieStarts.push_back(2000);
    EXPECT_EQ(DecodeOutboxItem(EncodeOutboxItem({session, {}})).error(), "it gives 3 series' starts for 2 series");
    session.serieStarts.pop_back();

    ClubStation station(url(), folder.string());
    ASSERT_TRUE(testing::Succeeded(station.outbox().add(session)));
    EXPECT_EQ(station.push().sent, 1);
    // The starts are turned back into whole epoch seconds and joined, so one string checks their
    // values, their number and their order.
    EXPECT_EQ(coachQuery("SELECT array_to_string(ARRAY(SELECT extract(epoch FROM t)::bigint FROM"
                         " unnest(serie_starts) t), ' ') FROM sessions"),
              "400 1000");
}

// A save killed between its outbox item and its confirmation, in a child
// process that ends without a word: the next push sends the session only
// when its data file was written whole, and leaves nothing pending.
TEST_F(ClubOutboxTest, ASaveKilledBeforeItsConfirmationIsSentOnlyWhenItsFileIsWhole) {
    const files::SessionData measured = makeSession(12, 2, 6, 2000);
    const std::vector<std::uint8_t> dataFile = files::EncodeDataFile(measured);
    const struct {
        const char* name;
        std::function<void(const std::string& path)> writeFile;
        const char* onServer;
    } cases[] = {
        {"killed before the file", [](const std::string&) {}, "0"},
        {"killed once the file was whole", [&](const std::string& path) { writeBytes(path, dataFile); }, "1"},
        {"killed with the file half written",
         [&](const std::string& path) {
             writeBytes(path, std::vector<std::uint8_t>(dataFile.begin(), dataFile.begin() + 40));
         },
         "0"},
    };
    int k = 0;
    for (const auto& kill : cases) {
        SCOPED_TRACE(kill.name);
        ASSERT_EQ(coachQuery("TRUNCATE sessions, tests CASCADE"), "");
        // The counter moves before the fork, so parent and child agree on the path, and each case
        // gets its own file and its own identity, "killed-1" to "killed-3".
        const std::string path = (folder / ("k" + std::to_string(++k) + ".vrn")).string();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ClubStation station(url(), folder.string());
            auto copy = station.prepareCopy(measured, {}, "killed-" + std::to_string(k), subject, path);
            // The child cannot report through the test's assertions, so a failed preparation ends
            // with status 3, which the parent's check for status 0 turns into a failure.
            if (!copy) _exit(3);
            kill.writeFile(path);
            // Leaving normally would destroy the copy and take its pending item away, and would
            // run the static destructors, among them the one of the fixture's server object
            // inherited from the parent.
            _exit(0);  // no destructor runs, as under a kill
        }
        int status = 0;
        // The child must have ended before the push: the item of a save still under way is left
        // alone, as the next test shows, so pushing earlier would test something else.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_EQ(filesIn(".pending").size(), 1u);

        ClubStation station(url(), folder.string());
        const ClubOutbox::Sent sent = station.push();
        // The message is only evaluated when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(sent.problems.empty()) << sent.problems.front();
        EXPECT_EQ(sessionsOnServer(), kill.onServer);
        EXPECT_TRUE(filesIn(".pending").empty());
        EXPECT_TRUE(filesIn(".vrnsend").empty());
    }
}

TEST_F(ClubOutboxTest, ASaveUnderWayIsNeitherSentNorDroppedByAPushMeanwhile) {
    const files::SessionData measured = makeSession(13, 1, 5, 3000);
    const std::string path = (folder / "s.vrn").string();
    ClubStation saving(url(), folder.string());
    auto prepared = saving.prepareCopy(measured, {}, "under-way", subject, path);
    ASSERT_TRUE(testing::Succeeded(prepared));
    // A reference, so prepared goes on owning the copy. Moving it out or resetting it here would
    // end the save before the first push.
    auto& copy = *prepared;

    ClubStation other(url(), folder.string());  // another program's push, or the window's sender
    ClubOutbox::Sent sent = other.push();
    EXPECT_EQ(sent.sent, 0);
    EXPECT_EQ(filesIn(".pending").size(), 1u) << "the save's own item stays";

    writeBytes(path, files::EncodeDataFile(measured));
    // confirm returns an error or nothing. The data file is written first, in the order a real
    // save follows.
    EXPECT_EQ(copy->confirm(), std::nullopt);
    sent = other.push();
    EXPECT_EQ(sent.sent, 1);
    EXPECT_EQ(sessionsOnServer(), "1");

    // A copy dropped unconfirmed (its save failed) leaves nothing to send.
    auto failed = saving.prepareCopy(measured, {}, "failed-save", subject, (folder / "f.vrn").string());
    ASSERT_TRUE(testing::Succeeded(failed));
    // Destroying the copy without confirming it is what removes the pending item.
    failed->reset();
    EXPECT_TRUE(filesIn(".pending").empty());
}

TEST_F(ClubOutboxTest, AClubIdThatCannotBeTrustedSendsNothing) {
    const std::string idFile = (folder / "club" / "club-id").string();
    const struct {
        const char* name;
        std::function<void()> place;
        const char* said;
    } cases[] = {
        {"a folder", [&] { fs::create_directories(idFile); }, "cannot be read"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(idFile.c_str(), 0600), 0); }, "cannot be read"},
        {"an empty file", [&] { std::ofstream(idFile).flush(); }, "holds no valid club id"},
        {"an over-long file", [&] { std::ofstream(idFile) << std::string(4000, 'a'); }, "cannot be read"},
        {"no id in it", [&] { std::ofstream(idFile) << "../../etc\n"; }, "holds no valid club id"},
    };
    for (const auto& id : cases) {
        SCOPED_TRACE(id.name);
        // Clears what the previous case put in place, which may be a folder, a FIFO or a file,
        // together with the item it left waiting.
        fs::remove_all(folder / "club");
        fs::create_directories(folder / "club");
        id.place();
        ClubStation station(url(), folder.string());
        // Queued before connecting: adding to the outbox does not need the club id, so the session
        // is kept even when the id is refused.
        ASSERT_TRUE(
            testing::Succeeded(station.outbox().add(clubSession(makeSession(14, 1, 4, 1000), "id-case", subject))));

        const Status connected = station.connect();
        EXPECT_TRUE(testing::FailedWith(connected, idFile));
        EXPECT_TRUE(testing::FailedWith(connected, id.said));
        const ClubOutbox::Sent sent = station.push();
        EXPECT_EQ(sent.sent, 0);
        EXPECT_EQ(sent.waiting, 1);
        EXPECT_FALSE(sent.problems.empty());
        EXPECT_EQ(sessionsOnServer(), "0");
    }
}

TEST_F(ClubOutboxTest, AnOutboxThatCannotBeReadIsNeverTakenForAnEmptyOne) {
    fs::create_directories(folder / "club");
    // A regular file stands where the folder should be, so listing it fails rather than finding
    // nothing.
    std::ofstream(outboxFolder()) << "not a folder";
    ClubStation station(url(), folder.string());
    const ClubOutbox::Listing listing = station.outbox().list();
    EXPECT_NE(listing.problem.find("cannot be read"), std::string::npos) << listing.problem;
    const ClubOutbox::Sent sent = station.push();
    ASSERT_EQ(sent.problems.size(), 1u) << "said once";
    EXPECT_NE(sent.problems.front().find(outboxFolder()), std::string::npos) << sent.problems.front();
}

TEST_F(ClubOutboxTest, AnItemThatCannotBeRemovedAfterSendingIsSaid) {
    if (geteuid() == 0) GTEST_SKIP() << "root removes files from a read-only folder";
    ClubStation station(url(), folder.string());
    ASSERT_TRUE(testing::Succeeded(station.outbox().add(clubSession(makeSession(15, 1, 4, 1000), "stays", subject))));
    // Removing a file needs write permission on its folder, not on the file, so the item can still
    // be read and sent but not deleted.
    fs::permissions(outboxFolder(), fs::perms::owner_write, fs::perm_options::remove);
    const ClubOutbox::Sent sent = station.push();
    // Restored before any assertion can leave the test early, so that the temporary folder can be
    // cleaned up.
    fs::permissions(outboxFolder(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(sessionsOnServer(), "1");
    ASSERT_EQ(sent.problems.size(), 1u);
    EXPECT_NE(sent.problems[0].find("cannot be removed"), std::string::npos) << sent.problems[0];
}

// Two programs pushing one folder at once: an item one of them sent and
// removed is no problem for the other, and every session arrives once.
TEST_F(ClubOutboxTest, TwoPushesAtOnceSendEachSessionOnceAndSayNothingIsWrong) {
    constexpr int kSessions = 30;
    {
        // The inner block ends this station before the two pushes start. The sessions differ in
        // seed, start time, identity and saving time.
        ClubStation station(url(), folder.string());
        for (int k = 0; k < kSessions; ++k)
            ASSERT_TRUE(testing::Succeeded(station.outbox().add(
                clubSession(makeSession(static_cast<std::uint32_t>(100 + k), 1, 20, 1000 + k),
                            "both-" + std::to_string(k), subject, "piste-1", 1'700'000'000'000 + k))));
    }
    ClubOutbox::Sent first, second;
    // Each thread has its own station, and so its own connection. The results are read only after
    // both joins, which makes the plain variables enough.
    std::thread one([&] {
        ClubStation station(url(), folder.string());
        first = station.push();
    });
    std::thread two([&] {
        ClubStation station(url(), folder.string());
        second = station.push();
    });
    one.join();
    two.join();
    EXPECT_TRUE(first.problems.empty()) << first.problems.front();
    EXPECT_TRUE(second.problems.empty()) << second.problems.front();
    EXPECT_EQ(first.waiting + second.waiting, 0);
    // At least, not exactly: both pushes may send the same item before either removes it, and both
    // then count it. The row count below shows that such a repeat adds no second session.
    EXPECT_GE(first.sent + second.sent, kSessions);
    EXPECT_EQ(sessionsOnServer(), std::to_string(kSessions));
    EXPECT_TRUE(filesIn(".vrnsend").empty());
}

}  // namespace
}  // namespace zvarne::club
