// A FilePath to and from the QStrings of the windows: a file dialog's
// answer, a folder a window keeps, a name shown in a message. The QString
// is UTF-16 and FilePath UTF-8 on every system, so this is the same
// conversion everywhere; the native encoding stays inside FilePath.
#pragma once

#include <QString>

#include "file_path.h"

namespace vocora {

// A name from a window: a file dialog, a QDir, a line edit.
inline FilePath PathOf(const QString& path)
{
    return FilePath(path.toStdString());
}

// For Qt's own file classes (QFileInfo, QDir) and a file dialog's start.
inline QString QtPath(const FilePath& path)
{
    const std::string& text = path.Utf8();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// For a message: with the system's separators (FilePath::Shown).
inline QString ShownPath(const FilePath& path)
{
    const std::string text = path.Shown();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vocora
