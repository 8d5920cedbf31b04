#pragma once
// The subject library's two windows as dialogs of the application.

#include <QPointer>
#include <QWidget>

#include "subjects/subject_chooser.h"
#include "ui/dialog_prompt.h"

namespace zvarne::dialogs {

class SubjectDialogs final : public subjects::SubjectChooser {
public:
    explicit SubjectDialogs(ui::DialogPrompt& prompt) : prompt_(prompt) {}

    // The window the dialogs open over; the library starts before it exists.
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<std::int64_t> chooseSubject(subjects::SubjectStore& database,
                                              std::optional<std::int64_t> current) override;
    LoadSource chooseLoadSource(const std::string& subjectName) override;

private:
    ui::DialogPrompt& prompt_;
    QPointer<QWidget> parent_;
};

}  // namespace zvarne::dialogs
