#pragma once
// What the "Protocol setup" dialog does to a protocol, without the dialog:
// its rows (number, time, action caption), Add, Insert, Change and Delete,
// and the commit of OK and Save. It works on a copy of the protocol, so
// Cancel leaves the protocol exactly as it was.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/translation.h"
#include "setup/protocol.h"

namespace zvarne::setup {

struct EditorRow {
    std::string number;  // "%3d"; moves with the row on Delete, so numbers may show a gap
    std::string time;    // "%5d"
    std::string action;  // the action's caption
};

// "No reaction", "Lunge", "Bounce and Lunge"; "Unknown (N)" for any other value a file may hold.
[[nodiscard]] std::string ActionCaption(std::int32_t action);

class ProtocolEditor {
public:
    explicit ProtocolEditor(const Protocol& protocol);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::int32_t weapon() const { return weapon_; }
    void setName(std::string name) { name_ = std::move(name); }
    void setWeapon(std::int32_t weapon) { weapon_ = weapon; }

    [[nodiscard]] std::size_t stepCount() const { return rows_.size(); }
    [[nodiscard]] const std::vector<EditorRow>& rows() const { return rows_; }
    [[nodiscard]] const engine::ProtocolStep& step(std::size_t index) const { return steps_.at(index); }
    [[nodiscard]] bool isFull() const { return rows_.size() >= steps_.size(); }

    // False when the table is full: nothing changes.
    bool add(const engine::ProtocolStep& step);
    // The new step takes row `at`'s place; `at` and the steps after it move down. False when full.
    bool insert(std::size_t at, const engine::ProtocolStep& step);
    void change(std::size_t at, const engine::ProtocolStep& step);
    void remove(std::size_t at);

    // OK and Save: the name, the step count, the weapon and the steps; the
    // header's other values stay as they are.
    void commitTo(Protocol& protocol) const;

private:
    static EditorRow rowOf(int number, const engine::ProtocolStep& step);

    std::string name_;
    std::int32_t weapon_;
    std::array<engine::ProtocolStep, engine::kMaxTests> steps_;
    std::vector<EditorRow> rows_;
};

inline constexpr const char* kProtocolFull =
    ZVARNE_TRANSLATE_NOOP("Messages", "The protocol already holds 1200 steps, as many as it can.");
inline constexpr const char* kNoItemSelected = ZVARNE_TRANSLATE_NOOP("Messages", "No item was selected!");

}  // namespace zvarne::setup
