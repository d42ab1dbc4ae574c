// config.exe while the user types: every key checks the form's values, with
// both sounds 255 MiB WAV files. Qt's benchmark macros, offscreen:
//     QT_QPA_PLATFORM=offscreen build/bench/vocora_config_bench
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "config_form.h"

namespace {

class SilentSound final : public vocora::SoundService {
public:
    void PlayFile(const vocora::FilePath&) override {}
    void PlayResource(const QString&) override {}
    void Stop() override {}
};

void Put32(std::string& out, quint32 value)
{
    for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
}

// A 16-bit mono WAV header announcing `bytes` of samples, the file made that
// long without writing them (a sparse file reads as silence).
void WriteLongWav(const QString& path, quint32 bytes)
{
    std::string header = "RIFF";
    Put32(header, 36 + bytes);
    header += "WAVEfmt ";
    Put32(header, 16);
    header += std::string("\x01\x00\x01\x00", 4);
    Put32(header, 22050);
    Put32(header, 44100);
    header += std::string("\x02\x00\x10\x00", 4);
    header += "data";
    Put32(header, bytes);
    std::ofstream(path.toStdString(), std::ios::binary).write(header.data(), header.size());
    std::filesystem::resize_file(path.toStdString(), header.size() + bytes);
}

}  // namespace

class ConfigBench : public QObject {
    Q_OBJECT

private slots:
    void fiveKeysWithTwoLongSounds()
    {
        QTemporaryDir folder;
        WriteLongWav(folder.filePath(QStringLiteral("right.wav")), 255u << 20);
        WriteLongWav(folder.filePath(QStringLiteral("wrong.wav")), 255u << 20);
        std::ofstream(folder.filePath(QStringLiteral("config.cfg")).toStdString())
            << "Vocora\nWord file A:a.txt\nWord file B:b.txt\nRight sound:right.wav\n"
               "Wrong sound:wrong.wav\nStartup file:   \n";
        SilentSound sound;
        vocora::config::ConfigForm form(folder.path(), vocora::config::Services{.Sounds = sound});
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("wordFileAEdit"));
        QBENCHMARK
        {
            edit->setText(QStringLiteral("a.txt"));
            QTest::keyClicks(edit, QStringLiteral("words"));
        }
    }
};

QTEST_MAIN(ConfigBench)
#include "config_bench.moc"
