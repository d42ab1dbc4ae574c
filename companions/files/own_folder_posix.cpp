// The own folder on POSIX: $XDG_DATA_HOME/vocora, access(2), and copies
// with the permissions of their sources.
#include <sys/stat.h>

#include <unistd.h>
#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "atomic_writer.h"
#include "file_path.h"
#include "own_folder.h"
#include "own_folder_system.h"
#include "system_reason.h"

namespace vocora::own {

namespace fs = std::filesystem;

namespace {

// Writes copies whose permissions are narrowed before any byte is in them:
// the user may read and change the copy, and others get no more than the
// source gave them, nor more than a new document gets. A source readable by
// its group lends that only to a copy of the same group; another group gets
// what anyone got.
class CopyWriter final : public AtomicWriter {
public:
    explicit CopyWriter(const CopySource& source) : Source_(source) {}

protected:
    bool WriteAll(int descriptor, std::string_view bytes) override
    {
        struct stat copy {};
        if (::fstat(descriptor, &copy) != 0) return false;
        mode_t allowed = (static_cast<mode_t>(Source_.Mode) & 0666) | S_IRUSR | S_IWUSR;
        if (copy.st_gid != static_cast<gid_t>(Source_.Group)) {
            // The copy's group was, to the source, its group or anyone.
            const mode_t others = static_cast<mode_t>(Source_.Mode) & 0006;
            allowed =
                (allowed & ~mode_t{0070}) | (static_cast<mode_t>(Source_.Mode) & (others << 3));
        }
        if (::fchmod(descriptor, copy.st_mode & 0666 & allowed) != 0) return false;
        return AtomicWriter::WriteAll(descriptor, bytes);
    }

private:
    CopySource Source_;
};

}  // namespace

std::optional<fs::path> OwnFolderPath()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return OwnFolderPath(data ? data : "", home ? home : "");
}

bool CanWriteIn(const fs::path& folder)
{
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

Result<CopySource> LookAtSource(const fs::path& from)
{
    struct stat file {};
    if (::stat(from.c_str(), &file) != 0)
        return Fail(
            Why(from, QT_TRANSLATE_NOOP("OwnFolder", "cannot be read"), SystemReason(errno)));
    return CopySource{file.st_mode, file.st_gid};
}

Result<void> WriteCopy(const CopySource& source, const fs::path& to, std::string_view bytes)
{
    if (const Result<void, WriteError> written =
            CopyWriter(source).WriteNewFile(FilePath(to), bytes);
        !written)
        return Fail(written.Error().Text());
    return Done();
}

}  // namespace vocora::own
