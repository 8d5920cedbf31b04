// The subject dialog over 10 000 subjects: opening it (the database read, the
// table filled, the window shown and painted once), and one keystroke of
// search as you type (the table narrowed, the selection kept, the view
// repainted). Runs on Qt's offscreen platform unless another is set.

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>

#include "dialogs/subject_list_dialog.h"
#include "subjects/subject_database.h"
#include "tests/support/scripted_dialog_prompt.h"

namespace {

using namespace zvarne;

constexpr int kSubjects = 10000;

std::string databaseWithSubjects() {
    const auto folder = std::filesystem::temp_directory_path() / ("zvarne-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "subjects.sqlite").string();
    std::filesystem::remove(file);
    subjects::SubjectDatabase database;
    if (!database.open(file)) return {};
    static const char* const kFirst[] = {"Anna", "Bea", "Cyril", "Dana", "Emil", "Šimon", "Zoë", "Jan", "Petra", "Ola"};
    static const char* const kLast[] = {"Nováková", "Král", "Smith", "O'Brien", "Dvořák", "Lindqvist", "Moreau"};
    std::mt19937 random(7);
    for (int i = 0; i < kSubjects; ++i) {
        engine::SubjectRecord record;
        record.name = std::string(kFirst[random() % 10]) + " " + kLast[random() % 7] + " " + std::to_string(i);
        record.age = static_cast<std::int32_t>(10 + random() % 50);
        if (!database.add(record)) return {};
    }
    return file;
}

// The scratch folder goes when the program ends: destroyed before `file`, the remover still knows it.
struct RemoveScratch {
    const std::string& file;
    ~RemoveScratch() { std::filesystem::remove_all(std::filesystem::path(file).parent_path()); }
};

const std::string& databaseFile() {
    static const std::string file = databaseWithSubjects();
    static const RemoveScratch removeScratch{file};
    return file;
}

void BM_OpenSubjectDialog(benchmark::State& state) {
    subjects::SubjectDatabase database;
    if (!database.open(databaseFile())) {
        state.SkipWithError("cannot make the database");
        return;
    }
    testing::ScriptedDialogPrompt prompt;
    for (auto _ : state) {
        dialogs::SubjectListDlg dialog(database, 5000, prompt);
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.model().rowCount());
    }
}
BENCHMARK(BM_OpenSubjectDialog)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& state) {
    subjects::SubjectDatabase database;
    if (!database.open(databaseFile())) {
        state.SkipWithError("cannot make the database");
        return;
    }
    testing::ScriptedDialogPrompt prompt;
    dialogs::SubjectListDlg dialog(database, std::nullopt, prompt);
    dialog.show();
    QApplication::processEvents();
    auto* search = dialog.findChild<QLineEdit*>(QString::number(dialogs::SubjectListDlg::IdSearch));
    // Typing a name and erasing it again: wide and narrow results alike.
    const QString typed = QStringLiteral("šimon král 12");
    std::size_t keystroke = 0;
    for (auto _ : state) {
        const std::size_t step = keystroke++ % (2 * static_cast<std::size_t>(typed.size()));
        const auto length = static_cast<qsizetype>(step < static_cast<std::size_t>(typed.size())
                                                       ? step + 1
                                                       : 2 * static_cast<std::size_t>(typed.size()) - step - 1);
        search->setText(typed.left(length));
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.model().rowCount());
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
