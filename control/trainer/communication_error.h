#pragma once
// The message shown when the trainer cannot be reached: the fixed text, and
// below it why (no trainer found, a permission problem, a busy port) and what to do.

#include <string>

#include "control/texts.h"
#include "engine/device_link.h"

namespace zvarne::control {

[[nodiscard]] inline std::string CommunicationErrorText(const engine::DeviceLink& link,
                                                        const TextTranslator& translate = KeepEnglish) {
    std::string text = translate("Messages", kCommunicationError);
    if (!link.lastError().empty()) text += "\n\n" + link.lastError();
    if (link.noTrainerFound()) text += "\n\n" + translate("Messages", kWithoutTrainer);
    return text;
}

}  // namespace zvarne::control
