#pragma once
// How the serie run controller's state reaches the screen: the serie bar, the
// window's placement, the results list, the live display and the display tick.
// Every call does nothing here, so a front end without a screen (zvarne-cli)
// uses this class as it is and the window overrides what it shows.

namespace zvarne::control {

// Where the results list stands in the view.
enum class ListPlace {
    Unchanged,
    Hidden,       // collapsed to nothing
    UnderTheBox,  // the response list of a serie just run, the sorted reports
    Report,       // "Response by Response" and "Serie Report"
};

class SeriePresentation {
public:
    virtual ~SeriePresentation() = default;

    // The serie bar and the window's placement.
    virtual void ResetSerieBar() {}
    virtual void DestroyDialogBar() {}
    virtual void ShowBarControl(int /*controlId*/, bool /*visible*/) {}
    virtual void EnterFullScreen() {}
    virtual void LeaveFullScreen() {}

    // The results list shows the report model as it now stands.
    virtual void ShowList(ListPlace /*place*/) {}
    virtual void Repaint() {}
    // Draws the live display for the phase at once, not at the next repaint.
    virtual void DrawLive(int /*phase*/) {}

    // The 50 ms display tick, which calls the controller's DisplayTick.
    virtual void StartTimer() {}
    virtual void StopTimer() {}
};

}  // namespace zvarne::control
