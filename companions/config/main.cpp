// config.exe: edits config.cfg in the folder it is started in, the folder
// Vocora runs in.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QSoundEffect>
#include <QUrl>

#include "config_form.h"
#include "services.h"

namespace {

class EffectPlayer final : public vocora::config::SoundPlayer {
public:
    void Play(const std::string& path) override
    {
        Effect_.stop();
        Effect_.setSource(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path))));
        Effect_.play();
    }

private:
    QSoundEffect Effect_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vocora settings"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vocora-48.png")));

    EffectPlayer sound;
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
