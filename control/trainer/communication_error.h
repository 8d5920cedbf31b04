#pragma once
// The message shown when the trainer cannot be reached: the fixed text, and
// below it why (no trainer found, a permission problem, a busy port) and what to do.

#include <string>

#include "control/texts.h"
#include "engine/device_link.h"

namespace zvarne::control {

[[nodiscard]] inline std::string CommunicationErrorText(const engine::DeviceLink& link) {
    std::string text = kCommunicationError;
    if (!link.lastError().empty()) text += "\n\n" + link.lastError();
    if (link.noTrainerFound()) text += std::string("\n\n") + kWithoutTrainer;
    return text;
}

}  // namespace zvarne::control
