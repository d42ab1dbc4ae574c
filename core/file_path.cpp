/*
 * Replaces byte by byte; '/' is ASCII, so no multi-byte UTF-8 sequence is touched.
 */
#include "file_path.h"

#include <algorithm>

namespace vocora {

std::string WithSeparators(std::string_view path, char separator)
{
    std::string shown(path);
    std::replace(shown.begin(), shown.end(), '/', separator);
    return shown;
}

}  // namespace vocora
