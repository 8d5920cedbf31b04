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

    // Whether results can be saved at all; without it "Data not saved. Save?"
    // is never asked, since Yes could not keep what it promises.
    [[nodiscard]] virtual bool CanSave() const { return false; }
    virtual void RunSave() {}
    // Opens a data file (another subject's session); nothing where there is none.
    virtual void RunOpen() {}
};

}  // namespace zvarne::control
