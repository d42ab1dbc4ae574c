// words.exe: edits the two word files of the folder it is started in, as
// Vocora's "w" button starts it.
#include <QApplication>
#include <QDir>

#include "accessibility_bus.h"
#include "languages.h"
#include "said_aloud.h"
#include "words_window.h"

int main(int argc, char* argv[])
{
    // Before Qt starts its accessibility bridge, which may otherwise wait.
    vocora::AvoidUnansweredAccessibilityBus();
    // Read while Qt sets itself up.
    vocora::words::FilesOpenedAhead ahead(QDir::currentPath());
    QApplication app(argc, argv);
    vocora::InstallTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Vocora words"));
    QApplication::setApplicationVersion(QStringLiteral(VOCORA_VERSION));
    vocora::words::WordsWindow window(
        {.Places = vocora::own::Places::OfThisProgram(), .Ahead = &ahead});
    window.OpenFolder(QDir::currentPath());
    window.FitFirstSize();
    vocora::ReadActiveWindowWhenReaderConnects();
    window.show();
    // Asked over the shown window, once the event loop runs.
    QMetaObject::invokeMethod(&window, &vocora::words::WordsWindow::OfferOwnFolderForDemo,
                              Qt::QueuedConnection);
    return QApplication::exec();
}
