/*
 * Each accessor returns a function-local static, built on its first call, so the references it
 * hands out stay valid for windows made at any later time.
 */
#include "desktop_services.h"

namespace vocora {

MessageSink& RealMessageSink()
{
    static MessageBoxSink sink;
    return sink;
}

ProgramStarter& RealProgramStarter()
{
    static DetachedProgramStarter starter;
    return starter;
}

FileOpener& RealFileOpener()
{
    static DesktopFileOpener opener;
    return opener;
}

AtomicWriter& RealAtomicWriter()
{
    static AtomicWriter writer;
    return writer;
}

FilePicker& RealFilePicker()
{
    static FileDialogPicker picker;
    return picker;
}

}  // namespace vocora
