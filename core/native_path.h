// The older spelling of FilePath's conversions (file_path.h), kept while
// callers move to FilePath itself: each is one of FilePath's.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "file_path.h"
#include "wide_text.h"

namespace vocora {

inline std::filesystem::path NativePath(const std::string& utf8)
{
    return FilePath(utf8).Native();
}

inline std::string PathText(const std::filesystem::path& path)
{
    return FilePath(path).Utf8();
}

inline std::FILE* OpenFile(const std::string& path, const char* mode)
{
    return FilePath(path).Open(mode);
}

}  // namespace vocora
