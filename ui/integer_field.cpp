#include "ui/integer_field.h"

#include <QLineEdit>

#include "control/parse_integer.h"
#include "control/prompt.h"
#include "translation/translation.h"

namespace zvarne::ui {

using namespace control;

std::string IntegerRangeMessage(IntegerRange range) {
    return translation::Tr("Messages", "Please enter an integer between %1 and %2.")
        .arg(range.low)
        .arg(range.high)
        .toStdString();
}

void RefuseField(QLineEdit& field, Prompt& prompt, const std::string& message) {
    prompt.message(message);
    field.setFocus();
    field.selectAll();
}

std::optional<std::int32_t> ReadIntegerField(QLineEdit& field, Prompt& prompt, std::optional<IntegerRange> range) {
    const auto value = ParseInteger(field.text().toStdString());
    if (!value) {
        RefuseField(field, prompt, translation::Tr("Messages", "Please enter an integer.").toStdString());
        return std::nullopt;
    }
    if (range && (*value < range->low || *value > range->high)) {
        RefuseField(field, prompt, IntegerRangeMessage(*range));
        return std::nullopt;
    }
    return value;
}

}  // namespace zvarne::ui
