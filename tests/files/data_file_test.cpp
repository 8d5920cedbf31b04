/*
 * Checks the data file format from three sides: the exact bytes of one small session, the round
 * trip of a session that fills every serie and test, and the errors given for bytes that were cut
 * or altered. A live store becomes SessionData through SessionOf and bytes through EncodeDataFile;
 * DecodeDataFile and ApplySession lead back. The 173 bytes of the worked example serve both the
 * byte comparison and the damage cases, which hit fixed offsets, so changing one of its texts
 * moves what those cases damage. The tests on disk check what a failed read or save must leave as
 * it was.
 */
#include "files/data_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "files/atomic_file.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::files {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The session of the worked example: one custom serie of two tests.
SessionData workedExample() {
    SessionData session;
    session.setupName = "Custom";
    // Eleven 32-bit numbers, then four values of one byte each: 11 * 4 + 4 = 48 bytes in the file.
    session.activeCustomSetup = {2, 1, 0, 100, 3000, 2000, 0, 1, 2, 1, 0, {1, 1, 1}, 0};
    session.activeProtocol = {0, 0, 0, 1, 2, 1, 0};
    // The second test is all zeros but still counts: the file says two tests and spends 20 bytes
    // on each.
    session.series.push_back({"T1", {{250, 410, 7, 1, 0}, {0, 0, 0, 0, 0}}});
    session.subject.name = "Fencer A";
    session.subject.sex = 1;
    session.subject.age = 30;
    session.subject.weight = 75;
    session.startTime = 1700000000;
    // A step list that is present but empty. With a step count of 0 it adds no bytes, so decoding
    // cannot tell it from no list and returns none.
    session.steps.emplace();
    return session;
}

// Spelled out instead of taken from EncodeDataFile, so an encoder and a decoder that are wrong in
// the same way cannot agree with each other unnoticed. Numbers are 32-bit with the low byte first:
// 3000 is 0x0BB8 and is written B8 0B 00 00. Each text has its length in front.
Bytes workedExampleBytes() {
    Bytes bytes = {0x0B};
    for (char c : std::string("Zvarne_V1.0")) bytes.push_back(static_cast<std::uint8_t>(c));
    // Where the parts begin, counted from the start of the file: setup name 12, custom setup 19,
    // header 67, currentSerie 95, assignment 99, sex 102, comments 114, name 116, testCount 125,
    // tests 129, start time 169. The start time 1700000000 is 0x6553F100, hence 00 F1 53 65.
    const Bytes rest = {
        0x06, 'C',  'u',  's', 't',  'o',  'm',                                                   // setup name
        0x02, 0,    0,    0,   0x01, 0,    0,   0,   0,    0,    0,    0,   0x64, 0,    0,    0,  // custom setup
        0xB8, 0x0B, 0,    0,   0xD0, 0x07, 0,   0,   0,    0,    0,    0,   0x01, 0,    0,    0,
        0x02, 0,    0,    0,   0x01, 0,    0,   0,   0,    0,    0,    0,   0x01, 0x01, 0x01, 0,
        0,    0,    0,    0,   0,    0,    0,   0,   0,    0,    0,    0,   0x01, 0,    0,    0,  // header
        0x02, 0,    0,    0,   0x01, 0,    0,   0,   0,    0,    0,    0,   0,    0,    0,    0,  // currentSerie 0
        0x02, 'T',  '1',                                                                          // assignment
        0x01, 0,    0,    0,   0x1E, 0,    0,   0,   0x4B, 0,    0,    0,                         // sex, age, weight
        0x00, 0x00, 0x08, 'F', 'e',  'n',  'c', 'e', 'r',  ' ',  'A',                             // comments, name
        0x02, 0,    0,    0,                                                                      // testCount
        0xFA, 0,    0,    0,   0x9A, 0x01, 0,   0,   0x07, 0,    0,    0,   0x01, 0,    0,    0,
        0,    0,    0,    0,   0,    0,    0,   0,   0,    0,    0,    0,   0,    0,    0,    0,
        0,    0,    0,    0,   0,    0,    0,   0,   0x00, 0xF1, 0x53, 0x65};  // start time
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

TEST(DataFile, WorkedExampleIsWrittenByteForByteAndReadBack) {
    const Bytes bytes = EncodeDataFile(workedExample());
    ASSERT_EQ(bytes.size(), 173u);
    EXPECT_EQ(bytes, workedExampleBytes());
    const auto decoded = DecodeDataFile(bytes);
    ASSERT_TRUE(decoded) << decoded.error();
    SessionData expected = workedExample();
    expected.steps.reset();  // a file that ends after the start time carries no steps
    EXPECT_EQ(*decoded, expected);
}

TEST(DataFile, EmptySessionIsOneHundredAndEightBytesPlusItsTexts) {
    SessionData session;
    session.setupName = "Protocol";
    session.subject.name = "Anna";
    session.subject.comment2 = "left-handed";
    // The 108 bytes are tag 12, custom setup 48, header 28, currentSerie 4, sex, age and weight
    // 12, start time 4. Each of the four texts adds its length plus one byte, also when it is
    // empty.
    EXPECT_EQ(EncodeDataFile(session).size(), 108u + (8 + 1) + (0 + 1) + (11 + 1) + (4 + 1));
}

TEST(DataFile, WholeSessionRoundTripsThroughTheStore) {
    auto store = std::make_unique<engine::SessionStore>();
    auto protocol = std::make_unique<setup::Protocol>();
    store->setupName = "Protocol";
    protocol->header.stepCount = 3;
    // Step 1 is left at its defaults between two that are set, so the three must keep their places
    // on the way through the file.
    protocol->steps[0] = {1500, 1};
    protocol->steps[2] = {60000, 2};
    setup::PutProtocolInForce(*store, *protocol);
    protocol->steps[0] = {9999, 0};  // a protocol read later changes nothing of the session
    // An index, not a count: the last possible one means that all series are in use.
    store->currentSerie = engine::kMaxSeries - 1;
    for (int s = 0; s < engine::kMaxSeries; ++s) {
        engine::Serie& serie = store->series[static_cast<std::size_t>(s)];
        serie.assignment = std::string(300, static_cast<char>('a' + s));  // a three-byte prefix
        serie.testCount = engine::kMaxTests;
        // Serie and test index are part of the record, so a record that lands in the wrong place
        // breaks the comparison below.
        for (int t = 0; t < engine::kMaxTests; ++t) serie.tests[static_cast<std::size_t>(t)] = {s, t, 5, 11, 0};
    }
    store->subject.name = "Fencer B";
    store->subject.libraryValue = 42;  // the library's own: never stored
    const SessionData session = SessionOf(*store);
    // Still the value from before the change to 9999: the store holds its own copy of the steps.
    EXPECT_EQ(session.steps->at(0), (engine::ProtocolStep{1500, 1}));

    const auto decoded = DecodeDataFile(EncodeDataFile(session));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(*decoded, session);

    auto loaded = std::make_unique<engine::SessionStore>();
    auto loadedProtocol = std::make_unique<setup::Protocol>();
    // Set to false first, so that true afterwards can only come from ApplySession.
    loaded->saved = false;
    ApplySession(*decoded, *loaded, *loadedProtocol);
    EXPECT_EQ(SessionOf(*loaded), session);
    EXPECT_TRUE(loaded->saved);
    EXPECT_TRUE(loaded->headerValid);
    EXPECT_EQ(loaded->subject.libraryValue, 0);
}

// The bytes end after the start time, so the decoded session has no steps to hand over. The entry
// {777, 2} set beforehand tells a table left alone from one that was cleared.
TEST(DataFile, FileWithoutStepsLeavesTheStepTableAsItWas) {
    auto store = std::make_unique<engine::SessionStore>();
    auto protocol = std::make_unique<setup::Protocol>();
    protocol->steps[0] = {777, 2};
    const auto decoded = DecodeDataFile(workedExampleBytes());
    ASSERT_TRUE(decoded);
    ApplySession(*decoded, *store, *protocol);
    EXPECT_EQ(protocol->steps[0], (engine::ProtocolStep{777, 2}));
    EXPECT_EQ(store->series[0].testCount.load(), 2);
    EXPECT_EQ(store->subject.name, "Fencer A");
}

// The file's steps go with the session: the protocol loaded in memory keeps its own.
TEST(DataFile, FileStepsBecomeTheSessionsNotTheLoadedProtocols) {
    SessionData session;
    session.setupName = "Protocol";
    session.activeProtocol.stepCount = 2;
    session.steps.emplace(std::vector<engine::ProtocolStep>{{1500, 1}, {2000, 0}});
    session.series.push_back({"T1", {}});
    auto store = std::make_unique<engine::SessionStore>();
    auto protocol = std::make_unique<setup::Protocol>();
    protocol->header.stepCount = 5;
    // Five steps against the session's two, all checked afterwards: overwriting the first two or
    // clearing the rest would both show.
    for (int i = 0; i < 5; ++i) protocol->steps[static_cast<std::size_t>(i)] = {777, 2};
    ApplySession(session, *store, *protocol);
    EXPECT_EQ(store->activeSteps, (std::vector<engine::ProtocolStep>{{1500, 1}, {2000, 0}}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(protocol->steps[static_cast<std::size_t>(i)], (engine::ProtocolStep{777, 2}));
    EXPECT_EQ(SessionOf(*store).steps, session.steps) << "saved again as it was read";
}

// Overwrites four bytes in place, low byte first, without moving what follows: 1201 is 0x04B1 and
// becomes B1 04 00 00, and -1 becomes four times FF.
void setInt(Bytes& bytes, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The name becomes part of the test's name, where gtest takes only letters, digits and
// underscores. The problem is a piece of the expected message, not all of it.
struct DamageCase {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* problem;
};

class DamagedDataFiles : public ::testing::TestWithParam<DamageCase> {};

// Each is refused whole, with what is wrong, before anything of it is used.
TEST_P(DamagedDataFiles, AreRefusedWithTheirProblem) {
    Bytes bytes = workedExampleBytes();
    GetParam().damage(bytes);
    const auto decoded = DecodeDataFile(bytes);
    EXPECT_FALSE(decoded);
    EXPECT_NE(decoded.error().find(GetParam().problem), std::string::npos) << decoded.error();
}

// Offset 95 holds the last serie's index, valid from -1 (none) to 19, so -2 and 20 lie just
// outside, and INT32_MAX would overflow if 1 were added before the range check. 1201 is one above
// the limit for steps (67) and tests (125). 1000 tests is an allowed count but needs 20000 bytes.
// Lengths 170, 110 and 40 end one byte into the start time, before the weight and within the
// custom setup.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDataFiles,
    ::testing::Values(DamageCase{"ProtocolFileTag", [](Bytes& b) { b[1] = 'z'; }, "not a Zvarne data file"},
                      DamageCase{"Empty", [](Bytes& b) { b.clear(); }, "not a Zvarne data file"},
                      DamageCase{"TwentyOneSeries", [](Bytes& b) { setInt(b, 95, 20); }, "0 to 20 series"},
                      DamageCase{"SerieIndexBelowMinusOne", [](Bytes& b) { setInt(b, 95, -2); }, "0 to 20 series"},
                      DamageCase{"SerieIndexAtTheTopOfInt32", [](Bytes& b) { setInt(b, 95, INT32_MAX); },
                                 "0 to 20 series"},
                      DamageCase{"StepCountAbove1200", [](Bytes& b) { setInt(b, 67, 1201); }, "0 to 1200"},
                      DamageCase{"TestCountAbove1200", [](Bytes& b) { setInt(b, 125, 1201); }, "more than 1200 tests"},
                      DamageCase{"NegativeTestCount", [](Bytes& b) { setInt(b, 125, -1); }, "more than 1200 tests"},
                      DamageCase{"TestCountBeyondTheBytes", [](Bytes& b) { setInt(b, 125, 1000); }, "inside the tests"},
                      DamageCase{"EndsBeforeTheStartTime", [](Bytes& b) { b.resize(170); }, "before the start time"},
                      DamageCase{"EndsInTheSubject", [](Bytes& b) { b.resize(110); }, "inside the subject"},
                      DamageCase{"EndsInTheSetup", [](Bytes& b) { b.resize(40); }, "inside its setup"},
                      DamageCase{"EndsInsideTheSteps",
                                 [](Bytes& b) {
                                     // Two steps need 16 bytes after the start time; the 12 added
                                     // here end halfway through the second.
                                     setInt(b, 67, 2);
                                     b.insert(b.end(), 12, 0);
                                 },
                                 "inside the protocol's steps"}),
    [](const auto& param) { return std::string(param.param.name); });

using DataFileOnDisk = testing::TemporaryFolder;

TEST_F(DataFileOnDisk, FailedReadLeavesTheSessionAsItWasAndSaysWhy) {
    const Bytes whole = workedExampleBytes();
    // The second test begins at 129 + 20 = 149, so 150 bytes leave just one byte of it.
    ASSERT_TRUE(WriteFileAtomically(path("cut.vrn"), Bytes(whole.begin(), whole.begin() + 150)));
    SessionData session = workedExample();
    session.subject.name = "untouched";
    const SessionData before = session;
    const Status cut = ReadDataFile(path("cut.vrn"), session);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the message begins with the text.
    EXPECT_EQ(cut.error().rfind("Incompatible data\n", 0), 0u) << cut.error();
    EXPECT_NE(cut.error().find(path("cut.vrn")), std::string::npos) << "the message names the file";
    const Status missing = ReadDataFile(path("none.vrn"), session);
    EXPECT_EQ(missing.error().rfind("Error opening file\n", 0), 0u) << missing.error();
    EXPECT_EQ(session, before);
}

TEST_F(DataFileOnDisk, FailedSaveSaysWhyAndKeepsTheEarlierFile) {
    ASSERT_TRUE(WriteDataFile(path("kept.vrn"), workedExample()).ok());
    // Only the file loses its write permission, the folder stays writable, so the save has to
    // respect the mode of the file itself.
    fs::permissions(path("kept.vrn"), fs::perms::owner_read);
    SessionData other = workedExample();
    other.setupName = "Protocol";
    const Status result = WriteDataFile(path("kept.vrn"), other);
    EXPECT_EQ(result.error().rfind("File Save Error\n", 0), 0u) << result.error();
    EXPECT_NE(result.error().find("write-protected"), std::string::npos) << result.error();
    SessionData read;
    ASSERT_TRUE(ReadDataFile(path("kept.vrn"), read).ok());
    // The name from the first save; "Protocol" here would mean that the refused save had reached
    // the file.
    EXPECT_EQ(read.setupName, "Custom");
}

}  // namespace
}  // namespace zvarne::files
