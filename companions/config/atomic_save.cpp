/*
 * Writes new bytes to a temporary file through QSaveFile and lets it replace the target only once
 * they are flushed and synced. A failure up to that point drops the temporary file and comes back
 * as a sentence for the user; an empty string means success. The two sync helpers do their work on
 * Unix and nothing elsewhere.
 */
#include "atomic_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vocora::config {

namespace {

QString Failure(const QString& path, QString reason)
{
    if (reason.isEmpty()) reason = QStringLiteral("unknown error");
    // Both places are filled in one pass, so a %2 inside the path stays as it is.
    return QStringLiteral("%1 could not be saved: %2. The file on disk was not changed.")
        .arg(QDir::toNativeSeparators(path), reason);
}

#ifdef Q_OS_UNIX
QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// QSaveFile syncs the data but ignores a failed sync; a failure here must
// stop the rename, since the new file may not be whole on disk.
bool SyncFile(QSaveFile& file, QString& reason)
{
    if (::fsync(file.handle()) == 0) return true;
    reason = ErrnoText(errno);
    return false;
}

// Makes the rename itself survive a crash of the machine.
void SyncFolder(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}
#else
bool SyncFile(QSaveFile&, QString&)
{
    return true;
}
void SyncFolder(const QString&)
{
}
#endif

}  // namespace

QString SaveAtomically(const QString& path, const QByteArray& bytes, const SaveSteps& steps)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Failure(path, file.errorString());

    const bool written = steps.Write ? steps.Write(file, bytes) : file.write(bytes) == bytes.size();
    QString reason;
    if (!written || !file.flush()) {
        // A writer passed in steps can fail without the file knowing of an error, hence the
        // general wording. The reason is taken before cancelWriting, which sets an error of its
        // own.
        reason = file.error() == QFileDevice::NoError
                     ? QStringLiteral("not all of the data could be written")
                     : file.errorString();
        file.cancelWriting();
        return Failure(path, reason);
    }
    if (!SyncFile(file, reason)) {
        file.cancelWriting();
        return Failure(path, reason);
    }

    if (steps.BeforeReplace) steps.BeforeReplace();

    if (!file.commit()) return Failure(path, file.errorString());
    // The new file is already in place, so a failed folder sync is not reported.
    SyncFolder(path);
    return {};
}

}  // namespace vocora::config
