// Each serie's start beside the data file: the data file's bytes stay as
// they were, and starts are taken only for the very bytes they were written with.
#include "files/serie_start_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "files/atomic_file.h"
#include "files/crc32.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::files {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A session of two series with different starts, plus the paths of the two files it is saved to:
// the data file and, under the same name with another extension, the start file. A start time of 0
// stands for a start that is not known.
class SerieStarts : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        session.setupName = "Custom";
        session.subject.name = "Anna";
        session.series.push_back({"first", {{250, 410, 7, 1, 0}}, 1700000000});
        session.series.push_back({"second", {{0, 0, 0, 0, 0}}, 1700000488});
        session.startTime = 1700000488;  // the data file's own: the latest serie's
    }
    std::string file() const { return path("Anna_2023-11-14_22-13.vrn"); }
    std::string starts() const { return path("Anna_2023-11-14_22-13.vrnstart"); }
    // The session as a program that knows no starts has it.
    SessionData withoutStarts() const {
        SessionData plain = session;
        for (SerieData& serie : plain.series) serie.startTime = 0;
        return plain;
    }
    SessionData read() const {
        SessionData read;
        // A function that returns a value cannot use ASSERT, so a failed read is reported here and
        // the unchanged empty session goes back to the caller, whose comparison then fails too.
        const Status result = ReadDataFile(file(), read);
        EXPECT_TRUE(result.ok()) << result.error();
        return read;
    }

    SessionData session;
};

// WriteDataFile writes both files and ReadDataFile joins them again. The data file must equal the
// encoding of a session whose starts are all 0, so a program that knows nothing of starts sees no
// difference.
TEST_F(SerieStarts, TheyComeBackBesideADataFileWhoseBytesAreUnchanged) {
    ASSERT_TRUE(WriteDataFile(file(), session).ok());
    EXPECT_EQ(SerieStartPathOf(file()), starts());
    EXPECT_EQ(ReadWholeFile(file(), kMaxDataFileSize).bytes, EncodeDataFile(withoutStarts()))
        << "the data file is the one it always was";
    EXPECT_EQ(read(), session);
}

// In each case the data file reads whole, and each serie shows the session's start instead.
struct NotTaken {
    const char* name;
    // The session comes by reference because a case may change what the data file holds; the
    // expectation is built from it after the change.
    std::function<void(const std::string& dataFile, const std::string& startFile, SessionData& session)> change;
};

class StartsNotTaken : public SerieStarts, public ::testing::WithParamInterface<NotTaken> {};

TEST_P(StartsNotTaken, TheSessionReadsWithoutThem) {
    ASSERT_TRUE(WriteDataFile(file(), session).ok());
    GetParam().change(file(), starts(), session);
    EXPECT_EQ(read(), withoutStarts());
}

// Reads at most 1 MiB, far more than these small files need.
Bytes bytesOf(const std::string& path) { return ReadWholeFile(path, 1 << 20).bytes; }
void put(const std::string& path, const Bytes& bytes) { ASSERT_TRUE(WriteFileAtomically(path, bytes)); }

// The start file is tied to its data file by the CRC32 of the data file's bytes. The first case
// changes those bytes and leaves the start file alone; the others keep the data file and remove,
// alter, shorten or replace the start file. None of them may turn into a read error.
INSTANTIATE_TEST_SUITE_P(
    SerieStarts, StartsNotTaken,
    ::testing::Values(NotTaken{"DataFileWrittenAgainWithoutThem",  // by an older program, a test removed
                               [](const std::string& data, const std::string&, SessionData& s) {
                                   // The expected session loses the same tests as the file, so the
                                   // comparison is only about the starts.
                                   s.series[0].tests.clear();
                                   put(data, EncodeDataFile(s));
                               }},
                      NotTaken{"StartFileMissing",
                               [](const std::string&, const std::string& starts, SessionData&) { fs::remove(starts); }},
                      NotTaken{"StartFileDamaged",
                               [](const std::string&, const std::string& starts, SessionData&) {
                                   Bytes bytes = bytesOf(starts);
                                   bytes[20] ^= 0x01;
                                   put(starts, bytes);
                               }},
                      NotTaken{"StartFileCut",
                               [](const std::string&, const std::string& starts, SessionData&) {
                                   Bytes bytes = bytesOf(starts);
                                   bytes.resize(bytes.size() - 9);
                                   put(starts, bytes);
                               }},
                      NotTaken{"StartFileForOtherSeries",
                               [](const std::string& data, const std::string& starts, SessionData& s) {
                                   SessionData one = s;
                                   one.series.pop_back();  // written for these very bytes, but for one serie
                                   // The checksum is the right one here, so only the number of
                                   // series, one against two, can give the mismatch away.
                                   put(starts, EncodeSerieStarts(one, Crc32(bytesOf(data))));
                               }},
                      NotTaken{"StartFileIsNoneAtAll", [](const std::string&, const std::string& starts,
                                                          SessionData&) { put(starts, Bytes(40, 'x')); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SerieStarts, AFailedSaveLeavesTheEarlierFileWithItsOwnStarts) {
    ASSERT_TRUE(WriteDataFile(file(), session).ok());
    const SessionData earlier = session;
    // Only the data file is protected; the start file could still be replaced. If the new starts
    // were left beside the old data file, they would not match its bytes and both series would
    // read as 0.
    fs::permissions(file(), fs::perms::owner_read);
    session.series[1].startTime = 1700009999;
    session.series[1].tests.push_back({300, 500, 2, 1, 0});
    const Status failed = WriteDataFile(file(), session);
    EXPECT_EQ(failed.error().rfind("File Save Error\n", 0), 0u) << failed.error();
    EXPECT_EQ(read(), earlier);
    EXPECT_EQ(entries(), (std::vector<std::string>{"Anna_2023-11-14_22-13.vrn", "Anna_2023-11-14_22-13.vrnstart"}))
        << "nothing half-written stays";
}

TEST_F(SerieStarts, ASessionWithoutAnyLeavesNoStartFile) {
    ASSERT_TRUE(WriteDataFile(file(), session).ok());
    ASSERT_TRUE(fs::exists(starts()));
    // The same path, now with all starts 0: the save has to remove the start file, not just skip
    // writing one.
    ASSERT_TRUE(WriteDataFile(file(), withoutStarts()).ok());
    EXPECT_FALSE(fs::exists(starts())) << "an older session's starts go with it";
    EXPECT_EQ(read(), withoutStarts());
}

TEST_F(SerieStarts, AStartFileThatMayNotBeReplacedStopsOnlyAKeepingSave) {
    // A start file without its data file: a save that keeps what exists leaves it and writes nothing.
    ASSERT_TRUE(WriteFileAtomically(starts(), Bytes(40, 'x')));
    // With Existing::Keep a start file alone is enough to refuse the save, and the refusal must
    // come before the data file appears. The same save without Keep then replaces both.
    EXPECT_FALSE(WriteDataFile(file(), session, Existing::Keep).ok());
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(ReadWholeFile(starts(), 1 << 10).bytes, Bytes(40, 'x'));
    EXPECT_TRUE(WriteDataFile(file(), session).ok());
    EXPECT_EQ(read(), session);
}

TEST_F(SerieStarts, AFileThatMayNotBeReplacedKeepsItsStarts) {
    ASSERT_TRUE(WriteDataFile(file(), session).ok());
    SessionData other = session;
    // Starts are not part of the data file, so both sessions encode to the same bytes. A start
    // file replaced by mistake would therefore match the data file and be taken, and the read
    // below would show 1600000000.
    other.series[0].startTime = 1600000000;
    EXPECT_FALSE(WriteDataFile(file(), other, Existing::Keep).ok());
    EXPECT_EQ(read(), session);
}

}  // namespace
}  // namespace zvarne::files
