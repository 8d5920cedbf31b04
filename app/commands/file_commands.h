#pragma once
// The File menu: Open, Save, the report's Print, Print Preview, Print Setup
// and Export PDF, Export CSV (every test of the session as a tidy table) and
// Exit, and the question before unsaved results would be dropped.

namespace zvarne::control {
struct ZvarneContext;
}
namespace zvarne::ui {
class DialogPrompt;
}

namespace zvarne::app {

class CMainFrame;
class CZvarneView;
class ReportPrinting;

class FileCommands {
public:
    FileCommands(CMainFrame& frame, CZvarneView& view, ReportPrinting& printing, control::ZvarneContext& context,
                 ui::DialogPrompt& prompt)
        : frame_(frame), view_(view), printing_(printing), context_(context), prompt_(prompt) {}

    void registerHandlers();

private:
    void OnFileExportCsv();

    CMainFrame& frame_;
    CZvarneView& view_;
    ReportPrinting& printing_;
    control::ZvarneContext& context_;
    ui::DialogPrompt& prompt_;
};

}  // namespace zvarne::app
