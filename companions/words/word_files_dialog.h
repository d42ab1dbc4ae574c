// Where two word files go, for File > New Word Files and File > Save As: a
// folder and a name for each list's file, and for Save As whether both are
// written as UTF-8 rather than each in its own encoding. The dialog only
// asks; the window checks the answer and writes.
#pragma once

#include <QDialog>

#include "file_picker.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vocora::words {

class WordFilesDialog final : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { NewFiles, SaveAs };

    WordFilesDialog(Purpose purpose, const QString& folder, const QString& nameA,
                    const QString& nameB, FilePicker& picker, QWidget* parent = nullptr);

    // A name may be a path of its own; a relative one lies in the folder.
    QString PathA() const;
    QString PathB() const;
    bool AsUtf8() const;

private:
    void ChooseFolder();
    void UpdateOk();
    QString PathOf(const QLineEdit* name) const;

    FilePicker& Picker_;
    QLineEdit* Folder_;
    QLineEdit* NameA_;
    QLineEdit* NameB_;
    QCheckBox* Utf8_ = nullptr;
    QPushButton* Ok_;
};

}  // namespace vocora::words
