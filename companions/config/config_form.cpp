/*
 * Builds the form that edits config.cfg and carries its values from the file to the fields and
 * back. Each change of a field runs Refresh, which checks all values and sets the row texts, the
 * status line and the modified mark. Saved_ holds the values last read or written, and comparing
 * the fields with it tells what is unsaved. A save goes through FirstLook, ReadForSave, PlanSave
 * and CommitSave in that order, and only CommitSave hands bytes to the writer. A move to the
 * user's own folder changes Folder_ and loads the saved state again, so paths are built from
 * Folder_ when they are needed.
 */
#include "config_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <span>
#include <vector>

#include "config_values.h"
#include "file_read.h"
#include "qt_path.h"
#include "qt_text.h"
#include "said_aloud.h"
#include "shown_message.h"
#include "shown_text.h"
#include "write_texts.h"

namespace vocora::config {

namespace {

// The caption of the form's messages; the program's name in the user's language.
QString Caption()
{
    return ConfigForm::tr("Vocora settings");
}

// The fixed texts of one row. Name, Filter and Choose are only marked for translation here and
// pass through tr() when used; Object is the untranslated stem of the widget names, as in
// "wordFileAEdit".
struct FieldText {
    const char* Name;
    const char* Object;
    const char* Filter;
    const char* Choose;  // the caption of its file dialog
};

// TextOf uses the number of a Field as the index, so the entries must stand in the order of the
// enum.
constexpr std::array<FieldText, FieldCount> Texts = {{
    {QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "Word file A"), "wordFileA",
     QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "Word files (*.txt);;All files (*)"),
     QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "Choose word file A")},
    {QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "Word file B"), "wordFileB",
     QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "Word files (*.txt);;All files (*)"),
     QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "Choose word file B")},
    {QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "Right sound"), "rightSound",
     QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "WAV sounds (*.wav);;All files (*)"),
     QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "Choose the right sound")},
    {QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "Wrong sound"), "wrongSound",
     QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "WAV sounds (*.wav);;All files (*)"),
     QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "Choose the wrong sound")},
    {QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "Start-up file"), "startupFile",
     QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "All files (*)"),
     QT_TRANSLATE_NOOP("vocora::config::ConfigForm", "Choose the start-up file")},
}};

const FieldText& TextOf(Field field)
{
    return Texts[static_cast<std::size_t>(field)];
}

bool IsSound(Field field)
{
    return field == Field::RightSound || field == Field::WrongSound;
}

// There is no default case, so a compiler can warn when a new Verdict has no colour. Problem
// leaves the switch for the return below it.
QString ColourOf(Verdict level)
{
    switch (level) {
        case Verdict::Fine:
            return QStringLiteral("#2e7d32");
        case Verdict::Note:
            return QStringLiteral("#8a6100");
        case Verdict::Problem:
            break;
    }
    return QStringLiteral("#c62828");
}

// The symbol tells the level without the colour, for a reader who cannot tell the colours apart.
QString SymbolOf(Verdict level)
{
    switch (level) {
        case Verdict::Fine:
            return QStringLiteral("\u2713 ");
        case Verdict::Note:
            return QStringLiteral("\u2022 ");
        case Verdict::Problem:
            break;
    }
    return QStringLiteral("\u2717 ");
}

}  // namespace

// The folder is made absolute at once, so a later change of the current directory does not move
// the settings file.
ConfigForm::ConfigForm(const QString& folder, Services services, QWidget* parent)
    : QWidget(parent), Folder_(QDir(folder).absolutePath()), Services_(std::move(services))
{
    // Qt puts its mark for unsaved changes in the place of [*] while setWindowModified is true.
    setWindowTitle(tr("Vocora settings[*]"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    AddHeading(layout);
    AddGroups(layout);
    layout->addStretch(1);
    AddStatusAndButtons(layout);
    ConnectButtons();

    // Needs the widgets made above, since it fills the fields and the file label.
    LoadSavedValues();
    // Connected only now, so that loading the values does not count as a change.
    for (Row& row : Rows_) {
        connect(row.Edit, &QLineEdit::textChanged, this, &ConfigForm::Refresh);
        // Enter presses the default button, as it does in a dialog.
        connect(row.Edit, &QLineEdit::returnPressed, this, &ConfigForm::SaveAndStartVocora);
    }
    // Loading ran without the signals, so the first checks, status and button states are set here.
    Refresh();
    resize(720, sizeHint().height());
}

void ConfigForm::AddHeading(QVBoxLayout* layout)
{
    auto* title = new QLabel(tr("Vocora settings"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);

    FileLabel_ = new QLabel(this);
    FileLabel_->setObjectName(QStringLiteral("fileLabel"));
    // Plain text, so that a folder name which looks like markup is shown as it is.
    FileLabel_->setTextFormat(Qt::PlainText);
    FileLabel_->setWordWrap(true);
    FileLabel_->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(FileLabel_);
}

void ConfigForm::AddGroups(QVBoxLayout* layout)
{
    // One group per kind of value; the same column widths in each keep the
    // fields aligned from group to group.
    int nameWidth = 0;
    // Measured on the translated names, so the column fits the language in use.
    for (const FieldText& text : Texts)
        nameWidth = std::max(nameWidth, fontMetrics().horizontalAdvance(tr(text.Name)));
    const std::array<std::pair<const char*, std::vector<Field>>, 3> groups = {{
        {QT_TR_NOOP("Word files"), {Field::WordFileA, Field::WordFileB}},
        {QT_TR_NOOP("Sounds"), {Field::RightSound, Field::WrongSound}},
        {QT_TR_NOOP("When Vocora starts"), {Field::StartupFile}},
    }};
    for (const auto& [caption, fields] : groups) {
        auto* box = new QGroupBox(tr(caption), this);
        auto* grid = new QGridLayout(box);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(2);
        grid->setColumnStretch(1, 1);
        grid->setColumnMinimumWidth(0, nameWidth + 8);
        int gridRow = 0;
        for (Field field : fields) {
            // Filled in place: the connections made in BuildRow hold a reference to this row, so
            // it must not move while the form lives.
            Row& row = RowOf(field);
            row.Which = field;
            BuildRow(row, gridRow, grid, box);
            // Each value takes two grid rows, the field and its check text below, so the second
            // value of a group starts at grid row 2.
            gridRow += 2;
        }
        layout->addWidget(box);
        // Kept for the loop below: the width of a Play button can be asked for only after the
        // sound rows are built.
        Groups_.push_back(grid);
    }
    // Every group keeps room for a Play button, so the fields end in one line.
    for (QGridLayout* grid : Groups_)
        grid->setColumnMinimumWidth(3, RowOf(Field::RightSound).Play->sizeHint().width());
}

void ConfigForm::AddStatusAndButtons(QVBoxLayout* layout)
{
    Status_ = new QLabel(this);
    Status_->setObjectName(QStringLiteral("statusLabel"));
    Status_->setTextFormat(Qt::PlainText);
    Status_->setWordWrap(true);
    layout->addWidget(Status_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    SaveButton_ = new QPushButton(tr("Save"), this);
    SaveButton_->setObjectName(QStringLiteral("saveButton"));
    SaveAndStartButton_ = new QPushButton(tr("Save and start Vocora"), this);
    SaveAndStartButton_->setObjectName(QStringLiteral("saveAndStartButton"));
    // In a plain QWidget this does not bring Enter to the button; the returnPressed connections in
    // the constructor do.
    SaveAndStartButton_->setDefault(true);
    CloseButton_ = new QPushButton(tr("Close"), this);
    CloseButton_->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(SaveButton_);
    buttons->addWidget(SaveAndStartButton_);
    buttons->addWidget(CloseButton_);
    layout->addLayout(buttons);
}

void ConfigForm::ConnectButtons()
{
    // The result is not needed here, as Save tells the user how it went.
    connect(SaveButton_, &QPushButton::clicked, this, [this] { Save(); });
    connect(SaveAndStartButton_, &QPushButton::clicked, this, &ConfigForm::SaveAndStartVocora);
    connect(CloseButton_, &QPushButton::clicked, this, &QWidget::close);
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, [this] { Save(); });
    // Goes through close() and so through closeEvent, which asks about unsaved changes as it does
    // for the button.
    auto* closeKey = new QShortcut(QKeySequence::Cancel, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

void ConfigForm::LoadSavedValues()
{
    LoadSaved();
    for (Row& row : Rows_) SetValue(row, FieldValue(Saved_, row.Which));
}

// Reads the state of the file but changes no field; the caller decides what the fields show.
// MoveToOwnFolder relies on this to keep what the user has typed.
void ConfigForm::LoadSaved()
{
    const FilePath path = PathOf(SettingsPath());
    // A save cut short leaves its staged file; it is finished or removed
    // before the file is read.
    const FilePath paths[] = {path};
    const Recovery recovery = Services_.Desktop.Writer.Recover(paths);
    if (const std::optional<std::string> note = RecoveryText(recovery))
        Services_.Desktop.Messages.ShowMessage(this, QString::fromStdString(*note), Caption());
    // Said once: it stays true of the folder for as long as the program runs.
    if (recovery.LocksUnavailable && !LocksTold_) {
        LocksTold_ = true;
        Services_.Desktop.Messages.ShowMessage(
            this, QString::fromStdString(LocksUnavailableText()), Caption());
    }
    std::error_code error;
    // Taken before the bytes are read: if the file changes in between, the stamp is the older one
    // and the next save can see the difference.
    SavedStamp_ = StampOf(path);
    // An error counts as existing, so that the read below decides. Otherwise a file that cannot be
    // looked at would pass for a missing one and be offered for creation.
    FileExists_ = std::filesystem::exists(path.Native(), error) || error;
    FileUnreadable_ = false;
    // Cleared before the read, so that a missing or unreadable file does not keep the values and
    // digest of an earlier load.
    Saved_ = {};
    SavedDigest_.reset();
    if (FileExists_) {
        if (const Result<std::string> bytes = ReadWholeFile(path)) {
            Saved_ = LoadValues(*bytes);
            SavedDigest_ = DigestOf(*bytes);
        } else {
            FileUnreadable_ = true;
        }
    }
    FileLabel_->setText(tr("Settings file: ") + Isolated(QDir::toNativeSeparators(SettingsPath())));
}

ConfigForm::~ConfigForm() = default;

void ConfigForm::BuildRow(Row& row, int gridRow, QGridLayout* grid, QWidget* box)
{
    const FieldText& text = TextOf(row.Which);
    const QString object = QString::fromLatin1(text.Object);

    auto* name = new QLabel(tr(text.Name), box);
    row.Edit = new QLineEdit(box);
    row.Edit->setObjectName(object + QStringLiteral("Edit"));
    name->setBuddy(row.Edit);
    if (row.Which == Field::StartupFile) row.Edit->setPlaceholderText(tr("optional"));
    row.Choose = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), tr("Choose…"), box);
    row.Choose->setObjectName(object + QStringLiteral("Choose"));
    row.Check = new QLabel(box);
    row.Check->setObjectName(object + QStringLiteral("Check"));
    row.Check->setTextFormat(Qt::PlainText);
    row.Check->setWordWrap(true);
    QFont small = row.Check->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    row.Check->setFont(small);

    grid->addWidget(name, gridRow, 0);
    grid->addWidget(row.Edit, gridRow, 1);
    grid->addWidget(row.Choose, gridRow, 2);
    // Spans columns 1 to 3, from the field to the Play button, so a long text has the full width
    // to wrap in.
    grid->addWidget(row.Check, gridRow + 1, 1, 1, 3);
    // Holds room for a line of check text, so the rows below do not jump as the text comes and
    // goes.
    grid->setRowMinimumHeight(gridRow + 1, row.Check->fontMetrics().height() + 8);
    // Only sound rows get this button, which is why Refresh tests the pointer before it uses it.
    if (IsSound(row.Which)) {
        row.Play = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), tr("Play"), box);
        row.Play->setObjectName(object + QStringLiteral("Play"));
        grid->addWidget(row.Play, gridRow, 3);
        connect(row.Play, &QPushButton::clicked, this, [this, &row] { PlaySound(row); });
    }
    connect(row.Choose, &QPushButton::clicked, this, [this, &row] { ChooseFile(row); });
}

QString ConfigForm::SettingsPath() const
{
    return QDir(Folder_).filePath(QString::fromLatin1(SettingsFileName));
}

// Keeps the value both as the file's bytes and as the text shown. Both are set before setText,
// because that can run Refresh at once, and Refresh reads this row through ValueOf.
void ConfigForm::SetValue(Row& row, const std::string& bytes)
{
    row.Bytes = bytes;
    row.Shown = FromUtf8(bytes);
    row.Edit->setText(row.Shown);
}

// While the text is the one shown at loading, the file's own bytes are the value. A path with the
// byte FF, which is not valid UTF-8, would not survive the way through a QString; left alone, it
// is saved as FF and does not count as a change. Any other text is taken as UTF-8, and typing the
// old text again brings the old bytes back.
std::string ConfigForm::ValueOf(const Row& row) const
{
    const QString text = row.Edit->text();
    return text == row.Shown ? row.Bytes : ToUtf8(text);
}

Settings ConfigForm::CurrentValues() const
{
    Settings values;
    // FieldValue gives a reference into values here, so the assignment fills that member.
    for (const Row& row : Rows_) FieldValue(values, row.Which) = ValueOf(row);
    return values;
}

// Compares values instead of keeping a flag, so an edit that is taken back leaves nothing unsaved.
bool ConfigForm::HasUnsavedChanges() const
{
    return CurrentValues() != Saved_;
}

void ConfigForm::ChooseFile(Row& row)
{
    const std::string current = ValueOf(row);
    QString start = Folder_;
    if (!current.empty()) {
        const QFileInfo file(QtPath(FilePath(ResolveValue(PathOf(Folder_).Native(), current))));
        // The dialog starts in the folder of the present value even if the file itself is gone; if
        // that folder is missing too, it starts in the settings folder.
        if (file.dir().exists()) start = file.absolutePath();
    }
    const FieldText& text = TextOf(row.Which);
    const QString picked =
        Services_.Desktop.Picker.OpenFile(this, tr(text.Choose), start, tr(text.Filter));
    // An empty path means that nothing was picked, and the field stays as it is.
    if (picked.isEmpty()) return;
    const QString value = ValueForPickedFile(Folder_, picked);
    // setText, not SetValue: a picked file is an edit like typing one.
    row.Edit->setText(value);
}

void ConfigForm::PlaySound(const Row& row)
{
    // Takes the text now in the field, so a sound can be heard before it is saved.
    const std::string value = ValueOf(row);
    if (value.empty()) return;
    Services_.Sounds.PlayFile(FilePath(ResolveValue(PathOf(Folder_).Native(), value)));
}

void ConfigForm::ShowCheck(const Row& row, const Check& check)
{
    row.Check->setText(SymbolOf(check.Level) + QString::fromStdString(check.Text));
    row.Check->setStyleSheet(QStringLiteral("color: %1;").arg(ColourOf(check.Level)));
}

void ConfigForm::ShowStatus(const QString& text, Verdict level)
{
    Status_->setText(text);
    Status_->setStyleSheet(QStringLiteral("color: %1;").arg(ColourOf(level)));
}

// For results with no message box of their own, which are also passed to SayAloud. Refresh uses
// ShowStatus instead, since it runs at each change of a field.
void ConfigForm::ShowOutcome(const QString& text, Verdict level)
{
    ShowStatus(text, level);
    SayAloud(*window(), text);
}

void ConfigForm::Refresh()
{
    const std::filesystem::path folder = PathOf(Folder_).Native();
    const Settings values = CurrentValues();
    // Each field has a checker of its own because a checker remembers one file: with a shared one,
    // files A and B would push each other out and both be read again at each key.
    const WordPairChecks words = CheckWordPair(WordCheckA_.Check(folder, values.WordFileA),
                                               WordCheckB_.Check(folder, values.WordFileB));
    // Must stand in the order of the Field numbers, since the loop below picks a check by
    // row.Which.
    std::array<Check, FieldCount> checks = {
        words.A, words.B, RightCheck_.Check(folder, values.RightSound),
        WrongCheck_.Check(folder, values.WrongSound), CheckStartupFile(folder, values.StartupFile)};
    for (Row& row : Rows_) {
        const std::string& value = FieldValue(values, row.Which);
        Check check = checks[static_cast<std::size_t>(row.Which)];
        // A value that CheckValue refuses is a problem even when its file is fine, so this
        // replaces the verdict on the file.
        if (const Result<void> writable = CheckValue(value); !writable)
            check = {Verdict::Problem, ShownMessage(writable.Error().Message).toStdString()};
        ShowCheck(row, check);
        if (row.Play) row.Play->setEnabled(!value.empty());
    }
    const bool changed = HasUnsavedChanges();
    setWindowModified(changed);
    // The most pressing state wins: an unreadable file, then a missing one, then unsaved changes.
    // Only when none holds is the line cleared.
    if (FileUnreadable_)
        ShowStatus(tr("config.cfg cannot be read, so it will not be replaced."), Verdict::Problem);
    else if (!FileExists_)
        ShowStatus(tr("There is no config.cfg here yet: saving creates it."), Verdict::Note);
    else if (changed)
        ShowStatus(tr("Changes not saved yet."), Verdict::Note);
    else if (!JustSaved_)
        ShowStatus(QString(), Verdict::Fine);
    // The flag keeps a text such as "Saved." through one Refresh; the next one without changes
    // clears it.
    JustSaved_ = false;
    SaveButton_->setEnabled(!FileUnreadable_);
    SaveAndStartButton_->setEnabled(!FileUnreadable_);
}

// True means that the file holds the form's values, written now or there before.
// SaveAndStartVocora and closeEvent go on only then.
bool ConfigForm::Save()
{
    if (const Outcome first = FirstLook(); first != Outcome::GoOn) return first == Outcome::Saved;
    // Built in a statement of its own, so the bytes read are let go before
    // the new ones are written.
    SavePlan plan = PlanSave(ReadForSave());
    return CommitSave(std::move(plan));
}

ConfigForm::Outcome ConfigForm::FirstLook()
{
    // Tested here as well as in Refresh, because the save shortcut and Enter in a field reach Save
    // even while the buttons are disabled.
    if (FileUnreadable_) {
        ShowOutcome(tr("config.cfg cannot be read, so it was not replaced."), Verdict::Problem);
        return Outcome::Failed;
    }
    // Nothing is written without a change, so an unchanged file in a folder
    // the user may not write to (an installed demo) still starts Vocora.
    if (FileExists_ && CurrentValues() == Saved_) {
        ShowOutcome(tr("No changes to save."), Verdict::Fine);
        JustSaved_ = true;
        return Outcome::Saved;
    }
    // Folder_ may be another folder after this, so Save must read the file only once FirstLook has
    // returned.
    if (own::NeedsOwnFolder(Services_.Places, PathOf(Folder_).Native())) return GoToOwnFolderToSave();
    return Outcome::GoOn;
}

// MoveToOwnFolder loads the new folder's file into Saved_, so the comparisons below are with that
// file and not with the one the form had before.
ConfigForm::Outcome ConfigForm::GoToOwnFolderToSave()
{
    if (!MoveToOwnFolder(own::Moment::Saving)) {
        ShowOutcome(NothingSavedText(), Verdict::Problem);
        return Outcome::Failed;
    }
    // A new own folder's config.cfg was made with these values.
    if (CurrentValues() == Saved_) {
        ShowOutcome(tr("Saved in your own Vocora folder."), Verdict::Fine);
        JustSaved_ = true;
        setWindowModified(false);
        return Outcome::Saved;
    }
    // Reached when the fields differ from the own folder's file. If that file was there before the
    // move, it is the user's, and only a yes lets the save go on to replace it.
    if (OwnConfigWasThere_ &&
        !Services_.Desktop.Messages.Confirm(
            this,
            tr("Your own Vocora folder has a config.cfg of its own. Replace it "
               "with these settings?"),
            Caption())) {
        Services_.Desktop.Messages.ShowMessage(this, NothingSavedText(), Caption());
        ShowStatus(NothingSavedText(), Verdict::Problem);
        return Outcome::Failed;
    }
    return Outcome::GoOn;
}

// Puts side by side what the form last knew of the file and what is on disk now, so that PlanSave
// can compare them. It writes nothing.
SaveInput ConfigForm::ReadForSave() const
{
    const FilePath path = PathOf(SettingsPath());
    SaveInput input{CurrentValues(), Saved_, SavedStamp_, StampOf(path), std::nullopt,
                    SavedDigest_};
    // Bytes stays empty both for a missing file and for a failed read; OnDisk.Exists tells the two
    // apart.
    if (input.OnDisk.Exists) {
        if (Result<std::string> read = ReadWholeFile(path)) input.Bytes = *std::move(read);
    }
    return input;
}

bool ConfigForm::CommitSave(SavePlan plan)
{
    // All steps are passed before anything is written: a refusal ends the save, and so does a no
    // to any question.
    for (const SaveStep& step : plan.Steps) {
        if (step.What == SaveStep::Kind::Refuse) {
            ShowStatus(step.Text, Verdict::Problem);
            Services_.Desktop.Messages.ShowMessage(this, step.Text, Caption());
            return false;
        }
        if (!Services_.Desktop.Messages.Confirm(this, step.Text, Caption())) {
            Services_.Desktop.Messages.ShowMessage(this, NothingSavedText(), Caption());
            ShowStatus(NothingSavedText(), Verdict::Problem);
            return false;
        }
    }
    // File holds either the new bytes or the refusal of one value, which ShowRefusal shows at its
    // row.
    if (!plan.File) {
        ShowRefusal(plan.File.Error());
        return false;
    }

    // The writer checks the stamp once more right before the file is replaced.
    const QString path = SettingsPath();
    const FileToWrite file{PathOf(path), std::move(*plan.File), plan.Expected,
                           plan.ExpectedDigest};
    if (const Result<void, WriteError> written =
            Services_.Desktop.Writer.WriteFiles(std::span(&file, 1));
        !written) {
        const QString failure =
            tr("%1 could not be saved: %2. The file on disk was not changed.")
                .arg(QuotedPath(path), FromUtf8(written.Error().Cause()));
        ShowStatus(failure, Verdict::Problem);
        Services_.Desktop.Messages.ShowMessage(this, failure, Caption());
        return false;
    }
    // Taken from file, since the bytes were moved out of the plan above. ShowSaved does not set
    // the digest, so it must be set here for the next save.
    SavedDigest_ = DigestOf(file.Bytes);
    ShowSaved(plan.Values);
    return true;
}

void ConfigForm::ShowRefusal(const Refusal& refusal)
{
    const Row& row = RowOf(refusal.Which);
    const QString problem = ShownMessage(refusal.Message);
    ShowCheck(row, {Verdict::Problem, problem.toStdString()});
    //: %1: the name of a value, such as "Word file A"; %2: why it cannot be saved
    ShowOutcome(tr("Not saved: %1: %2").arg(tr(TextOf(refusal.Which).Name), problem),
                Verdict::Problem);
    // Brings the user to the field that has to change before a save can succeed.
    row.Edit->setFocus();
}

void ConfigForm::ShowSaved(const Settings& values)
{
    // Values taken from the file as it now is are shown, as if read there.
    for (Row& row : Rows_) {
        const std::string& saved = FieldValue(values, row.Which);
        if (saved != ValueOf(row)) SetValue(row, saved);
    }
    // The file just written is the base for the next save; with the old stamp it would look
    // changed by someone else.
    SavedStamp_ = StampOf(PathOf(SettingsPath()));
    Saved_ = values;
    FileExists_ = true;
    // The saved bytes are now what each value was read with.
    for (Row& row : Rows_) {
        row.Bytes = FieldValue(values, row.Which);
        row.Shown = row.Edit->text();
    }
    // Must come after the fields are set: SetValue above can run Refresh, which writes its own
    // status and clears JustSaved_.
    ShowOutcome(tr("Saved."), Verdict::Fine);
    JustSaved_ = true;
    setWindowModified(false);
}

void ConfigForm::SaveAndStartVocora()
{
    if (!Save()) return;
    if (Services_.VocoraProgram.isEmpty()) {
        const QString text =
            tr("The settings are saved, but Vocora was not found beside this program, in its "
               "install, in this folder or on the PATH, so it was not started.");
        ShowStatus(text, Verdict::Problem);
        Services_.Desktop.Messages.ShowMessage(this, text, Caption());
        return;
    }
    // Folder_ is read after Save, which may have moved the form to the user's own folder, so
    // Vocora starts where the settings were saved.
    if (!Services_.Desktop.Programs.StartProgram(Services_.VocoraProgram, Folder_)) {
        const QString text = tr("The settings are saved, but Vocora could not be started: ") +
                             QuotedPath(Services_.VocoraProgram);
        ShowStatus(text, Verdict::Problem);
        Services_.Desktop.Messages.ShowMessage(this, text, Caption());
        return;
    }
    // Reached only when Vocora was started; otherwise the form stays open with the reason. After a
    // successful Save nothing is unsaved, so closeEvent does not ask.
    close();
}

void ConfigForm::closeEvent(QCloseEvent* event)
{
    if (!HasUnsavedChanges()) {
        event->accept();
        return;
    }
    switch (Services_.Desktop.Messages.AskToSave(
        this, tr("The settings have changes that are not saved."),
        tr("Save them to config.cfg before closing?"), Caption())) {
        case SaveAnswer::Save:
            // A save that failed or was declined keeps the window open, so the edits are not lost.
            if (Save())
                event->accept();
            else
                event->ignore();
            return;
        case SaveAnswer::Discard:
            event->accept();
            return;
        case SaveAnswer::Cancel:
            event->ignore();
            return;
    }
}

void ConfigForm::OfferOwnFolderForDemo()
{
    // The result is not used: if the user declines, the form stays in the demo folder, and
    // FirstLook takes the matter up again at a save.
    if (own::IsInstalledDemo(Services_.Places, PathOf(Folder_).Native()))
        MoveToOwnFolder(own::Moment::Opening);
}

// False means that there is no own folder to use, and the folder and fields are as before. On true
// the form works in the own folder, and its fields may still differ from the file there.
bool ConfigForm::MoveToOwnFolder(own::Moment moment)
{
    const std::filesystem::path folder = PathOf(Folder_).Native();
    std::optional<std::string> config;
    // config stays empty when there is no file or it cannot be read, and is handed on that way.
    if (FileExists_) {
        if (Result<std::string> read = ReadWholeFile(PathOf(SettingsPath())))
            config = *std::move(read);
    }
    const std::optional<own::OwnCopy> copy =
        own::OfferOwnFolder(WindowMessages(Services_.Desktop.Messages, this, Caption()),
                            Services_.Places, folder, CurrentValues(), config, moment);
    if (!copy) return false;
    // Must be set before LoadSaved, which builds the path of the settings file from it.
    Folder_ = QtPath(FilePath(copy->Folder));
    OwnConfigWasThere_ = copy->ConfigThere;
    LoadSaved();
    if (moment == own::Moment::Opening && copy->ConfigThere) {
        // Nothing was edited yet: the form shows the own folder's settings.
        for (Row& row : Rows_) SetValue(row, FieldValue(Saved_, row.Which));
        Refresh();
        return true;
    }
    // The values name the copies now; a value that changed is an edit.
    for (Row& row : Rows_) {
        const std::string& value = FieldValue(copy->Values, row.Which);
        // Only values that differ are set, so an untouched one keeps its exact bytes. setText
        // leaves the row's loaded bytes alone, and ValueOf then takes the new text.
        if (value != ValueOf(row)) row.Edit->setText(FromUtf8(value));
    }
    // Needed even if no text changed, because the folder and the saved values did, and the checks
    // and status depend on both.
    Refresh();
    return true;
}

}  // namespace vocora::config
