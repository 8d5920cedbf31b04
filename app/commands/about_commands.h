#pragma once
// The About menu: the program's information, version and the trainer's measured latency.

namespace zvarne::control {
struct ZvarneContext;
}
namespace zvarne::ui {
class DialogPrompt;
}

namespace zvarne::app {

class CMainFrame;

class AboutCommands {
public:
    AboutCommands(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt)
        : frame_(frame), context_(context), prompt_(prompt) {}

    void registerHandlers();

private:
    CMainFrame& frame_;
    control::ZvarneContext& context_;
    ui::DialogPrompt& prompt_;
};

}  // namespace zvarne::app
