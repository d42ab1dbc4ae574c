// Replaces a file in one step: the new bytes go to a temporary file in the
// same folder, are flushed and synced to disk, and only then is it renamed
// over the old file. A crash, a full disk or a failed write at any point
// leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QSaveFile;

namespace vocora::config {

struct SaveSteps {
    // Writes the bytes into the open temporary file; false when that failed.
    // Tests put a failing writer here, as a full disk would be.
    std::function<bool(QSaveFile& file, const QByteArray& bytes)> Write;
    // Runs after the temporary file is complete on disk and before it
    // replaces the old one; tests end the process here.
    std::function<void()> BeforeReplace;
};

// Empty when the file was replaced; otherwise why not, in words for the
// user, and the old file is untouched.
QString SaveAtomically(const QString& path, const QByteArray& bytes, const SaveSteps& steps = {});

}  // namespace vocora::config
