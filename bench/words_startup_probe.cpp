// words.exe's own start-up, exactly as its main(), with the first paint reported.
#include <QApplication>
#include <QDir>

#include "accessibility_bus.h"
#include "first_paint.h"
#include "words_window.h"

// Opens the words window on the current folder with a FirstPaint filter on the application; the
// filter is installed before the window is made, so the window's first events already pass through
// it.
int main(int argc, char* argv[])
{
    vocora::AvoidUnansweredAccessibilityBus();
    vocora::words::FilesOpenedAhead ahead(QDir::currentPath());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vocora words"));
    vocora::bench::FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    vocora::words::WordsWindow window({.Ahead = &ahead});
    window.OpenFolder(QDir::currentPath());
    window.show();
    return QApplication::exec();
}
