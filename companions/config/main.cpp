// config.exe: edits config.cfg in the folder it is started in, the folder
// Vocora runs in.
#include <QApplication>
#include <QDir>
#include <QIcon>

#include "config_form.h"
#include "services.h"
#include "sound_player.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vocora settings"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vocora-48.png")));

    vocora::WavPlayer sound([] { QApplication::beep(); });
    vocora::config::ProcessStarter starter;
    vocora::config::MessageBoxQuestions questions;
    vocora::config::Services services;
    services.Sound = &sound;
    services.Starter = &starter;
    services.Ask = &questions;
    services.VocoraProgram = vocora::config::FindVocora(QApplication::applicationDirPath());

    vocora::config::ConfigForm form(QDir::currentPath(), std::move(services));
    form.show();
    return app.exec();
}
