// The main window's sound service loads the player only after the window's
// first frame, and loses no cue asked for before it is there.
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

#include "deferred_sounds.h"
#include "fake_services.h"

using vocora::DeferredSounds;
using vocora::FilePath;
using vocora::SoundService;
using vocora::testing::CallLog;
using vocora::testing::RecordingSounds;

class DeferredSoundsTest : public QObject {
    Q_OBJECT

private slots:
    void theChimeWaitsForTheFirstFrame();
    void aCueBeforeTheFirstFrameLoadsThePlayerAtOnce();
    void aStopBeforeTheFirstFrameDropsTheChime();
    void withoutAPlayerEveryCueStillReturns();
};

namespace {

// A loader that logs when it is called and gives a recording player.
DeferredSounds::Loader RecordingLoader(CallLog& log)
{
    return [&log]() -> std::unique_ptr<SoundService> {
        log.Add(QStringLiteral("load"));
        return std::make_unique<RecordingSounds>(log);
    };
}

class PaintedWindow final : public QWidget {
public:
    bool Painted = false;

protected:
    void paintEvent(QPaintEvent*) override { Painted = true; }
};

}  // namespace

void DeferredSoundsTest::theChimeWaitsForTheFirstFrame()
{
    CallLog log;
    DeferredSounds sounds(RecordingLoader(log));
    PaintedWindow window;
    bool painted = false;
    log.OnCall = [&window, &painted](const QString& call) {
        if (call == QStringLiteral("load")) painted = window.Painted;
    };
    sounds.LoadAfterFirstPaint(window);
    sounds.PlayResource(QStringLiteral(":/sounds/startup.wav"));
    QVERIFY(!sounds.Loaded());
    QVERIFY(log.Calls.isEmpty());
    window.show();
    QTRY_VERIFY(sounds.Loaded());
    QCOMPARE(log.Calls, QStringList({QStringLiteral("load"),
                                     QStringLiteral("sound resource :/sounds/startup.wav")}));
    QVERIFY(painted);
    // Once loaded, every cue goes straight to the player.
    sounds.PlayFile(FilePath("right.wav"));
    sounds.Stop();
    QCOMPARE(log.Calls.mid(2), QStringList({QStringLiteral("sound file right.wav"),
                                            QStringLiteral("sound stop")}));
}

void DeferredSoundsTest::aCueBeforeTheFirstFrameLoadsThePlayerAtOnce()
{
    CallLog log;
    DeferredSounds sounds(RecordingLoader(log));
    QWidget window;
    sounds.LoadAfterFirstPaint(window);
    sounds.PlayResource(QStringLiteral(":/sounds/startup.wav"));
    // An answer checked before the frame: its cue plays, and the chime it
    // would have stopped does not follow it.
    sounds.PlayFile(FilePath("wrong.wav"));
    QCOMPARE(log.Calls, QStringList({QStringLiteral("load"), QStringLiteral("sound file wrong.wav")}));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(log.Calls.size(), 2);
}

void DeferredSoundsTest::aStopBeforeTheFirstFrameDropsTheChime()
{
    CallLog log;
    DeferredSounds sounds(RecordingLoader(log));
    QWidget window;
    sounds.LoadAfterFirstPaint(window);
    sounds.PlayResource(QStringLiteral(":/sounds/startup.wav"));
    sounds.Stop();
    window.show();
    QTRY_VERIFY(sounds.Loaded());
    QCOMPARE(log.Calls, QStringList({QStringLiteral("load")}));
}

void DeferredSoundsTest::withoutAPlayerEveryCueStillReturns()
{
    DeferredSounds sounds([] { return std::unique_ptr<SoundService>(); });
    // The desktop's beep stands in for every cue, as for a cue that cannot be played.
    sounds.PlayResource(QStringLiteral(":/sounds/startup.wav"));
    QVERIFY(sounds.Loaded());
    sounds.PlayFile(FilePath("missing.wav"));
    sounds.Stop();
}

QTEST_MAIN(DeferredSoundsTest)
#include "deferred_sounds_test.moc"
