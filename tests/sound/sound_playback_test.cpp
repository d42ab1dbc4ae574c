// The sound service against a real sound server: each cue is played into a
// null sink whose monitor is recorded, and the recording must hold the whole
// cue, its last sample included. Runs under with_pulse.sh.
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <tuple>

#include "sound_player.h"
#include "wav_builder.h"
#include "wav_file.h"

using vocora::FilePath;
using vocora::WavPlayer;
using vocora::testing::SquareWav;

namespace {

constexpr int RecordRate = 22050;

// Records the null sink's monitor as 16-bit mono samples.
class Recorder {
public:
    Recorder()
    {
        Process_.setProgram(QStringLiteral("parec"));
        Process_.setArguments(
            {QStringLiteral("--device=vocora_test.monitor"), QStringLiteral("--raw"),
             QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(RecordRate),
             QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
        QObject::connect(&Process_, &QProcess::readyReadStandardOutput, &Process_,
                         [this] { Bytes_.append(Process_.readAllStandardOutput()); });
    }
    ~Recorder()
    {
        Process_.kill();
        Process_.waitForFinished();
    }

    // Starts and returns once the first recorded bytes have arrived.
    bool Start()
    {
        Process_.start();
        if (!Process_.waitForStarted(5000)) return false;
        return QTest::qWaitFor([this] { return Bytes_.size() > 0; }, 5000);
    }

    int Samples() const { return static_cast<int>(Bytes_.size() / 2); }
    int Sample(int i) const
    {
        return qFromLittleEndian<qint16>(Bytes_.constData() + 2 * static_cast<qsizetype>(i));
    }

    // First and last sample louder than `threshold`, or -1.
    int FirstLoud(int threshold) const
    {
        for (int i = 0; i < Samples(); ++i)
            if (std::abs(Sample(i)) > threshold) return i;
        return -1;
    }
    int LastLoud(int threshold) const
    {
        for (int i = Samples() - 1; i >= 0; --i)
            if (std::abs(Sample(i)) > threshold) return i;
        return -1;
    }

private:
    QProcess Process_;
    QByteArray Bytes_;
};

double Milliseconds(int samples)
{
    return samples * 1000.0 / RecordRate;
}

}  // namespace

class SoundPlaybackTest : public QObject {
    Q_OBJECT

private slots:
    void playsTheWholeFile_data();
    void playsTheWholeFile();
    void newCueStopsTheOneBefore();
    void everyCueOfALongRunPlays();
    void rateNoDeviceTakesBeepsAndTheNextCuePlays();
    void soundServerRestartedDuringACue();

private:
    QTemporaryDir Folder_;
};

void SoundPlaybackTest::playsTheWholeFile_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");

    QTest::newRow("short_cue_mono_16_bit") << 5512 << 1 << 22050 << 16;
    QTest::newRow("two_seconds_mono_16_bit") << 44100 << 1 << 22050 << 16;
    QTest::newRow("one_second_stereo_44100_hz") << 44100 << 2 << 44100 << 16;
    QTest::newRow("half_second_8_bit") << 11025 << 1 << 22050 << 8;
}

void SoundPlaybackTest::playsTheWholeFile()
{
    QFETCH(int, frames);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    const QString path = Folder_.filePath(QStringLiteral("cue.wav"));
    const QByteArray wav = SquareWav(frames, static_cast<quint16>(channels),
                                     static_cast<quint32>(rate), static_cast<quint16>(bits), 0.5);
    std::ofstream(path.toStdString(), std::ios::binary).write(wav.constData(), wav.size());

    Recorder recorder;
    QVERIFY(recorder.Start());
    int beeps = 0;
    WavPlayer player([&beeps] { ++beeps; });
    QSignalSpy finished(&player, &WavPlayer::Finished);
    player.PlayFile(FilePath(path.toStdString()));
    QVERIFY(finished.wait(10000));
    // The recording goes on until a quarter of a second of silence follows the cue.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.LastLoud(8000) >= 0 &&
                                 recorder.Samples() - recorder.LastLoud(8000) > RecordRate / 4,
                             5000);

    QCOMPARE(beeps, 0);
    const double expected = frames * 1000.0 / rate;
    const double recorded = Milliseconds(recorder.LastLoud(8000) - recorder.FirstLoud(8000) + 1);
    qInfo("file %.1f ms, recorded %.1f ms", expected, recorded);
    QVERIFY2(std::abs(recorded - expected) <= 30.0,
             qPrintable(QStringLiteral("recorded %1 ms of %2 ms").arg(recorded).arg(expected)));
}

void SoundPlaybackTest::newCueStopsTheOneBefore()
{
    const QString longCue = Folder_.filePath(QStringLiteral("long.wav"));
    const QString shortCue = Folder_.filePath(QStringLiteral("short.wav"));
    const QByteArray loud = SquareWav(3 * 22050, 1, 22050, 16, 0.8);
    const QByteArray soft = SquareWav(22050 / 4, 1, 22050, 16, 0.3);
    std::ofstream(longCue.toStdString(), std::ios::binary).write(loud.constData(), loud.size());
    std::ofstream(shortCue.toStdString(), std::ios::binary).write(soft.constData(), soft.size());

    Recorder recorder;
    QVERIFY(recorder.Start());
    WavPlayer player([] {});
    QSignalSpy finished(&player, &WavPlayer::Finished);
    player.PlayFile(FilePath(longCue.toStdString()));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.FirstLoud(20000) >= 0, 5000);
    player.PlayFile(FilePath(shortCue.toStdString()));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.Samples() - recorder.LastLoud(5000) > RecordRate / 4, 5000);

    // The loud cue ends well before its three seconds, and the soft one plays to its end.
    const int loudEnd = recorder.LastLoud(20000);
    const int softEnd = recorder.LastLoud(5000);
    QVERIFY(Milliseconds(loudEnd - recorder.FirstLoud(20000)) < 1500.0);
    QVERIFY(softEnd > loudEnd);
    const double softLength = Milliseconds(softEnd - loudEnd);
    QVERIFY2(std::abs(softLength - 250.0) <= 60.0, qPrintable(QString::number(softLength)));
}

void SoundPlaybackTest::everyCueOfALongRunPlays()
{
    // Cues one after the other, as a drill plays them; each must reach its
    // end. (The sink once waited for a full buffer the server never asked
    // for, and from the third cue on nothing played.)
    const QString path = Folder_.filePath(QStringLiteral("answer.wav"));
    const QByteArray wav = SquareWav(22050 / 4, 1, 22050, 16, 0.5);
    std::ofstream(path.toStdString(), std::ios::binary).write(wav.constData(), wav.size());
    int beeps = 0;
    WavPlayer player([&beeps] { ++beeps; });
    QSignalSpy finished(&player, &WavPlayer::Finished);
    for (int cue = 1; cue <= 8; ++cue) {
        player.PlayFile(FilePath(path.toStdString()));
        QVERIFY2(QTest::qWaitFor([&] { return finished.count() == cue; }, 5000),
                 qPrintable(QStringLiteral("cue %1 did not end").arg(cue)));
        QTest::qWait(300);
    }
    QCOMPARE(beeps, 0);
}

void SoundPlaybackTest::rateNoDeviceTakesBeepsAndTheNextCuePlays()
{
    // Qt Multimedia divided by zero on its sound thread for rates below
    // about 50 Hz and took the program down with it.
    const QString slow = Folder_.filePath(QStringLiteral("slow.wav"));
    const QString good = Folder_.filePath(QStringLiteral("good.wav"));
    for (const auto& [path, rate, bits, channels] :
         {std::tuple{slow, 8u, quint16{16}, quint16{1}},
          std::tuple{good, 22050u, quint16{16}, quint16{1}}}) {
        const QByteArray wav = SquareWav(22050 / 4, channels, rate, bits, 0.5);
        std::ofstream(path.toStdString(), std::ios::binary).write(wav.constData(), wav.size());
    }
    int beeps = 0;
    WavPlayer player([&beeps] { ++beeps; });
    QSignalSpy finished(&player, &WavPlayer::Finished);
    player.PlayFile(FilePath(slow.toStdString()));
    QCOMPARE(beeps, 1);
    player.PlayFile(FilePath(good.toStdString()));
    QVERIFY(finished.wait(10000));
    QCOMPARE(beeps, 1);
}

void SoundPlaybackTest::soundServerRestartedDuringACue()
{
    const QByteArray server = qgetenv("VOCORA_TEST_SOUND_SERVER");
    if (server.isEmpty()) QSKIP("needs with_pulse.sh");
    auto control = [&server](const char* what) {
        return QProcess::execute(QString::fromLocal8Bit(server), {QString::fromLatin1(what)}) == 0;
    };
    const QString longCue = Folder_.filePath(QStringLiteral("long.wav"));
    const QString shortCue = Folder_.filePath(QStringLiteral("short.wav"));
    const QByteArray loud = SquareWav(3 * 22050, 1, 22050, 16, 0.8);
    const QByteArray soft = SquareWav(22050 / 4, 1, 22050, 16, 0.5);
    std::ofstream(longCue.toStdString(), std::ios::binary).write(loud.constData(), loud.size());
    std::ofstream(shortCue.toStdString(), std::ios::binary).write(soft.constData(), soft.size());

    int beeps = 0;
    WavPlayer player([&beeps] { ++beeps; });
    QSignalSpy finished(&player, &WavPlayer::Finished);
    player.PlayFile(FilePath(longCue.toStdString()));
    QTest::qWait(300);
    QVERIFY(control("stop"));
    // The cue that lost its server ends in a beep, and so does every cue
    // while there is none.
    QTRY_COMPARE_WITH_TIMEOUT(beeps, 1, 5000);
    QVERIFY(!player.IsPlaying());
    player.PlayFile(FilePath(shortCue.toStdString()));
    QTRY_COMPARE_WITH_TIMEOUT(beeps, 2, 5000);

    QVERIFY(control("start"));
    // Qt connects again a few seconds after the server is back; until then
    // cues beep. The first cue that plays must play to its end, and so must
    // the ones after it.
    bool played = false;
    for (int attempt = 0; attempt < 20 && !played; ++attempt) {
        player.PlayFile(FilePath(shortCue.toStdString()));
        (void)QTest::qWaitFor([&] { return !player.IsPlaying(); }, 5000);
        played = finished.count() == 1;
        if (!played) QTest::qWait(500);
    }
    QVERIFY2(played, "no cue played after the sound server came back");
    for (int cue = 2; cue <= 4; ++cue) {
        player.PlayFile(FilePath(shortCue.toStdString()));
        QVERIFY(QTest::qWaitFor([&] { return finished.count() == cue; }, 5000));
    }
}

QTEST_GUILESS_MAIN(SoundPlaybackTest)
#include "sound_playback_test.moc"
