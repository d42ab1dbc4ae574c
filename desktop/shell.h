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

// What handing a file to the desktop would do with it.
enum class FileToOpen {
    // Nothing there: nothing opens, and no shell is left to guess a program
    // from the name (Windows tries the PATHEXT types on a name it cannot find).
    Missing,
    // A document, a folder: the desktop opens it with another program.
    Document,
    // A program, a script or a link to one: opening it runs it.
    Program,
};

// The kind of the file at `path` (relative to the current folder) by this
// system's rule: WindowsRunsByName on Windows, PosixRunsFile elsewhere.
FileToOpen KindOfFileToOpen(const QString& path);

// Whether Windows runs a file of this name when it is opened: the types of
// `pathExtensions` (PATHEXT's form, ".COM;.EXE;...") and the other types the
// shell runs or that run what they hold, in any case. Windows drops trailing
// dots and spaces from a name, and a name with an alternate stream
// ("a.txt:b.exe") is judged by each of its parts. Needs no file, so the rule
// is the same wherever it is asked.
bool WindowsRunsByName(const QString& path, const QString& pathExtensions);

// Whether a Linux (or other POSIX) desktop would run the existing file at
// `path`: a file with an execute bit, a script ("#!"), a desktop entry, a
// script's or an installer's type, or what Wine runs by WindowsRunsByName.
// A folder is never run.
bool PosixRunsFile(const QString& path);

// `text` without the characters that change the direction of what follows
// (U+202E and its kin), so that a name shown in a question reads as the
// file is called: "evil<U+202E>txt.exe" would otherwise show as "evilexe.txt".
QString WithoutDirectionMarks(const QString& text);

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
