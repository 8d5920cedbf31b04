#pragma once
// Reads a whole number from a dialog's edit field the way every dialog does:
// a text that is not an integer is refused with "Please enter an integer.",
// one outside the allowed range with "Please enter an integer between %1 and
// %2."; a refused field gets the focus with its text selected.

#include <cstdint>
#include <optional>
#include <string>

#include "control/prompt.h"

class QLineEdit;

namespace zvarne::ui {

struct IntegerRange {
    std::int32_t low;
    std::int32_t high;
};

[[nodiscard]] std::string IntegerRangeMessage(IntegerRange range);

[[nodiscard]] std::optional<std::int32_t> ReadIntegerField(QLineEdit& field, control::Prompt& prompt,
                                                           std::optional<IntegerRange> range = std::nullopt);
// Refuses the field with a message of the dialog's own.
void RefuseField(QLineEdit& field, control::Prompt& prompt, const std::string& message);

}  // namespace zvarne::ui
