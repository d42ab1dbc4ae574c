// What the editor asks of the user and of the desktop, behind small
// interfaces so that tests answer the questions and start no programs.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace vocora::words {

class Prompts {
public:
    enum class SaveChoice { Save, Discard, Cancel };

    virtual ~Prompts() = default;
    // A yes-or-no question; true is yes.
    virtual bool Confirm(const QString& question) = 0;
    virtual SaveChoice AskToSave(const QString& question) = 0;
    virtual void Tell(const QString& message) = 0;
    // Runs a dialog modally; true when the user accepted it.
    virtual bool Run(QDialog& dialog) = 0;
};

// Message boxes owned by a window, the text always plain: words and paths
// from files are never read as markup.
class MessageBoxPrompts final : public Prompts {
public:
    explicit MessageBoxPrompts(QWidget* owner) : Owner_(owner) {}
    bool Confirm(const QString& question) override;
    SaveChoice AskToSave(const QString& question) override;
    void Tell(const QString& message) override;
    bool Run(QDialog& dialog) override;

private:
    QWidget* Owner_;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program without waiting for it, in `folder`; false when it
    // could not be started.
    virtual bool Start(const QString& program, const QString& folder) = 0;
};

// Looks the program up in this program's own folder, then in the folder
// the programs are installed to, then in `folder`, then on PATH.
class DetachedStarter final : public ProgramStarter {
public:
    bool Start(const QString& program, const QString& folder) override;
};

}  // namespace vocora::words
