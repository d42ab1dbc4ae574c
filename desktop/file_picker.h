// The file dialogs of all three programs: a file to open, a file to save to,
// or a folder, each asked for over the window that wants it. Windows reach
// them through FilePicker, which tests replace with a scripted fake.
#pragma once

#include <QString>

class QWidget;

namespace vocora {

class FilePicker {
public:
    virtual ~FilePicker() = default;
    // Each gives the path the user picked, or an empty text when they picked
    // none. `start` is the folder (or, for a save, the file) shown first;
    // `filter` the dialog's name filters, empty for all files.
    virtual QString OpenFile(QWidget* owner, const QString& caption, const QString& start,
                             const QString& filter) = 0;
    virtual QString SaveFile(QWidget* owner, const QString& caption, const QString& start,
                             const QString& filter) = 0;
    virtual QString Folder(QWidget* owner, const QString& caption, const QString& start) = 0;
};

class FileDialogPicker final : public FilePicker {
public:
    QString OpenFile(QWidget* owner, const QString& caption, const QString& start,
                     const QString& filter) override;
    QString SaveFile(QWidget* owner, const QString& caption, const QString& start,
                     const QString& filter) override;
    QString Folder(QWidget* owner, const QString& caption, const QString& start) override;
};

}  // namespace vocora
