// config.cfg values on Windows, apart from the file names, so that a program
// that only needs names (vocora-start.exe) does not take in the text code and
// its Unicode data.
#include "file_path.h"
#include "text.h"

namespace vocora {

std::string SettingsValue(std::string_view bytes)
{
    return Utf8OrWindows1252(bytes);
}

}  // namespace vocora
