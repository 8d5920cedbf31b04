#include "dialogs/check_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

#include "control/trainer/device_check.h"
#include "control/zvarne_context.h"
#include "dialogs/dialog_controls.h"
#include "tests/support/dialog_control.h"

namespace zvarne::dialogs {
namespace {

using testing::control;

TEST(CheckDialog, EachFieldShowsItsPartOfTheSample) {
    auto context = std::make_unique<control::ZvarneContext>();
    const control::DeviceCheck check(context->trainer, context->session.store, context->setup.customSetup);
    CCheckDlg dialog(check);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Check dialog"));
    struct Case {
        int sample;
        std::int32_t polarity;
        const char *start, *bounce, *target, *value;
    };
    for (const Case& c : {Case{0x3D, 0, " ", "OK", " ", "5"}, Case{0xF0, 4, "OK", "OK", " ", "1"}}) {
        context->trainer.checkStatus.lastSample = c.sample;
        context->session.store.hitPolarity = c.polarity;
        dialog.refresh();
        EXPECT_EQ(control<QLineEdit>(dialog, CCheckDlg::IdStart)->text(), QString::fromLatin1(c.start));
        EXPECT_EQ(control<QLineEdit>(dialog, CCheckDlg::IdBounce)->text(), QString::fromLatin1(c.bounce));
        EXPECT_EQ(control<QLineEdit>(dialog, CCheckDlg::IdTarget)->text(), QString::fromLatin1(c.target));
        EXPECT_EQ(control<QLineEdit>(dialog, CCheckDlg::IdValue)->text(), QString::fromLatin1(c.value));
    }
    for (int id : {CCheckDlg::IdStart, CCheckDlg::IdBounce, CCheckDlg::IdTarget, CCheckDlg::IdValue})
        EXPECT_TRUE(control<QLineEdit>(dialog, id)->isReadOnly()) << id;
}

TEST(CheckDialog, RefreshesEvery50MsUntilClosed) {
    auto context = std::make_unique<control::ZvarneContext>();
    const control::DeviceCheck check(context->trainer, context->session.store, context->setup.customSetup);
    for (const bool viaOk : {true, false}) {
        CCheckDlg dialog(check);
        EXPECT_TRUE(dialog.refreshTimer().isActive());
        EXPECT_EQ(dialog.refreshTimer().interval(), 50);
        if (viaOk) {
            control<QPushButton>(dialog, kIdOk)->click();
        } else {
            dialog.reject();  // Esc and the close box
        }
        EXPECT_FALSE(dialog.refreshTimer().isActive());
    }
}

}  // namespace
}  // namespace zvarne::dialogs
