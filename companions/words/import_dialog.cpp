/*
 * Shows the pairs a file would give and hands them over once the user accepts. A change of kind,
 * language or heading goes through Reparse, which empties the preview and then either starts a
 * reading thread or, while one still runs, tells it to stop and notes that another must follow.
 * The thread's finished signal brings its result back to the dialog's own thread, where Show fills
 * Result_, the preview and the summary line. The preview model only points into Result_, so
 * Reparse takes that pointer away before the old pairs are freed.
 */
#include "import_dialog.h"

#include "dialog_buttons.h"
#include "shown_message.h"
#include "shown_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <utility>

namespace vocora::words {

// Keeps the pointer, not a copy, so the pairs must stay in place while they are shown; nullptr
// gives an empty table. The reset makes the view ask again for the row count and every visible
// cell.
void PreviewModel::SetPairs(const ImportedPairs* pairs)
{
    beginResetModel();
    Pairs_ = pairs;
    endResetModel();
}

int PreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !Pairs_ ? 0 : static_cast<int>(Pairs_->size());
}

int PreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || !Pairs_) return {};
    const auto row = static_cast<std::size_t>(index.row());
    return ShownText(index.column() == 0 ? Pairs_->A(row) : Pairs_->B(row));
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return ShownNumber(section + 1);
    return TranslatedText(ListName(SideOfColumn(section)));
}

ImportDialog::ImportDialog(const QString& path, QByteArray bytes, QWidget* parent)
    : QDialog(parent), Bytes_(std::move(bytes))
{
    setWindowTitle(tr("Import pairs"));
    setObjectName(QStringLiteral("importDialog"));
    resize(560, 480);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeChoices(path));
    layout->addWidget(MakePreview(), 1);
    MakeOutcome(*layout);

    // Connected only now: setting the guessed kind in MakeChoices would otherwise call Reparse
    // before the summary label and the buttons exist. The first reading is started by hand below.
    connect(KindBox_, &QComboBox::currentIndexChanged, this, &ImportDialog::Reparse);
    connect(FirstLanguage_, &QComboBox::currentIndexChanged, this, &ImportDialog::Reparse);
    connect(SecondLanguage_, &QComboBox::currentIndexChanged, this, &ImportDialog::Reparse);
    connect(Heading_, &QCheckBox::toggled, this, &ImportDialog::Reparse);

    Reparse();
}

QFormLayout* ImportDialog::MakeChoices(const QString& path)
{
    auto* fileLabel = new QLabel(QDir::toNativeSeparators(path), this);
    // A path holding something like "<b>" is shown as written instead of being taken for markup.
    fileLabel->setTextFormat(Qt::PlainText);
    fileLabel->setWordWrap(true);

    KindBox_ = new QComboBox(this);
    KindBox_->setObjectName(QStringLiteral("kindBox"));
    KindBox_->addItem(tr("Separated values (spreadsheet)"),
                      static_cast<int>(ImportKind::Delimited));
    KindBox_->addItem(tr("Flash cards (front, tab, back)"),
                      static_cast<int>(ImportKind::FlashCards));
    KindBox_->addItem(tr("Vocabulary file (.kvtml)"), static_cast<int>(ImportKind::Kvtml));
    const std::string_view view(Bytes_.constData(), static_cast<std::size_t>(Bytes_.size()));
    // The guess only sets the starting choice. The entry is found by the kind stored with it, so
    // the entries may be reordered freely.
    KindBox_->setCurrentIndex(KindBox_->findData(static_cast<int>(GuessImportKind(path, view))));

    FirstLanguage_ = new QComboBox(this);
    FirstLanguage_->setObjectName(QStringLiteral("firstLanguageBox"));
    SecondLanguage_ = new QComboBox(this);
    SecondLanguage_->setObjectName(QStringLiteral("secondLanguageBox"));
    auto* languages = new QHBoxLayout;
    languages->addWidget(FirstLanguage_, 1);
    AndLabel_ = new QLabel(tr("and"), this);
    languages->addWidget(AndLabel_);
    languages->addWidget(SecondLanguage_, 1);
    LanguagesLabel_ = new QLabel(tr("Languages:"), this);

    Heading_ = new QCheckBox(tr("The first line holds headings, not words"), this);
    Heading_->setObjectName(QStringLiteral("headingCheck"));

    auto* form = new QFormLayout;
    form->addRow(tr("File:"), fileLabel);
    form->addRow(tr("Read as:"), KindBox_);
    form->addRow(LanguagesLabel_, languages);
    form->addRow(QString(), Heading_);
    return form;
}

QTableView* ImportDialog::MakePreview()
{
    Table_ = new QTableView(this);
    Table_->setObjectName(QStringLiteral("previewTable"));
    Table_->setModel(&Preview_);
    Table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // With one height for all rows, the view need not measure the words of a long import.
    Table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table_->verticalHeader()->setDefaultSectionSize(Table_->fontMetrics().height() + 8);
    Table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table_->setAlternatingRowColors(true);
    return Table_;
}

void ImportDialog::MakeOutcome(QVBoxLayout& layout)
{
    Summary_ = new QLabel(this);
    Summary_->setObjectName(QStringLiteral("summaryLabel"));
    // Language names and error texts may come from the file, so they must not be read as markup.
    Summary_->setTextFormat(Qt::PlainText);
    Summary_->setWordWrap(true);

    Append_ = new QRadioButton(tr("Add the pairs after the table's pairs"), this);
    Append_->setObjectName(QStringLiteral("appendRadio"));
    Append_->setChecked(true);
    Replace_ = new QRadioButton(tr("Replace all pairs of the table"), this);
    Replace_->setObjectName(QStringLiteral("replaceRadio"));

    Buttons_ = OkCancelButtons(*this, tr("Import"));

    layout.addWidget(Summary_);
    layout.addWidget(Append_);
    layout.addWidget(Replace_);
    layout.addWidget(Buttons_);
}

ImportDialog::~ImportDialog()
{
    // The reading owns what it reads and may end after the dialog; told to
    // stop, it frees its memory at once instead of reading on for nothing.
    if (Stop_) Stop_->store(true);
}

ImportedPairs ImportDialog::TakePairs()
{
    return std::exchange(Result_.Pairs, {});
}

bool ImportDialog::ReplacesAll() const
{
    return Replace_->isChecked();
}

void ImportDialog::Reparse()
{
    Reading_ = true;
    Preview_.SetPairs(nullptr);
    // The last reading's pairs are of other choices: they go now, not
    // once the next reading is done.
    Result_ = ImportedFile{};
    Summary_->setText(tr("Reading the file\u2026"));
    Buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
    // Stop_ is set exactly while a reading of this dialog has not yet been dealt with.
    if (Stop_) {
        // Each reading holds a copy of the file's text and all its pairs:
        // one at a time, or every tick of a box would add another.
        Stop_->store(true);
        // A flag, not a count: three changes during one reading lead to one further reading, which
        // takes the choices as they stand when it starts.
        ReadAgain_ = true;
        return;
    }
    StartReading();
}

void ImportDialog::StartReading()
{
    const auto kind = static_cast<ImportKind>(KindBox_->currentData().toInt());
    // Before any languages are offered both boxes are empty and their index is -1; the reading
    // then asks for languages 0 and 1, the same two that OfferLanguages selects afterwards.
    const int first = std::max(0, FirstLanguage_->currentIndex());
    const int second = SecondLanguage_->count() ? SecondLanguage_->currentIndex() : 1;

    // The file is read on a thread of its own, so that no file can hold up
    // the window: it goes on answering, and Cancel closes the dialog at
    // once. The thread owns copies of what it reads, so it may finish after
    // the dialog is gone.
    auto result = std::make_shared<std::optional<vocora::Result<ImportedFile>>>();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    Stop_ = stop;
    // Counted before the thread starts, so a reading that is created but not yet running is
    // included. The thread itself counts down, because the dialog may be gone by then.
    ++Underway;
    QThread* reader = QThread::create([result, stop, bytes = Bytes_, kind, first, second] {
        // Memory running out comes back as a Problem: the thread must not
        // end the program.
        *result = ParseImport(kind, bytes, first, second, stop.get());
        --Underway;
    });
    // With the dialog as context, this runs on the dialog's thread, and not at all once the dialog
    // is destroyed. The thread wrote the result before it finished, so no lock is needed to read
    // it here.
    connect(reader, &QThread::finished, this, [this, result, kind, first, second] {
        // Must come before Show: if Show calls Reparse while Stop_ is still set, Reparse would
        // only note another reading, and no finished signal would come to start it.
        Stop_.reset();
        std::optional<vocora::Result<ImportedFile>> read = std::exchange(*result, std::nullopt);
        if (ReadAgain_) {
            // A later choice came while this one was read: it is stale.
            ReadAgain_ = false;
            // Frees the stale pairs before the next reading builds its own. A reading that Reparse
            // stopped always ends here, so its Stopped problem is not shown to the user.
            read.reset();
            StartReading();
            return;
        }
        Show(std::move(*read), kind, first, second);
    });
    // The thread object has no parent, since destroying a running QThread ends the program. It
    // deletes itself here, whether or not the dialog still exists.
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

std::atomic<int> ImportDialog::Underway = 0;

int ImportDialog::ReadingsUnderway()
{
    return Underway;
}

bool ImportDialog::IsReading() const
{
    return Reading_;
}

void ImportDialog::Show(vocora::Result<ImportedFile> read, ImportKind kind, int first, int second)
{
    const bool kvtml = kind == ImportKind::Kvtml;
    Reading_ = false;
    const std::optional<QString> problem =
        read ? std::nullopt : std::optional(ShownMessage(read.Error().Message));
    // The preview points at nothing since Reparse, so the pairs can be replaced here. A reread
    // asked for below happens at most once in a row: it finds as many languages as are offered,
    // and OfferLanguages returns false.
    Result_ = read ? std::move(*read) : ImportedFile{};
    // Offered anew, the languages are the first two, and the pairs are to
    // be read of those.
    if (kvtml && OfferLanguages() && (first != 0 || second != 1)) return Reparse();
    Heading_->setVisible(!kvtml);
    // The heading is taken off the pairs after the reading, which is why unticking the box has to
    // read the file again to get that pair back. For a vocabulary file the box is hidden and its
    // tick has no effect.
    if (!kvtml && Heading_->isChecked() && !Result_.Pairs.empty()) {
        Result_.Pairs.RemoveFirst();
    }
    LanguagesLabel_->setVisible(kvtml);
    FirstLanguage_->setVisible(kvtml);
    AndLabel_->setVisible(kvtml);
    SecondLanguage_->setVisible(kvtml);
    // Set only after the heading is gone: the model announces its rows here, and a later removal
    // would go unnoticed by the view.
    Preview_.SetPairs(&Result_.Pairs);
    Summary_->setText(Summary(problem, kind, first == second));
    Buttons_->button(QDialogButtonBox::Ok)->setEnabled(!Result_.Pairs.empty());
}

bool ImportDialog::OfferLanguages()
{
    // The dialog reads the same bytes every time, so an equal number of languages stands for the
    // same names, and the user's choice is kept.
    if (FirstLanguage_->count() == Result_.Languages.size()) return false;
    // Clearing, filling and selecting would each signal a changed index and so call Reparse in the
    // middle of this.
    const QSignalBlocker blockFirst(FirstLanguage_), blockSecond(SecondLanguage_);
    FirstLanguage_->clear();
    SecondLanguage_->clear();
    FirstLanguage_->addItems(Result_.Languages);
    SecondLanguage_->addItems(Result_.Languages);
    FirstLanguage_->setCurrentIndex(Result_.Languages.isEmpty() ? -1 : 0);
    // A file with one language leaves the second box without a choice.
    SecondLanguage_->setCurrentIndex(Result_.Languages.size() > 1 ? 1 : -1);
    return true;
}

QString ImportDialog::Summary(const std::optional<QString>& problem, ImportKind kind,
                              bool sameLanguages) const
{
    const bool kvtml = kind == ImportKind::Kvtml;
    // Asked first, because a failed reading also leaves Languages empty and would otherwise be
    // reported as a file that names no languages.
    if (problem) return tr("This file cannot be read as a vocabulary file: %1").arg(*problem);
    if (kvtml && Result_.Languages.size() == 1) {
        // Most vocabulary files of single-language word games are such.
        return tr("This file has one language: %1. Vocora pairs the words of two "
                  "languages, so there is nothing to import.")
            .arg(Result_.Languages.front());
    }
    if (kvtml && Result_.Languages.isEmpty())
        return tr("This file names no languages, so there is nothing to import.");
    if (kvtml && sameLanguages) return tr("Choose two different languages.");

    const int pairs = static_cast<int>(Result_.Pairs.size());
    // The singular has its own text because %n in an untranslated text only inserts the number,
    // which would give "1 pairs to import."
    QString summary =
        pairs == 1 ? tr("1 pair to import.") : tr("%n pairs to import.", nullptr, pairs);
    if (kind == ImportKind::Delimited) {
        summary +=
            QLatin1Char(' ') + tr("Fields separated by %1.").arg(SeparatorName(Result_.Separator));
    }
    if (Result_.Skipped > 0) summary += QLatin1Char(' ') + LeftOut(Result_.Skipped, kvtml);
    return summary;
}

QString ImportDialog::SeparatorName(char separator)
{
    switch (separator) {
        case '\t':
            return tr("tab");
        case ';':
            return tr("semicolon");
        case ',':
            return tr("comma");
        default:
            return QString(QChar(separator));
    }
}

QString ImportDialog::LeftOut(int skipped, bool entries)
{
    if (entries) {
        return skipped == 1 ? tr("1 entry without both words is left out.")
                            : tr("%n entries without both words are left out.", nullptr, skipped);
    }
    return skipped == 1 ? tr("1 line without two words is left out.")
                        : tr("%n lines without two words are left out.", nullptr, skipped);
}

}  // namespace vocora::words
