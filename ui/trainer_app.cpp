#include "trainer_app.h"

#include "languages.h"
#include "random.h"
#include "resources.h"
#include "said_aloud.h"
#include "trainer_dialog.h"

namespace vocora {

void NameTheProgram()
{
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VOCORA_APP_ID));
    // Task bars and window lists name a window with an empty title after
    // the program; without this they would read the executable's "vocora".
    // Not a display name: Windows and X11 add that to every title
    // ("Results - Vocora").
    QCoreApplication::setApplicationName(QStringLiteral("Vocora"));
}

CTrainerApp::CTrainerApp(int& argc, char** argv) : Application_(argc, argv)
{
    InitResources();
    // Before any window, so that every text is made in the user's language.
    InstallTranslations(Application_);
    NameTheProgram();
}

bool CTrainerApp::InitInstance()
{
    ReadActiveWindowWhenReaderConnects();
    CTrainerDlg dialog(
        TrainerServices{
            .Sounds = Sounds_, .Random = DefaultRandom(), .Desktop = Desktop_, .Ahead = &Ahead_});
    // The sound device is no part of the first frame.
    Sounds_.LoadAfterFirstPaint(dialog);
    dialog.exec();
    return false;
}

}  // namespace vocora
