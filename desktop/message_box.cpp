#include "message_box.h"

#include <QDialog>
#include <QMessageBox>

#include "shown_text.h"

namespace vocora {

namespace {

void Prepare(QMessageBox& box, const QString& text, const QString& caption)
{
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    // Each line at most a screenful: a message quoting a word of megabytes
    // would take minutes to lay out.
    box.setText(ShownLines(text));
}

}  // namespace

void MessageBoxSink::ShowMessage(QWidget* owner, const QString& text, const QString& caption)
{
    QMessageBox box(owner);
    Prepare(box, text, caption);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool MessageBoxSink::Confirm(QWidget* owner, const QString& question, const QString& caption)
{
    QMessageBox box(owner);
    Prepare(box, question, caption);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

SaveAnswer MessageBoxSink::AskToSave(QWidget* owner, const QString& question,
                                     const QString& details, const QString& caption)
{
    QMessageBox box(owner);
    // The details go into the one text, not the informative text, which
    // QMessageBox would read as markup when it looks like some.
    Prepare(box, details.isEmpty() ? question : question + QStringLiteral("\n\n") + details,
            caption);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::Discard;
        default:
            return SaveAnswer::Cancel;
    }
}

bool MessageBoxSink::Run(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace vocora
