/*
 * Edits a protocol's steps in two parallel containers: rows_ holds the display text and steps_ the
 * values. The length of rows_ is the step count, and entries of steps_ beyond it do not count as
 * steps. Each editing method therefore has to change both at the same positions, and commitTo
 * writes the result back.
 */
#include "setup/protocol_editor.h"

#include <algorithm>
#include <cstdio>

namespace zvarne::setup {

std::string ActionCaption(std::int32_t action) {
    switch (action) {
    case 0: return "No reaction";
    case 1: return "Lunge";
    case 2: return "Bounce and Lunge";
    default: return "Unknown (" + std::to_string(action) + ")";
    }
}

EditorRow ProtocolEditor::rowOf(int number, const engine::ProtocolStep& step) {
    char numberText[16];
    char timeText[16];
    std::snprintf(numberText, sizeof numberText, "%3d", number);
    std::snprintf(timeText, sizeof timeText, "%5d", step.generationTimeMs);
    return {numberText, timeText, ActionCaption(step.action)};
}

ProtocolEditor::ProtocolEditor(const Protocol& protocol)
    : name_(protocol.name), weapon_(protocol.header.weapon), steps_(protocol.steps) {
    // The count may come from a file; clamping keeps the loop inside the table and turns a
    // negative count into no rows.
    const auto count = static_cast<std::size_t>(std::clamp(protocol.header.stepCount, 0, engine::kMaxTests));
    for (std::size_t i = 0; i < count; ++i) rows_.push_back(rowOf(static_cast<int>(i) + 1, steps_[i]));
}

bool ProtocolEditor::add(const engine::ProtocolStep& step) {
    if (isFull()) return false;
    // The old row count is the first free index, so this comes before push_back: with 3 rows the
    // step goes to index 3 and its row is numbered 4.
    steps_[rows_.size()] = step;
    rows_.push_back(rowOf(static_cast<int>(rows_.size()) + 1, step));
    return true;
}

bool ProtocolEditor::insert(std::size_t at, const engine::ProtocolStep& step) {
    // Inserting needs an existing row to push down; a position just past the last row is refused,
    // and add() serves for that.
    if (isFull() || at >= rows_.size()) return false;
    const std::size_t count = rows_.size();
    // The numbers stay where they are (1..n+1); times, actions and steps move down one.
    rows_.push_back(rowOf(static_cast<int>(count) + 1, step));
    // Runs from the back so that nothing is overwritten before it is copied. With 3 rows and `at`
    // 1, index 3 takes 2, index 2 takes 1, and change() then fills index 1.
    for (std::size_t i = count; i > at; --i) {
        rows_[i].time = rows_[i - 1].time;
        rows_[i].action = rows_[i - 1].action;
        steps_[i] = steps_[i - 1];
    }
    change(at, step);
    return true;
}

void ProtocolEditor::change(std::size_t at, const engine::ProtocolStep& step) {
    if (at >= rows_.size()) return;
    steps_[at] = step;
    // The 0 is a dummy, since the row keeps its own number.
    const EditorRow fresh = rowOf(0, step);
    rows_[at].time = fresh.time;
    rows_[at].action = fresh.action;
}

void ProtocolEditor::remove(std::size_t at) {
    if (at >= rows_.size()) return;
    // Whole rows move up, their numbers with them, until the editor is opened again.
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(at));
    // rows_ is already one shorter here, hence the +1 in the end of the range. Removing index 1 of
    // 5 copies steps 2..4 to 1..3.
    std::copy(steps_.begin() + static_cast<std::ptrdiff_t>(at) + 1,
              steps_.begin() + static_cast<std::ptrdiff_t>(rows_.size()) + 1,
              steps_.begin() + static_cast<std::ptrdiff_t>(at));
}

void ProtocolEditor::commitTo(Protocol& protocol) const {
    protocol.name = name_;
    protocol.header.stepCount = static_cast<std::int32_t>(rows_.size());
    protocol.header.weapon = weapon_;
    protocol.steps = steps_;
}

}  // namespace zvarne::setup
