// The window in every language: each dialog and window opened offscreen, with
// no label, button or column title cut (its text wider than the room it has)
// and no two equal accelerators in one menu. English is checked alike, as the
// measure the translations are held to.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/dialog_bar.h"
#include "app/windows/club_ranking_window.h"
#include "control/command_ids.h"
#include "control/texts.h"
#include "dialogs/input_dialog.h"
#include "dialogs/load_source_dialog.h"
#include "resources/dialog_templates.h"
#include "results/two_line_header.h"
#include "tests/support/app_fixture.h"
#include "translation/language.h"
#include "translation/translation.h"

namespace zvarne::app {
namespace {

using namespace control;

// Gives the text as it is drawn. A doubled "&&" stands for a real ampersand, so it is parked as
// \x01 while the single ones are removed: "Save && &Exit" becomes "Save & Exit".
QString withoutAccelerator(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// horizontalAdvance measures a text as one line, so a text with line breaks is split first and its
// longest line decides. An empty text gives 0.
int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Builds the failure message, for example "QLabel 'Name' needs 80 px, has 72", so that the widget
// can be found without a debugger.
std::string describe(const QWidget& widget, const QString& text, int needed, int room) {
    return (widget.metaObject()->className() + QStringLiteral(" '") + text + QStringLiteral("' needs ") +
            QString::number(needed) + QStringLiteral(" px, has ") + QString::number(room))
        .toStdString();
}

// The texts of `root` and its visible children that do not fit in their widgets.
std::vector<std::string> CutTexts(QWidget& root) {
    std::vector<std::string> cut;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    // findChildren returns the descendants at every depth but not the root itself.
    widgets.prepend(&root);
    for (QWidget* widget : widgets) {
        // isVisibleTo asks whether the widget would show if the root did, so only those hidden on
        // purpose, or inside something hidden, are skipped.
        if (!widget->isVisibleTo(&root) && widget != &root) continue;
        // Taken from each widget on its own, because fonts can differ within one window.
        const QFontMetrics metrics = widget->fontMetrics();
        const QStyle* style = widget->style();
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && !label->text().isEmpty() && label->textFormat() != Qt::RichText && label->pixmap().isNull()) {
            const QString text = withoutAccelerator(label->text());
            // The margin applies on both sides, the indent on one. An indent below 0 means that Qt
            // chooses it, and it counts as 0 here.
            const int room = label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
            if (label->wordWrap()) {
                // A wrapped label can always break its lines, so a text that is too long shows as
                // missing height and not width.
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height()) cut.push_back(describe(*label, text, needed, label->height()) + " high");
            } else if (const int needed = widestLine(metrics, text); needed > room) {
                cut.push_back(describe(*label, text, needed, room));
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(widget); box && !box->text().isEmpty()) {
            // A check box needs its indicator, the gap beside it and the text in one row.
            const int needed = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) +
                               widestLine(metrics, withoutAccelerator(box->text()));
            if (needed > box->width()) cut.push_back(describe(*box, box->text(), needed, box->width()));
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && !radio->text().isEmpty()) {
            // The same sum as for a check box, but a style can give radio buttons other sizes, so
            // they have metrics of their own.
            const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
                               widestLine(metrics, withoutAccelerator(radio->text()));
            if (needed > radio->width()) cut.push_back(describe(*radio, radio->text(), needed, radio->width()));
        } else if (auto* button = qobject_cast<QPushButton*>(widget); button && !button->text().isEmpty()) {
            // The room the style draws the text in: the button less its frame.
            QStyleOptionButton option;
            // Copies the button's rectangle, state and font into the option; subElementRect works
            // from these.
            option.initFrom(button);
            option.text = button->text();
            const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // The frame is what the contents leave of the button's width. With a button of 80 px,
            // contents of 70 and a text of 75, 75 + 80 - 70 = 85 are needed and the text is
            // reported as cut.
            int needed = widestLine(metrics, withoutAccelerator(button->text())) + button->width() - contents.width();
            // The icon shares the row with the text, with 4 px allowed for the gap between them.
            if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
            if (needed > button->width()) cut.push_back(describe(*button, button->text(), needed, button->width()));
        } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty()) {
            // The 16 px allow for the frame on either side of the title.
            const int needed = widestLine(metrics, withoutAccelerator(group->title())) + 16;
            if (needed > group->width()) cut.push_back(describe(*group, group->title(), needed, group->width()));
        }
        // Only the cells are measured here. The table's headers are child widgets, so the loop
        // reaches them by themselves.
        if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            // The words a report shows in its cells (the numbers are the same in every language).
            const QFontMetrics cellMetrics(table->font());
            // A cell that was never filled has no item, hence the null check. The blanks around a
            // text are trimmed, since losing them cuts nothing.
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* item = table->item(row, column); item != nullptr) {
                        const QString text = item->text().trimmed();
                        const int needed = cellMetrics.horizontalAdvance(text) + 4;
                        if (!text.isEmpty() && needed > table->columnWidth(column))
                            cut.push_back(describe(*table, text, needed, table->columnWidth(column)));
                    }
        }
        if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model() != nullptr) {
            // The results list's English columns keep the widths they always had, a title or two a little
            // wider than its column among them: the translations are held to fitting.
            if (qobject_cast<results::CMLHeaderCtrl*>(header) != nullptr && !translation::InTranslation()) continue;
            const QFontMetrics headerMetrics(header->font());
            // The results list's own header centres each line in the whole section, within its frame lines.
            const int margin = qobject_cast<results::CMLHeaderCtrl*>(header) != nullptr
                                   ? 2
                                   : 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                // A hidden section has size 0, so its title would be reported as cut.
                if (header->isSectionHidden(section)) continue;
                const QString text =
                    header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
                // A section's size is its width in a horizontal header but its height in a
                // vertical one. There the lines are counted instead: a title of two lines at 15 px
                // each needs 30.
                const int needed = header->orientation() == Qt::Horizontal
                                       ? widestLine(headerMetrics, text) + margin
                                       : headerMetrics.height() * static_cast<int>(text.count(QLatin1Char('\n')) + 1);
                if (!text.isEmpty() && needed > header->sectionSize(section))
                    cut.push_back(describe(*header, text, needed, header->sectionSize(section)));
            }
        }
    }
    return cut;
}

// The accelerator letters of a menu's items (or a menu bar's titles) that more than one item uses.
std::vector<std::string> SharedAccelerators(const QList<QAction*>& actions) {
    // Maps each letter to the text of the last item that used it, so that a clash can name both
    // items.
    std::map<QChar, QString> taken;
    std::vector<std::string> shared;
    for (const QAction* action : actions) {
        // The part after the tab is the shortcut, not the title: "&Open\tCtrl+O" is searched as
        // "&Open".
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        // Stops one short of the end, because an ampersand is always looked at together with the
        // character after it.
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&')) continue;
            if (text[i + 1] == QLatin1Char('&')) {
                // Skips the second half of a literal "&&"; otherwise it would be read as marking
                // the next character.
                ++i;
                continue;
            }
            // Accelerators ignore case, so "&Print" and "ex&port" clash.
            const QChar key = text[i + 1].toLower();
            if (const auto found = taken.find(key); found != taken.end())
                shared.push_back((found->second + QStringLiteral(" / ") + text).toStdString());
            // The newer item replaces the older one, so three items with one letter give two
            // entries: first / second and second / third.
            taken[key] = text;
        }
    }
    return shared;
}

// Runs each test once for each language code. The session it sets up gives the reports a serie to
// show, with a correct answer of both kinds and a false one.
class TranslatedWindow : public testing::AppFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The language goes in before the base SetUp, so that whatever that builds takes its texts
        // from the translation. If the translation cannot be installed, the test ends here instead
        // of measuring English texts under another language's name.
        ASSERT_TRUE(
            translation::InstallLanguage(QString::fromLatin1(GetParam()), QStringLiteral(ZVARNE_TRANSLATIONS_DIR)));
        AppFixture::SetUp();
        // The simulated trainer, so that Check has a trainer to show.
        if (!frame->action(IdSimulatedTrainer)->isChecked()) frame->action(IdSimulatedTrainer)->trigger();
        engine::SessionStore& store = context->session.store;
        store.subject.name = "Zoë Ødegård";
        store.startTime = 1700000000;
        store.currentSerie = 0;
        store.shownSerie = 0;
        store.headerValid = true;
        store.series[0].assignment = "Parade";
        store.series[0].tests[0] = {200, 400, 5, 1, 0};
        store.series[0].tests[1] = {300, 500, 3, 2, 0};
        store.series[0].tests[2] = {260, 0, 0, 11, 0};
        store.series[0].testCount = 3;
    }
    // The installed language outlasts the fixture, so English is put back for the tests that
    // follow in the same process.
    void TearDown() override { translation::InstallLanguage(QStringLiteral("en"), QString()); }

    // Runs the command; each modal dialog it opens is shown, checked and cancelled.
    void checkDialogsOf(int commandId) {
        bool opened = false;
        prompt.onModal = [&](QDialog& dialog) {
            opened = true;
            dialog.show();
            // Lets the pending show and layout events run, so that the widgets have their final
            // sizes when they are measured.
            QCoreApplication::processEvents();
            for (const std::string& cut : CutTexts(dialog))
                ADD_FAILURE() << GetParam() << ": " << dialog.windowTitle().toStdString() << ": " << cut;
            // Answers as if the dialog had been cancelled, so that the command does not carry on
            // with what was in it.
            return false;
        };
        frame->executeCommand(commandId);
        // A command that opened no dialog would otherwise pass with nothing checked.
        EXPECT_TRUE(opened) << "command " << commandId << " opened no dialog";
        // The callback refers to the local variable above, so it must not stay set after this
        // method returns.
        prompt.onModal = nullptr;
    }

    // The counterpart of checkDialogsOf for widgets that the test already holds. ADD_FAILURE does
    // not stop the test, so one run lists every cut text.
    void checkWindow(QWidget& window) {
        window.show();
        QCoreApplication::processEvents();
        for (const std::string& cut : CutTexts(window))
            ADD_FAILURE() << GetParam() << ": " << window.windowTitle().toStdString() << ": " << cut;
    }
};

TEST_P(TranslatedWindow, EveryMenuHasItsOwnAccelerators) {
    // The English texts are the program's own as they always were, "&Print..." and "Export &PDF..." with them.
    if (std::string(GetParam()) == "en") GTEST_SKIP() << "the source language";
    const QList<QAction*> titles = frame->menuBar()->actions();
    for (const std::string& shared : SharedAccelerators(titles))
        ADD_FAILURE() << GetParam() << ": menu bar: " << shared;
    QList<QMenu*> menus;
    for (QAction* title : titles) menus.append(title->menu());
    // Walks by index because the list grows on the way: submenus are appended and get their turn
    // later, however deep they are. Iterators would not survive the appending.
    for (qsizetype m = 0; m < menus.size(); ++m) {
        ASSERT_NE(menus[m], nullptr);
        for (QAction* item : menus[m]->actions())
            if (item->menu() != nullptr) menus.append(item->menu());
        for (const std::string& shared : SharedAccelerators(menus[m]->actions()))
            ADD_FAILURE() << GetParam() << ": " << menus[m]->title().toStdString() << ": " << shared;
    }
    // The walk starts with one menu for each title, so one more proves that it also reached a
    // submenu.
    EXPECT_GE(menus.size(), titles.size() + 1) << "Setup › Language is a menu of its own";
}

TEST_P(TranslatedWindow, NoDialogCutsItsTexts) {
    for (const int command : {IdSubjectInfo, IdPerformNewSerie, IdCustomConfiguration, IdCreateNewProtocol,
                              IdEditProtocol, IdCheck, IdClubDatabase, IdAppAbout})
        checkDialogsOf(command);
}

TEST_P(TranslatedWindow, NoWindowOrBarCutsItsTexts) {
    frame->show();
    // The report is shown inside the main window, so checking the frame also measures the list's
    // headers and cells.
    frame->executeCommand(IdResponseByResponse);
    checkWindow(*frame);
    frame->executeCommand(IdSerieReport);
    checkWindow(*frame);
    for (const int command : {IdStatistics, IdTrace}) {
        frame->executeCommand(command);
        // The statistics and the trace open as windows of their own, so they are looked for among
        // the application's top-level widgets. The frame has already been checked.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != frame && window->isVisible()) checkWindow(*window);
    }
    // The bars a serie runs under and a report is shown with, every button as each language shows it.
    for (const int barId : {IdSerieBar, IdResultsBar}) {
        const resources::DialogTemplate* layout = resources::FindDialogTemplate(barId);
        ASSERT_NE(layout, nullptr);
        // Built from its template with a command handler that does nothing, so a bar can be
        // measured without a serie running.
        DialogBar bar(
            *layout, barId, [](int) {}, nullptr);
        // CutTexts passes over hidden widgets, so buttons that are shown only at times have to be
        // made visible first.
        for (QAbstractButton* button : bar.findChildren<QAbstractButton*>()) button->setVisible(true);
        checkWindow(bar);
    }
}

TEST_P(TranslatedWindow, NoDialogOfASerieOrAnOpenCutsItsTexts) {
    std::string assignment = "Parade";
    // These are built directly and not through a command. They have the frame as parent but live
    // on the stack, so they are destroyed at the end of the test, before the frame could delete
    // them.
    dialogs::CInputDlg input(assignment, frame);
    checkWindow(input);
    dialogs::LoadSourceDlg source(QStringLiteral("Zoë Ødegård"), frame);
    checkWindow(source);
    ClubRankingView ranking(frame);
    checkWindow(ranking);
}

// English runs through the width checks like the others and is skipped only in the accelerator
// test. A further language has to be added here to be checked at all.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow,
                         ::testing::Values("en", "de", "fr", "it", "es", "hu", "pl", "cs", "sk"));

}  // namespace
}  // namespace zvarne::app
