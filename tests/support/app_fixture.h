#pragma once
// The application started as from the command line, in a folder of its own,
// with fresh settings and a scripted prompt.

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "app/main_frame.h"
#include "app/zvarne_app.h"
#include "control/zvarne_context.h"
#include "files/config_file.h"
#include "tests/support/scripted_dialog_prompt.h"

namespace zvarne::testing {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
        QCoreApplication::setApplicationName(QStringLiteral("zvarne"));
        QSettings().clear();
        // Not the first start, which only adds its welcome (tested on its own).
        files::ApplyConfigDefaults(context->setup.customSetup, context->session.store, context->setup.protocol);
        ASSERT_TRUE(files::WriteConfigFile(folder.filePath(QStringLiteral("default.vrncfg")).toStdString(),
                                           context->setup.customSetup, context->session.store.setupKind));
        ASSERT_TRUE(application.InitInstance({QStringLiteral("zvarne")}, folder.filePath(QStringLiteral("zvarne")),
                                             folder.filePath(QStringLiteral("user"))));
        frame = application.mainFrame();
    }

    QTemporaryDir folder;
    std::unique_ptr<control::ZvarneContext> context = std::make_unique<control::ZvarneContext>();
    ScriptedDialogPrompt prompt;
    app::CZvarneApp application{*context, prompt};
    app::CMainFrame* frame = nullptr;
};

}  // namespace zvarne::testing
