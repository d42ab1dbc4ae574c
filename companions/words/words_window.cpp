#include "words_window.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <filesystem>

#include "config_values.h"
#include "import_dialog.h"
#include "own_folder.h"
#include "pair_commands.h"
#include "qt_path.h"
#include "qt_text.h"
#include "said_aloud.h"
#include "shown_message.h"
#include "shown_text.h"
#include "standard_keys.h"
#include "word_file_names.h"
#include "word_files_dialog.h"
#include "write_texts.h"

namespace vocora::words {

namespace {

// The Edit menu names the step to undo or redo as the language writes it
// ("Undo Edit word", "Rückgängig: Wort bearbeiten"), not as the prefix and
// the step side by side that Qt writes.
void NameTheStep(QAction& action, QUndoStack& steps, bool undo, const QString& alone,
                 const QString& withStep)
{
    const auto name = [&action, alone, withStep](const QString& step) {
        action.setText(step.isEmpty() ? alone : withStep.arg(step));
    };
    // After Qt's own handler, which was connected first.
    QObject::connect(&steps, undo ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged,
                     &action, name);
    name(undo ? steps.undoText() : steps.redoText());
}

// The status bar is named by its message, so a screen reader reads it there,
// and the message is said aloud where the keyboard is.
void SayStatus(QStatusBar& bar, const QString& message)
{
    bar.setAccessibleName(message);
    SayAloud(*bar.window(), message);
}

QString Describe(const WordFile& file)
{
    if (file.Path.IsEmpty()) return {};
    const QString name = QtPath(file.Path.FileName());
    // Something unreadable is there; it is not a file still to be made.
    if (file.Unreadable && PathTooLong(file.Path))
        return WordsWindow::tr("%1 (path too long)").arg(name);
    if (file.Unreadable) return WordsWindow::tr("%1 (cannot be read)").arg(name);
    if (!file.Exists) return WordsWindow::tr("%1 (new file)").arg(name);
    return WordsWindow::tr("%1 (%2, %3)")
        .arg(name, QCoreApplication::translate("vocora", EncodingName(file.Format.Encoding)),
             file.Format.Ends == LineEnd::CrLf ? QStringLiteral("CR LF") : QStringLiteral("LF"));
}

// A plain symbol as an icon, for actions the style has no picture for.
QIcon SymbolIcon(const QString& symbol, const QColor& color)
{
    QPixmap pixmap(32, 32);
    // A new pixmap's pixels are undefined until it is filled; transparent leaves only the symbol
    // visible on a button.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, symbol);
    return QIcon(pixmap);
}

// The row header, which shows unpaired rows in the model's colour. Qt puts
// that colour into a fresh copy of the palette for every section it paints,
// and the style keys the section pictures it caches by the palette: each
// painting of a marked row then adds pictures under a new key, and the
// cache grows as long as such rows are on screen. One kept palette per
// colour gives every painting the same key.
class MarkedRowHeader final : public QHeaderView {
public:
    explicit MarkedRowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}

protected:
    // The base class fills in the option first; only the palette is replaced afterwards, and only
    // for a row to which the model gives a foreground brush. Other rows leave early with what the
    // base class set.
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        if (!model()) return;
        const QVariant foreground =
            model()->headerData(logicalIndex, orientation(), Qt::ForegroundRole);
        if (!foreground.canConvert<QBrush>()) return;
        const QBrush brush = qvariant_cast<QBrush>(foreground);
        // As long as the widget's palette and the brush stay the same, Marked_ is not touched and
        // keeps its cache key. A change of either, as with a new theme, builds it anew. This holds
        // one colour at a time, so the model should mark its rows with one and the same brush.
        if (Base_.cacheKey() != palette().cacheKey() || MarkBrush_ != brush) {
            Base_ = palette();
            MarkBrush_ = brush;
            Marked_ = Base_;
            Marked_.setBrush(QPalette::ButtonText, brush);
        }
        option->palette = Marked_;
    }

private:
    // Mutable because the option is filled in a const method. Base_ and MarkBrush_ record what
    // Marked_ was made from.
    mutable QPalette Base_;
    mutable QBrush MarkBrush_;
    mutable QPalette Marked_;
};

}  // namespace

// Return with no modifier opens the current cell for typing, also on platforms where the view's
// own edit key is a different one. During an edit, with a modifier or with no current cell, the
// key goes on to the base class.
void PairTableView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && state() != EditingState &&
        currentIndex().isValid()) {
        edit(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
}

// Ends the edit under way and puts its text into the model. Save, SaveAs and MaySetEditsAside call
// it before they ask what has changed; otherwise a word still in the cell editor would be missing
// from the file or lost without a question.
void PairTableView::CommitEdit()
{
    if (state() != EditingState) return;
    // The editor is looked up through the current index, so the cell being edited has to be the
    // current one. With no widget there, nothing is committed.
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    // The text has to be committed while the editor is still open. NoHint keeps the view from
    // opening the next cell afterwards.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

WordsWindow::WordsWindow(Services services, QWidget* parent)
    : QMainWindow(parent),
      Services_(services.Desktop),
      Editor_(Services_.Writer),
      Prompts_(Services_.Messages, this, tr("Vocora words")),
      Places_(std::move(services.Places))
{
    setObjectName(QStringLiteral("wordsWindow"));
    Editor_.OpenAhead(services.Ahead);
    // Each size Windows asks for at 100 to 250 %, and Explorer's largest.
    QIcon icon;
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 256})
        icon.addFile(QStringLiteral(":/icons/vocora-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    resize(900, 600);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 4);
    layout->setSpacing(6);
    layout->addWidget(MakeNote(central));
    layout->addWidget(MakeTable(central), 1);
    layout->addWidget(MakeFindBar(central));
    setCentralWidget(central);
    MakeStatusBar();

    MakeActions();
    AddMenus();
    AddToolBar();
    ConnectActions();
    ConnectEditor();
    ConnectFindBar();

    UpdateNote();
    UpdateState();
}

void WordsWindow::FitFirstSize()
{
    const QScreen* shownOn = screen();
    if (!shownOn) return;
    // Windows knows the frame once the native window exists; an X11 window
    // manager tells it only after the window is shown, so a usual title bar
    // and border are allowed for there.
    create();
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && QGuiApplication::platformName() == QLatin1String("xcb"))
        frame = QMargins(4, 32, 4, 4);
    const QRect available = shownOn->availableGeometry();
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
    QRect outer(QPoint(0, 0), size().grownBy(frame));
    outer.moveCenter(available.center());
    // Where it cannot fit, its title bar stays on the screen.
    move(std::max(outer.left(), available.left()), std::max(outer.top(), available.top()));
}

WordsWindow::~WordsWindow()
{
    // The undo stack signals while it is destroyed, after the model it
    // points into is gone and while this window is half destroyed.
    Editor_.Undo().disconnect(this);
    // So does the table's delegate, closing an editor still open.
    Table_->itemDelegate()->disconnect(this);
}

QWidget* WordsWindow::MakeNote(QWidget* central)
{
    Note_ = new QLabel(central);
    Note_->setObjectName(QStringLiteral("noteLabel"));
    // Plain text, so characters such as "<" in the note are shown and not read as markup.
    Note_->setTextFormat(Qt::PlainText);
    Note_->setWordWrap(true);
    Note_->setMargin(8);
    // Text and background colours are set together, so the note stays readable whatever theme the
    // desktop uses.
    Note_->setStyleSheet(
        QStringLiteral("QLabel { background: #fff0c8; color: #4a3200; border: 1px solid #e0b050;"
                       " border-radius: 4px; }"));
    // UpdateNote shows it once there is something to say; until then it takes no room above the
    // table.
    Note_->hide();
    return Note_;
}

QWidget* WordsWindow::MakeTable(QWidget* central)
{
    Table_ = new PairTableView(central);
    Table_->setObjectName(QStringLiteral("pairTable"));
    auto* rowHeader = new MarkedRowHeader(Table_);
    // As the table's own row header is.
    rowHeader->setSectionsClickable(true);
    rowHeader->setHighlightSections(true);
    // Has to come before the verticalHeader() calls below, which would otherwise set up the header
    // that this one replaces.
    Table_->setVerticalHeader(rowHeader);
    // setModel also makes the selection model to which ConnectEditor connects. Setting another
    // model later would leave that connection on the old one.
    Table_->setModel(&Editor_.Model());
    Table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    Table_->setTabKeyNavigation(true);
    Table_->setAlternatingRowColors(true);
    Table_->setWordWrap(false);
    Table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Table_->horizontalHeader()->setHighlightSections(false);
    // Fixed rows let the view place 100,000 rows without measuring any.
    Table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The font's line height and 8 pixels of room: a height of 17 gives rows of 25.
    Table_->verticalHeader()->setDefaultSectionSize(Table_->fontMetrics().height() + 8);
    Table_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return Table_;
}

QWidget* WordsWindow::MakeFindBar(QWidget* central)
{
    FindBar_ = new QWidget(central);
    FindBar_->setObjectName(QStringLiteral("findBar"));
    auto* findLayout = new QHBoxLayout(FindBar_);
    findLayout->setContentsMargins(0, 0, 0, 0);
    auto* findLabel = new QLabel(tr("Find:"), FindBar_);
    FindEdit_ = new QLineEdit(FindBar_);
    FindEdit_->setObjectName(QStringLiteral("findEdit"));
    FindEdit_->setPlaceholderText(tr("a word in either list"));
    FindEdit_->setClearButtonEnabled(true);
    findLabel->setBuddy(FindEdit_);
    FindPrevious_ = new QToolButton(FindBar_);
    FindPrevious_->setText(tr("Previous"));
    FindPrevious_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FindNext_ = new QToolButton(FindBar_);
    FindNext_->setText(tr("Next"));
    FindNext_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FindStatus_ = new QLabel(FindBar_);
    FindStatus_->setObjectName(QStringLiteral("findStatus"));
    // Keeps the room for "Not found", so the search field does not change its width when a text of
    // up to 90 pixels comes and goes.
    FindStatus_->setMinimumWidth(90);
    findLayout->addWidget(findLabel);
    findLayout->addWidget(FindEdit_, 1);
    findLayout->addWidget(FindPrevious_);
    findLayout->addWidget(FindNext_);
    findLayout->addWidget(FindStatus_);
    return FindBar_;
}

void WordsWindow::MakeStatusBar()
{
    CountLabel_ = new QLabel(this);
    CountLabel_->setObjectName(QStringLiteral("countLabel"));
    FormatLabel_ = new QLabel(this);
    FormatLabel_->setObjectName(QStringLiteral("formatLabel"));
    FormatLabel_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(CountLabel_);
    statusBar()->addPermanentWidget(FormatLabel_);
    // Every message there reports a command's outcome; a screen reader
    // hears it. The bar alone is asked: it clears its message while the
    // window is being destroyed.
    QStatusBar* bar = statusBar();
    connect(bar, &QStatusBar::messageChanged, bar,
            [bar](const QString& message) { SayStatus(*bar, message); });
}

void WordsWindow::SayCellAgain()
{
    const QModelIndex current = Table_->currentIndex();
    if (!current.isValid() || !QAccessible::isActive()) return;
    // The table coming back from its editor is heard as the table alone. Its
    // cells get new accessible identities, and the current one is reported
    // focused: to a screen reader a new object, which it reads.
    QAccessibleTableModelChangeEvent renew(Table_, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&renew);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table_);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr;
    if (!cell) return;
    QAccessibleEvent said(Table_, QAccessible::Focus);
    said.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&said);
}

// The window is the action's parent and deletes it. Without keys the action has no shortcut, and a
// key that is given works only once the action has been added to a widget or a menu. The name is
// read as Latin-1.
QAction* WordsWindow::NewAction(const QString& text, const char* name,
                                const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
}

void WordsWindow::MakeActions()
{
    MakeFileActions();
    MakeUndoActions();
    MakePairActions();
    MakeFindActions();
    // The table's own actions, also its context menu.
    const Actions& a = Actions_;
    Table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // This does more than fill the context menu. Remove, InsertWord and RemoveWord have a
    // widget-only shortcut context, so their keys work because the table holds these actions, and
    // only while it has the focus.
    Table_->addActions({a.Add, a.Remove, a.MoveUp, a.MoveDown, a.InsertWord, a.RemoveWord});
}

void WordsWindow::MakeFileActions()
{
    QStyle* look = style();
    Actions& a = Actions_;
    a.OpenFolder = NewAction(tr("Open &Folder..."), "openFolderAction",
                             KeysFor(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    a.OpenFolder->setIcon(look->standardIcon(QStyle::SP_DirOpenIcon));
    a.OpenFiles = NewAction(tr("&Open Word Files..."), "openFilesAction");
    a.NewFiles = NewAction(tr("&New Word Files..."), "newFilesAction",
                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)});
    a.NewFiles->setIcon(look->standardIcon(QStyle::SP_FileIcon));
    a.Save = NewAction(tr("&Save"), "saveAction",
                       KeysFor(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    a.SaveAs =
        NewAction(tr("Save &As..."), "saveAsAction",
                  KeysFor(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    a.Save->setIcon(look->standardIcon(QStyle::SP_DialogSaveButton));
    // The toolbar's labels carry no menu letter, which some languages show
    // as "(S)" after the word.
    a.Save->setIconText(tr("Save"));
    a.SaveAndStart = NewAction(tr("Save and start &Vocora"), "saveAndStartAction",
                               {QKeySequence(Qt::CTRL | Qt::Key_R)});
    a.SaveAndStart->setIcon(look->standardIcon(QStyle::SP_MediaPlay));
    a.SaveAndStart->setIconText(tr("Save and start"));
    a.SaveAndStart->setToolTip(tr("Save and start Vocora"));
    a.Import = NewAction(tr("&Import..."), "importAction", {QKeySequence(Qt::CTRL | Qt::Key_I)});
    a.Import->setIcon(look->standardIcon(QStyle::SP_FileDialogStart));
    a.Import->setIconText(tr("Import"));
    a.Export = NewAction(tr("&Export as Tab-Separated..."), "exportAction",
                         {QKeySequence(Qt::CTRL | Qt::Key_E)});
    a.Quit = NewAction(tr("&Quit"), "quitAction",
                       KeysFor(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
}

void WordsWindow::MakeUndoActions()
{
    QStyle* look = style();
    Actions& a = Actions_;
    a.Undo = Editor_.Undo().createUndoAction(this, tr("&Undo"));
    NameTheStep(*a.Undo, Editor_.Undo(), true, tr("&Undo"), tr("&Undo %1"));
    a.Undo->setObjectName(QStringLiteral("undoAction"));
    a.Undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    a.Undo->setIcon(look->standardIcon(QStyle::SP_ArrowBack));
    // The menu names the step; the toolbar keeps a short, steady label.
    a.Undo->setIconText(tr("Undo"));
    a.Redo = Editor_.Undo().createRedoAction(this, tr("&Redo"));
    NameTheStep(*a.Redo, Editor_.Undo(), false, tr("&Redo"), tr("&Redo %1"));
    a.Redo->setObjectName(QStringLiteral("redoAction"));
    a.Redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    a.Redo->setIcon(look->standardIcon(QStyle::SP_ArrowForward));
    a.Redo->setIconText(tr("Redo"));
}

void WordsWindow::MakePairActions()
{
    QStyle* look = style();
    Actions& a = Actions_;
    a.Add = NewAction(tr("&Add Pair"), "addAction");
    a.Add->setIconText(tr("Add"));
    a.Add->setShortcuts({QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_N)});
    a.Add->setIcon(SymbolIcon(QStringLiteral("+"), palette().color(QPalette::Text)));
    a.Remove = NewAction(tr("Re&move Pairs"), "removeAction", {QKeySequence(Qt::Key_Delete)});
    a.Remove->setIconText(tr("Remove"));
    a.Remove->setIcon(look->standardIcon(QStyle::SP_TrashIcon));
    // Delete belongs to the cell editor while a word is being typed.
    a.Remove->setShortcutContext(Qt::WidgetShortcut);
    a.MoveUp = NewAction(tr("Move U&p"), "moveUpAction", {QKeySequence(Qt::CTRL | Qt::Key_Up)});
    a.MoveUp->setIcon(look->standardIcon(QStyle::SP_ArrowUp));
    a.MoveUp->setIconText(tr("Up"));
    a.MoveDown =
        NewAction(tr("Move &Down"), "moveDownAction", {QKeySequence(Qt::CTRL | Qt::Key_Down)});
    a.MoveDown->setIcon(look->standardIcon(QStyle::SP_ArrowDown));
    a.MoveDown->setIconText(tr("Down"));
    // For a list that lost or gained a line: only the current word's list moves.
    a.InsertWord =
        NewAction(tr("&Insert Word, Move List Down"), "insertWordAction", {InsertWordKey()});
    a.InsertWord->setShortcutContext(Qt::WidgetShortcut);
    a.RemoveWord =
        NewAction(tr("Remove &Word, Move List Up"), "removeWordAction", {RemoveWordKey()});
    a.RemoveWord->setShortcutContext(Qt::WidgetShortcut);
    a.SortA = NewAction(tr("&Sort by List A"), "sortAAction");
    a.SortB = NewAction(tr("Sort by List &B"), "sortBAction");
}

void WordsWindow::MakeFindActions()
{
    Actions& a = Actions_;
    a.Find = NewAction(tr("&Find..."), "findAction",
                       KeysFor(QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F)));
    a.FindNext = NewAction(tr("Find &Next"), "findNextAction",
                           KeysFor(QKeySequence::FindNext, QKeySequence(Qt::Key_F3)));
    a.FindPrevious =
        NewAction(tr("Find Pre&vious"), "findPreviousAction",
                  KeysFor(QKeySequence::FindPrevious, QKeySequence(Qt::SHIFT | Qt::Key_F3)));
}

void WordsWindow::AddMenus()
{
    const Actions& a = Actions_;
    // A place in the menu bar also makes the window-wide shortcuts work: an action that is in no
    // menu and on no widget never gets its key.
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addActions({a.NewFiles, a.OpenFolder, a.OpenFiles});
    file->addSeparator();
    file->addActions({a.Save, a.SaveAs, a.SaveAndStart});
    file->addSeparator();
    file->addActions({a.Import, a.Export});
    file->addSeparator();
    file->addAction(a.Quit);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addActions({a.Undo, a.Redo});
    edit->addSeparator();
    edit->addActions({a.Add, a.Remove, a.MoveUp, a.MoveDown});
    edit->addSeparator();
    edit->addActions({a.InsertWord, a.RemoveWord});
    edit->addSeparator();
    edit->addActions({a.SortA, a.SortB});
    edit->addSeparator();
    edit->addActions({a.Find, a.FindNext, a.FindPrevious});
}

void WordsWindow::AddToolBar()
{
    const Actions& a = Actions_;
    QToolBar* tools = addToolBar(tr("Main"));
    tools->setObjectName(QStringLiteral("mainToolBar"));
    tools->setMovable(false);
    // Labels under the icons, so that every button fits the first width in
    // the languages whose words are long.
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tools->addActions({a.Save, a.SaveAndStart});
    tools->addSeparator();
    tools->addActions({a.Undo, a.Redo});
    tools->addSeparator();
    tools->addActions({a.Add, a.Remove, a.MoveUp, a.MoveDown});
    tools->addSeparator();
    tools->addAction(a.Import);
}

void WordsWindow::ConnectActions()
{
    const Actions& a = Actions_;
    connect(a.OpenFolder, &QAction::triggered, this, &WordsWindow::ChooseFolder);
    connect(a.OpenFiles, &QAction::triggered, this, &WordsWindow::ChooseFiles);
    // The lambda drops the bool that triggered carries; in a direct connection it would arrive as
    // keepTable. The same goes for the backwards flag of FindNext below.
    connect(a.NewFiles, &QAction::triggered, this, [this] { NewWordFiles(); });
    connect(a.SaveAs, &QAction::triggered, this, [this] { SaveAs(); });
    connect(a.Save, &QAction::triggered, this, [this] { Save(); });
    connect(a.SaveAndStart, &QAction::triggered, this, &WordsWindow::SaveAndStartVocora);
    connect(a.Import, &QAction::triggered, this, &WordsWindow::ChooseImport);
    connect(a.Export, &QAction::triggered, this, &WordsWindow::ChooseExport);
    // Closes the window instead of ending the application, so that closeEvent can ask about
    // unsaved words.
    connect(a.Quit, &QAction::triggered, this, &QWidget::close);
    connect(a.Add, &QAction::triggered, this, &WordsWindow::AddPair);
    connect(a.Remove, &QAction::triggered, this, &WordsWindow::RemoveSelected);
    // The sign is the direction: -1 moves the rows up by one and 1 moves them down. For
    // ShiftCurrentList, 1 inserts a word and -1 removes one.
    connect(a.MoveUp, &QAction::triggered, this, [this] { MoveSelected(-1); });
    connect(a.MoveDown, &QAction::triggered, this, [this] { MoveSelected(1); });
    connect(a.InsertWord, &QAction::triggered, this, [this] { ShiftCurrentList(1); });
    connect(a.RemoveWord, &QAction::triggered, this, [this] { ShiftCurrentList(-1); });
    connect(a.SortA, &QAction::triggered, this, [this] { SortBy(ListSide::A); });
    connect(a.SortB, &QAction::triggered, this, [this] { SortBy(ListSide::B); });
    connect(a.Find, &QAction::triggered, this, &WordsWindow::ShowFind);
    connect(a.FindNext, &QAction::triggered, this, [this] { FindNext(); });
    connect(a.FindPrevious, &QAction::triggered, this, [this] { FindNext(true); });
}

void WordsWindow::ConnectEditor()
{
    connect(&Editor_.Model(), &PairModel::PairingChanged, this, &WordsWindow::UpdateNote);
    connect(&Editor_.Model(), &QAbstractItemModel::modelReset, this, &WordsWindow::UpdateState);
    connect(&Editor_.Model(), &QAbstractItemModel::rowsInserted, this, &WordsWindow::UpdateState);
    connect(&Editor_.Model(), &QAbstractItemModel::rowsRemoved, this, &WordsWindow::UpdateState);
    // After the view's own handling, which has given the table the keyboard.
    connect(Table_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            &WordsWindow::SayCellAgain);
    // After an undo or a redo the table shows where the change was.
    connect(&Editor_.Undo(), &QUndoStack::indexChanged, this, [this] {
        const QModelIndex changed = Editor_.Model().TakeLastChanged();
        if (!changed.isValid()) return;
        Table_->setCurrentIndex(changed);
        Table_->scrollTo(changed);
    });
    connect(&Editor_.Undo(), &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    connect(Table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &WordsWindow::UpdateState);
}

void WordsWindow::ConnectFindBar()
{
    // Esc in the find field goes back to the table, at the word found.
    auto* leaveFind = new QAction(FindEdit_);
    leaveFind->setShortcut(QKeySequence(Qt::Key_Escape));
    // Only in the field itself, so that Esc in an open table cell still cancels the edit there.
    leaveFind->setShortcutContext(Qt::WidgetShortcut);
    FindEdit_->addAction(leaveFind);
    connect(leaveFind, &QAction::triggered, this, [this] { Table_->setFocus(); });
    connect(FindEdit_, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    // "Not found" was said about the old text. Typing only clears it; the search waits for Return
    // or one of the buttons.
    connect(FindEdit_, &QLineEdit::textChanged, this, [this] { FindStatus_->clear(); });
    connect(FindNext_, &QToolButton::clicked, this, [this] { FindNext(); });
    connect(FindPrevious_, &QToolButton::clicked, this, [this] { FindNext(true); });
}

// Replaces the open words without asking. A caller that may have unsaved ones has to go through
// MaySetEditsAside first, as ChooseFolder does.
void WordsWindow::OpenFolder(const QString& folder)
{
    // A failure is not handled here, because ShowOpened has to tell a folder that is shown empty
    // from one that leaves the table alone.
    const Result<void> opened = Editor_.OpenFolder(folder);
    ShowOpened(opened, Editor_.Folder());
}

void WordsWindow::OpenFiles(const QString& pathA, const QString& pathB)
{
    const Result<void> opened = Editor_.OpenFiles(PathOf(pathA), PathOf(pathB));
    ShowOpened(opened, QFileInfo(pathA).absolutePath());
}

void WordsWindow::ShowOpened(const Result<void>& opened, const QString& shown)
{
    // A folder without two word files still shows, empty; only files too
    // large to read leave the table as it was.
    if (!opened && opened.Error().What == Problem::Kind::NoMemory) {
        if (!Editor_.OpenNote().isEmpty()) Prompts_.Tell(Editor_.OpenNote());
        Prompts_.Tell(ShownMessage(opened.Error().Message));
        return;
    }
    ShowFolder(shown);
    setWindowModified(false);
    UpdateState();
    UpdateNote();
    Table_->setFocus();
    Table_->setCurrentIndex(Editor_.Model().index(0, 0));
    if (!Editor_.OpenNote().isEmpty()) Prompts_.Tell(Editor_.OpenNote());
}

// The answer matters to the callers: on true, SaveAndStartVocora starts the program and closes the
// window, and MaySetEditsAside lets the words go. Each path that leaves the words unsaved
// therefore has to return false.
bool WordsWindow::Save()
{
    // The word being typed belongs to the save.
    Table_->CommitEdit();
    if (!Editor_.HasFiles()) return SaveAs();
    // All three have to say no before the save stops here; one changed side is enough to go on to
    // the writing.
    if (!Editor_.IsModified() && !Editor_.SideChanged(ListSide::A) &&
        !Editor_.SideChanged(ListSide::B)) {
        // Not "nothing to save" when the files on disk are no longer these words.
        if (Editor_.OfferReload(Prompts_)) {
            UpdateNote();
            UpdateState();
            // False although no save failed: OfferReload has dealt with the files, and the caller
            // must not go on to close the window as it would after a save.
            return false;
        }
        statusBar()->showMessage(tr("Nothing to save: both files hold these words."), 4000);
        return true;
    }
    // The offer is made only when this save needs another folder. A no ends the save before
    // anything is written; after a yes the editor already points at the copies, and Save below
    // writes there.
    if (SaveNeedsOwnFolder() && !MoveToOwnFolder(own::Moment::Saving)) return false;
    const bool saved = Editor_.Save(Prompts_);
    // Runs after a failed save too, since the labels are built from the file states the editor now
    // holds.
    UpdateState();
    if (saved) statusBar()->showMessage(tr("Saved both files."), 4000);
    return saved;
}

void WordsWindow::SaveAndStartVocora()
{
    if (!Save()) return;
    // The folder is read only after Save, which may have moved the words to another one. If the
    // start fails, the window stays open with the words saved.
    if (!Services_.Programs.StartProgram(VocoraProgramName(), Editor_.Folder())) {
        Prompts_.Tell(tr("Vocora could not be started."));
        return;
    }
    close();
}

void WordsWindow::ImportFile(const QString& path)
{
    Result<QByteArray> bytes = ReadImportFile(path);
    if (!bytes) {
        Prompts_.Tell(ShownMessage(bytes.Error().Message));
        return;
    }
    // With no files open the pairs need somewhere to go first.
    if (!Editor_.HasFiles() && !NewWordFiles(true)) return;
    ImportedPairs pairs;
    bool replaceAll = false;
    {
        // The dialog, and the file's bytes it keeps, go before the pairs are
        // put into the table.
        ImportDialog dialog(path, *std::move(bytes), this);
        if (!Prompts_.Run(dialog) || dialog.Result().Pairs.empty()) return;
        pairs = dialog.TakePairs();
        replaceAll = dialog.ReplacesAll();
    }
    // The menu shows "Undo Import ..."; a "&" in the file name is no shortcut.
    const QString name =
        tr("Import %1")
            .arg(QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&")));
    PairModel& model = Editor_.Model();
    if (replaceAll) {
        Editor_.Undo().push(new ReplacePairsCommand(model, std::move(pairs), name));
        Table_->setCurrentIndex(model.index(0, 0));
    } else {
        const int first = model.Count();
        Editor_.Undo().push(new InsertPairsCommand(model, first, std::move(pairs), name));
        Table_->setCurrentIndex(model.index(first, 0));
        Table_->scrollTo(model.index(first, 0));
    }
}

bool WordsWindow::ExportTo(const QString& path)
{
    const PairModel& model = Editor_.Model();
    const std::string bytes = ExportTabSeparated(
        model.Count(), [&model](int row, ListSide side) { return model.Text(row, side); });
    if (const Result<void, WriteError> written =
            Services_.Writer.WriteFile(PathOf(path), bytes);
        !written) {
        Prompts_.Tell(tr("The pairs were not exported.\n\n%1")
                          .arg(QString::fromStdString(written.Error().Text())));
        return false;
    }
    statusBar()->showMessage(
        (Editor_.Model().Count() == 1 ? tr("Exported 1 pair.")
                                      : tr("Exported %n pairs.", nullptr, Editor_.Model().Count())),
        4000);
    return true;
}

void WordsWindow::AddPair()
{
    PairModel& model = Editor_.Model();
    const QModelIndex current = Table_->currentIndex();
    // Below the current row, or at the end when no cell is current: with row 4 current, the new
    // pair becomes row 5.
    const int row = current.isValid() ? current.row() + 1 : model.Count();
    Editor_.Undo().push(new InsertPairsCommand(model, row, {WordPair{}}, tr("Add pair")));
    const QModelIndex cell = model.index(row, 0);
    Table_->setCurrentIndex(cell);
    Table_->scrollTo(cell);
    // Opened only after the cell has been made current, since CommitEdit finds the editor through
    // the current index.
    Table_->edit(cell);
}

// Rows with at least one selected cell, in rising order and without repeats. When nothing is
// selected the current row stands in, so the result is empty only if there is no current cell
// either.
std::vector<int> WordsWindow::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : Table_->selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    if (rows.empty() && Table_->currentIndex().isValid())
        rows.push_back(Table_->currentIndex().row());
    // Cells are selected singly, so a row can come up twice: 7, 7, 3 becomes 3, 7. unique drops
    // only equal neighbours, so the sort has to come first.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void WordsWindow::RemoveSelected()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    // Read before the push takes rows away. Without a current cell the column is -1, which becomes
    // 0.
    const int column = std::max(0, Table_->currentIndex().column());
    Editor_.Undo().push(new RemovePairsCommand(Editor_.Model(), rows));
    const int count = Editor_.Model().Count();
    // The pair that moved up into the first removed row becomes current, or the new last pair if
    // the end was cut off. Removing rows 8 and 9 of 10 leaves 8 pairs, and min(8, 7) gives row 7.
    if (count > 0)
        Table_->setCurrentIndex(Editor_.Model().index(std::min(rows.front(), count - 1), column));
}

void WordsWindow::MoveSelected(int delta)
{
    std::vector<int> rows = SelectedRows();
    if (rows.empty()) return;
    // A selection with gaps moves as its first block.
    int count = 1;
    while (count < static_cast<int>(rows.size()) && rows[count] == rows.front() + count) ++count;
    // Selected rows 3, 4, 5 and 9 give a count of 3 here: row 9 breaks the chain and stays where
    // it is.
    const int first = rows.front();
    PairModel& model = Editor_.Model();
    // Both ends of the block have to stay inside the table. With 10 pairs, rows 8 and 9 cannot
    // move down, as 8 + 2 + 1 = 11 is more than 10; nothing is pushed then.
    if (first + delta < 0 || first + count + delta > model.Count()) return;
    const int column = std::max(0, Table_->currentIndex().column());
    Editor_.Undo().push(new MovePairsCommand(model, first, count, delta));
    // The block's new place over both columns: rows 3 to 5 moved up by one are selected as rows 2
    // to 4.
    QItemSelection moved(model.index(first + delta, 0), model.index(first + delta + count - 1, 1));
    // NoUpdate moves the current cell without touching the selection, which the next line sets.
    // The table's own setCurrentIndex would cut the selection down to one cell, and pressing the
    // key again would then move a single row.
    Table_->selectionModel()->setCurrentIndex(model.index(first + delta, column),
                                              QItemSelectionModel::NoUpdate);
    Table_->selectionModel()->select(moved, QItemSelectionModel::ClearAndSelect);
    Table_->scrollTo(model.index(first + delta, column));
}

void WordsWindow::ShiftCurrentList(int direction)
{
    const QModelIndex current = Table_->currentIndex();
    if (!current.isValid()) return;
    // The column of the current cell decides which of the two lists shifts; the same column is
    // used to find the cell again afterwards.
    const auto side = SideOfColumn(current.column());
    PairModel& model = Editor_.Model();
    if (direction > 0) {
        Editor_.Undo().push(new InsertWordCommand(model, current.row(), side));
    } else {
        Editor_.Undo().push(new RemoveWordCommand(model, current.row(), side));
    }
    // Removing the only word there was can leave no pairs, and then there is no cell to go to.
    if (model.Count() == 0) return;
    // After the push only the row number of the old index is used, held to the rows that are left:
    // row 9 with 9 pairs remaining becomes row 8.
    const QModelIndex cell =
        model.index(std::min(current.row(), model.Count() - 1), ColumnOf(side));
    Table_->setCurrentIndex(cell);
    // A new word is opened for typing at once; after a removal the cell is only made current.
    if (direction > 0) Table_->edit(cell);
}

void WordsWindow::SortBy(ListSide side)
{
    if (const Result<void> sorted = Editor_.Sort(side); !sorted) {
        Prompts_.Tell(ShownMessage(sorted.Error().Message));
    }
}

void WordsWindow::ShowFind()
{
    FindEdit_->setFocus();
    // With the old text selected, typing replaces it, while Return searches for it again.
    FindEdit_->selectAll();
}

bool WordsWindow::FindNext(bool backwards)
{
    // The search starts at the current cell and makes its hit the current cell, so each further
    // call goes on from there. Without a current cell the model is given row -1 and column 0.
    const QModelIndex current = Table_->currentIndex();
    const QModelIndex found =
        Editor_.Model().FindNext(FindEdit_->text(), current.isValid() ? current.row() : -1,
                                 current.isValid() ? current.column() : 0, backwards);
    if (!found.isValid()) {
        // An empty field with no hit is nothing to report, so the status stays blank.
        FindStatus_->setText(FindEdit_->text().isEmpty() ? QString() : tr("Not found"));
        return false;
    }
    FindStatus_->clear();
    Table_->setCurrentIndex(found);
    Table_->scrollTo(found, QAbstractItemView::PositionAtCenter);
    return true;
}

void WordsWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open, both after Cancel and after a save that did not
    // succeed.
    if (MaySetEditsAside())
        event->accept();
    else
        event->ignore();
}

// True when the words on show may be replaced or closed: nothing is unsaved, the save succeeded,
// or the user gave the changes up. Discard changes nothing by itself; the words stay in the table
// until the caller replaces them.
bool WordsWindow::MaySetEditsAside()
{
    Table_->CommitEdit();
    if (!Editor_.IsModified()) return true;
    switch (Prompts_.AskToSave(tr("The word lists have unsaved changes. Save them?"))) {
        case SaveAnswer::Save:
            // A save that fails or is called off counts as a no, so the caller stops and the words
            // stay.
            return Save();
        case SaveAnswer::Discard:
            return true;
        case SaveAnswer::Cancel:
            return false;
    }
    // Reached only by a value other than the three above, which then counts as Cancel.
    return false;
}

void WordsWindow::ChooseFolder()
{
    if (!MaySetEditsAside()) return;
    const QString folder =
        Services_.Picker.Folder(this, tr("Folder with config.cfg"), Editor_.Folder());
    // An empty path means the picker was cancelled. The words then stay open, even if the question
    // before was answered with Discard.
    if (!folder.isEmpty()) OpenFolder(folder);
}

void WordsWindow::ChooseFiles()
{
    if (!MaySetEditsAside()) return;
    const QString a =
        Services_.Picker.OpenFile(this, tr("Word file of list A"), Editor_.Folder(), {});
    if (a.isEmpty()) return;
    // Starts in the folder of the file just chosen. Cancelling either picker opens neither file.
    const QString b =
        Services_.Picker.OpenFile(this, tr("Word file of list B"), QFileInfo(a).absolutePath(), {});
    if (!b.isEmpty()) OpenFiles(a, b);
}

void WordsWindow::ChooseImport()
{
    // No question about unsaved words comes first, because an import is one more step on the undo
    // stack and can be taken back.
    const QString path =
        Services_.Picker.OpenFile(this, tr("Import pairs"), Editor_.Folder(),
                                  tr("Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)"));
    if (!path.isEmpty()) ImportFile(path);
}

void WordsWindow::ChooseExport()
{
    const QString path = Services_.Picker.SaveFile(
        this, tr("Export pairs"), QDir(Editor_.Folder()).filePath(QStringLiteral("pairs.tsv")),
        tr("Tab-separated (*.tsv *.txt)"));
    if (!path.isEmpty()) ExportTo(path);
}

void WordsWindow::UpdateNote()
{
    // The line break goes in only when both notes have text. Otherwise the plain joining gives the
    // one that is there, or an empty text, which hides the label.
    const QString files = Editor_.FileNote(), pairing = Editor_.PairingNote();
    const QString note = files.isEmpty() || pairing.isEmpty() ? files + pairing
                                                              : files + QLatin1Char('\n') + pairing;
    Note_->setText(note);
    Note_->setVisible(!note.isEmpty());
}

void WordsWindow::UpdateState()
{
    PairModel& model = Editor_.Model();
    CountLabel_->setText(model.Count() == 1 ? tr("1 pair")
                                            : tr("%n pairs", nullptr, model.Count()));
    const QString a = Describe(Editor_.File(ListSide::A)), b = Describe(Editor_.File(ListSide::B));
    // The empty text for list A is enough to blank the whole label, separator included.
    FormatLabel_->setText(a.isEmpty() ? QString() : a + QStringLiteral("   ·   ") + b);
    // Vocora shows the files its config.cfg names; two other files would
    // be saved, and Vocora would show something else.
    Actions_.SaveAndStart->setEnabled(Editor_.HasFiles() && Editor_.FilesFromConfig());
    // A current cell is enough, because SelectedRows falls back on its row. Whether a block can
    // still move is left to MoveSelected, which checks the ends of the table.
    const bool any = Table_->currentIndex().isValid();
    Actions_.Remove->setEnabled(any);
    Actions_.MoveUp->setEnabled(any);
    Actions_.MoveDown->setEnabled(any);
    Actions_.Export->setEnabled(model.Count() > 0);
}

void WordsWindow::ShowFolder(const QString& shown)
{
    // Qt reads "[*]" as the place of the modified mark; one in the folder's
    // name is doubled, which Qt shows as itself.
    setWindowTitle(tr("%1[*] - Vocora words")
                       .arg(QDir::toNativeSeparators(shown).replace(QStringLiteral("[*]"),
                                                                    QStringLiteral("[*][*]"))));
}

bool WordsWindow::SaveAs()
{
    Table_->CommitEdit();
    const bool has = Editor_.HasFiles();
    auto name = [&](ListSide side, std::string_view fallback) {
        return has ? QtPath(Editor_.File(side).Path.FileName()) : FromUtf8(fallback);
    };
    WordFilesDialog dialog(WordFilesDialog::Purpose::SaveAs, Editor_.Folder(),
                           name(ListSide::A, files::DefaultWordFileA),
                           name(ListSide::B, files::DefaultWordFileB), Services_.Picker, this);
    if (!Prompts_.Run(dialog)) return false;
    const QString a = dialog.PathA(), b = dialog.PathB();
    QStringList there;
    for (const std::filesystem::path& path :
         files::TakenNames(PathOf(a).Native(), PathOf(b).Native()))
        there << QuotedPath(FilePath(path));
    if (!there.isEmpty() &&
        !Prompts_.Confirm(tr("%1 is there already. Replace it with the words shown here?")
                              .arg(there.join(tr(" and "))))) {
        Prompts_.Tell(NothingSavedText());
        return false;
    }
    if (!Editor_.SaveAs(PathOf(a), PathOf(b), dialog.AsUtf8(), Prompts_)) {
        UpdateState();
        return false;
    }
    ShowFolder(QFileInfo(a).absolutePath());
    UpdateState();
    UpdateNote();
    statusBar()->showMessage(tr("Saved both files."), 4000);
    AskToNameFilesInConfig();
    return true;
}

bool WordsWindow::NewWordFiles(bool keepTable)
{
    if (!keepTable && !MaySetEditsAside()) return false;
    WordFilesDialog dialog(WordFilesDialog::Purpose::NewFiles, Editor_.Folder(),
                           FromUtf8(files::DefaultWordFileA), FromUtf8(files::DefaultWordFileB),
                           Services_.Picker, this);
    if (!Prompts_.Run(dialog)) return false;
    const QString a = dialog.PathA(), b = dialog.PathB();
    const std::filesystem::path pathA = PathOf(a).Native();
    const std::filesystem::path pathB = PathOf(b).Native();
    if (const std::vector<std::filesystem::path> taken = files::TakenNames(pathA, pathB);
        !taken.empty()) {
        Prompts_.Tell(tr("%1 is there already. New Word Files makes new files; choose "
                         "other names, or open it with File > Open Word Files.")
                          .arg(QuotedPath(FilePath(taken.front()))));
        return false;
    }
    if (const Result<void> made = files::WriteNewWordFiles(pathA, pathB); !made) {
        Prompts_.Tell(tr("The word files were not made.\n\n%1")
                          .arg(ShownMessage(made.Error().Message)));
        return false;
    }
    if (keepTable) {
        Editor_.AdoptNewFiles(PathOf(a), PathOf(b));
        ShowFolder(QFileInfo(a).absolutePath());
        UpdateState();
        UpdateNote();
    } else {
        OpenFiles(a, b);
        Editor_.CheckConfig();
    }
    AskToNameFilesInConfig();
    return true;
}

bool WordsWindow::SaveNeedsOwnFolder() const
{
    std::vector<std::filesystem::path> changed;
    for (const ListSide side : {ListSide::A, ListSide::B}) {
        if (Editor_.SideChanged(side)) changed.push_back(Editor_.NativeFile(side));
    }
    return own::SaveNeedsOwnFolder(Places_, Editor_.FolderPath(), changed);
}

void WordsWindow::OfferOwnFolderForDemo()
{
    // The answer is not used: unlike in Save, nothing waits for it, and after a no the demo stays
    // open where it is.
    if (own::IsInstalledDemo(Places_, Editor_.FolderPath())) MoveToOwnFolder(own::Moment::Opening);
}

bool WordsWindow::MoveToOwnFolder(own::Moment moment)
{
    const std::filesystem::path folder = Editor_.FolderPath();
    std::optional<own::OpenWordFiles> open;
    if (Editor_.HasFiles())
        open = own::OpenWordFiles{Editor_.NativeFile(ListSide::A), Editor_.NativeFile(ListSide::B),
                                  Editor_.FilesFromConfig()};
    const own::FolderToCopy source = own::ReadFolderToCopy(folder, open);
    const std::optional<own::OwnCopy> copy =
        own::OfferOwnFolder(Prompts_, Places_, folder, source.Values, source.Config, moment);
    if (!copy) return false;
    const QString target = QtPath(FilePath(copy->Folder));
    if (Editor_.HasFiles()) {
        Editor_.MoveTo(target,
                       FilePath(config::ResolveValue(copy->Folder, copy->Values.WordFileA)),
                       FilePath(config::ResolveValue(copy->Folder, copy->Values.WordFileB)));
    } else {
        Editor_.MoveTo(target, {}, {});
    }
    ShowFolder(Editor_.Folder());
    UpdateState();
    UpdateNote();
    statusBar()->showMessage(tr("Now in your own Vocora folder."), 4000);
    if (Editor_.HasFiles()) AskToNameFilesInConfig();
    return true;
}

QString WordsWindow::NamingQuestion(const files::ConfigNaming& config) const
{
    // The values are what config.cfg holds, of any length; the folder and
    // the new files' names are the system's paths, shown whole.
    const QString shownFolder = QuotedPath(Editor_.Folder());
    const Settings& values = config.Values;
    QString now;
    if (!config.Bytes)
        now = tr("There is no config.cfg in %1, so Vocora started there shows no words.")
                  .arg(shownFolder);
    else if (values.WordFileA.empty() || values.WordFileB.empty())
        now = tr("config.cfg in %1 names no word files.").arg(shownFolder);
    else
        now = tr("config.cfg in %1 names other word files: %2 and %3.")
                  .arg(shownFolder, Isolated(ShownText(values.WordFileA)),
                       Isolated(ShownText(values.WordFileB)));
    const QString question =
        config.Bytes ? tr("Should config.cfg name %1 and %2, so that Vocora shows them?")
                     : tr("Should a new config.cfg name %1 and %2, so that Vocora shows them?");
    return now + QStringLiteral("\n\n") +
           question.arg(Isolated(QString::fromStdString(config.ValueA)),
                        Isolated(QString::fromStdString(config.ValueB)));
}

void WordsWindow::AskToNameFilesInConfig()
{
    if (!Editor_.HasFiles() || Editor_.FilesFromConfig()) return;
    const std::optional<files::ConfigNaming> config = files::ReadForNaming(
        Editor_.FolderPath(), Editor_.NativeFile(ListSide::A), Editor_.NativeFile(ListSide::B));
    if (!config || !Prompts_.Confirm(NamingQuestion(*config))) return;
    const Result<void, files::NamingFailure> named =
        files::NameWordFilesIn(*config, Services_.Writer);
    if (!named) {
        const QString why = ShownMessage(named.Error().Message);
        Prompts_.Tell(named.Error().What == files::NamingFailure::Kind::Refused
                          ? tr("config.cfg was not changed: %1").arg(why)
                          : tr("config.cfg was not changed.\n\n%1").arg(why));
        return;
    }
    Editor_.CheckConfig();
    UpdateState();
    statusBar()->showMessage(tr("config.cfg now names the word files."), 4000);
}

}  // namespace vocora::words
