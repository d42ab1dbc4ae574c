// config.exe: edits config.cfg in the folder it is started in, the folder
// Vocora runs in.
#include <QApplication>
#include <QDir>
#include <QIcon>

#include "accessibility_bus.h"
#include "config_form.h"
#include "languages.h"
#include "said_aloud.h"
#include "shell.h"
#include "sound_player.h"

int main(int argc, char* argv[])
{
    // Before Qt starts its accessibility bridge, which may otherwise wait.
    vocora::AvoidUnansweredAccessibilityBus();
    QApplication app(argc, argv);
    vocora::InstallTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Vocora settings"));
    // Each size Windows asks for at 100 to 250 %, and Explorer's largest.
    QIcon icon;
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 256})
        icon.addFile(QStringLiteral(":/icons/vocora-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    vocora::WavPlayer sound([] { QApplication::beep(); });
    const QString folder = QDir::currentPath();
    vocora::config::Services services{.Sounds = sound};
    services.VocoraProgram =
        vocora::FindProgram(vocora::VocoraProgramName(), vocora::ProgramFoldersHere(folder));
    services.Places = vocora::own::Places::OfThisProgram();

    vocora::config::ConfigForm form(folder, std::move(services));
    vocora::ReadActiveWindowWhenReaderConnects();
    form.show();
    // Asked over the shown form, once the event loop runs.
    QMetaObject::invokeMethod(&form, &vocora::config::ConfigForm::OfferOwnFolderForDemo,
                              Qt::QueuedConnection);
    return app.exec();
}
