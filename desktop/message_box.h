// The message boxes of all three programs: owned by the window that asks,
// the caption given, and the text always shown as plain text, so that a word
// or a path from a file is never read as markup. Windows reach them through
// MessageSink, which tests replace with a recording fake.
#pragma once

#include <QString>
#include <utility>

class QDialog;
class QWidget;

namespace vocora {

enum class SaveAnswer { Save, Discard, Cancel };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // An OK button and no icon; returns when the user has closed the box.
    virtual void ShowMessage(QWidget* owner, const QString& text, const QString& caption) = 0;
    // Yes and No, No the default; true for Yes.
    virtual bool Confirm(QWidget* owner, const QString& question, const QString& caption) = 0;
    // Save, Discard and Cancel, Save the default; `details`, when not empty,
    // is shown below the question. Closing the box is Cancel.
    virtual SaveAnswer AskToSave(QWidget* owner, const QString& question, const QString& details,
                                 const QString& caption) = 0;
    // Runs a dialog of the program modally; true when the user accepted it.
    virtual bool Run(QDialog& dialog) = 0;
};

class MessageBoxSink final : public MessageSink {
public:
    void ShowMessage(QWidget* owner, const QString& text, const QString& caption) override;
    bool Confirm(QWidget* owner, const QString& question, const QString& caption) override;
    SaveAnswer AskToSave(QWidget* owner, const QString& question, const QString& details,
                         const QString& caption) override;
    bool Run(QDialog& dialog) override;
};

// A sink bound to the window that asks and its caption, for code that asks
// many questions of one window.
class WindowMessages {
public:
    WindowMessages(MessageSink& sink, QWidget* owner, QString caption)
        : Sink_(sink), Owner_(owner), Caption_(std::move(caption))
    {
    }
    void Tell(const QString& text) const { Sink_.ShowMessage(Owner_, text, Caption_); }
    bool Confirm(const QString& question) const
    {
        return Sink_.Confirm(Owner_, question, Caption_);
    }
    SaveAnswer AskToSave(const QString& question, const QString& details = {}) const
    {
        return Sink_.AskToSave(Owner_, question, details, Caption_);
    }
    bool Run(QDialog& dialog) const { return Sink_.Run(dialog); }

private:
    MessageSink& Sink_;
    QWidget* Owner_;
    QString Caption_;
};

}  // namespace vocora
