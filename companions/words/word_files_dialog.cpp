/*
 * Asks for a folder and two file names and turns them into absolute paths, without touching the
 * disk itself. The text fields are the only state: both paths are worked out afresh from them at
 * each call, so the folder may change after the names are typed. Every edit of a field leads
 * through UpdateOk, which asks for the same paths the caller will get and enables the OK button by
 * them.
 */
#include "word_files_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_buttons.h"

namespace vocora::words {

WordFilesDialog::WordFilesDialog(Purpose purpose, const QString& folder, const QString& nameA,
                                 const QString& nameB, FilePicker& picker, QWidget* parent)
    : QDialog(parent), Picker_(picker)
{
    const bool saveAs = purpose == Purpose::SaveAs;
    setObjectName(QStringLiteral("wordFilesDialog"));
    setWindowTitle(saveAs ? tr("Save Word Files As") : tr("New Word Files"));

    auto* intro = new QLabel(saveAs ? tr("Save both lists as new files:")
                                    : tr("Make two new, empty word files, one for each list. "
                                         "Line n of the first and line n of the second form "
                                         "a pair."),
                             this);
    intro->setWordWrap(true);

    Folder_ = new QLineEdit(QDir::toNativeSeparators(folder), this);
    Folder_->setObjectName(QStringLiteral("folderEdit"));
    auto* choose = new QPushButton(tr("Choose…"), this);
    choose->setObjectName(QStringLiteral("folderChoose"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(Folder_, 1);
    folderRow->addWidget(choose);
    NameA_ = new QLineEdit(nameA, this);
    NameA_->setObjectName(QStringLiteral("nameAEdit"));
    NameB_ = new QLineEdit(nameB, this);
    NameB_->setObjectName(QStringLiteral("nameBEdit"));

    auto* form = new QFormLayout;
    form->addRow(tr("Folder:"), folderRow);
    form->addRow(tr("File of list A:"), NameA_);
    form->addRow(tr("File of list B:"), NameB_);
    // For new files the pointer stays null, which AsUtf8 reads as no.
    if (saveAs) {
        Utf8_ = new QCheckBox(tr("Save both as UTF-8 (otherwise each keeps its encoding)"), this);
        Utf8_->setObjectName(QStringLiteral("utf8Check"));
        form->addRow(QString(), Utf8_);
    }

    auto* buttons = OkCancelButtons(*this, saveAs ? tr("Save") : tr("Create"));
    Ok_ = buttons->button(QDialogButtonBox::Ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(choose, &QPushButton::clicked, this, &WordFilesDialog::ChooseFolder);
    connect(Folder_, &QLineEdit::textChanged, this, &WordFilesDialog::UpdateOk);
    connect(NameA_, &QLineEdit::textChanged, this, &WordFilesDialog::UpdateOk);
    connect(NameB_, &QLineEdit::textChanged, this, &WordFilesDialog::UpdateOk);
    // The signals tell only of later changes, so the texts set above need this call. It must
    // follow the assignment of Ok_, which UpdateOk uses.
    UpdateOk();
    resize(520, sizeHint().height());
}

// With the folder "/home/words", "b.txt" gives "/home/words/b.txt", and "/tmp/b.txt" stays as it
// is. Cleaning turns "x/../b.txt" into the first of these too, so UpdateOk sees that the two names
// are one path.
QString WordFilesDialog::PathOf(const QLineEdit* name) const
{
    const QString text = QDir::fromNativeSeparators(name->text().trimmed());
    // Without this an empty name would give the folder's own path, and UpdateOk would take it for
    // a file.
    if (text.isEmpty()) return {};
    return QDir::cleanPath(
        QDir(QDir::fromNativeSeparators(Folder_->text().trimmed())).absoluteFilePath(text));
}

QString WordFilesDialog::PathA() const
{
    return PathOf(NameA_);
}

QString WordFilesDialog::PathB() const
{
    return PathOf(NameB_);
}

bool WordFilesDialog::AsUtf8() const
{
    return Utf8_ && Utf8_->isChecked();
}

void WordFilesDialog::ChooseFolder()
{
    const QString folder = Picker_.Folder(this, tr("Folder for the word files"),
                                          QDir::fromNativeSeparators(Folder_->text()));
    // An empty answer keeps the folder typed so far; a new one runs UpdateOk through textChanged.
    if (!folder.isEmpty()) Folder_->setText(QDir::toNativeSeparators(folder));
}

// The folder must be filled in even when both names are absolute; relative names would otherwise
// resolve against the working directory.
void WordFilesDialog::UpdateOk()
{
    // Both lists in one file could never be saved.
    Ok_->setEnabled(!PathA().isEmpty() && !PathB().isEmpty() && PathA() != PathB() &&
                    !Folder_->text().trimmed().isEmpty());
}

}  // namespace vocora::words
