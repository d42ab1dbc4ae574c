// The settings form: the five values of config.cfg in the folder it edits,
// each with a file picker and a check in words beside it, the sounds with a
// Play button. Values are held as the file's bytes; a value the user has not
// edited is written back with exactly the bytes it was read with, even where
// they are not valid text. Saving goes through PlanSave and the
// desktop's atomic writer; everything outside the form comes in through
// Services.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "checks.h"
#include "config_file.h"
#include "config_save.h"
#include "desktop_services.h"
#include "own_folder_offer.h"
#include "sound_player.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace vocora::config {

struct Services {
    SoundService& Sounds;
    DesktopServices Desktop = {};
    // The program "Save and start Vocora" starts; empty when none was found.
    QString VocoraProgram = {};
    // Where the user's own folder and the installed demo are; none unless given.
    own::Places Places = {};
};

class ConfigForm final : public QWidget {
    Q_OBJECT

public:
    ConfigForm(const QString& folder, Services services, QWidget* parent = nullptr);
    ~ConfigForm() override;

    // Saves config.cfg; false, with the reason shown, when it was not saved.
    bool Save();
    void SaveAndStartVocora();
    // In the installed demo, offers the user's own Vocora folder at once.
    void OfferOwnFolderForDemo();
    bool HasUnsavedChanges() const;

    Settings CurrentValues() const;
    QString SettingsPath() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Row {
        Field Which = Field::WordFileA;
        QLineEdit* Edit = nullptr;
        QPushButton* Choose = nullptr;
        QPushButton* Play = nullptr;
        QLabel* Check = nullptr;
        // The bytes the value was last set from, and the text they showed as.
        std::string Bytes;
        QString Shown;
    };

    void AddHeading(QVBoxLayout* layout);
    void AddGroups(QVBoxLayout* layout);
    void AddStatusAndButtons(QVBoxLayout* layout);
    void ConnectButtons();
    // Reads config.cfg of the folder into Saved_ and the fields.
    void LoadSavedValues();
    void BuildRow(Row& row, int gridRow, QGridLayout* grid, QWidget* box);
    void SetValue(Row& row, const std::string& bytes);
    std::string ValueOf(const Row& row) const;
    void ChooseFile(Row& row);
    void PlaySound(const Row& row);
    void Refresh();
    void ShowCheck(const Row& row, const Check& check);
    void ShowStatus(const QString& text, Verdict level);
    // A save's outcome, where no message box tells it: shown in the status
    // line and said aloud to a screen reader.
    void ShowOutcome(const QString& text, Verdict level);
    // How a save's first steps ended: not saved (the user was told why),
    // saved with nothing left to write, or on to planning the write.
    enum class Outcome { Failed, Saved, GoOn };
    // The first look of a save, before anything is read: whether there is
    // anything to save, and whether it must go to the own folder.
    Outcome FirstLook();
    // A save from a folder that cannot be written goes on in the own folder.
    Outcome GoToOwnFolderToSave();
    // config.cfg read again now, so lines changed by hand since the form
    // opened are kept too.
    SaveInput ReadForSave() const;
    // Takes the plan's steps with the user, then writes and shows it.
    bool CommitSave(SavePlan plan);
    // Marks the value that could not be written and says why.
    void ShowRefusal(const Refusal& refusal);
    // The form as saved: the values written and the file's new stamp.
    void ShowSaved(const Settings& values);
    // Offers the own folder and goes on there with the values as edited;
    // false when it did not.
    bool MoveToOwnFolder(own::Moment moment);
    // Reads config.cfg of the folder into Saved_, leaving the rows as they are.
    void LoadSaved();
    Row& RowOf(Field field) { return Rows_[static_cast<std::size_t>(field)]; }

    QString Folder_;
    Services Services_;
    std::array<Row, FieldCount> Rows_;
    WordFileChecker WordCheckA_;
    WordFileChecker WordCheckB_;
    SoundChecker RightCheck_;
    SoundChecker WrongCheck_;
    Settings Saved_;
    // config.cfg as it was when Saved_ was read, to notice another program's change.
    FileStamp SavedStamp_;
    std::optional<std::uint64_t> SavedDigest_;
    // Whether the user was told that the folder cannot lock its files.
    bool LocksTold_ = false;
    bool FileExists_ = false;
    bool FileUnreadable_ = false;
    // config.cfg of the own folder was there before this form moved there.
    bool OwnConfigWasThere_ = false;
    // Keeps "Saved." shown until the next edit.
    bool JustSaved_ = false;
    std::vector<QGridLayout*> Groups_;
    QLabel* FileLabel_ = nullptr;
    QLabel* Status_ = nullptr;
    QPushButton* SaveButton_ = nullptr;
    QPushButton* SaveAndStartButton_ = nullptr;
    QPushButton* CloseButton_ = nullptr;
};

}  // namespace vocora::config
