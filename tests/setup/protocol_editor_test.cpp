#include "setup/protocol_editor.h"

#include <gtest/gtest.h>

#include <memory>

namespace zvarne::setup {
namespace {

engine::ProtocolStep step(std::int32_t timeMs, std::int32_t action) { return {timeMs, action}; }

// S1..S3: 1000, 2000, 3000 ms.
std::unique_ptr<Protocol> threeSteps() {
    auto protocol = std::make_unique<Protocol>();
    protocol->name = "Three";
    protocol->header = {3, 0, 2, 1, 0, 45, 9};
    for (int i = 0; i < 3; ++i) protocol->steps[static_cast<std::size_t>(i)] = step(1000 * (i + 1), i % 3);
    return protocol;
}

std::vector<std::string> numbers(const ProtocolEditor& editor) {
    std::vector<std::string> shown;
    for (const EditorRow& row : editor.rows()) shown.push_back(row.number);
    return shown;
}
std::vector<std::int32_t> times(const ProtocolEditor& editor) {
    std::vector<std::int32_t> shown;
    for (std::size_t i = 0; i < editor.stepCount(); ++i) shown.push_back(editor.step(i).generationTimeMs);
    return shown;
}

TEST(ProtocolEditor, OpensWithOneRowPerStep) {
    const auto protocol = threeSteps();
    const ProtocolEditor editor(*protocol);
    ASSERT_EQ(editor.stepCount(), 3u);
    EXPECT_EQ(editor.rows()[1].number, "  2");
    EXPECT_EQ(editor.rows()[1].time, " 2000");
    EXPECT_EQ(editor.rows()[1].action, "Lunge");
    EXPECT_EQ(editor.rows()[2].action, "Bounce and Lunge");
    EXPECT_EQ(editor.name(), "Three");
}

TEST(ProtocolEditor, InsertFirstKeepsTheNumbersAndMovesTheSteps) {
    ProtocolEditor editor(*threeSteps());
    ASSERT_TRUE(editor.insert(0, step(500, 2)));
    EXPECT_EQ(numbers(editor), (std::vector<std::string>{"  1", "  2", "  3", "  4"}));
    EXPECT_EQ(times(editor), (std::vector<std::int32_t>{500, 1000, 2000, 3000}));
    EXPECT_EQ(editor.rows()[0].time, "  500");
    EXPECT_EQ(editor.rows()[3].time, " 3000");
}

TEST(ProtocolEditor, DeleteLeavesAGapInTheNumbersUntilReopened) {
    auto protocol = threeSteps();
    ProtocolEditor editor(*protocol);
    ASSERT_TRUE(editor.add(step(4000, 1)));
    editor.remove(1);
    EXPECT_EQ(numbers(editor), (std::vector<std::string>{"  1", "  3", "  4"}));
    EXPECT_EQ(times(editor), (std::vector<std::int32_t>{1000, 3000, 4000}));
    editor.commitTo(*protocol);
    EXPECT_EQ(numbers(ProtocolEditor(*protocol)), (std::vector<std::string>{"  1", "  2", "  3"}));
}

TEST(ProtocolEditor, ChangeKeepsTheRowsNumberAndPlace) {
    ProtocolEditor editor(*threeSteps());
    editor.remove(0);
    editor.change(0, step(777, 0));
    EXPECT_EQ(editor.rows()[0].number, "  2");
    EXPECT_EQ(editor.rows()[0].time, "  777");
    EXPECT_EQ(editor.rows()[0].action, "No reaction");
}

// Without a commit (Cancel) the protocol stays exactly as it was: no S1, S3, S3.
TEST(ProtocolEditor, OnlyACommitChangesTheProtocol) {
    auto protocol = threeSteps();
    const auto before = threeSteps();
    {
        ProtocolEditor editor(*protocol);
        editor.remove(1);
        ASSERT_TRUE(editor.insert(0, step(100, 1)));
        ASSERT_TRUE(editor.add(step(9000, 2)));
        editor.setName("Changed");
        editor.setWeapon(1);
    }
    EXPECT_EQ(protocol->name, before->name);
    EXPECT_EQ(protocol->header, before->header);
    EXPECT_EQ(protocol->steps, before->steps);

    ProtocolEditor editor(*protocol);
    editor.remove(1);
    editor.setName("Two");
    editor.setWeapon(1);
    editor.commitTo(*protocol);
    EXPECT_EQ(protocol->name, "Two");
    EXPECT_EQ(protocol->header.stepCount, 2);
    EXPECT_EQ(protocol->header.weapon, 1);
    EXPECT_EQ(protocol->header.reservedSeconds, 45) << "the header's other values stay";
    EXPECT_EQ(protocol->steps[1], step(3000, 2));
}

TEST(ProtocolEditor, AFullTableTakesNoMoreSteps) {
    auto protocol = std::make_unique<Protocol>();
    protocol->header.stepCount = engine::kMaxTests;
    ProtocolEditor editor(*protocol);
    EXPECT_TRUE(editor.isFull());
    EXPECT_FALSE(editor.add(step(100, 1)));
    EXPECT_FALSE(editor.insert(0, step(100, 1)));
    EXPECT_EQ(editor.stepCount(), static_cast<std::size_t>(engine::kMaxTests));
    editor.remove(engine::kMaxTests - 1);
    EXPECT_TRUE(editor.add(step(100, 1)));
    EXPECT_TRUE(editor.isFull());
}

TEST(ProtocolEditor, ActionsWithoutACaptionShowTheirValue) {
    struct Case {
        std::int32_t action;
        const char* caption;
    };
    for (const Case& c : {Case{0, "No reaction"}, Case{1, "Lunge"}, Case{2, "Bounce and Lunge"}, Case{3, "Unknown (3)"},
                          Case{-7, "Unknown (-7)"}, Case{12, "Unknown (12)"}})
        EXPECT_EQ(ActionCaption(c.action), c.caption);
}

}  // namespace
}  // namespace zvarne::setup
