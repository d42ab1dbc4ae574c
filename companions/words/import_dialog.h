// The preview of an import: the pairs a file gives, how it was read (its
// kind, its separator, the two languages of a vocabulary file) and whether
// the pairs go after the table's or replace them. Nothing in the table
// changes until the dialog is accepted.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>

#include <atomic>
#include <memory>
#include <optional>

#include "import.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QRadioButton;
class QTableView;
class QVBoxLayout;

namespace vocora::words {

class PreviewModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetPairs(const ImportedPairs* pairs);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ImportedPairs* Pairs_ = nullptr;
};

class ImportDialog final : public QDialog {
    Q_OBJECT
public:
    ImportDialog(const QString& path, QByteArray bytes, QWidget* parent = nullptr);
    ~ImportDialog() override;

    // What the last reading gave; nothing while reading or when the file
    // could not be read as the kind chosen.
    const ImportedFile& Result() const { return Result_; }
    // The pairs read, handed over so they are not copied; Result() has none after.
    ImportedPairs TakePairs();
    bool ReplacesAll() const;
    // The file is still being read, on a thread of its own; Result() is
    // not its yet and Import is disabled.
    bool IsReading() const;
    // Readings still running, also of dialogs already closed.
    static int ReadingsUnderway();

private:
    // Reads the file again as now chosen; a reading still running is
    // stopped first, and this one starts once it has ended.
    void Reparse();
    void StartReading();
    void Show(vocora::Result<ImportedFile> read, ImportKind kind, int first, int second);
    // Offers the languages of the last reading, the first two chosen, if
    // they are not those offered already; true if they were new.
    bool OfferLanguages();
    // What the summary line says of the last reading: why there is nothing
    // to import, or how many pairs there are and how they were read.
    QString Summary(const std::optional<QString>& problem, ImportKind kind,
                    bool sameLanguages) const;
    static QString SeparatorName(char separator);
    // The records left out: `entries` of a vocabulary file, otherwise lines.
    static QString LeftOut(int skipped, bool entries);

    QFormLayout* MakeChoices(const QString& path);
    QTableView* MakePreview();
    // The summary line, how the pairs go into the table, Import and Cancel.
    void MakeOutcome(QVBoxLayout& layout);

    QByteArray Bytes_;
    ImportedFile Result_;
    bool Reading_ = false;
    // The reading running, if any: its stop flag, shared with its thread,
    // and whether another is to start when it ends.
    std::shared_ptr<std::atomic<bool>> Stop_;
    bool ReadAgain_ = false;
    static std::atomic<int> Underway;
    PreviewModel Preview_;
    QComboBox* KindBox_;
    QCheckBox* Heading_;
    QLabel* LanguagesLabel_;
    QComboBox* FirstLanguage_;
    QLabel* AndLabel_;
    QComboBox* SecondLanguage_;
    QTableView* Table_;
    QLabel* Summary_;
    QRadioButton* Append_;
    QRadioButton* Replace_;
    QDialogButtonBox* Buttons_;
};

}  // namespace vocora::words
