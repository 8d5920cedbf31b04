#pragma once
// The session's file and subject: File > Open, File > Save and Subject >
// Subject Info, and the question before unsaved results would be dropped.

namespace zvarne::app {

class CMainFrame;
class CZvarneView;

class SessionCommands {
public:
    SessionCommands(CMainFrame& frame, CZvarneView& view) : frame_(frame), view_(view) {}

    void registerHandlers();

private:
    CMainFrame& frame_;
    CZvarneView& view_;
};

}  // namespace zvarne::app
