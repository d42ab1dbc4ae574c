// How long starting a cue keeps the window waiting: PlayFile returns once the
// stream is opened and the first data is queued, and the sound plays on
// while the program goes on. Each call also stops the cue before it. Needs a
// sound server; with_pulse.sh gives a private one:
//   tests/ui/with_pulse.sh env QT_QPA_PLATFORM=offscreen build/bench/vocora_sound_bench
#include <QTest>

#include "sound_player.h"

class SoundBench : public QObject {
    Q_OBJECT

private slots:
    void playFile();
};

void SoundBench::playFile()
{
    int beeps = 0;
    vocora::WavPlayer player([&beeps] { ++beeps; });
    player.PlayFile(vocora::FilePath(VOCORA_DEMO_FOLDER "/right.wav"));  // the sound system's own start-up
    QBENCHMARK
    {
        player.PlayFile(vocora::FilePath(VOCORA_DEMO_FOLDER "/right.wav"));
    }
    if (beeps != 0) qFatal("no sound device: run under with_pulse.sh");
}

QTEST_MAIN(SoundBench)
#include "sound_bench.moc"
