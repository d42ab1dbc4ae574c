// The editor's main window: the pairs of the two word files as a table, a
// note when the files are not in step, a find bar, and the actions on the
// pairs and files. Questions, program starts and file writes go through the
// Services it is given, so tests can stand in for the user, the desktop and
// the disk.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QTableView>

#include "desktop_services.h"
#include "own_folder_offer.h"
#include "word_editor.h"
#include "word_file_names.h"

class QAction;
class QLabel;
class QLineEdit;
class QToolButton;

namespace vocora::words {

// Enter starts editing the current cell, as F2 does.
class PairTableView final : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    // Puts a word that is being typed into the model, as leaving the cell would.
    void CommitEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// What the window uses: the desktop's services, as every window does, and
// where the user's own folder and the installed demo are (none unless given).
struct Services {
    DesktopServices Desktop = {};
    own::Places Places = {};
    // The files of the folder opened first, opened since the program started.
    FilesOpenedAhead* Ahead = nullptr;
};

class WordsWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit WordsWindow(Services services = {}, QWidget* parent = nullptr);
    ~WordsWindow() override;

    WordEditor& Editor() { return Editor_; }

    // Before the first show: the first size within the screen's available
    // area, frame included, and the window placed inside that area.
    void FitFirstSize();

    void OpenFolder(const QString& folder);
    void OpenFiles(const QString& pathA, const QString& pathB);
    // Saves, asks where when no files are open, or says why it did not.
    bool Save();
    // Asks for two other files and saves the lists there.
    bool SaveAs();
    // Asks for two names and makes both files empty; with `keepTable` the
    // pairs in the table stay, to be saved into them.
    bool NewWordFiles(bool keepTable = false);
    void SaveAndStartVocora();
    // In the installed demo, offers the user's own Vocora folder at once.
    void OfferOwnFolderForDemo();
    // Shows the preview of the file's pairs and takes them in when it is accepted.
    void ImportFile(const QString& path);
    bool ExportTo(const QString& path);

    void AddPair();
    void RemoveSelected();
    void MoveSelected(int delta);
    // Inserts an empty word (1) or removes the word (-1) at the current
    // cell, the later words of that list moving with it.
    void ShiftCurrentList(int direction);
    void SortBy(ListSide side);
    bool FindNext(bool backwards = false);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Every action of the menus, the toolbar and the table's context menu.
    struct Actions {
        QAction* OpenFolder = nullptr;
        QAction* OpenFiles = nullptr;
        QAction* NewFiles = nullptr;
        QAction* Save = nullptr;
        QAction* SaveAs = nullptr;
        QAction* SaveAndStart = nullptr;
        QAction* Import = nullptr;
        QAction* Export = nullptr;
        QAction* Quit = nullptr;
        QAction* Undo = nullptr;
        QAction* Redo = nullptr;
        QAction* Add = nullptr;
        QAction* Remove = nullptr;
        QAction* MoveUp = nullptr;
        QAction* MoveDown = nullptr;
        QAction* InsertWord = nullptr;
        QAction* RemoveWord = nullptr;
        QAction* SortA = nullptr;
        QAction* SortB = nullptr;
        QAction* Find = nullptr;
        QAction* FindNext = nullptr;
        QAction* FindPrevious = nullptr;
    };

    QWidget* MakeNote(QWidget* central);
    QWidget* MakeTable(QWidget* central);
    QWidget* MakeFindBar(QWidget* central);
    void MakeStatusBar();
    void SayCellAgain();
    void MakeActions();
    QAction* NewAction(const QString& text, const char* name, const QList<QKeySequence>& keys = {});
    // The actions of the File menu, of undo and redo, on the pairs, and of finding.
    void MakeFileActions();
    void MakeUndoActions();
    void MakePairActions();
    void MakeFindActions();
    void AddMenus();
    void AddToolBar();
    void ConnectActions();
    void ConnectEditor();
    void ConnectFindBar();
    void ChooseFolder();
    void ChooseFiles();
    void ChooseImport();
    void ChooseExport();
    void ShowFind();
    void UpdateNote();
    void UpdateState();
    // Asks what to do with unsaved edits; false when the user keeps the window.
    bool MaySetEditsAside();
    // A save here would go to the installed demo or to a folder that
    // cannot be written.
    bool SaveNeedsOwnFolder() const;
    // Offers the own folder and goes on there; false when it did not.
    bool MoveToOwnFolder(own::Moment moment);
    // When config.cfg of the folder does not name the open files, asks
    // whether it should, and writes it.
    void AskToNameFilesInConfig();
    // What config.cfg names now, and whether it should name the open files.
    QString NamingQuestion(const files::ConfigNaming& config) const;
    void ShowFolder(const QString& shown);
    // After an open: the files, or why they were not opened, and what the
    // open has to tell; `shown` is the folder the title names.
    void ShowOpened(const Result<void>& opened, const QString& shown);
    std::vector<int> SelectedRows() const;

    DesktopServices Services_;
    WordEditor Editor_;
    // The message boxes, owned by this window.
    WindowMessages Prompts_;
    own::Places Places_;

    PairTableView* Table_;
    QLabel* Note_;
    QWidget* FindBar_;
    QLineEdit* FindEdit_;
    QLabel* FindStatus_;
    QLabel* CountLabel_;
    QLabel* FormatLabel_;

    QToolButton* FindPrevious_;
    QToolButton* FindNext_;

    Actions Actions_;
};

}  // namespace vocora::words
