// config.exe: edits config.cfg in the folder it is started in, the folder
// Vocora runs in.
#include <QApplication>
#include <QDir>
#include <QIcon>

#include "accessibility_bus.h"
#include "config_form.h"
#include "languages.h"
#include "shell.h"
#include "sound_player.h"

int main(int argc, char* argv[])
{
    // Before Qt starts its accessibility bridge, which may otherwise wait.
    vocora::AvoidUnansweredAccessibilityBus();
    QApplication app(argc, argv);
    vocora::InstallTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Vocora settings"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vocora-48.png")));

    vocora::WavPlayer sound([] { QApplication::beep(); });
    const QString folder = QDir::currentPath();
    vocora::config::Services services{.Sounds = sound};
    services.VocoraProgram =
        vocora::FindProgram(vocora::VocoraProgramName(), vocora::ProgramFoldersHere(folder));
    services.Places = vocora::own::Places::OfThisProgram();

    vocora::config::ConfigForm form(folder, std::move(services));
    form.show();
    // Asked over the shown form, once the event loop runs.
    QMetaObject::invokeMethod(&form, &vocora::config::ConfigForm::OfferOwnFolderForDemo,
                              Qt::QueuedConnection);
    return app.exec();
}
