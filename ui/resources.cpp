#include "resources.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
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

QImage ReadBuiltInImage(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    // Otherwise every image format plugin is loaded first, to ask whether
    // it would rather read the file.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon ProgramIcon()
{
    InitResources();
    QIcon icon;
    // Each size Windows asks for at 100 to 250 %, and Explorer's largest.
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
        icon.addPixmap(QPixmap::fromImage(
            ReadBuiltInImage(QStringLiteral(":/icons/vocora-%1.png").arg(size), "PNG")));
    }
    return icon;
}

void PrepareTemplateDialog(QWidget& dialog)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(11);
    dialog.setFont(font);
    // The controls keep the template's places in every language, right to
    // left ones too: list A stays on the left, as config.cfg names it. The
    // texts themselves still run in their own script's direction.
    dialog.setLayoutDirection(Qt::LeftToRight);
}

}  // namespace vocora
