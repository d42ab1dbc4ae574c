/*
 * Opens files through the desktop's URL handler and starts programs as detached processes. A start
 * builds a folder list from the program's own location, the working folder and PATH, takes the
 * first executable match and launches it by absolute path. Nothing is cached, so each start sees
 * the current environment.
 */
#include "shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "qt_path.h"
#include "qt_text.h"

namespace vocora {

void DesktopFileOpener::OpenFile(const FilePath& path)
{
    if (path.IsEmpty()) return;
    const QString file = QtPath(path);
    // A relative path is resolved against the current folder here, because a file URL carries no
    // base folder.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

QStringList ProgramFolders(const QString& applicationFolder, const QString& workingFolder,
                           const QString& pathVariable)
{
    // Installed, the companions live in their own folder beside bin/, so
    // that their generic names stay off PATH; from there, vocora is in bin/.
    // In the build tree all three lie in one folder.
    const QDir application(applicationFolder);
    QStringList folders{
        QDir::cleanPath(application.filePath(QStringLiteral(VOCORA_COMPANION_FOLDER)))};
    folders << applicationFolder;
    folders << QDir::cleanPath(application.filePath(QStringLiteral(VOCORA_BIN_FROM_COMPANIONS)));
    if (!workingFolder.isEmpty()) folders << workingFolder;
    // Empty entries are dropped, since QDir reads an empty path as the current folder: on Linux
    // "/usr/bin::/bin" adds two folders.
    for (const QString& folder : pathVariable.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << folder;
    return folders;
}

QString FindProgram(const QString& name, const QStringList& folders)
{
    for (const QString& folder : folders) {
        // QFileInfo ignores the folder when `name` is absolute, so a full path matches on the
        // first pass.
        const QFileInfo candidate(QDir(folder), name);
        // Directories often carry the execute bit too, hence isFile.
        if (candidate.isFile() && candidate.isExecutable()) return candidate.absoluteFilePath();
    }
    return {};
}

QStringList ProgramFoldersHere(const QString& workingFolder)
{
    return ProgramFolders(QCoreApplication::applicationDirPath(),
                          workingFolder.isEmpty() ? QDir::currentPath() : workingFolder,
                          qEnvironmentVariable("PATH"));
}

QString VocoraProgramName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("vocora.exe");
#else
    return QStringLiteral("vocora");
#endif
}

bool DetachedProgramStarter::StartProgram(const QString& name, const QString& workingFolder)
{
    const QString program = FindProgram(name, ProgramFoldersHere(workingFolder));
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, {}, workingFolder);
}

}  // namespace vocora
