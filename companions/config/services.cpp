/*
 * Shows the dialogs, launches programs detached and looks for the Vocora program, all through Qt.
 * The dialogs hold their caller until the user answers, whereas a launched program runs on by
 * itself. The search tests each place on disk at the moment of the call. Nothing is remembered
 * between calls, so they may come in whatever order.
 */
#include "services.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace vocora::config {

namespace {

const QString Caption = QStringLiteral("Vocora settings");

QString ProgramFile(const QString& folder)
{
#ifdef Q_OS_WIN
    return QDir(folder).filePath(QStringLiteral("vocora.exe"));
#else
    return QDir(folder).filePath(QStringLiteral("vocora"));
#endif
}

bool IsProgram(const QString& path)
{
    const QFileInfo info(path);
    // Both tests are needed: on Unix a folder with search permission counts as executable too.
    return info.isFile() && info.isExecutable();
}

}  // namespace

bool ProcessStarter::Start(const QString& program, const QString& workingFolder)
{
    // The path goes separately from the empty argument list, so spaces in it need no quoting.
    return QProcess::startDetached(program, {}, workingFolder);
}

CloseAnswer MessageBoxQuestions::AskBeforeClosing(QWidget* owner)
{
    QMessageBox box(owner);
    box.setWindowTitle(Caption);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::Question);
    box.setText(QStringLiteral("The settings have changes that are not saved."));
    box.setInformativeText(QStringLiteral("Save them to config.cfg before closing?"));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    // exec() runs its own event loop, so timers and queued calls still fire meanwhile.
    switch (box.exec()) {
        case QMessageBox::Save:
            return CloseAnswer::Save;
        case QMessageBox::Discard:
            return CloseAnswer::Discard;
        // Escape or closing the box lands here too, so only an explicit Discard gives up the
        // changes.
        default:
            return CloseAnswer::Cancel;
    }
}

void MessageBoxQuestions::Tell(QWidget* owner, const QString& text)
{
    QMessageBox box(owner);
    box.setWindowTitle(Caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QString PickWithFileDialog(QWidget* owner, const QString& caption, const QString& startFolder,
                           const QString& filter)
{
    return QFileDialog::getOpenFileName(owner, caption, startFolder, filter);
}

QString FindVocora(const QString& ownFolder)
{
    const QString beside = ProgramFile(ownFolder);
    if (IsProgram(beside)) return beside;
    // cleanPath folds ".." by text alone, as "a/b/../bin" to "a/bin", without following links.
    const QString installed = ProgramFile(
        QDir::cleanPath(QDir(ownFolder).filePath(QStringLiteral(VOCORA_BIN_FROM_COMPANIONS))));
    if (IsProgram(installed)) return installed;
    return {};
}

}  // namespace vocora::config
