#pragma once
// Every command of the main window, one class per menu (the File, Subject,
// Exercise, View, Setup and About menus, with the bars their menus own), and
// the report printing and statistics window that two menus share, and the
// club ranking's window.

#include <memory>

class QSettings;

namespace zvarne::control {
struct ZvarneContext;
}
namespace zvarne::ui {
class DialogPrompt;
}

namespace zvarne::app {

class AboutCommands;
class CMainFrame;
class ClubRankingWindow;
class CZvarneView;
class ExerciseCommands;
class FileCommands;
class ReportPrinting;
class SetupCommands;
class StatisticsWindow;
class SubjectCommands;
class TraceWindow;
class ViewCommands;

class MenuCommands {
public:
    MenuCommands(CMainFrame& frame, CZvarneView& view, control::ZvarneContext& context, ui::DialogPrompt& prompt,
                 QSettings& settings);
    ~MenuCommands();
    MenuCommands(const MenuCommands&) = delete;
    MenuCommands& operator=(const MenuCommands&) = delete;

    void registerHandlers();

    [[nodiscard]] SetupCommands& setup() { return *setup_; }
    [[nodiscard]] StatisticsWindow& statistics() { return *statistics_; }
    [[nodiscard]] TraceWindow& trace() { return *trace_; }

private:
    std::unique_ptr<ReportPrinting> printing_;
    std::unique_ptr<StatisticsWindow> statistics_;
    std::unique_ptr<ClubRankingWindow> ranking_;
    std::unique_ptr<TraceWindow> trace_;
    std::unique_ptr<FileCommands> file_;
    std::unique_ptr<SubjectCommands> subject_;
    std::unique_ptr<ExerciseCommands> exercise_;
    std::unique_ptr<ViewCommands> view_;
    std::unique_ptr<SetupCommands> setup_;
    std::unique_ptr<AboutCommands> about_;
};

}  // namespace zvarne::app
