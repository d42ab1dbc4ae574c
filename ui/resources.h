// Where the program's own files live in its Qt resources (res/vocora.qrc),
// and the one call that makes them available from this static library.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

class QWidget;

namespace vocora {

inline const QString StartupSoundResource = QStringLiteral(":/sounds/startup.wav");
inline const QString SkinResource = QStringLiteral(":/skin/skin.bmp");

// Registers the resources; safe to call more than once.
void InitResources();

// An image of the resources in a format Qt reads itself (BMP, PNG), read
// without loading Qt's image format plugins; a null image where it cannot.
QImage ReadBuiltInImage(const QString& path, const char* format);

// The program icon at 16, 32 and 48 pixels.
QIcon ProgramIcon();

// What a window of fixed template places needs before its layout is built:
// the font the layouts are measured in (the desktop's general font at 11
// pixels) and places that stay left to right in every language.
void PrepareTemplateDialog(QWidget& dialog);

}  // namespace vocora
