/*
 * Checks how a protocol is stored and loaded: its bytes, what a successful read replaces, and that
 * a refused read or a failed save changes nothing. The fixture's protocol "Demo" and the bytes of
 * demoFileBytes describe the same protocol, one as an object and one as a file, and most tests
 * compare the two or damage the bytes. Each test of the fixture works in a temporary folder of its
 * own, made before it and removed after it. The last test needs no folder: it checks only how a
 * file name is derived from a protocol's name.
 */
#include "files/protocol_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "files/atomic_file.h"

namespace zvarne::files {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Independent of EncodeProtocolFile, so the encoder is measured against fixed bytes. The tag takes
// offsets 0 to 15, the name with its length byte 16 to 20, the header's seven 32-bit numbers 21 to
// 48 and the two steps of 8 bytes each 49 to 64, which makes 65 bytes. The damage cases depend on
// these offsets.
Bytes demoFileBytes() {
    Bytes bytes = {0x0F};
    for (char c : std::string("Zvarne_cfg_V1.0")) bytes.push_back(static_cast<std::uint8_t>(c));
    const Bytes rest = {0x04, 0x44, 0x65, 0x6D, 0x6F,  // name "Demo"
                        0x02, 0,    0,    0,    0x01, 0, 0,    0, 0, 0, 0, 0, 0x01, 0,
                        0,    0,    0x02, 0,    0,    0, 0x01, 0, 0, 0, 0, 0, 0,    0,  // header
                        0xDC, 0x05, 0,    0,    0x01, 0, 0,    0,                       // 1500 ms, Lunge
                        0xD0, 0x07, 0,    0,    0x00, 0, 0,    0};                      // 2000 ms, No reaction
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

class ProtocolFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so tests running side by side do not share
        // one. For a parameterised test the name contains a slash, which gives two nested folders;
        // that is why create_directories is used below.
        folder = fs::temp_directory_path() /
                 ("zvarne-protocol-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was broken off never reached TearDown, and its files would otherwise still be
        // here.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Must agree with demoFileBytes field by field. The first number is the step count and has
        // to match the two steps set below.
        protocol->header = {2, 1, 0, 1, 2, 1, 0};
        protocol->steps[0] = {1500, 1};
        protocol->steps[1] = {2000, 0};
        protocol->name = "Demo";
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const char* name) const { return (folder / name).string(); }
    // Puts bytes on disk without the code under test. The stream is a temporary that closes at the
    // end of the statement, so the file is complete when the function returns.
    void writeBytes(const char* name, const Bytes& bytes) const {
        std::ofstream(path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path folder;
    std::unique_ptr<setup::Protocol> protocol = std::make_unique<setup::Protocol>();
};

TEST_F(ProtocolFiles, DemoProtocolIsWrittenByteForByte) {
    EXPECT_EQ(EncodeProtocolFile(*protocol), demoFileBytes());
    ASSERT_TRUE(WriteProtocolFile(path("demo.vrnprt"), *protocol).ok());
    // Read raw instead of through ReadProtocolFile, so the comparison is with the file and not
    // with what a reader makes of it.
    EXPECT_EQ(ReadWholeFile(path("demo.vrnprt"), kMaxProtocolFileSize).bytes, demoFileBytes());
}

TEST_F(ProtocolFiles, ProtocolWithoutStepsIsFortyFiveBytesPlusTheName) {
    protocol->header.stepCount = 0;
    protocol->name = "Empty";
    // 16 bytes of tag, 1 for the name's length and 28 of header make 45.
    EXPECT_EQ(EncodeProtocolFile(*protocol).size(), 45u + 5u);
}

// The file holds two steps, so entries 0 and 1 are replaced and entry 2 keeps {999, 2}. The
// header's step count tells which entries belong to the protocol.
TEST_F(ProtocolFiles, ReadReplacesTheProtocolAndKeepsLaterSteps) {
    writeBytes("demo.vrnprt", demoFileBytes());
    auto other = std::make_unique<setup::Protocol>();
    other->steps[2] = {999, 2};
    other->name = "before";
    ASSERT_TRUE(ReadProtocolFile(path("demo.vrnprt"), *other).ok());
    EXPECT_EQ(other->name, "Demo");
    EXPECT_EQ(other->header, (engine::ProtocolHeader{2, 1, 0, 1, 2, 1, 0}));
    EXPECT_EQ(other->steps[0], (engine::ProtocolStep{1500, 1}));
    EXPECT_EQ(other->steps[1], (engine::ProtocolStep{2000, 0}));
    EXPECT_EQ(other->steps[2], (engine::ProtocolStep{999, 2}));
    EXPECT_TRUE(other->protocolLoaded);
}

// Decoding goes by the step count and needs 49 + 2 * 8 = 65 bytes; three more do not make the file
// invalid.
TEST_F(ProtocolFiles, BytesAfterTheLastStepAreIgnored) {
    Bytes bytes = demoFileBytes();
    bytes.insert(bytes.end(), {1, 2, 3});
    EXPECT_TRUE(DecodeProtocolFile(bytes).has_value());
}

// A plain function pointer, so the lambdas below cannot capture anything. Bytes come in by value
// and the result is returned, which lets a case alter them or answer with entirely different ones.
struct DamageCase {
    const char* name;
    Bytes (*damage)(Bytes);
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedProtocolFiles : public ProtocolFiles, public ::testing::WithParamInterface<DamageCase> {};

// The target starts with values that differ from the demo's in name, header and first step, so a
// read that fills in some fields before it finds the damage is caught.
TEST_P(DamagedProtocolFiles, AreRefusedAndChangeNothing) {
    writeBytes("damaged.vrnprt", GetParam().damage(demoFileBytes()));
    auto loaded = std::make_unique<setup::Protocol>();
    loaded->header = {1, 0, 0, 1, 2, 1, 0};
    loaded->steps[0] = {700, 2};
    loaded->name = "kept";
    const setup::Protocol before = *loaded;
    EXPECT_EQ(ReadProtocolFile(path("damaged.vrnprt"), *loaded).error(), "Incompatible protocol");
    EXPECT_EQ(loaded->name, "kept");
    EXPECT_EQ(loaded->header, before.header);
    EXPECT_EQ(loaded->steps, before.steps);
    EXPECT_FALSE(loaded->protocolLoaded);
}

// Offset 21 is the tag's 16 bytes plus the 5 of "Demo" with its length; it holds for a name of
// four characters only.
void setStepCount(Bytes& bytes, std::int32_t count) {
    for (int i = 0; i < 4; ++i) bytes[21 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count >> (8 * i));
}

// Length 18 leaves the name's length byte and its first letter; 30 ends inside the header's third
// number; one byte less than the whole cuts the second step.
INSTANTIATE_TEST_SUITE_P(Files, DamagedProtocolFiles,
                         ::testing::Values(DamageCase{"WrongTag",
                                                      [](Bytes b) {
                                                          b[1] = 'X';
                                                          return b;
                                                      }},
                                           DamageCase{"DataFileTag",
                                                      [](Bytes) {
                                                          Bytes b = {0x0B};
                                                          for (char c : std::string("Zvarne_V1.0"))
                                                              b.push_back(static_cast<std::uint8_t>(c));
                                                          return b;
                                                      }},
                                           DamageCase{"Empty", [](Bytes) { return Bytes{}; }},
                                           DamageCase{"EndsInTheName",
                                                      [](Bytes b) {
                                                          b.resize(18);
                                                          return b;
                                                      }},
                                           DamageCase{"EndsInTheHeader",
                                                      [](Bytes b) {
                                                          b.resize(30);
                                                          return b;
                                                      }},
                                           DamageCase{"EndsBeforeTheLastStep",
                                                      [](Bytes b) {
                                                          b.resize(b.size() - 1);
                                                          return b;
                                                      }},
                                           DamageCase{"NegativeStepCount",
                                                      [](Bytes b) {
                                                          setStepCount(b, -1);
                                                          return b;
                                                      }},
                                           DamageCase{"StepCountAbove1200",
                                                      [](Bytes b) {
                                                          setStepCount(b, 1201);
                                                          // Adds room for all 1201 steps, so a shortage of
                                                          // bytes cannot be the reason for the refusal.
                                                          b.resize(b.size() + 1201 * 8);
                                                          return b;
                                                      }}),
                         [](const ::testing::TestParamInfo<DamageCase>& param) {
                             return std::string(param.param.name);
                         });

// Saving accepts a protocol without steps and reading does not. This refusal also names the file
// and the reason, while the damage cases above expect the bare "Incompatible protocol".
TEST_F(ProtocolFiles, AProtocolWithoutStepsIsRefused) {
    auto empty = std::make_unique<setup::Protocol>();
    empty->name = " ";
    ASSERT_TRUE(WriteProtocolFile(path("empty.vrnprt"), *empty).ok());
    auto loaded = std::make_unique<setup::Protocol>();
    loaded->name = "Footwork";
    loaded->header.stepCount = 3;
    const Status read = ReadProtocolFile(path("empty.vrnprt"), *loaded);
    EXPECT_EQ(read.error(), "Incompatible protocol\n\n" + path("empty.vrnprt") + ": it has no steps");
    EXPECT_EQ(loaded->name, "Footwork");
    EXPECT_EQ(loaded->header.stepCount, 3);
}

TEST_F(ProtocolFiles, MissingFileIsAnOpeningError) {
    EXPECT_EQ(ReadProtocolFile(path("none.vrnprt"), *protocol).error(), "Error opening file");
}

// What is no protocol file is refused before anything is read: nothing waits
// on a FIFO, nothing swallows gigabytes.
TEST_F(ProtocolFiles, OnlyARegularFileOfProtocolSizeIsRead) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that just
    // opened the path would hang the test here. FIFO and folder count as files that cannot be
    // opened, the oversized file as one with the wrong content.
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* message;
    } cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "Error opening file"},
        {"folder", [](const std::string& p) { fs::create_directory(p); }, "Error opening file"},
        {"huge",
         [](const std::string& p) {
             // The file has to exist before resize_file can grow it. The size is 2 * 2^30 bytes, 2
             // GiB; the wide type is needed because the shift would overflow an int.
             std::ofstream(p).close();
             fs::resize_file(p, std::uintmax_t{2} << 30);  // sparse: costs no disk
         },
         "Incompatible protocol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(path(c.name));
        EXPECT_EQ(ReadProtocolFile(path(c.name), *protocol).error(), c.message);
        // One protocol object goes through all the cases, so a change made by any of them would
        // also show in the next.
        EXPECT_EQ(protocol->name, "Demo") << "nothing changed";
    }
}

TEST_F(ProtocolFiles, FailedSaveReportsAndLeavesTheTargetAsItWas) {
    // A file cannot be renamed over a folder, and the inner folder keeps this one from being
    // removed as an empty one.
    fs::create_directories(folder / "taken" / "inside");  // a target that cannot be replaced
    EXPECT_EQ(WriteProtocolFile(path("taken"), *protocol).error(), "File Save Error");
    EXPECT_TRUE(fs::is_directory(folder / "taken" / "inside"));
    // The folder held nothing else before the save, so any other entry must come from the failed
    // attempt.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "taken") << "no temporary file is left behind";
}

TEST_F(ProtocolFiles, SaveOverAnOlderFileReplacesItWhole) {
    // Longer than the 65 bytes that replace it: writing over the start without truncating would
    // leave 435 old bytes behind. Reading as a protocol would not notice, since trailing bytes are
    // ignored, so the raw bytes are compared.
    writeBytes("demo.vrnprt", Bytes(500, 0xAA));
    ASSERT_TRUE(WriteProtocolFile(path("demo.vrnprt"), *protocol).ok());
    EXPECT_EQ(ReadWholeFile(path("demo.vrnprt"), kMaxProtocolFileSize).bytes, demoFileBytes());
}

// Slashes, colons and control characters are dropped, not replaced, so "a\nb\tc" becomes "abc".
// Letters outside ASCII and inner spaces stay. The leading dots of "../../etc/passwd" go with its
// slashes, which leaves a plain name that cannot lead out of the folder, and a blank name falls
// back to "protocol".
TEST(ProposedProtocolFileName, TheProtocolsNameAsAFileOfThisFolder) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"Footwork", "Footwork.vrnprt"},
        {"Šerm: útok/obrana", "Šerm útokobrana.vrnprt"},
        {"../../etc/passwd", "etcpasswd.vrnprt"},
        {" ", "protocol.vrnprt"},  // a new protocol's name
        {"a\nb\tc", "abc.vrnprt"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProposedProtocolFileName(c.name), c.file) << c.name;
}

}  // namespace
}  // namespace zvarne::files
