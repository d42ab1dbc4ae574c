// Handing files and programs to the desktop, for all three programs: a file
// is opened with whatever the desktop opens it with, and a program of the
// tree is started by name and left to run on its own. A name is looked up
// in one order everywhere (ProgramFolders), so Vocora finds its companions
// and they find Vocora the same way, in the build tree and in an install.
// Both services are small interfaces, so that tests record what would have
// been started.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "file_path.h"

namespace vocora {

class FileOpener {
public:
    virtual ~FileOpener() = default;
    // Opens the file with the desktop's program for it; failures go unreported.
    virtual void OpenFile(const FilePath& path) = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts a program by name (or path) in `workingFolder`, the current
    // folder when that is empty, passes nothing and does not wait. False
    // when no such program was found or it could not be started.
    virtual bool StartProgram(const QString& name, const QString& workingFolder) = 0;
};

class DesktopFileOpener final : public FileOpener {
public:
    // An empty path opens nothing.
    void OpenFile(const FilePath& path) override;
};

// The folders a program name is looked up in, in order: the install's
// companion folder as seen from `applicationFolder`, that folder itself, the
// install's bin folder as seen from the companion folder, `workingFolder`,
// then each folder of `pathVariable`. The companion folder comes first, so
// that a program of the same name in a word folder never stands in for one
// of Vocora's own.
QStringList ProgramFolders(const QString& applicationFolder, const QString& workingFolder,
                           const QString& pathVariable);

// The first executable file called `name` in `folders`, or empty.
QString FindProgram(const QString& name, const QStringList& folders);

// ProgramFolders of the running program for `workingFolder` (the current
// folder when empty) and its PATH.
QStringList ProgramFoldersHere(const QString& workingFolder);

// The file name of the vocora program on this platform.
QString VocoraProgramName();

class DetachedProgramStarter final : public ProgramStarter {
public:
    bool StartProgram(const QString& name, const QString& workingFolder) override;
};

}  // namespace vocora
