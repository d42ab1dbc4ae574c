// The system's reason for a failed file operation, in the words its users
// know: on POSIX strerror's, on Windows Windows' own (FormatMessageW, in the
// user's language where Windows has it, else in the system's), so that a
// message on Windows does not read "Permission denied" where Windows says
// "Access is denied". A message puts the reason after the path and the
// program's own phrase; an empty reason means the system gave none.
#pragma once

#include <string>
#include <system_error>

namespace vocora {

// From an errno value (0: none).
std::string SystemReason(int errnoValue);
// From a std::filesystem error.
std::string SystemReason(const std::error_code& error);

#ifdef _WIN32
// From GetLastError()'s value (0: none).
std::string WindowsReason(unsigned long code);
#endif

}  // namespace vocora
