/*
 * Forwards each request to Qt's static dialog functions, which block until the user is done and
 * return a null QString on cancel, so callers test isEmpty().
 */
#include "file_picker.h"

#include <QFileDialog>

namespace vocora {

QString FileDialogPicker::OpenFile(QWidget* owner, const QString& caption, const QString& start,
                                   const QString& filter)
{
    return QFileDialog::getOpenFileName(owner, caption, start, filter);
}

QString FileDialogPicker::SaveFile(QWidget* owner, const QString& caption, const QString& start,
                                   const QString& filter)
{
    // No options are passed, so Qt asks before an existing file is picked.
    return QFileDialog::getSaveFileName(owner, caption, start, filter);
}

QString FileDialogPicker::Folder(QWidget* owner, const QString& caption, const QString& start)
{
    return QFileDialog::getExistingDirectory(owner, caption, start);
}

}  // namespace vocora
