/*
 * Puts the editor's questions and messages on screen as modal boxes and launches other programs as
 * separate processes. Each box method builds a fresh box, and blocks in exec until the user
 * answers; starting a program shares no state with them and does not wait for it to end.
 */
#include "prompts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace vocora::words {

namespace {

void Prepare(QMessageBox& box, const QString& text)
{
    box.setWindowTitle(QCoreApplication::translate("Prompts", "Vocora words"));
    // Qt's default format guesses from the content, so a word such as <b>x</b> would lose its
    // tags.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

}  // namespace

bool MessageBoxPrompts::Confirm(const QString& question)
{
    QMessageBox box(Owner_);
    Prepare(box, question);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Prompts::SaveChoice MessageBoxPrompts::AskToSave(const QString& question)
{
    QMessageBox box(Owner_);
    Prepare(box, question);
    box.setIcon(QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        // Escape or closing the box lands here too, so leaving without an answer neither saves nor
        // discards.
        default:
            return SaveChoice::Cancel;
    }
}

void MessageBoxPrompts::Tell(const QString& message)
{
    QMessageBox box(Owner_);
    Prepare(box, message);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool MessageBoxPrompts::Run(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

bool DetachedStarter::Start(const QString& name, const QString& folder)
{
#ifdef Q_OS_WIN
    const QString program = name + QStringLiteral(".exe");
#else
    const QString& program = name;
#endif
    const QString own = QCoreApplication::applicationDirPath();
    // Order decides: the first match wins. A relative VOCORA_WORDS_TO_BINDIR is joined to the own
    // folder, an absolute one is taken as it is.
    QStringList places = {own, QDir(own).filePath(QStringLiteral(VOCORA_WORDS_TO_BINDIR)), folder};
    QString found;
    for (const QString& place : places) {
        const QFileInfo candidate(QDir(place).filePath(program));
        // A directory can count as executable too, hence isFile.
        if (candidate.isFile() && candidate.isExecutable()) {
            found = candidate.absoluteFilePath();
            break;
        }
    }
    if (found.isEmpty()) found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) return false;
    return QProcess::startDetached(found, {}, folder);
}

}  // namespace vocora::words
