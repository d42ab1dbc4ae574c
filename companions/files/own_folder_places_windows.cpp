// Where the own folder is on Windows: %APPDATA%\Vocora, the user's roaming
// application data, as Qt finds it. Apart from the copying, for the
// Start-menu launcher (see own_folder_places.cpp).
#include <QCoreApplication>
#include <QStandardPaths>

#include "own_folder.h"
#include "qt_path.h"

namespace vocora::own {

std::optional<std::filesystem::path> OwnFolderPath()
{
    // Qt names the folder after the organisation and the program, which
    // differs between the three programs; the folder above it is the same.
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QString own = QCoreApplication::applicationName();
    if (!QCoreApplication::organizationName().isEmpty())
        own = QCoreApplication::organizationName() + u'/' + own;
    if (!own.isEmpty() && base.endsWith(u'/' + own)) base.chop(own.size() + 1);
    if (base.isEmpty()) return std::nullopt;
    return PathOf(base + QStringLiteral("/Vocora")).Native().make_preferred();
}

}  // namespace vocora::own
