#pragma once
// The message shown when the trainer cannot be reached: the fixed text, and
// below it what the bridge could tell (a permission problem, a busy port).

#include <string>

#include "control/texts.h"
#include "engine/device_link.h"

namespace zvarne::control {

[[nodiscard]] inline std::string CommunicationErrorText(const engine::DeviceLink& link) {
    std::string text = kCommunicationError;
    if (!link.lastError().empty()) text += "\n\n" + link.lastError();
    return text;
}

}  // namespace zvarne::control
