#pragma once
// The Subject menu: "Subject Info", who the session's results belong to.

namespace zvarne::app {

class CMainFrame;
class CZvarneView;

class SubjectCommands {
public:
    SubjectCommands(CMainFrame& frame, CZvarneView& view) : frame_(frame), view_(view) {}

    void registerHandlers();

private:
    CMainFrame& frame_;
    CZvarneView& view_;
};

}  // namespace zvarne::app
