// Handing files and programs to the desktop: the start-up file is opened with
// whatever the desktop opens it with, and the companion programs are started
// by name and left to run on their own. Both go through small interfaces so
// that tests can record what would have been started.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace vocora {

class FileOpener {
public:
    virtual ~FileOpener() = default;
    // Opens the file with the desktop's program for it; failures go unreported.
    virtual void OpenFile(const std::string& path) = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts a program by name, passes nothing, does not wait; failures go unreported.
    virtual void StartProgram(const QString& name) = 0;
};

class DesktopFileOpener final : public FileOpener {
public:
    // An empty path opens nothing.
    void OpenFile(const std::string& path) override;
};

// The folders a program name is looked up in, in order.
QStringList ProgramFolders(const QString& applicationFolder, const QString& currentFolder,
                           const QString& pathVariable);

// The first executable file called `name` in `folders`, or empty.
QString FindProgram(const QString& name, const QStringList& folders);

class DetachedProgramStarter final : public ProgramStarter {
public:
    void StartProgram(const QString& name) override;
};

}  // namespace vocora
