#include "resources.h"

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace. A static library's
// resources are only linked in when something refers to them, as this does.
static void InitVocoraResources()
{
    Q_INIT_RESOURCE(vocora);
}

namespace vocora {

void InitResources()
{
    static std::once_flag once;
    std::call_once(once, InitVocoraResources);
}

QIcon ProgramIcon()
{
    InitResources();
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/vocora-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace vocora
