// One import in words.exe's window, offscreen: reads the CSV given, ticks
// "The first line holds headings" as many times as asked while the file is
// read, waits for the last reading, accepts it and prints the process's
// peak resident memory before and after, against the file's size. One
// process per figure, so that each peak is its own:
//   import_probe FILE.csv TICKS
// bench/import_bench.sh makes the file and runs the cases.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "import_dialog.h"
#include "message_box.h"
#include "words_window.h"

namespace {

namespace fs = std::filesystem;

long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

class Importing final : public vocora::MessageSink {
public:
    explicit Importing(int ticks) : Ticks_(ticks) {}
    bool Confirm(QWidget*, const QString&, const QString&) override { return true; }
    vocora::SaveAnswer AskToSave(QWidget*, const QString&, const QString&, const QString&) override
    {
        return vocora::SaveAnswer::Discard;
    }
    void ShowMessage(QWidget*, const QString& text, const QString&) override
    {
        std::fprintf(stderr, "told: %s\n", qPrintable(text));
    }
    bool Run(QDialog& dialog) override
    {
        auto* import = qobject_cast<vocora::words::ImportDialog*>(&dialog);
        if (!import) return false;
        auto* heading = dialog.findChild<QCheckBox*>(QStringLiteral("headingCheck"));
        // The ticks come as a user's would, each while the last reading runs.
        for (int i = 0; i < Ticks_; ++i) {
            QApplication::processEvents();
            heading->toggle();
        }
        while (import->IsReading()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        Pairs = import->Result().Pairs.size();
        PeakRead = PeakKilobytes();
        return true;
    }
    std::size_t Pairs = 0;
    // The peak once the file is read, before its pairs go into the table.
    long PeakRead = 0;

private:
    int Ticks_;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: import_probe FILE.csv TICKS\n");
        return 2;
    }
    const fs::path csv = fs::absolute(argv[1]);
    const fs::path folder = fs::temp_directory_path() / "vocora-import-probe";
    fs::create_directories(folder);
    std::ofstream(folder / "a.txt") << "eins\n";
    std::ofstream(folder / "b.txt") << "one\n";
    std::ofstream(folder / "config.cfg") << "V\nWord file A:a.txt\nWord file B:b.txt\n";

    Importing prompts(std::atoi(argv[2]));
    vocora::words::WordsWindow window({.Desktop = {.Messages = prompts}});
    window.OpenFolder(QString::fromStdString(folder.string()));
    const long before = PeakKilobytes();
    QElapsedTimer timer;
    timer.start();
    window.ImportFile(QString::fromStdString(csv.string()));
    const long took = timer.elapsed();
    const long after = PeakKilobytes();
    const double fileMegabytes = static_cast<double>(fs::file_size(csv)) / (1 << 20);
    const double grewMegabytes = static_cast<double>(after - before) / 1024;
    const double readMegabytes = static_cast<double>(prompts.PeakRead - before) / 1024;
    std::printf("file_MB=%.1f ticks=%s pairs=%zu ms=%ld peak_before_MB=%.1f peak_MB=%.1f "
                "grew_while_read_MB=%.1f (%.2f x file) grew_MB=%.1f (%.2f x file)\n",
                fileMegabytes, argv[2], prompts.Pairs, took, before / 1024.0, after / 1024.0,
                readMegabytes, readMegabytes / fileMegabytes, grewMegabytes,
                grewMegabytes / fileMegabytes);
    fs::remove_all(folder);
    return 0;
}
