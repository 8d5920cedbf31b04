#pragma once
// What the serie run controller asks of the window around it. The main
// window implements it with its frame, view, dialogs and timer; zvarne-cli
// implements it for a session run from the command line.

#include <string>

namespace zvarne::app {

class SerieShell {
public:
    virtual ~SerieShell() = default;

    // The serie bar and the window's placement.
    virtual void ResetSerieBar() = 0;
    virtual void DestroyDialogBar() = 0;
    virtual void ShowBarControl(int controlId, bool visible) = 0;
    virtual void EnterFullScreen() = 0;
    virtual void LeaveFullScreen() = 0;

    // "Perform new serie": true on OK, with setupKind and stimuliToFollow committed.
    virtual bool RunPerformDialog() = 0;
    // "Perform - Input assignment": true on OK, with the text in assignmentText.
    virtual bool RunInputDialog(std::string& assignmentText) = 0;
    virtual void RunCheckDialog() = 0;

    // The results list: emptied (and collapsed to nothing when asked), or
    // showing the response list of a serie below the information box.
    virtual void ClearList(bool collapse) = 0;
    virtual void ShowResponseList(int serie) = 0;
    virtual void Repaint() = 0;
    // Draws the live display for the phase at once, not at the next repaint.
    virtual void DrawLive(int phase) = 0;

    // The 50 ms display tick, which calls the controller's DisplayTick.
    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;

    // The data file commands.
    virtual void RunSave() = 0;
    virtual void RunOpen() = 0;
};

}  // namespace zvarne::app
