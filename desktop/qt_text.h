// Text handed between the Qt-free core, which holds UTF-8 bytes, and the
// windows, which show QStrings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vocora {

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text)
{
    return text.toStdString();
}

}  // namespace vocora
