/*
 * Gives the C or C++ library's text for an error, empty where there is none.
 */
#include <cstring>

#include "system_reason.h"

namespace vocora {

std::string SystemReason(int errnoValue)
{
    return errnoValue != 0 ? std::strerror(errnoValue) : std::string();
}

std::string SystemReason(const std::error_code& error)
{
    return error ? error.message() : std::string();
}

}  // namespace vocora
