// Windows' words for a failure. An errno value (from the C runtime or
// std::filesystem, which report in POSIX terms) is taken back to the
// Windows error it stands for, so that its text is Windows' own too.
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "system_reason.h"
#include "wide_text.h"

namespace vocora {

namespace {

std::wstring MessageIn(DWORD code, DWORD language)
{
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, language, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer ? buffer : L"", buffer ? length : 0);
    ::LocalFree(buffer);
    return text;
}

// The Windows error an errno value stands for; 0 where there is none.
DWORD WindowsCodeOf(int errnoValue)
{
    switch (errnoValue) {
        case EACCES:
        case EPERM:
        case EISDIR:
            return ERROR_ACCESS_DENIED;
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        case ENOTDIR:
            return ERROR_PATH_NOT_FOUND;
        case EEXIST:
            return ERROR_FILE_EXISTS;
        case EBUSY:
            return ERROR_SHARING_VIOLATION;
        case ENOSPC:
            return ERROR_DISK_FULL;
        case EROFS:
            return ERROR_WRITE_PROTECT;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
        case EINVAL:
            return ERROR_INVALID_NAME;
        case EIO:
            return ERROR_IO_DEVICE;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        case EMFILE:
            return ERROR_TOO_MANY_OPEN_FILES;
        case ENOTEMPTY:
            return ERROR_DIR_NOT_EMPTY;
        case EXDEV:
            return ERROR_NOT_SAME_DEVICE;
        case EFBIG:
            return ERROR_FILE_TOO_LARGE;
        default:
            return 0;
    }
}

}  // namespace

std::string WindowsReason(unsigned long code)
{
    if (code == 0) return {};
    // The user's language first; where Windows has no text in it, the
    // system's, and then whatever Windows has.
    std::wstring text = MessageIn(code, ::GetUserDefaultUILanguage());
    if (text.empty()) text = MessageIn(code, ::GetSystemDefaultUILanguage());
    if (text.empty()) text = MessageIn(code, 0);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                             text.back() == L'.'))
        text.pop_back();
    return text.empty() ? "error " + std::to_string(code) : Utf8OfWide(text);
}

std::string SystemReason(int errnoValue)
{
    if (errnoValue == 0) return {};
    const DWORD code = WindowsCodeOf(errnoValue);
    return code != 0 ? WindowsReason(code) : std::string(std::strerror(errnoValue));
}

std::string SystemReason(const std::error_code& error)
{
    if (!error) return {};
    if (error.category() == std::system_category())
        return WindowsReason(static_cast<unsigned long>(error.value()));
    if (error.category() == std::generic_category()) return SystemReason(error.value());
    return error.message();
}

}  // namespace vocora
