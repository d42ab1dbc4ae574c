// What the settings form asks of the world outside it: start Vocora, ask the
// user or tell them something, pick a file (sounds play through Vocora's own
// SoundService). The program passes the real ones; tests pass recording fakes.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace vocora::config {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program without waiting for it; false when it could not be started.
    virtual bool Start(const QString& program, const QString& workingFolder) = 0;
};

enum class CloseAnswer { Save, Discard, Cancel };

class Questions {
public:
    virtual ~Questions() = default;
    virtual CloseAnswer AskBeforeClosing(QWidget* owner) = 0;
    virtual void Tell(QWidget* owner, const QString& text) = 0;
};

// Gives the path of a file the user picked, or an empty text when they
// picked none.
using FilePicker = std::function<QString(QWidget* owner, const QString& caption,
                                         const QString& startFolder, const QString& filter)>;

class ProcessStarter final : public ProgramStarter {
public:
    bool Start(const QString& program, const QString& workingFolder) override;
};

// Message boxes with plain text: a path is never read as markup.
class MessageBoxQuestions final : public Questions {
public:
    CloseAnswer AskBeforeClosing(QWidget* owner) override;
    void Tell(QWidget* owner, const QString& text) override;
};

QString PickWithFileDialog(QWidget* owner, const QString& caption, const QString& startFolder,
                           const QString& filter);

// The vocora program: beside this one (the build tree), else in the bin
// folder of the install that holds this one's companion folder. Empty when
// neither has it.
QString FindVocora(const QString& ownFolder);

}  // namespace vocora::config
