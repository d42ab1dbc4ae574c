// What choosing the user's language costs a fresh process: the time to find
// and install Vocora's catalogue and Qt's for the language the environment
// names, as every program does before its first window.
//   for i in $(seq 20); do LANG=de_DE.UTF-8 build/bench/vocora_languages_probe; done
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "languages.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    const QString language = vocora::InstallTranslations(app);
    std::printf("%s %.3f ms\n", qPrintable(language),
                static_cast<double>(timer.nsecsElapsed()) / 1e6);
}
