// Print, Print Preview, Export PDF and "Export xml" from the main window.
#include <QDir>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/zvarne_view.h"
#include "control/command_ids.h"
#include "report/printed_report.h"
#include "tests/support/app_fixture.h"
#include "tests/support/desktop_folder.h"

namespace zvarne::app {
namespace {

using namespace control;

// Drives the print, preview, setup and export commands through the main frame and checks what
// reaches the user and the disk. SetUp fills serie 0 with thirty responses and lists them, so a
// report is on show before a test begins. A test installs prompt.onModal to inspect or steer a
// dialog, runs frame->executeCommand, then reads the messages, file dialogs and spreadsheet
// commands that prompt recorded. The handler has to be in place before the command runs, because
// the dialog is open only during that call.
class PrintCommandsTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::SessionStore& store = context->session.store;
        store.setupName = "Custom";
        store.subject.name = "Anna";
        store.currentSerie = 0;
        store.shownSerie = 0;
        store.headerValid = true;
        // The first value runs from 200 at t = 0 to 229 at t = 29, so the rows differ; testCount
        // is then set to the same thirty.
        for (int t = 0; t < 30; ++t) store.series[0].tests[static_cast<std::size_t>(t)] = {200 + t, 400, 5, 1, 0};
        store.series[0].testCount = 30;
        // As right after a serie: its responses listed, no report chosen.
        report().showResponseList(0);
        // Built here because its path comes from the fixture's folder; the optional holds nothing
        // until then.
        desktop.emplace(folder.filePath(QStringLiteral("desktop")).toStdString());
    }
    // The desktop Export xml looks for a spreadsheet program in; empty unless a test fills it.
    std::optional<testing::DesktopFolder> desktop;
    report::ReportModel& report() { return application.view()->controller().report(); }
    QString dataFile(const char* name) const { return folder.filePath(QStringLiteral("DATA/%1").arg(name)); }
    // Counts page objects by searching the raw bytes, which works as long as their dictionaries
    // are stored uncompressed. The character after "/Type /Page" is part of each pattern so that
    // the page tree's "/Type /Pages" is not counted, and a page can match just one of the three.
    // An unreadable file gives -1, which no real count can equal.
    static int pagesIn(const QString& pdf) {
        QFile file(pdf);
        if (!file.open(QIODevice::ReadOnly)) return -1;
        const QByteArray bytes = file.readAll();
        return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r\n") +
                                bytes.count("/Type /Page "));
    }
};

TEST_F(PrintCommandsTest, PrintRightAfterASeriePrintsWhatTheScreenShows) {
    const QString output = dataFile("printed.pdf");
    int dialogs = 0;
    prompt.onModal = [&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (print == nullptr) return false;
        ++dialogs;
        EXPECT_EQ(print->maxPage(), 2) << "32 rows: two pages";
        // Sends the job to a PDF file, so the test needs no printer and can count the pages. This
        // must happen before the handler returns true, since accepting the dialog starts the
        // printing.
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(output);
        return true;
    };
    frame->executeCommand(IdFilePrint);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(pagesIn(output), 2);
}

TEST_F(PrintCommandsTest, NothingToPrintSaysHowToGetAReport) {
    report().clear();
    for (int command : {IdFilePrint, IdFilePrintPreview, IdFileExportPdf}) {
        // Cleared for each command, so the single message expected below belongs to this round.
        prompt.messages.clear();
        bool dialogShown = false;
        prompt.onModal = [&](QDialog&) { return dialogShown = true; };
        frame->executeCommand(command);
        EXPECT_FALSE(dialogShown) << command;
        ASSERT_EQ(prompt.messages.size(), 1u) << command;
        EXPECT_EQ(prompt.messages[0], report::kNothingToPrint);
    }
    // Before any serie, the View items are not offered: the message says how to get a report instead.
    const std::int32_t serie = context->session.store.currentSerie.load();
    // -1 stands for no serie yet; the real index is put back afterwards, so a missing serie cannot
    // be the reason for the message in the session case.
    context->session.store.currentSerie = -1;
    prompt.messages.clear();
    frame->executeCommand(IdFilePrintPreview);
    EXPECT_EQ(prompt.messages, std::vector<std::string>{report::kNothingMeasuredToPrint});
    EXPECT_FALSE(frame->action(IdSerieReport)->isEnabled());
    context->session.store.currentSerie = serie;
    // Print Preview stays offered while a session runs; it says when the reports can print.
    context->session.store.sessionActive = true;
    prompt.messages.clear();
    frame->executeCommand(IdFilePrintPreview);
    EXPECT_EQ(prompt.messages, std::vector<std::string>{report::kPrintAfterTheSession});
    context->session.store.sessionActive = false;
}

TEST_F(PrintCommandsTest, PreviewHidesTheResultsBarWhileOpen) {
    frame->executeCommand(IdResponseByResponse);
    ASSERT_NE(frame->dialogBar(), nullptr);
    bool barHidden = false;
    prompt.onModal = [&](QDialog& dialog) {
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&dialog), nullptr);
        // isHidden tells of an explicit hide. isVisible would also be false if the main window
        // itself were not shown, and could not tell the two cases apart.
        barHidden = frame->dialogBar()->isHidden();
        // The preview is dismissed, not accepted, and the bar must come back all the same.
        return false;
    };
    frame->executeCommand(IdFilePrintPreview);
    EXPECT_TRUE(barHidden);
    EXPECT_FALSE(frame->dialogBar()->isHidden());
}

TEST_F(PrintCommandsTest, PrintSetupChoosesForTheNextPrint) {
    QPrinter* configured = nullptr;
    prompt.onModal = [&](QDialog& dialog) {
        auto* setup = qobject_cast<QPageSetupDialog*>(&dialog);
        if (setup == nullptr) return false;
        configured = setup->printer();
        // A printer starts out in portrait, so landscape in the later print dialog shows that the
        // choice was carried over.
        configured->setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    frame->executeCommand(IdFilePrintSetup);
    ASSERT_NE(configured, nullptr);
    QPrinter* printing = nullptr;
    prompt.onModal = [&](QDialog& dialog) {
        // Keeps the pointer and then cancels, so nothing is printed; comparing it with the one
        // from the setup dialog proves that both commands share a printer.
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) printing = print->printer();
        return false;
    };
    frame->executeCommand(IdFilePrint);
    EXPECT_EQ(printing, configured) << "one printer for the run";
    ASSERT_NE(printing, nullptr);
    EXPECT_EQ(printing->pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PrintCommandsTest, ExportPdfWritesThePagesWhereTheUserSays) {
    const QString output = dataFile("anna.pdf");
    // Queues the path that the file dialog will hand back, as if the user had chosen it.
    prompt.fileAnswers = {output.toStdString()};
    frame->executeCommand(IdFileExportPdf);
    ASSERT_EQ(prompt.fileDialogs.size(), 1u);
    EXPECT_EQ(prompt.fileDialogs[0].initialFolder, context->paths.dataFolder);
    EXPECT_TRUE(prompt.fileDialogs[0].confirmOverwrite);
    EXPECT_EQ(pagesIn(output), 2);
}

TEST_F(PrintCommandsTest, ExportXmlOpensTheSheetInTheDesktopsSpreadsheetProgram) {
    const std::string program = desktop->program("sheets");
    // The program is tied to spreadsheets by its MimeType line alone; no default is set in
    // mimeapps.list. Its %U is where the sheet's URL goes in the expected command.
    desktop->write("share/applications/sheets.desktop",
                   "[Desktop Entry]\nType=Application\nName=Sheets\nExec=sheets %U\n"
                   "MimeType=application/vnd.oasis.opendocument.spreadsheet;\n");
    frame->executeCommand(IdResponseByResponse);
    const QString sheet = dataFile("noname.xml");
    frame->executeCommand(IdExportXml);
    EXPECT_TRUE(prompt.messages.empty());
    // The program receives a percent-encoded URL, so a space in the folder's path would have to
    // appear as %20 in the expected text too.
    const std::string url = QUrl::fromLocalFile(sheet).toString(QUrl::FullyEncoded).toStdString();
    EXPECT_EQ(prompt.spreadsheetCommands, (std::vector<std::vector<std::string>>{{program, url}}));
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Name: Anna "));
}

TEST_F(PrintCommandsTest, ExportXmlWithOnlyAProgramForXmlSaysWhereTheSheetIs) {
    // What the desktop's opener handed the sheet to.
    desktop->program("browser");
    desktop->write("share/applications/browser.desktop",
                   "[Desktop Entry]\nType=Application\nName=Browser\nExec=browser %u\n"
                   "MimeType=application/xml;text/xml;text/html;\n");
    // Makes the browser the default for the sheet's own XML type. A lookup by that type would find
    // it, so the empty command list shows that only spreadsheet types count.
    desktop->write("config/mimeapps.list", "[Default Applications]\napplication/xml=browser.desktop\n");
    frame->executeCommand(IdResponseByResponse);
    frame->executeCommand(IdExportXml);
    EXPECT_TRUE(prompt.spreadsheetCommands.empty());
    EXPECT_EQ(prompt.messages,
              std::vector<std::string>{"The report is saved as " + dataFile("noname.xml").toStdString() +
                                       ". No program to open spreadsheets was found."});
}

TEST_F(PrintCommandsTest, ExportXmlThatCannotBeWrittenOpensNothing) {
    desktop->program("sheets");
    // A spreadsheet program can be found here, through this default, so an empty command list can
    // only come from the failed write.
    desktop->write("config/mimeapps.list", "[Default Applications]\napplication/vnd.ms-excel=sheets.desktop\n");
    desktop->write("share/applications/sheets.desktop",
                   "[Desktop Entry]\nType=Application\nName=Sheets\nExec=sheets\n");
    frame->executeCommand(IdResponseByResponse);
    ASSERT_TRUE(QDir().mkpath(dataFile("noname.xml")));  // a folder where the file would go
    frame->executeCommand(IdExportXml);
    EXPECT_TRUE(prompt.spreadsheetCommands.empty());
    ASSERT_EQ(prompt.messages.size(), 1u);
    // Matches a fragment, which leaves the rest of the wording free to change.
    EXPECT_NE(prompt.messages[0].find("could not be written"), std::string::npos);
}

}  // namespace
}  // namespace zvarne::app
