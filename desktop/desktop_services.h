// The one way the three programs' windows get their desktop services: a
// DesktopServices of references, each the real service unless the one who
// makes the window passes another. A window's bundle of services holds one
// beside what else it uses, and tests pass recording fakes by name:
//     WordsWindow window({.Desktop = {.Messages = fakeMessages}});
// Everything not named stays real.
#pragma once

#include "atomic_writer.h"
#include "file_picker.h"
#include "message_box.h"
#include "shell.h"

namespace vocora {

// The real services; they hold no state, so one of each serves every window.
MessageSink& RealMessageSink();
ProgramStarter& RealProgramStarter();
FileOpener& RealFileOpener();
AtomicWriter& RealAtomicWriter();
FilePicker& RealFilePicker();

struct DesktopServices {
    MessageSink& Messages = RealMessageSink();
    ProgramStarter& Programs = RealProgramStarter();
    FileOpener& Files = RealFileOpener();
    AtomicWriter& Writer = RealAtomicWriter();
    FilePicker& Picker = RealFilePicker();
};

}  // namespace vocora
