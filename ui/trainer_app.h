// The application: it owns the QApplication and the desktop services, and
// InitInstance runs the main window, the program's only loop. When that
// window ends, so does the program.
#pragma once

#include <QApplication>

#include "desktop_services.h"
#include "files_ahead.h"
#include "deferred_sounds.h"

namespace vocora {

// Names the program for the desktop: window lists and task bars name a
// window of an empty title "Vocora", and every other title stays exactly as
// the window gives it.
void NameTheProgram();

class CTrainerApp {
public:
    CTrainerApp(int& argc, char** argv);

    // Runs the main window modally; returns false, as the application then ends.
    bool InitInstance();

private:
    // First, so that the word files are read while Qt sets itself up.
    WordFilesAhead Ahead_;
    QApplication Application_;
    DesktopServices Desktop_;
    DeferredSounds Sounds_{LoadSoundPlayer};
};

}  // namespace vocora
