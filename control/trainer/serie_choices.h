#pragma once
// What the serie run controller asks of the user around it: the choices that
// need a dialog. The window answers with its dialogs; zvarne-cli answers from
// its options.

#include <string>

namespace zvarne::control {

class SerieChoices {
public:
    virtual ~SerieChoices() = default;

    // "Perform new serie": true on OK, with setupKind and stimuliToFollow committed.
    virtual bool RunPerformDialog() = 0;
    // "Perform - Input assignment": true on OK, with the text in assignmentText.
    virtual bool RunInputDialog(std::string& assignmentText) = 0;

    // "Data not saved. Save?" before unsaved results are replaced. True when
    // the controller may go on; false when the user wanted them saved and the
    // save did not happen. Where nothing can keep results, there is nothing to ask.
    virtual bool OfferToSave() { return true; }
    // Opens a data file (another subject's session); true when one replaced the session.
    virtual bool RunOpen() { return false; }
};

}  // namespace zvarne::control
