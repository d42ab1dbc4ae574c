// Recording stand-ins for the desktop services of the windows. Each call is
// appended to one shared log, so a test sees the order across services too.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "message_box.h"
#include "random.h"
#include "shell.h"
#include "sound_player.h"
#include "trainer_dialog.h"

namespace vocora::testing {

struct CallLog {
    QStringList Calls;
    // Runs at every call, before it is logged; lets a test look around at that moment.
    std::function<void(const QString&)> OnCall;

    void Add(const QString& call)
    {
        if (OnCall) OnCall(call);
        Calls << call;
    }
};

class RecordingMessages final : public MessageSink {
public:
    explicit RecordingMessages(CallLog& log) : Log_(log) {}
    void ShowMessage(QWidget*, const QString& text, const QString& caption) override
    {
        Texts.push_back(text.toStdString());
        Log_.Add(QStringLiteral("message %1: %2").arg(caption, text));
    }
    // The main windows ask no questions; a question is logged and declined.
    bool Confirm(QWidget*, const QString& question, const QString&) override
    {
        Log_.Add(QStringLiteral("confirm %1").arg(question));
        return false;
    }
    SaveAnswer AskToSave(QWidget*, const QString& question, const QString&, const QString&) override
    {
        Log_.Add(QStringLiteral("ask to save %1").arg(question));
        return SaveAnswer::Cancel;
    }
    bool Run(QDialog&) override
    {
        Log_.Add(QStringLiteral("run dialog"));
        return false;
    }
    std::vector<std::string> Texts;

private:
    CallLog& Log_;
};

class RecordingSounds final : public SoundService {
public:
    explicit RecordingSounds(CallLog& log) : Log_(log) {}
    void PlayFile(const std::string& path) override
    {
        Log_.Add(QStringLiteral("sound file %1").arg(QString::fromStdString(path)));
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
    void OpenFile(const std::string& path) override
    {
        Log_.Add(QStringLiteral("open %1").arg(QString::fromStdString(path)));
    }

private:
    CallLog& Log_;
};

class RecordingPrograms final : public ProgramStarter {
public:
    explicit RecordingPrograms(CallLog& log) : Log_(log) {}
    bool StartProgram(const QString& name, const QString& workingFolder) override
    {
        Log_.Add(workingFolder.isEmpty()
                     ? QStringLiteral("start %1").arg(name)
                     : QStringLiteral("start %1 in %2").arg(name, workingFolder));
        return true;
    }

private:
    CallLog& Log_;
};

// Gives the numbers it is told, 0 when they run out.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(CallLog& log) : Log_(log) {}
    void Seed() override { Log_.Add(QStringLiteral("seed")); }
    std::uint64_t Next() override
    {
        if (Numbers.empty()) return 0;
        const std::uint64_t next = Numbers.front();
        Numbers.erase(Numbers.begin());
        return next;
    }
    std::vector<std::uint64_t> Numbers;

private:
    CallLog& Log_;
};

// All services of a main window, recording into one log.
struct RecordingServices {
    CallLog Log;
    RecordingMessages Messages{Log};
    RecordingSounds Sounds{Log};
    RecordingFiles Files{Log};
    RecordingPrograms Programs{Log};
    FixedRandom Random{Log};

    TrainerServices Services()
    {
        return TrainerServices{Messages, Sounds, Files, Programs, Random};
    }
};

}  // namespace vocora::testing
