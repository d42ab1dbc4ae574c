#include "shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace vocora {

void DesktopFileOpener::OpenFile(const std::string& path)
{
    if (path.empty()) return;
    // The path stays the bytes the settings file holds; decodeName undoes
    // the file system's own encoding of them.
    const QString file = QFile::decodeName(QByteArray::fromStdString(path));
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

QStringList ProgramFolders(const QString& applicationFolder, const QString& currentFolder,
                           const QString& pathVariable)
{
    // Installed, the companions live in their own folder beside bin/, so
    // that their generic names stay off PATH. It comes first, so that a
    // program of the same name in a word folder never stands in for them.
    QStringList folders{QDir(applicationFolder).filePath(QStringLiteral(VOCORA_COMPANION_FOLDER))};
    folders << applicationFolder;
    folders << currentFolder;
    for (const QString& folder : pathVariable.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << folder;
    return folders;
}

QString FindProgram(const QString& name, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile() && candidate.isExecutable()) return candidate.absoluteFilePath();
    }
    return {};
}

void DetachedProgramStarter::StartProgram(const QString& name)
{
    const QString program =
        FindProgram(name, ProgramFolders(QCoreApplication::applicationDirPath(),
                                         QDir::currentPath(), qEnvironmentVariable("PATH")));
    if (program.isEmpty()) return;
    QProcess::startDetached(program, {});
}

}  // namespace vocora
