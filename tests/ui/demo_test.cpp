// The demo that `make run` starts in: its settings name files that are there,
// the two word lists pair up, and its sounds can be played.
#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <vector>

#include "settings.h"
#include "wav_file.h"
#include "word_list.h"

namespace {

// The folder is fixed when the test is built: VOCORA_DEMO_FOLDER has to be a string literal, as
// QStringLiteral takes nothing else.
const QDir Demo(QStringLiteral(VOCORA_DEMO_FOLDER));

std::string Path(const std::string& name)
{
    return Demo.filePath(QString::fromStdString(name)).toStdString();
}

}  // namespace

class DemoTest : public QObject {
    Q_OBJECT

private slots:
    void startupLineIsJustItsLabel();
    void settingsNameTheDemoFiles();
    void listsPairUpWithLettersBeyondAscii();
    void soundsArePlayable();
};

// The demo opens nothing at start: line 6 is its 16-byte label alone.
void DemoTest::startupLineIsJustItsLabel()
{
    std::ifstream file(Path("config.cfg"), std::ios::binary);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(file, line)) lines.push_back(line);
    // A file that did not open gives 0 lines and ends the test here, before lines[5] is read.
    QCOMPARE(lines.size(), std::size_t{6});
    QCOMPARE(lines[5].size(), std::size_t{16});
}

void DemoTest::settingsNameTheDemoFiles()
{
    vocora::Settings settings;
    vocora::ReadSettingsFile(vocora::FilePath(Path("config.cfg")), settings, 5);
    QCOMPARE(settings.WordFileA, std::string("english.txt"));
    QCOMPARE(settings.WordFileB, std::string("german.txt"));
    QCOMPARE(settings.RightSound, std::string("right.wav"));
    QCOMPARE(settings.WrongSound, std::string("wrong.wav"));
    QCOMPARE(settings.StartupFile, std::string());
}

void DemoTest::listsPairUpWithLettersBeyondAscii()
{
    vocora::MemoryWordList english, german;
    vocora::LoadWordFile(vocora::FilePath(Path("english.txt")), english);
    vocora::LoadWordFile(vocora::FilePath(Path("german.txt")), german);
    QVERIFY(english.Count() >= 100);
    // Equal counts let one row number serve both lists in the loop below.
    QCOMPARE(german.Count(), english.Count());
    int beyondAscii = 0;
    for (int row = 0; row < german.Count(); ++row) {
        QVERIFY2(!english.Text(row).empty() && !german.Text(row).empty(),
                 qPrintable(QString::number(row)));
        const std::string text = german.Text(row);
        // No ASCII byte has the high bit set, so one such byte marks the word. Words are counted,
        // not letters: two umlauts in one word add 1.
        if (std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; })) ++beyondAscii;
    }
    QVERIFY(beyondAscii >= 10);
}

void DemoTest::soundsArePlayable()
{
    for (const char* name : {"right.wav", "wrong.wav"}) {
        QFile file(Demo.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const vocora::Result<vocora::WavSound> sound = vocora::ParseWav(file.readAll());
        QVERIFY2(sound, name);
        // 88,200 bytes at 4 bytes a frame are 22,050 frames; at 44,100 frames a second they last
        // 500 ms. The divisions drop fractions and both bounds are excluded, so 100.9 ms becomes
        // 100 and fails.
        const qint64 frames = sound->Samples.size() / sound->Format.BytesPerFrame();
        const qint64 milliseconds = frames * 1000 / sound->Format.SampleRate;
        QVERIFY2(milliseconds > 100 && milliseconds < 1000, name);
    }
}

QTEST_GUILESS_MAIN(DemoTest)
#include "demo_test.moc"
