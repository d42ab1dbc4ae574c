// vocora-start.exe, what the Start-menu entry starts. Vocora reads
// config.cfg from its working folder only, so this picks that folder: the
// user's own Vocora folder (%APPDATA%\Vocora) when it holds a config.cfg,
// otherwise the demo installed beside the programs, so that a newcomer sees
// words at once. Then Vocora runs there and this ends.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <filesystem>

#include "own_folder.h"
#include "qt_path.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString programs = QCoreApplication::applicationDirPath();
    std::filesystem::path folder =
        vocora::own::InstalledDemoFolder(vocora::PathOf(programs).Native());
    std::error_code error;
    if (const std::optional<std::filesystem::path> own = vocora::own::OwnFolderPath();
        own && std::filesystem::is_regular_file(*own / "config.cfg", error))
        folder = *own;
    const bool started = QProcess::startDetached(
        programs + QStringLiteral("/vocora.exe"), {},
        QDir::toNativeSeparators(vocora::QtPath(vocora::FilePath(folder))));
    return started ? 0 : 1;
}
