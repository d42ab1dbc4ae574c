// Text to and from the UTF-16 of the Windows API, for what is not a file's
// name: the system's messages, a computer's name, a mode string. Names go
// through FilePath (file_path.h).
#pragma once

#ifdef _WIN32

#include <string>

namespace vocora {

std::wstring WideText(const std::string& utf8);
std::string Utf8OfWide(const std::wstring& wide);

}  // namespace vocora

#endif
