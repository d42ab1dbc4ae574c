// The values of config.cfg that name files: where a value points, read from
// the file's folder as Vocora reads it, and the value a file gets, relative
// where it lies inside the folder so the folder can move.
#pragma once

#include <QString>

#include <filesystem>
#include <string>

namespace vocora::config {

// The path with links and "." and ".." resolved as far as it exists, so two
// spellings of one file compare equal.
std::filesystem::path Canonical(const std::filesystem::path& path);

// A file's value in a config.cfg of `folder`: relative when the file lies
// inside the folder (Vocora reads relative paths from its folder), the
// absolute path otherwise.
std::string ConfigValueFor(const std::filesystem::path& folder, const std::filesystem::path& file);

// Where a value of a config.cfg in `folder` points.
std::filesystem::path ResolveValue(const std::filesystem::path& folder, const std::string& value);

// The value to store for a picked file: relative to the folder when the file
// lies inside it, so the folder can move; the picked path otherwise.
QString ValueForPickedFile(const QString& folder, const QString& picked);

}  // namespace vocora::config
