/*
 * Turns file paths into the values config.cfg stores, relative with forward slashes where the file
 * lies inside the folder, and turns such values back into paths.
 */
#include "config_values.h"

#include <QDir>
#include <QFileInfo>

#include "file_path.h"

namespace vocora::config {

namespace fs = std::filesystem;

fs::path Canonical(const fs::path& path)
{
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(path, error);
    // A failed lookup falls back to the absolute path tidied as text, with links left unresolved.
    return error ? fs::absolute(path, error).lexically_normal() : canonical;
}

std::string ConfigValueFor(const fs::path& folder, const fs::path& file)
{
    const fs::path base = Canonical(folder);
    const fs::path target = Canonical(file);
    const fs::path relative = target.lexically_relative(base);
    // For the folder /a/words, /a/words/x/de.txt gives "x/de.txt"; /a/de.txt gives "../de.txt",
    // whose first part is "..", so the absolute path is stored.
    if (!relative.empty() && *relative.begin() != ".." && relative != ".")
        return relative.generic_string();
    return FilePath(target).Utf8();
}

fs::path ResolveValue(const fs::path& folder, const std::string& value)
{
    const fs::path path = FilePath(value).Native();
    return path.is_absolute() ? path : folder / path;
}

QString ValueForPickedFile(const QString& folder, const QString& picked)
{
    if (picked.isEmpty()) return {};
    const QFileInfo file(picked);
    // Compared as canonical paths, so a folder reached through a link still counts as inside.
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QString target = file.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, which then gets its absolute
    // path.
    if (!base.isEmpty() && !target.isEmpty()) {
        const QString relative = QDir(base).relativeFilePath(target);
        if (!relative.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(relative))
            return relative;
    }
    return QDir::toNativeSeparators(file.absoluteFilePath());
}

}  // namespace vocora::config
