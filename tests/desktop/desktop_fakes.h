// Stand-ins for the desktop services, shared by the tests of all three
// programs: each records what it was asked and answers from a script the
// test sets beforehand.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "file_picker.h"
#include "message_box.h"
#include "shell.h"

namespace vocora::testing {

// One log that several fakes append to, so a test sees the order of calls
// across services.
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

// The message boxes: keeps what was said and asked, and answers from the
// script. Given a CallLog, it also logs each call there.
class ScriptedMessages final : public MessageSink {
public:
    ScriptedMessages() = default;
    explicit ScriptedMessages(CallLog& log) : Log_(&log) {}

    void ShowMessage(QWidget*, const QString& text, const QString& caption) override
    {
        Told << text;
        Log(QStringLiteral("message %1: %2").arg(caption, text));
    }
    bool Confirm(QWidget*, const QString& question, const QString&) override
    {
        Asked << question;
        Log(QStringLiteral("confirm %1").arg(question));
        return Answers.isEmpty() ? Yes : Answers.takeFirst();
    }
    SaveAnswer AskToSave(QWidget*, const QString& question, const QString&, const QString&) override
    {
        Asked << question;
        Log(QStringLiteral("ask to save %1").arg(question));
        return SaveChoice;
    }
    bool Run(QDialog& dialog) override
    {
        Log(QStringLiteral("run dialog"));
        return RunDialog && RunDialog(dialog);
    }

    // The answers to the yes-or-no questions in turn, and Yes once they run out.
    QList<bool> Answers;
    bool Yes = false;
    SaveAnswer SaveChoice = SaveAnswer::Cancel;
    // Plays the user in a dialog of the program; without it every dialog is cancelled.
    std::function<bool(QDialog&)> RunDialog;

    // The messages shown, and the questions of both kinds in the order asked.
    QStringList Told, Asked;

private:
    void Log(const QString& call)
    {
        if (Log_) Log_->Add(call);
    }
    CallLog* Log_ = nullptr;
};

// The program starts: each is kept, and logged as "start program" or
// "start program in folder" when given a CallLog; all succeed unless told.
class RecordingStarter final : public ProgramStarter {
public:
    struct Start {
        QString Program;
        QString Folder;
        bool operator==(const Start&) const = default;
    };

    RecordingStarter() = default;
    explicit RecordingStarter(CallLog& log) : Log_(&log) {}

    bool StartProgram(const QString& program, const QString& workingFolder) override
    {
        Started << Start{program, workingFolder};
        if (Log_)
            Log_->Add(workingFolder.isEmpty()
                          ? QStringLiteral("start %1").arg(program)
                          : QStringLiteral("start %1 in %2").arg(program, workingFolder));
        return Succeeds;
    }

    QList<Start> Started;
    bool Succeeds = true;

private:
    CallLog* Log_ = nullptr;
};

// The file dialogs: gives the paths of Picks in turn, and once they run out
// the user cancels.
class ScriptedPicker final : public FilePicker {
public:
    enum class Kind { Open, Save, Folder };
    struct Request {
        Kind Which;
        QString Caption;
        QString Start;
        QString Filter;
        bool operator==(const Request&) const = default;
    };

    QString OpenFile(QWidget*, const QString& caption, const QString& start,
                     const QString& filter) override
    {
        return Answer({Kind::Open, caption, start, filter});
    }
    QString SaveFile(QWidget*, const QString& caption, const QString& start,
                     const QString& filter) override
    {
        return Answer({Kind::Save, caption, start, filter});
    }
    QString Folder(QWidget*, const QString& caption, const QString& start) override
    {
        return Answer({Kind::Folder, caption, start, {}});
    }

    QStringList Picks;
    QList<Request> Requests;

private:
    QString Answer(Request request)
    {
        Requests << std::move(request);
        return Picks.isEmpty() ? QString() : Picks.takeFirst();
    }
};

}  // namespace vocora::testing
