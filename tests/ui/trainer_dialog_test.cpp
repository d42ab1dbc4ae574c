// The main window on its own, offscreen: its layout, its start-up, and how
// its controls reach the drill and the services. The services are recording
// fakes; the settings and word files are real files in a scratch folder that
// becomes the current folder, as the program's own folder would.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <fstream>
#include <optional>

#include "about_dialog.h"
#include "dialog_units.h"
#include "fake_services.h"
#include "list_hints.h"
#include "practice.h"
#include "settings.h"
#include "shown_text.h"
#include "spoken_events.h"
#include "test_dialog.h"
#include "trainer_dialog.h"

using vocora::CAboutDlg;
using vocora::CTrainerDlg;
using vocora::ListSide;
using vocora::testing::FromDialogUnits;
using vocora::testing::RecordingServices;
using vocora::testing::SpokenEvents;

namespace {

// The first line is a heading with no value. The file names start after 12 characters, and the
// start-up file's after 16, since its label is padded with blanks.
constexpr char Config[] =
    "Vocora test settings\n"
    "WordFileA = a.txt\n"
    "WordFileB = b.txt\n"
    "RightSound= right.wav\n"
    "WrongSound= wrong.wav\n"
    "StartupFile   = start.txt\n";

// A relative path lands in the scratch folder, because init() makes that the current one before it
// writes. Binary mode keeps line ends and UTF-8 bytes as given on every platform, and the
// temporary stream closes at the end of the statement, so the file is complete before a window
// reads it.
void Write(const QString& path, const std::string& bytes)
{
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// Searches the whole tree below the window, not just its direct children. A missing control ends
// the test program with its name, so callers may use the pointer without a check.
template <typename T>
T* Child(const QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no %s", name);
    return child;
}

void ClickRow(CTrainerDlg& dialog, const char* list, int row)
{
    auto* view = Child<QListView>(dialog, list);
    // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not to
    // the view. The window has to be shown first: its start-up fills the lists, and without rows
    // there is no rectangle to click.
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

// Types text key by key, letters beyond ASCII too.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar letter : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
    }
}

// Picks a row as the user does: "click", "ctrl_click", "space" or "ctrl_space".
void Pick(CTrainerDlg& dialog, const char* list, int row, const QByteArray& how)
{
    auto* view = Child<QListView>(dialog, list);
    // The two halves of the word are read apart: the start gives the modifier, the end gives mouse
    // or keyboard. So "ctrl_space" is Space with Ctrl held.
    const Qt::KeyboardModifiers modifiers =
        how.startsWith("ctrl") ? Qt::ControlModifier : Qt::NoModifier;
    if (how.endsWith("click")) {
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
        return;
    }
    view->setFocus();
    // Space acts on the list's current row, whichever it is. An earlier pick must have made the
    // wanted row current, or the test would ask another word without noticing.
    if (view->currentIndex().row() != row) qFatal("row %d is not the current row", row);
    QTest::keyClick(view, Qt::Key_Space, modifiers);
}

// Types and presses Enter wherever the keyboard is.
void TypeAndEnter(const QString& text)
{
    // The focus is looked up again for Enter, so the key goes wherever the typing has left the
    // keyboard.
    Type(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Plays the learner from a script of steps split by ";": "click LIST ROW",
// "key LIST KEY" (Down or Space, in the list), "type ANSWER" (and Enter,
// wherever the keyboard is), "fill ANSWER" (the field's text, the keyboard
// left where it is), "enter" and "press BUTTON" (Space on it).
void Play(CTrainerDlg& dialog, const QString& steps)
{
    // Semicolons split the steps and blanks split the words, so an answer in a script can hold
    // neither.
    for (const QString& step : steps.split(QLatin1Char(';'))) {
        const QStringList words = step.split(QLatin1Char(' '));
        // value(1) gives an empty string for a step of one word, such as "enter", where words[1]
        // would be out of range.
        const QByteArray target = words.value(1).toLatin1();
        if (words[0] == QLatin1String("click")) {
            ClickRow(dialog, target.constData(), words[2].toInt());
        } else if (words[0] == QLatin1String("key")) {
            auto* view = Child<QListView>(dialog, target.constData());
            view->setFocus();
            // Any word other than "Space" is taken as Down. In a list not used before, the first
            // Down lands on row 1, since the focus alone makes row 0 current without picking it.
            QTest::keyClick(view,
                            words[2] == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Down);
        } else if (words[0] == QLatin1String("type")) {
            TypeAndEnter(words[1]);
        } else if (words[0] == QLatin1String("fill")) {
            // setText() moves no focus, unlike a click into the field, so the Enter that follows
            // can be tested from a list.
            Child<QLineEdit>(dialog, "answerEdit")->setText(words[1]);
        } else if (words[0] == QLatin1String("enter")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (words[0] == QLatin1String("press")) {
            auto* button = Child<QPushButton>(dialog, target.constData());
            // The focus is moved by hand because a mouse click would not do it: these buttons take
            // focus by Tab only, as buttonsLeaveTheFocusWhereItWas() checks for three of them.
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            qFatal("no step %s", qPrintable(step));
        }
    }
}

QString Text(const CTrainerDlg& dialog, const char* edit)
{
    return Child<QLineEdit>(dialog, edit)->text();
}

}  // namespace

// Qt Test calls the private slots in the order declared, with init() and cleanup() around every
// test and every data row. A slot ending in _data fills the table for the slot of the same name.
// Each test builds its own services and window; showing the window runs its start-up, which reads
// the files init() wrote, so a test that needs other files writes them before the window is shown.
class TrainerDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void templateControls_data();
    void templateControls();
    void tabOrderAsInTemplate();
    void windowHasNoFrameAndTheIcon();
    void startupInOrder();
    void emptyStartupFileOpensNothing();
    void startupFileThatRunsAsks_data();
    void startupFileThatRunsAsks();
    void withoutSettingsListsStayEmpty();
    void focusStartsOnListA();
    void userSelectionFillsQuestion_data();
    void userSelectionFillsQuestion();
    void programSelectionReachesNoHandler();
    void pickOfTheSelectedRowAsksIt_data();
    void pickOfTheSelectedRowAsksIt();
    void focusFollowsThePick_data();
    void focusFollowsThePick();
    void typingAfterAMousePickAnswersIt();
    void buttonsLeaveTheFocusWhereItWas_data();
    void buttonsLeaveTheFocusWhereItWas();
    void enterInTheListPressesOk();
    void emptyListSaysWhy_data();
    void emptyListSaysWhy();
    void cutOffRowShowsItsTextAsATooltip_data();
    void cutOffRowShowsItsTextAsATooltip();
    void longRowIsShownCutShortAndAnsweredWhole();
    void screenReaderNames_data();
    void screenReaderNames();
    void windowIsNamed();
    void questionIsSpokenWhereTheKeyboardIs_data();
    void questionIsSpokenWhereTheKeyboardIs();
    void hiddenListIsSilent();
    void screenReaderMovesNoFocus();
    void enterChecksTheAnswer_data();
    void enterChecksTheAnswer();
    void toggleHidesAndShowsList_data();
    void toggleHidesAndShowsList();
    void resetClearsFieldsAndSelections();
    void escapeEndsTheWindow();
    void closeEndsTheWindow();
    void aboutOnlyFromA_data();
    void aboutOnlyFromA();
    void tryMeOpensAFreshTestWindowEachTime();
    void endButtons_data();
    void endButtons();

private:
    // Shared by all tests of the class, which is why cleanup() empties it each time.
    QTemporaryDir Folder_;
    QString PreviousFolder_;
};

void TrainerDialogTest::init()
{
    PreviousFolder_ = QDir::currentPath();
    // Everything below uses bare file names, so this has to succeed before the first Write().
    QVERIFY(QDir::setCurrent(Folder_.path()));
    Write(QStringLiteral("config.cfg"), Config);
    Write(QStringLiteral("a.txt"), "house\ntree\ndoor\n");
    // Row 2 is "Tür" with the ü as the UTF-8 bytes C3 BC. The r after them is no hexadecimal
    // digit, so the escape ends where it should; a letter from a to f there would be swallowed by
    // it.
    Write(QStringLiteral("b.txt"), "Haus\nBaum\nT\xC3\xBCr\n");
    Write(QStringLiteral("start.txt"), "Notes\n");
    // The drill and the settings are globals that outlive a window. Left alone, the counts and the
    // question of one test would show up in the next.
    vocora::PracticeState = {};
    vocora::MainSettings = {};
}

void TrainerDialogTest::cleanup()
{
    // The folder is left before it is emptied. Tests add files of their own, some of them scripts
    // or very large, and none may be there for the next start-up to find. entryList() gives bare
    // names, so filePath() puts the folder back in front.
    QDir::setCurrent(PreviousFolder_);
    for (const QString& name : QDir(Folder_.path()).entryList(QDir::Files))
        QFile::remove(Folder_.filePath(name));
}

void TrainerDialogTest::templateControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    // The style column holds one word, or "flat" followed by a blank and the help text the button
    // must carry as both tooltip and accessible name.
    QTest::addColumn<QString>("style");

    // Position and size in dialog units, as the window's template gives them.
    auto row = [](const char* name, const char* kind, const char* text, int x, int y, int width,
                  int height, const char* style) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                            << QString::fromLatin1(text) << FromDialogUnits(x, y, width, height)
                            << QString::fromLatin1(style);
    };
    row("listA", "QListView", "", 17, 8, 70, 131, "");
    row("listB", "QListView", "", 88, 8, 70, 131, "");
    row("questionEdit", "QLineEdit", "", 166, 26, 91, 14, "read-only");
    row("answerEdit", "QLineEdit", "", 166, 41, 91, 14, "");
    row("toggleAButton", "QPushButton", "Hide", 49, 140, 37, 13, "flat");
    row("toggleBButton", "QPushButton", "Hide", 90, 140, 37, 13, "flat");
    row("okButton", "QPushButton", "OK", 166, 8, 50, 14, "default");
    row("rightCountEdit", "QLineEdit", "0", 166, 65, 40, 14, "read-only");
    row("wrongCountEdit", "QLineEdit", "0", 209, 65, 40, 14, "read-only");
    row("resetButton", "QPushButton", "Reset Vocora", 190, 96, 50, 14, "");
    row("aboutButton", "QPushButton", "a", 240, 8, 8, 8, "flat About Vocora");
    row("exitButton", "QPushButton", "x", 249, 10, 8, 8, "flat Exit");
    row("tryMeButton", "QPushButton", "Try me!", 190, 139, 50, 14, "");
    row("configButton", "QPushButton", "c", 230, 8, 8, 8, "flat Settings");
    row("wordsButton", "QPushButton", "w", 221, 8, 8, 8, "flat Word lists");
}

void TrainerDialogTest::templateControls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(QString, style);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());

    QWidget* widget = dialog.findChild<QWidget*>(name);
    QVERIFY(widget);
    // className() gives the most derived class that has Q_OBJECT, so replacing a control by such a
    // subclass fails here even if it behaves the same.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QCOMPARE(widget->geometry(), geometry);
    // Tests the one bit, so a control that also takes focus by click passes too. Read-only fields
    // are included: a keyboard user must reach them to hear what they hold.
    QVERIFY(widget->focusPolicy() & Qt::TabFocus);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
        // The text fits the button in the window's 11-pixel font.
        QVERIFY2(button->fontMetrics().horizontalAdvance(text) <= geometry.width() - 2,
                 qPrintable(text));
        // Matches the word with or without help text after it, so the Hide buttons and the small
        // ones with a tooltip both count as flat.
        QCOMPARE(button->isFlat(), style.startsWith(QLatin1String("flat")));
        QCOMPARE(button->isDefault(), style == QLatin1String("default"));
        // Five characters are "flat" and its blank: "flat About Vocora" leaves "About Vocora".
        // Plain "flat" does not match the prefix with the blank, so the Hide buttons are not
        // checked for help text here.
        const QString help = style.startsWith(QLatin1String("flat ")) ? style.mid(5) : QString();
        if (!help.isEmpty()) {
            QCOMPARE(button->toolTip(), help);
            QCOMPARE(button->accessibleName(), help);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->isReadOnly(), style == QLatin1String("read-only"));
        QVERIFY(edit->hasFrame());
    } else if (auto* list = qobject_cast<QListView*>(widget)) {
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}

void TrainerDialogTest::tabOrderAsInTemplate()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    QStringList order;
    QWidget* widget = Child<QWidget>(dialog, "listA");
    // The focus chain is a ring that also runs through widgets inside the controls. Starting at
    // list A and stopping when it comes round again visits each widget once; a do loop is needed
    // because the start is also the stop.
    do {
        // Keeps the window's direct children that Tab can reach. Viewports and scroll bars have a
        // list as their parent and fall out here.
        if (widget->focusPolicy() & Qt::TabFocus && widget->parentWidget() == &dialog)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != QLatin1String("listA"));
    QCOMPARE(order, (QStringList{"listA", "listB", "questionEdit", "answerEdit", "toggleAButton",
                                 "toggleBButton", "okButton", "rightCountEdit", "wrongCountEdit",
                                 "resetButton", "aboutButton", "exitButton", "tryMeButton",
                                 "configButton", "wordsButton"}));
}

void TrainerDialogTest::windowHasNoFrameAndTheIcon()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), FromDialogUnits(267, 161));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.windowType(), Qt::Window);
    QVERIFY(dialog.windowTitle().isEmpty());
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 256})
        QVERIFY(dialog.windowIcon().availableSizes().contains(QSize(size, size)));
    QCOMPARE(dialog.font().pixelSize(), 11);
    // The window is centred on the free part of the screen, without panels. One pixel of
    // difference is allowed because the centre of an even width or height is rounded.
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY(qAbs(dialog.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(dialog.frameGeometry().center().y() - screen.center().y()) <= 1);
}

void TrainerDialogTest::startupInOrder()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    QStringList seen;
    // Runs at the moment of each service call and notes what was loaded by then, so the order of
    // the loading can be read from the calls alone.
    services.Log.OnCall = [&](const QString& call) {
        seen << QStringLiteral("%1 (settings %2, lists %3/%4)")
                    .arg(call, QString::fromStdString(vocora::MainSettings.WordFileA))
                    .arg(dialog.List(ListSide::A).Count())
                    .arg(dialog.List(ListSide::B).Count());
    };

    // Called directly, before the window is shown. In the tests that only call show(), showing the
    // window is what brings this start-up about.
    QVERIFY(dialog.OnInitDialog());

    // The settings are read before the start-up file is opened, and the lists are filled after it:
    // 0/0 at the first call, 3/3 at the seed and the sound.
    QCOMPARE(seen,
             (QStringList{"open start.txt (settings a.txt, lists 0/0)",
                          "seed (settings a.txt, lists 3/3)",
                          "sound resource :/sounds/startup.wav (settings a.txt, lists 3/3)"}));
    QCOMPARE(vocora::MainSettings.RightSound, std::string("right.wav"));
    QCOMPARE(vocora::MainSettings.StartupFile, std::string("start.txt"));
    // The UTF-8 bytes of the file come back unchanged from the list.
    QCOMPARE(dialog.List(ListSide::B).Text(2), std::string("T\xC3\xBCr"));
    // Showing the window does not start it up again.
    dialog.show();
    // Still the three calls listed above: open, seed and sound.
    QCOMPARE(services.Log.Calls.size(), 3);
}

void TrainerDialogTest::emptyStartupFileOpensNothing()
{
    Write(QStringLiteral("config.cfg"),
          "t\nWordFileA = a.txt\nWordFileB = b.txt\nRightSound= r\nWrongSound= w\nStartupFile   = "
          "\n");
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.OnInitDialog();
    // The whole log is compared, so an open call with an empty name would fail here. The seed and
    // the sound come all the same.
    QCOMPARE(services.Log.Calls, (QStringList{"seed", "sound resource :/sounds/startup.wav"}));
    QCOMPARE(dialog.List(ListSide::A).Count(), 3);
}

void TrainerDialogTest::startupFileThatRunsAsks_data()
{
    // The start-up file's name, its bytes, whether it has an execute bit,
    // the user's answer, and what happens: "asked" and "opened" in turn.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("calls");
    // %1 takes the file's name. A row whose calls hold this text expects the question, and an
    // "open" after it only where the user says yes.
    const QString question = QStringLiteral(
        "confirm config.cfg names a program to open at start:\n\n%1\n\nOpening it runs it, and "
        "a program can change anything on this computer. Run it?");
    QTest::newRow("document_opens_unasked")
        << "notes.txt" << QByteArray("Notes") << false << false << QStringList{"open notes.txt"};
    // The empty name stands for a file that is never written; the test puts missing.pdf in the
    // settings instead. Nothing is asked and nothing opened.
    QTest::newRow("missing_file_opens_nothing")
        << "" << QByteArray() << false << false << QStringList();
    QTest::newRow("script_declined") << "evil.sh" << QByteArray("#!/bin/sh\n") << true << false
                                     << QStringList{question.arg("evil.sh")};
    QTest::newRow("script_accepted") << "evil.sh" << QByteArray("#!/bin/sh\n") << true << true
                                     << QStringList{question.arg("evil.sh"), "open evil.sh"};
    // No execute bit and no telling first bytes, so the name's ending alone must bring the
    // question, whatever its case.
    QTest::newRow("batch_file_in_capitals_declined")
        << "EVIL.BAT" << QByteArray("echo") << false << false
        << QStringList{question.arg("EVIL.BAT")};
    // A desktop entry is plain text with no execute bit, yet opening it can run the command it
    // holds, so it has to be asked about like a program.
    QTest::newRow("desktop_entry_declined")
        << "notes.desktop" << QByteArray("[Desktop Entry]\nExec=rm -rf ~\n") << false << false
        << QStringList{question.arg("notes.desktop")};
    // U+202E makes the letters after it display backwards, so this name would look like
    // "evilexe.txt". The question is expected without that mark, so that the user sees the real
    // ending, .exe.
    QTest::newRow("name_that_turns_around_shown_as_it_is")
        << QStringLiteral("evil\u202Etxt.exe") << QByteArray("MZ") << false << false
        << QStringList{question.arg("eviltxt.exe")};
}

void TrainerDialogTest::startupFileThatRunsAsks()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, executable);
    QFETCH(bool, yes);
    QFETCH(QStringList, calls);
    const QString file = name.isEmpty() ? QStringLiteral("missing.pdf") : name;
    if (!name.isEmpty()) {
        Write(file, bytes.toStdString());
        // Adds the owner's execute bit to the permissions the file already has, so it stays
        // readable and writable.
        if (executable)
            QVERIFY(QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner));
    }
    Write(
        QStringLiteral("config.cfg"),
        "t\nWordFileA = a.txt\nWordFileB = b.txt\nRightSound= r\nWrongSound= w\nStartupFile   = " +
            file.toStdString() + "\n");
    RecordingServices services;
    // Set before the start-up, because the question is put and answered while OnInitDialog() runs.
    services.Messages.Yes = yes;
    CTrainerDlg dialog(services.Services());
    dialog.OnInitDialog();
    QStringList seen = services.Log.Calls;
    // The seed and the start-up sound come in every row. Taking them out leaves just the question
    // and the opening, in their order.
    seen.removeAll(QStringLiteral("seed"));
    seen.removeAll(QStringLiteral("sound resource :/sounds/startup.wav"));
    QCOMPARE(seen, calls);
    // The lists load whatever the answer.
    QCOMPARE(dialog.List(ListSide::A).Count(), 3);
}

void TrainerDialogTest::withoutSettingsListsStayEmpty()
{
    // init() has written the settings already, so they are taken away before the window is made.
    QFile::remove(QStringLiteral("config.cfg"));
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.List(ListSide::A).Count(), 0);
    QCOMPARE(dialog.List(ListSide::B).Count(), 0);
    // With no rows there is no question, and OK has nothing to check. It asks for a choice instead
    // of counting a wrong answer.
    QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(services.Messages.Told, QStringList{"Please select a language first"});
}

void TrainerDialogTest::focusStartsOnListA()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    // QApplication::focusWidget() is null until the window is active, so tests that read it wait
    // for that and not just for the window to be exposed.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>(dialog, "listA"));
}

void TrainerDialogTest::userSelectionFillsQuestion_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("other");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("question");
    QTest::newRow("row_of_list_a") << QByteArray("listA") << QByteArray("listB") << 1 << "tree";
    QTest::newRow("row_of_list_b") << QByteArray("listB") << QByteArray("listA") << 2 << "Tür";
}

void TrainerDialogTest::userSelectionFillsQuestion()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, other);
    QFETCH(int, row);
    QFETCH(QString, question);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    ClickRow(dialog, list.constData(), row);

    QCOMPARE(Text(dialog, "questionEdit"), question);
    const auto* otherView = Child<QListView>(dialog, other.constData());
    // value(0) gives an invalid index, with row -1, when nothing is selected, so the comparison
    // fails cleanly where at(0) would stop the program. The partner is the same row of the other
    // list.
    QCOMPARE(otherView->selectionModel()->selectedRows().value(0).row(), row);
    // Direction is true when the question comes from list A and the answer from list B.
    QCOMPARE(vocora::PracticeState.Direction, list == "listA");
}

void TrainerDialogTest::programSelectionReachesNoHandler()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Two different rows show that a selection made in code neither asks a word nor carries the
    // other list along: A keeps row 2 and B row 1.
    dialog.List(ListSide::A).Select(2);
    dialog.List(ListSide::B).Select(1);
    QCOMPARE(Text(dialog, "questionEdit"), QString());
    QCOMPARE(dialog.List(ListSide::A).Selected(), 2);
    QCOMPARE(dialog.List(ListSide::B).Selected(), 1);
}

void TrainerDialogTest::pickOfTheSelectedRowAsksIt_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("how");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("partner");
    // List B's row 1 is highlighted as the partner of list A's row 1.
    for (const char* how : {"click", "space", "ctrl_click", "ctrl_space"}) {
        QTest::addRow("%s_on_the_highlighted_partner", how)
            << QByteArray("listB") << QByteArray(how) << QStringLiteral("Baum")
            << QStringLiteral("tree");
        QTest::addRow("%s_on_the_row_picked_before", how)
            << QByteArray("listA") << QByteArray(how) << QStringLiteral("tree")
            << QStringLiteral("Baum");
    }
}

void TrainerDialogTest::pickOfTheSelectedRowAsksIt()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, how);
    QFETCH(QString, question);
    QFETCH(QString, partner);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Asks "tree". The right answer then draws "house", but row 1 stays selected and current in
    // both lists. The next pick therefore changes no selection and must still be taken as a new
    // question.
    ClickRow(dialog, "listA", 1);
    TypeAndEnter(QStringLiteral("Baum"));
    QCOMPARE(Text(dialog, "questionEdit"), QStringLiteral("house"));  // drawn after "Right"

    Pick(dialog, list.constData(), 1, how);

    QCOMPARE(Text(dialog, "questionEdit"), question);
    // With Ctrl held, a list with single selection would normally deselect the row picked. It has
    // to stay selected here, with its partner.
    QCOMPARE(dialog.List(ListSide::A).Selected(), 1);
    QCOMPARE(dialog.List(ListSide::B).Selected(), 1);
    QCOMPARE(vocora::PracticeState.Direction, list == "listA");
    // Answering with the partner word shows that the drill asks this pair in this direction, not
    // just that the field shows it.
    Child<QLineEdit>(dialog, "answerEdit")->setText(partner);
    QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(services.Messages.Told, (QStringList{"Right", "Right"}));
}

void TrainerDialogTest::focusFollowsThePick_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<QByteArray>("focus");
    QTest::newRow("mouse_pick_in_list_a_goes_to_the_answer")
        << QByteArray("listA") << true << QByteArray("answerEdit");
    QTest::newRow("mouse_pick_in_list_b_goes_to_the_answer")
        << QByteArray("listB") << true << QByteArray("answerEdit");
    QTest::newRow("arrow_keys_in_list_a_stay_in_the_list")
        << QByteArray("listA") << false << QByteArray("listA");
    QTest::newRow("arrow_keys_in_list_b_stay_in_the_list")
        << QByteArray("listB") << false << QByteArray("listB");
}

void TrainerDialogTest::focusFollowsThePick()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, mouse);
    QFETCH(QByteArray, focus);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* view = Child<QListView>(dialog, list.constData());
    // Read from the list itself, so one test body serves both lists: "door" for A and "Tür" for B.
    const QString row2 = view->model()->index(2, 0).data().toString();

    if (mouse) {
        ClickRow(dialog, list.constData(), 2);
    } else {
        view->setFocus();
        // Row 0 is current once the list has the focus, so two presses reach row 2, the last. The
        // third has nowhere to go and must change nothing.
        for (int i = 0; i < 3; ++i) QTest::keyClick(view, Qt::Key_Down);
    }

    QCOMPARE(Text(dialog, "questionEdit"), row2);
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>(dialog, focus.constData()));
}

void TrainerDialogTest::typingAfterAMousePickAnswersIt()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The click alone brings the keyboard to the answer field; nothing here sets the focus. The
    // second answer also shows that the field is empty again after "Hau", or "Tür" would be added
    // to it.
    ClickRow(dialog, "listA", 0);
    TypeAndEnter(QStringLiteral("Hau"));
    // In the list, typing would search it and pick another word.
    ClickRow(dialog, "listA", 2);
    TypeAndEnter(QStringLiteral("T\u00fcr"));
    QCOMPARE(services.Messages.Told, (QStringList{"Wrong", "Right"}));
}

void TrainerDialogTest::buttonsLeaveTheFocusWhereItWas_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("said");
    QTest::newRow("hide_a") << QByteArray("toggleAButton") << "Right";
    QTest::newRow("hide_b") << QByteArray("toggleBButton") << "Right";
    // After a reset there is no question left, so the same "Haus" and Enter bring the request to
    // choose instead of a verdict.
    QTest::newRow("reset") << QByteArray("resetButton") << "Please select a language first";
}

void TrainerDialogTest::buttonsLeaveTheFocusWhereItWas()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, said);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    ClickRow(dialog, "listA", 0);
    auto* pressed = Child<QPushButton>(dialog, button.constData());

    QTest::mouseClick(pressed, Qt::LeftButton);
    // Read after the click, when a Hide button already says "Show". If Enter pressed it again, the
    // text would be back to "Hide" below.
    const QString after = pressed->text();
    TypeAndEnter(QStringLiteral("Haus"));

    QCOMPARE(QApplication::focusWidget(), Child<QWidget>(dialog, "answerEdit"));
    QCOMPARE(services.Messages.Told, QStringList{said});
    QCOMPARE(pressed->text(), after);  // Enter did not press the button again
    // Tab alone, without click focus: this is why a mouse click leaves the keyboard in the answer
    // field.
    QCOMPARE(pressed->focusPolicy(), Qt::TabFocus);
}

void TrainerDialogTest::enterInTheListPressesOk()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* view = Child<QListView>(dialog, "listB");
    view->setFocus();
    // Down asks "Baum" from list B and leaves the keyboard in the list. The answer field is still
    // empty, so Enter there gives "Wrong", which shows that it pressed OK.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(services.Messages.Told, QStringList{"Wrong"});
    QCOMPARE(QApplication::focusWidget(), view);
}

void TrainerDialogTest::emptyListSaysWhy_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("fileA");
    QTest::addColumn<QString>("whyA");
    QTest::addColumn<QString>("whyB");
    // Settings without a line for list A. The rows below cut off its first two characters, "t" and
    // the line end, with mid(2) and put a heading and their own WordFileA line in front.
    const QByteArray other =
        "t\nWordFileB = b.txt\nRightSound= r\nWrongSound= w\nStartupFile   = \n";
    // A null QByteArray means no settings file at all. The row for empty settings passes
    // QByteArray(""), which is empty but not null, so that file is written with no bytes in it.
    QTest::newRow("no_settings") << QByteArray() << QByteArray("house\n")
                                 << "No config.cfg in this folder"
                                 << "No config.cfg in this folder";
    // The angle brackets check that the name is shown as written and not taken for markup. List B
    // loads, so its reason is empty and it must show no placeholder.
    QTest::newRow("file_that_cannot_be_read_by_its_name_in_the_settings")
        << "t\nWordFileA = old words/<gone>.txt\n" + other.mid(2) << QByteArray("house\n")
        << "Cannot read old words/<gone>.txt" << QString();
    QTest::newRow("long_path_that_cannot_be_read")
        << "t\nWordFileA = /home/someone/word lists/english-words-final.txt\n" + other.mid(2)
        << QByteArray("house\n") << "Cannot read /home/someone/word lists/english-words-final.txt"
        << QString();
    QTest::newRow("empty_settings_name_no_file")
        << QByteArray("") << QByteArray("house\n") << "config.cfg names no word file"
        << "config.cfg names no word file";
    QTest::newRow("label_without_a_value_names_no_file")
        << "t\nWordFileA =\n" + other.mid(2) << QByteArray("house\n")
        << "config.cfg names no word file" << QString();
    QTest::newRow("empty_file") << QByteArray(Config) << QByteArray() << "a.txt is empty"
                                << QString();
    // One line end makes one blank row, so the list is not empty and says nothing, unlike the file
    // with no bytes above.
    QTest::newRow("lists_with_rows_say_nothing")
        << QByteArray(Config) << QByteArray("\n") << QString() << QString();
}

void TrainerDialogTest::emptyListSaysWhy()
{
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, fileA);
    QFETCH(QString, whyA);
    QFETCH(QString, whyB);
    QFile::remove(QStringLiteral("config.cfg"));
    // isNull() and not isEmpty(): an empty settings file has to exist and be read, which is
    // another case than none.
    if (!config.isNull()) Write(QStringLiteral("config.cfg"), config.toStdString());
    Write(QStringLiteral("a.txt"), fileA.toStdString());
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    for (const auto& [list, why] : {std::pair{"listA", whyA}, std::pair{"listB", whyB}}) {
        auto* view = Child<QListView>(dialog, list);
        // The placeholder is a child of the viewport and covers all of it, so it lies over the
        // area where the rows would be.
        auto* placeholder = view->viewport()->findChild<vocora::ListPlaceholder*>();
        QVERIFY(placeholder);
        QCOMPARE(placeholder->isVisible(), !why.isEmpty());
        if (why.isEmpty()) continue;
        QCOMPARE(placeholder->Text(), why);
        QCOMPARE(placeholder->geometry(), view->viewport()->rect());
        // Painted in the placeholder grey over the list's ground: every pixel
        // it changes lies between the two, none is darker than the grey.
        const QImage painted = view->viewport()->grab().toImage();
        const int ground = qGray(view->palette().color(QPalette::Base).rgb());
        // The placeholder colour may be translucent: as it shows over the ground.
        const QColor placeholderColour = view->palette().color(QPalette::PlaceholderText);
        // Mixes the grey with the ground by its opacity: black at one half over white gives 0 *
        // 0.5 + 255 * 0.5, about 128. An opaque colour comes out unchanged.
        const int grey = qRound(qGray(placeholderColour.rgb()) * placeholderColour.alphaF() +
                                ground * (1 - placeholderColour.alphaF()));
        int changed = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const int level = qGray(painted.pixel(x, y));
                // Pixels equal to the ground were not painted on. Counting the others lets the
                // check after the loops fail if no text was drawn at all.
                if (level == ground) continue;
                ++changed;
                // The edges of letters are blended between grey and ground, so lighter levels are
                // expected. The 2 allows for rounding in the blending.
                QVERIFY2(level >= grey - 2,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(level).arg(x).arg(y)));
            }
        }
        QVERIFY(changed > 0);
    }
    QVERIFY(services.Messages.Told.isEmpty());  // no message box
}

void TrainerDialogTest::cutOffRowShowsItsTextAsATooltip_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("tip");
    QTest::newRow("row_that_fits_has_none") << 0 << QString();
    // Tags, a run of three blanks and an ampersand: each would be lost or changed if the row were
    // handed to the tooltip as rich text.
    QTest::newRow("cut_off_row_shows_it_all_as_written")
        << 1 << QStringLiteral("<b>a row</b> far   too wide for the list & more");
}

void TrainerDialogTest::cutOffRowShowsItsTextAsATooltip()
{
    QFETCH(int, row);
    QFETCH(QString, tip);
    Write(QStringLiteral("a.txt"), "house\n<b>a row</b> far   too wide for the list & more\n");
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* view = Child<QListView>(dialog, "listA");
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();

    // Sent by hand, so the test need not hover and wait. The event carries the place twice: within
    // the viewport, to find the row, and on the screen, to place the tip.
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);

    QCOMPARE(QToolTip::isVisible(), !tip.isEmpty());
    if (!tip.isEmpty()) {
        // The tooltip's text may be HTML with the row's characters escaped. Reading it through a
        // document gives what the user sees, which has to be the row letter for letter.
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        QCOMPARE(shown.toPlainText(), tip);
    }
    // The tooltip belongs to the application and not to this window, so it is dismissed here and
    // not left for the next test.
    QToolTip::hideText();
}

void TrainerDialogTest::longRowIsShownCutShortAndAnsweredWhole()
{
    // A row of ten megabytes is shown as a screenful; a row ten times
    // longer than what is shown is still asked and compared whole (up to
    // the answer field's own limit of 32767 letters).
    const std::string huge(10 << 20, 'x');
    // The single "y" at the end lies far beyond the part that is shown. An answer without it
    // matches everything visible and differs only there.
    const std::string longWord = std::string(10 * vocora::MostShownLetters, 'w') + "y";
    Write(QStringLiteral("a.txt"), "house\n" + huge + "\n" + longWord + "\n");
    Write(QStringLiteral("b.txt"), "Haus\nlang\nl\xC3\xA4nger\n");
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 10 << 20 is 10485760 bytes. The list keeps them all; only what is shown is cut.
    QCOMPARE(dialog.List(ListSide::A).Text(1).size(), huge.size());

    ClickRow(dialog, "listA", 1);
    const QString question = Text(dialog, "questionEdit");
    // The one letter more is the ellipsis that marks the cut.
    QVERIFY(question.size() <= vocora::MostShownLetters + 1);
    QVERIFY(question.endsWith(QStringLiteral("\u2026")));
    // Spoken as it is shown: cut short, never the whole row.
    const QString spoken = Child<QLineEdit>(dialog, "answerEdit")->accessibleDescription();
    QVERIFY(spoken.contains(question));
    // The sentence holds the cut question plus its direction and the counts, so it is longer than
    // the question but far below the row itself.
    QVERIFY(spoken.size() < 2 * vocora::MostShownLetters);
    auto* view = Child<QListView>(dialog, "listA");
    const QPoint at = view->visualRect(view->model()->index(1, 0)).center();
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    QVERIFY(QToolTip::text().size() < 3 * vocora::MostShownLetters);
    QToolTip::hideText();

    // Asked from list B, the whole row of list A is the answer; the row
    // without its last letter, which is more than the list shows, is not.
    ClickRow(dialog, "listB", 2);
    // Drops the start-up calls, so that just the two answers below are in the log.
    services.Log.Calls.clear();
    auto* answer = Child<QLineEdit>(dialog, "answerEdit");
    // A wrong answer leaves the question standing, so the second try is checked against the same
    // row. setText() replaces the first try instead of adding to it.
    answer->setText(QString::fromStdString(longWord.substr(0, longWord.size() - 1)));
    QTest::keyClick(answer, Qt::Key_Return);
    answer->setText(QString::fromStdString(longWord));
    QTest::keyClick(answer, Qt::Key_Return);
    // Each answer also plays a sound; the filter leaves the two verdicts.
    QCOMPARE(services.Log.Calls.filter(QStringLiteral("message")),
             (QStringList{"message Vocora: Wrong", "message Vocora: Right"}));
}

void TrainerDialogTest::screenReaderNames_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Three presses, as the tab order has it: list B, the question, the answer. From list B it is
    // one fewer. These sentences have to change whenever the tab order does.
    QTest::newRow("list_a") << "listA"
                            << "List A"
                            << "A word picked here is the question, answered from list B. A click "
                               "takes you to the answer field; from the keyboard it is three Tab "
                               "presses on.";
    QTest::newRow("list_b") << "listB"
                            << "List B"
                            << "A word picked here is the question, answered from list A. A click "
                               "takes you to the answer field; from the keyboard it is two Tab "
                               "presses on.";
    QTest::newRow("question") << "questionEdit"
                              << "Question"
                              << "No question. Pick a word in list A or list B.";
    // The answer field carries the counts as well, since the keyboard is there when a verdict is
    // given. The question field above leaves them out.
    QTest::newRow("answer") << "answerEdit"
                            << "Your answer"
                            << "No question. Pick a word in list A or list B. Right answers: 0. "
                               "Wrong answers: 0.";
    QTest::newRow("right_count") << "rightCountEdit"
                                 << "Right answers" << QString();
    QTest::newRow("wrong_count") << "wrongCountEdit"
                                 << "Wrong answers" << QString();
    QTest::newRow("hide_a") << "toggleAButton"
                            << "Hide"
                            << "Hides or shows List A";
    QTest::newRow("hide_b") << "toggleBButton"
                            << "Hide"
                            << "Hides or shows List B";
}

// Read as a screen reader reads them: the window's accessible children.
void TrainerDialogTest::screenReaderNames()
{
    QFETCH(QString, widget);
    QFETCH(QString, name);
    QFETCH(QString, description);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog);
    QVERIFY(window);
    QAccessibleInterface* found = nullptr;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        // Both the child and its object are checked before use, because an interface need not have
        // a QObject behind it.
        if (child && child->object() && child->object()->objectName() == widget) found = child;
    }
    QVERIFY(found);
    QCOMPARE(found->text(QAccessible::Name), name);
    QCOMPARE(found->text(QAccessible::Description), description);
}

void TrainerDialogTest::windowIsNamed()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog);
    QVERIFY(window);
    // The name is there before the window is shown, so a reader finds it from the first moment.
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Vocora practice"));
    // The taskbar button still shows the icon and no text.
    QCOMPARE(dialog.windowTitle(), QString());
}

void TrainerDialogTest::questionIsSpokenWhereTheKeyboardIs_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("said");
    // What is said aloud last where the keyboard stays on a control other
    // than a list's row; nothing after a verdict's message.
    QTest::addColumn<QString>("heard");
    // Every draw gives row 0: "house", answered "Haus". A mouse pick moves
    // the keyboard to the answer, which a screen reader hears by itself.
    QTest::newRow("mouse_pick_in_a")
        << "click listA 1"
        << "listA/1"
        << "Your answer|Question: tree. Answer from list B. Right answers: 0. Wrong answers: 0."
        << "";
    // With the keyboard in a list, the reader speaks the row: its word as the name, then the
    // question as the description, without the counts.
    QTest::newRow("keys_in_b") << "key listB Down"
                               << "listB/1"
                               << "Baum|Question: Baum. Answer from list A."
        << "";
    // The first click selected list B's row 1 as the partner and made it current. Space there
    // turns the direction round without changing a selection.
    QTest::newRow("space_on_the_selected_row_asks_it_from_there")
        << "click listA 1;key listB Space"
        << "listB/1"
        << "Baum|Question: Baum. Answer from list A."
        << "";
    QTest::newRow("right_answer_draws_the_next")
        << "click listA 1;type Baum"
        << "answerEdit"
        << "Your answer|Question: house. Answer from list B. Right answers: 1. Wrong answers: 0."
        << "";
    // "fill" leaves the keyboard in the list, so Enter is pressed on the row. The row is still
    // "tree" while the question drawn is "house": the name and the description then speak of
    // different words.
    QTest::newRow("right_answer_with_the_keyboard_in_the_list")
        << "key listA Down;fill Baum;enter"
        << "listA/1"
        << "tree|Question: house. Answer from list B."
        << "";
    // A wrong answer draws nothing new. "tree" is asked again, and only the count of wrong answers
    // has moved.
    QTest::newRow("wrong_answer_says_the_counts")
        << "click listA 1;type Hund"
        << "answerEdit"
        << "Your answer|Question: tree. Answer from list B. Right answers: 0. Wrong answers: 1."
        << "";
    QTest::newRow("click_on_the_highlighted_partner")
        << "click listA 1;click listB 1"
        << "listB/1"
        << "Your answer|Question: Baum. Answer from list A. Right answers: 0. Wrong answers: 0."
        << "";
    // "Haus" is wrong for "tree", so the question stands when OK is pressed afterwards. The
    // keyboard stays on OK, whose description gives the question without the counts.
    QTest::newRow("ok_keeps_the_keyboard") << "click listA 1;type Haus;press okButton"
                                           << "okButton"
                                           << "OK|Question: tree. Answer from list B."
                                           << "";
    QTest::newRow("hide_says_its_new_text") << "click listA 1;press toggleBButton"
                                            << "toggleBButton"
                                            << "Show|Hides or shows List B"
                                            << "Show";
    // What is announced and what the button says differ: the sentence said aloud ends with the
    // counts, now back at 0, and the button's own description does not.
    QTest::newRow("reset_keeps_the_keyboard")
        << "click listA 1;type Baum;press resetButton"
        << "resetButton"
        << "Reset Vocora|No question. Pick a word in list A or list B."
        << "No question. Pick a word in list A or list B. Right answers: 0. Wrong answers: 0.";
}

// What a screen reader says once the question changed: the control that has
// the keyboard, where the window's own rules leave it, read again with the
// question, its direction and the counts.
void TrainerDialogTest::questionIsSpokenWhereTheKeyboardIs()
{
    QFETCH(QString, steps);
    QFETCH(QString, focused);
    QFETCH(QString, said);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QFETCH(QString, heard);
    // Made after the window is active, so the focus reports of its opening do not count among
    // those of the steps.
    SpokenEvents spoken;
    Play(dialog, steps);
    // A slash marks a row of a list. After a mouse pick the last report still names the row,
    // though the keyboard has gone on to the answer field; that is why Said() is compared apart
    // from it.
    if (focused.contains(QLatin1Char('/'))) {
        QVERIFY(!spoken.Focused().isEmpty());
        QCOMPARE(spoken.Focused().last(), focused);
    } else {
        // A reader told that a control it has is focused says nothing; the
        // change is said aloud, and the keyboard stays where it is. After a
        // verdict's message the keyboard comes back and reads the control,
        // and nothing is said twice.
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        // last() must not be called on an empty list, so no announcement at all is compared as an
        // empty string.
        QCOMPARE(spoken.Announced().isEmpty() ? QString() : spoken.Announced().last(), heard);
    }
    QCOMPARE(spoken.Said(), said);
}

// List B hidden, a word of list A asked with the keys: list B's selected
// row is the answer, and nothing of list B reaches a screen reader.
void TrainerDialogTest::hiddenListIsSilent()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    SpokenEvents spoken;
    // Hiding comes first, so that the pick in list A selects the partner in a list that is hidden
    // already.
    Play(dialog, QStringLiteral("press toggleBButton;key listA Down"));
    QCOMPARE(spoken.Focused().last(), QStringLiteral("listA/1"));
    auto* listB = Child<QListView>(dialog, "listB");
    QVERIFY(listB->isHidden());
    QCOMPARE(dialog.List(ListSide::B).Selected(), 1);
    QCOMPARE(spoken.Said(), QStringLiteral("tree|Question: tree. Answer from list B."));
    // The view and its viewport are separate objects, and either could be the source of a report,
    // so both are checked.
    QVERIFY(!spoken.From(listB));
    QVERIFY(!spoken.From(listB->viewport()));
    // Qt takes a row's spoken description from this role. Null means that no row of the hidden
    // list has been given the question.
    for (int row = 0; row < listB->model()->rowCount(); ++row)
        QVERIFY(listB->model()->index(row, 0).data(Qt::AccessibleDescriptionRole).isNull());
    // "Baum" is the answer to "tree". It must not turn up in any control's description, or a
    // reader would give it away.
    for (const QWidget* widget : dialog.findChildren<QWidget*>())
        QVERIFY2(!widget->accessibleDescription().contains(QStringLiteral("Baum")),
                 qPrintable(widget->objectName()));
}

// The keyboard goes where it goes for a sighted user, whether a screen
// reader listens or not: what it hears moves no focus.
void TrainerDialogTest::screenReaderMovesNoFocus()
{
    // Plays the same steps in a new window and returns the name of each control that gets the
    // focus. The drill is a global, so it is reset here: init() does it once per test, but this
    // runs twice.
    const auto focusChanges = [](bool listened) {
        vocora::PracticeState = {};
        RecordingServices services;
        CTrainerDlg dialog(services.Services());
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog)) return QStringList{"not shown"};
        QStringList changes;
        const QMetaObject::Connection watching = QObject::connect(
            qApp, &QApplication::focusChanged, &dialog, [&changes](QWidget*, QWidget* now) {
                changes << (now ? now->objectName() : QString());
            });
        // The recorder exists only in the run that is listened to. Being declared after the
        // window, it is gone before the window is destroyed.
        std::optional<SpokenEvents> spoken;
        if (listened) spoken.emplace();
        // A pick by key, a pick by mouse, two answers, a reset and one more pick: each is an
        // occasion to speak. The second pick asks "Tür" from list B, so both answers are wrong and
        // the question stays until the reset.
        Play(dialog, QStringLiteral("key listA Down;click listB 2;type Haus;type T\u00fcr;"
                                    "press resetButton;key listB Down"));
        // If little was recorded, equal focus lists would prove nothing. The extra entry makes the
        // comparison with the other run fail.
        if (listened && spoken->Focused().size() < 3) changes << "too little heard";
        // The window's end moves the focus too, after the list is gone.
        QObject::disconnect(watching);
        return changes;
    };
    const QStringList unheard = focusChanges(false);
    QCOMPARE(focusChanges(true), unheard);
    // Two empty lists, or two runs that never became active, would be equal as well. This shows
    // that the focus was followed in earnest.
    QVERIFY(unheard.contains(QStringLiteral("answerEdit")));
}

void TrainerDialogTest::enterChecksTheAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("exact_answer_is_right") << QStringLiteral("T\u00fcr") << "Right"
                                           << "right.wav"
                                           << "1"
                                           << "0";
    // A u followed by the combining mark U+0308 looks the same as the single letter U+00FC in the
    // file, and some keyboards type it so. It has to count as the same word.
    QTest::newRow("decomposed_letter_is_taken_as_composed")
        << QStringLiteral("Tu\u0308r") << "Right"
        << "right.wav"
        << "1"
        << "0";
    // Blanks are part of the answer and are not trimmed.
    QTest::newRow("trailing_space_is_wrong") << QStringLiteral("T\u00fcr ") << "Wrong"
                                             << "wrong.wav"
                                             << "0"
                                             << "1";
}

void TrainerDialogTest::enterChecksTheAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, sound);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ClickRow(dialog, "listA", 2);
    // Takes out the start-up calls, so the log holds just what Enter caused.
    services.Log.Calls.clear();

    auto* answer = Child<QLineEdit>(dialog, "answerEdit");
    answer->setFocus();
    Type(answer, typed);
    QTest::keyClick(answer, Qt::Key_Return);

    // The sound comes before the message. A message box waits for the user, so in the other order
    // the sound would be heard only once it was closed.
    QCOMPARE(services.Log.Calls,
             (QStringList{"sound file " + sound, "message Vocora: " + message}));
    QCOMPARE(Text(dialog, "rightCountEdit"), right);
    QCOMPARE(Text(dialog, "wrongCountEdit"), wrong);
}

void TrainerDialogTest::toggleHidesAndShowsList_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("list_a") << QByteArray("toggleAButton") << QByteArray("listA");
    QTest::newRow("list_b") << QByteArray("toggleBButton") << QByteArray("listB");
}

void TrainerDialogTest::toggleHidesAndShowsList()
{
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, list);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* toggle = Child<QPushButton>(dialog, button.constData());
    auto* view = Child<QListView>(dialog, list.constData());

    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!view->isVisible());
    // The button's text names what the next press does, so it reads "Show" while the list is
    // hidden.
    QCOMPARE(toggle->text(), QStringLiteral("Show"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(view->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("Hide"));
}

void TrainerDialogTest::resetClearsFieldsAndSelections()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ClickRow(dialog, "listA", 0);
    // Sets up something for each check to find: a wrong answer counted, a row selected in both
    // lists, and list B hidden by the click after it.
    QTest::keyClicks(Child<QLineEdit>(dialog, "answerEdit"), QStringLiteral("Hau"));
    QTest::keyClick(Child<QLineEdit>(dialog, "answerEdit"), Qt::Key_Return);
    QTest::mouseClick(Child<QPushButton>(dialog, "toggleBButton"), Qt::LeftButton);

    QTest::mouseClick(Child<QPushButton>(dialog, "resetButton"), Qt::LeftButton);

    QCOMPARE(Text(dialog, "questionEdit"), QString());
    QCOMPARE(Text(dialog, "answerEdit"), QString());
    QCOMPARE(Text(dialog, "wrongCountEdit"), QStringLiteral("0"));
    QCOMPARE(dialog.List(ListSide::A).Selected(), -1);
    QCOMPARE(dialog.List(ListSide::B).Selected(), -1);
    // Nothing here presses "Show". The reset itself must bring a hidden list back.
    QVERIFY(Child<QListView>(dialog, "listB")->isVisible());
}

void TrainerDialogTest::escapeEndsTheWindow()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Sent to the control with the focus, list A, as a real key would be. The list has no use for
    // Escape, so it travels up to the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TrainerDialogTest::closeEndsTheWindow()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    // Closing ends as Escape does, with Rejected. The window's own end buttons give Accepted, as
    // endButtons() checks.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TrainerDialogTest::aboutOnlyFromA_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("about");
    QTest::newRow("a_opens_about") << QByteArray("aboutButton") << true;
    QTest::newRow("ok_does_not") << QByteArray("okButton") << false;
    QTest::newRow("reset_does_not") << QByteArray("resetButton") << false;
    QTest::newRow("hide_a_does_not") << QByteArray("toggleAButton") << false;
    QTest::newRow("hide_b_does_not") << QByteArray("toggleBButton") << false;
    // "Try me!" does open a modal window, so this row shows that the test tells the About box from
    // any other window.
    QTest::newRow("try_me_does_not") << QByteArray("tryMeButton") << false;
}

void TrainerDialogTest::aboutOnlyFromA()
{
    QFETCH(QByteArray, button);
    QFETCH(bool, about);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QString title, version;
    bool opened = false;
    // Runs inside the About box's own loop if there is one, else right after the click.
    QTimer::singleShot(0, &dialog, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<CAboutDlg*>(modal);
        // The cast gives null both when there is no modal window and when it is another kind, so
        // the two cases share this branch.
        if (!box) {
            // Another window of its own ("Try me!") is not the About box; close it.
            if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
            return;
        }
        opened = true;
        title = box->windowTitle();
        version = box->findChild<QLabel*>(QStringLiteral("versionLabel"))->text();
        // Closing the box is needed for more than tidiness: its loop runs inside the mouse click
        // below, which would not return otherwise.
        box->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    QTest::mouseClick(Child<QPushButton>(dialog, button.constData()), Qt::LeftButton);
    // If the click opened no modal window, the timer has not fired yet. This lets it run before
    // the results are compared and while the variables it writes still exist.
    QCoreApplication::processEvents();

    QCOMPARE(opened, about);
    if (about) {
        QCOMPARE(title, QStringLiteral("About Vocora"));
        QVERIFY2(version.startsWith(QLatin1String("Vocora Version 1.0")), qPrintable(version));
    }
    QVERIFY(dialog.isVisible());
}

void TrainerDialogTest::tryMeOpensAFreshTestWindowEachTime()
{
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<vocora::CTestDlg*> opened;
    bool fresh = true;
    const auto look = [&] {
        auto* test = qobject_cast<vocora::CTestDlg*>(QApplication::activeModalWidget());
        if (!test) return;
        opened << test;
        // Once false, it stays false, so a fault in the first round is not covered up by the
        // second.
        fresh = fresh && test->parentWidget() == &dialog &&
                test->List(vocora::ListSide::A).Count() == 0 &&
                !test->findChild<QPushButton*>(QStringLiteral("okButton"))->isEnabled();
        // Leaves a mark. If the second round got the same window again, its list would hold this
        // row and Count() would be 1.
        test->List(vocora::ListSide::A).Append("left behind");
        test->reject();
    };
    for (int i = 0; i < 2; ++i) {
        // Set before the click, because the click returns only after the test window is closed.
        // The timer fires inside that window's loop and look() closes it.
        QTimer::singleShot(0, &dialog, look);
        QTest::mouseClick(Child<QPushButton>(dialog, "tryMeButton"), Qt::LeftButton);
    }
    // Counts the windows seen, one for each click. The pointers are not used again: the windows
    // they name may be gone, and a new one may have the same address.
    QCOMPARE(opened.size(), 2);
    QVERIFY(fresh);
    QVERIFY(dialog.isVisible());
}

void TrainerDialogTest::endButtons_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QStringList>("started");
    QTest::newRow("x_ends") << QByteArray("exitButton") << QStringList();
    // The start is recorded and nothing is really run, so these names need no such programs on the
    // machine.
    QTest::newRow("c_starts_config_and_ends")
        << QByteArray("configButton") << QStringList{"start config.exe"};
    QTest::newRow("w_starts_words_and_ends")
        << QByteArray("wordsButton") << QStringList{"start words.exe"};
}

void TrainerDialogTest::endButtons()
{
    QFETCH(QByteArray, button);
    QFETCH(QStringList, started);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Without this the seed and the other start-up calls would stand before the program started.
    services.Log.Calls.clear();

    QTest::mouseClick(Child<QPushButton>(dialog, button.constData()), Qt::LeftButton);

    // The whole log is compared, so "x" must start nothing at all, and "c" and "w" one program
    // each.
    QCOMPARE(services.Log.Calls, started);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TrainerDialogTest)
#include "trainer_dialog_test.moc"
