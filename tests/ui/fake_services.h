// Recording stand-ins for the services of the main windows. Each call is
// appended to one shared log, so a test sees the order across services too;
// the messages and program starts are the shared fakes of desktop_fakes.h,
// which decline every question and start every program.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "desktop_fakes.h"
#include "qt_path.h"
#include "scripted_random.h"
#include "shell.h"
#include "sound_player.h"
#include "test_dialog.h"
#include "trainer_dialog.h"

namespace vocora::testing {

class RecordingSounds final : public SoundService {
public:
    explicit RecordingSounds(CallLog& log) : Log_(log) {}
    void PlayFile(const FilePath& path) override
    {
        Log_.Add(QStringLiteral("sound file %1").arg(QtPath(path)));
    }
    void PlayResource(const QString& resource) override
    {
        Log_.Add(QStringLiteral("sound resource %1").arg(resource));
    }
    void Stop() override { Log_.Add(QStringLiteral("sound stop")); }

private:
    CallLog& Log_;
};

class RecordingFiles final : public FileOpener {
public:
    explicit RecordingFiles(CallLog& log) : Log_(log) {}
    void OpenFile(const FilePath& path) override
    {
        Log_.Add(QStringLiteral("open %1").arg(QtPath(path)));
    }

private:
    CallLog& Log_;
};

// All services of a main window, recording into one log.
struct RecordingServices {
    RecordingServices() = default;
    // The fakes hold on to this one's log.
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    CallLog Log;
    ScriptedMessages Messages{Log};
    RecordingSounds Sounds{Log};
    RecordingFiles Files{Log};
    RecordingStarter Programs{Log};
    ScriptedRandom Random{{}, [this] { Log.Add(QStringLiteral("seed")); }};

    TrainerServices Services()
    {
        return TrainerServices{
            .Sounds = Sounds,
            .Random = Random,
            .Desktop = {.Messages = Messages, .Programs = Programs, .Files = Files}};
    }
    // The same fakes for the test window.
    TestServices TestWindowServices()
    {
        return TestServices{.Sounds = Sounds, .Random = Random, .Desktop = {.Messages = Messages}};
    }
};

}  // namespace vocora::testing
