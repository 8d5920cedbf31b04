#include "ui/integer_field.h"

#include <QLineEdit>

#include "control/parse_integer.h"
#include "control/prompt.h"

namespace zvarne::ui {

using namespace control;

std::string IntegerRangeMessage(IntegerRange range) {
    return "Please enter an integer between " + std::to_string(range.low) + " and " + std::to_string(range.high) + ".";
}

void RefuseField(QLineEdit& field, Prompt& prompt, const std::string& message) {
    prompt.message(message);
    field.setFocus();
    field.selectAll();
}

std::optional<std::int32_t> ReadIntegerField(QLineEdit& field, Prompt& prompt, std::optional<IntegerRange> range) {
    const auto value = ParseInteger(field.text().toStdString());
    if (!value) {
        RefuseField(field, prompt, "Please enter an integer.");
        return std::nullopt;
    }
    if (range && (*value < range->low || *value > range->high)) {
        RefuseField(field, prompt, IntegerRangeMessage(*range));
        return std::nullopt;
    }
    return value;
}

}  // namespace zvarne::ui
