// The word editor with 100,000 pairs: opening both files, finding a word,
// scrolling the table and saving both files. Run with
//   build/bench/words_bench
//   VOCORA_WORDS_BENCH_PAIRS=1000000 build/bench/words_bench
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "desktop_services.h"
#include "pair_commands.h"
#include "word_editor.h"
#include "words_window.h"

namespace {

using namespace vocora;
using namespace vocora::words;
namespace fs = std::filesystem;

// VOCORA_WORDS_BENCH_PAIRS sets another size, as 1000000 for the editor at scale.
const int Pairs = [] {
    const char* given = std::getenv("VOCORA_WORDS_BENCH_PAIRS");
    return given && std::atoi(given) > 0 ? std::atoi(given) : 100000;
}();

class Files {
public:
    Files()
    {
        Folder = fs::temp_directory_path() / "vocora-words-bench";
        fs::create_directories(Folder);
        std::ofstream a(A(), std::ios::binary), b(B(), std::ios::binary);
        for (int i = 0; i < Pairs; ++i) {
            a << "Wort " << i
              << " gr\xC3\xBC\xC3\x9F"
                 "e\r\n";
            b << "word " << i << " greeting\r\n";
        }
    }
    ~Files() { fs::remove_all(Folder); }
    std::string A() const { return (Folder / "de.txt").string(); }
    std::string B() const { return (Folder / "en.txt").string(); }

    fs::path Folder;
};

const Files& BenchFiles()
{
    static const Files files;
    return files;
}

class SilentPrompts final : public vocora::MessageSink {
public:
    bool Confirm(QWidget*, const QString&, const QString&) override { return true; }
    vocora::SaveAnswer AskToSave(QWidget*, const QString&, const QString&, const QString&) override
    {
        return vocora::SaveAnswer::Save;
    }
    void ShowMessage(QWidget*, const QString&, const QString&) override {}
    bool Run(QDialog&) override { return false; }
};

void BM_OpenBothFiles(benchmark::State& state)
{
    WordEditor editor(vocora::RealAtomicWriter());
    for (auto _ : state) {
        if (!editor.OpenFiles(vocora::FilePath(BenchFiles().A()), vocora::FilePath(BenchFiles().B())))
            state.SkipWithError("the files cannot be opened");
        benchmark::DoNotOptimize(editor.Model().Count());
    }
}
BENCHMARK(BM_OpenBothFiles)->Unit(benchmark::kMillisecond);

void BM_OpenInTheWindow(benchmark::State& state)
{
    // As the user sees it: the shown table takes the new rows and paints.
    WordsWindow window;
    window.show();
    auto* table = window.findChild<QTableView*>(QStringLiteral("pairTable"));
    for (auto _ : state) {
        window.OpenFiles(QString::fromStdString(BenchFiles().A()),
                         QString::fromStdString(BenchFiles().B()));
        benchmark::DoNotOptimize(table->grab());
    }
}
BENCHMARK(BM_OpenInTheWindow)->Unit(benchmark::kMillisecond);

void BM_FindLastWord(benchmark::State& state)
{
    WordEditor editor(vocora::RealAtomicWriter());
    if (!editor.OpenFiles(vocora::FilePath(BenchFiles().A()), vocora::FilePath(BenchFiles().B())))
        state.SkipWithError("the files cannot be opened");
    // Found only in the last pair: the search reads every cell.
    const QString needle =
        state.range(0) ? QStringLiteral("WORT 99999 GR\u00DC") : QStringLiteral("WORD 99999 GREET");
    for (auto _ : state) {
        const QModelIndex found = editor.Model().FindNext(needle, 0, 0);
        if (found.row() != Pairs - 1) state.SkipWithError("not found");
    }
}
BENCHMARK(BM_FindLastWord)->Arg(0)->Arg(1)->ArgName("umlaut")->Unit(benchmark::kMillisecond);

void BM_SortByListA(benchmark::State& state)
{
    WordEditor editor(vocora::RealAtomicWriter());
    if (!editor.OpenFiles(vocora::FilePath(BenchFiles().A()), vocora::FilePath(BenchFiles().B())))
        state.SkipWithError("the files cannot be opened");
    for (auto _ : state) {
        benchmark::DoNotOptimize(SortOrder(editor.Model(), ListSide::A));
    }
}
BENCHMARK(BM_SortByListA)->Unit(benchmark::kMillisecond);

void BM_SortInTheWindow(benchmark::State& state)
{
    // As the user waits for it: the sort command, the table taking the new
    // order, and its next paint.
    WordsWindow window;
    window.show();
    window.OpenFiles(QString::fromStdString(BenchFiles().A()),
                     QString::fromStdString(BenchFiles().B()));
    auto* table = window.findChild<QTableView*>(QStringLiteral("pairTable"));
    auto* sort = window.findChild<QAction*>(QStringLiteral("sortAAction"));
    for (auto _ : state) {
        sort->trigger();
        benchmark::DoNotOptimize(table->grab());
    }
}
BENCHMARK(BM_SortInTheWindow)->Unit(benchmark::kMillisecond);

void BM_SaveBothFiles(benchmark::State& state)
{
    SilentPrompts silent;
    const vocora::WindowMessages prompts(silent, nullptr, {});
    vocora::AtomicWriter writer;
    WordEditor editor(writer);
    if (!editor.OpenFiles(vocora::FilePath(BenchFiles().A()), vocora::FilePath(BenchFiles().B())))
        state.SkipWithError("the files cannot be opened");
    // Counted across repetitions: each opens the files the last one saved,
    // and a word it had written already would leave nothing to save.
    static int round = 0;
    for (auto _ : state) {
        // A change on each side, so both files are encoded, staged, flushed
        // to the disk and renamed.
        const QString word = QStringLiteral("changed %1").arg(++round);
        editor.Model().setData(editor.Model().index(Pairs / 2, 0), word);
        editor.Model().setData(editor.Model().index(Pairs / 2, 1), word);
        if (!editor.Save(prompts)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveBothFiles)->Unit(benchmark::kMillisecond);

void BM_PrepareWindows1252WithAWordItCannotHold(benchmark::State& state)
{
    // The last of 100,000 words needs UTF-8: the save must find it to ask.
    std::vector<std::string> rows;
    for (int i = 0; i < Pairs; ++i) rows.push_back("caf\xC3\xA9 " + std::to_string(i));
    rows.back() = "\xC5\x82\xC3\xB3\x64\xC5\xBA";
    FileFormat format;
    format.Encoding = TextEncoding::Windows1252;
    for (auto _ : state) {
        if (!PrepareFileBytes(RowTexts(rows.begin(), rows.end()), format).NeedsUtf8)
            state.SkipWithError("no question");
    }
}
BENCHMARK(BM_PrepareWindows1252WithAWordItCannotHold)->Unit(benchmark::kMillisecond);

void BM_ScrollTable(benchmark::State& state)
{
    WordsWindow window;
    window.OpenFiles(QString::fromStdString(BenchFiles().A()),
                     QString::fromStdString(BenchFiles().B()));
    window.show();
    auto* table = window.findChild<QTableView*>(QStringLiteral("pairTable"));
    QScrollBar* bar = table->verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        // One page further each time, painted as the screen would show it.
        step = (step + bar->pageStep()) % bar->maximum();
        bar->setValue(step);
        benchmark::DoNotOptimize(table->grab());
    }
}
BENCHMARK(BM_ScrollTable)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
