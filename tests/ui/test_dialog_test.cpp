/*
 * Drives the test window offscreen through its layout, its opening state, a whole run of questions
 * by mouse and by keys, and what a screen reader hears of it. Before each test init() writes a
 * settings file and two three-word files into a scratch folder; "Start!" loads them, OK or Enter
 * checks an answer, and the last answer brings the results. The run's state and settings are
 * globals and the recording services are one shared member, so init() has to reset them. The seed,
 * sounds and messages land in one log, which the tests compare in order.
 */
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "dialog_units.h"
#include "fake_services.h"
#include "settings.h"
#include "spoken_events.h"
#include "test_dialog.h"
#include "test_run.h"

using namespace vocora;
using namespace vocora::testing;

class TestDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void templateGeometry_data();
    void templateGeometry();
    void accessibleNames_data();
    void accessibleNames();
    void opensIdleWithTheFocusOnCancel();
    void enterClosesTheFreshWindow();
    void startAsksAWordOfListAAndKeepsTheFocus();
    void enterInTheAnswerFieldAnswers();
    void completedRunShowsTheResults();
    void cancelEndsNothingOfTheRun();
    void windowIsNamed();
    void eachQuestionIsSpokenWithItsPlace();

private:
    // One folder serves every test of the class. It is removed with the test object, so cleanup()
    // has to leave it as the current folder before that.
    QTemporaryDir Folder_;
    QString Before_;
    // Every draw gives 0, so the run asks the pairs in file order.
    RecordingServices Recorded_;
    TestServices Services() { return Recorded_.TestWindowServices(); }
    // The log also holds seeds and sounds. The filter keeps just the message calls, in the order
    // they were made.
    QStringList Messages() const { return Recorded_.Log.Calls.filter("message "); }
};

void TestDialogTest::init()
{
    // These globals outlive a window: cancelEndsNothingOfTheRun() relies on that. Without the
    // reset a test would start with the right answers and settings of the one before it.
    TestRunState = TestState{};
    TestSettings = Settings{};
    Recorded_.Log.Calls.clear();
    Recorded_.Messages.Told.clear();
    QVERIFY(Folder_.isValid());
    Before_ = QDir::currentPath();
    QDir::setCurrent(Folder_.path());
    auto write = [this](const char* name, const QByteArray& bytes) {
        QFile file(Folder_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file closes when the lambda returns, so the bytes are on disk before a window reads
        // them. WriteOnly truncates, so each test gets fresh contents.
        file.write(bytes);
    };
    // The labels differ from those in trainer_dialog_test.cpp but are as wide: the value starts
    // after 12 characters in the four middle lines and after 16 in the last. The start-up file's
    // value is blank here.
    write("config.cfg",
          "Vocora\nWord file A:a.txt\nWord file B:b.txt\nRight sound:right.wav\n"
          "Wrong sound:wrong.wav\nStartup file:   \n");
    write("a.txt", "house\ntree\ndog\n");
    write("b.txt", "Haus\nBaum\nHund\n");
}

void TestDialogTest::cleanup()
{
    // Going back first also matters for the next init(), which takes whatever folder is current as
    // the one to return to.
    QDir::setCurrent(Before_);
}

void TestDialogTest::templateGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Position and size in dialog units, as the window's template gives them.
    auto row = [](const char* name, int x, int y, int width, int height) {
        // The name is both the row's tag and its first column, so a failure names the control that
        // is out of place.
        QTest::newRow(name) << QString::fromLatin1(name) << FromDialogUnits(x, y, width, height);
    };
    row("okButton", 7, 45, 50, 14);
    row("cancelButton", 59, 69, 49, 14);
    row("questionEdit", 7, 7, 101, 14);
    row("answerEdit", 7, 26, 101, 14);
    row("startButton", 7, 69, 49, 14);
    row("listA", 77, 46, 12, 11);
    row("listB", 92, 46, 12, 11);
}

void TestDialogTest::templateGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    CTestDlg dialog(Services());
    QCOMPARE(dialog.size(), FromDialogUnits(115, 90));
    auto* widget = dialog.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

void TestDialogTest::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("question") << "questionEdit"
                              << "Question";
    QTest::newRow("answer") << "answerEdit"
                            << "Your answer";
}

// Read over the accessibility interface, as a screen reader reads them.
void TestDialogTest::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    CTestDlg dialog(Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAccessibleInterface* field =
        QAccessible::queryAccessibleInterface(dialog.findChild<QWidget*>(name));
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), spoken);
    QCOMPARE(field->role(), QAccessible::EditableText);
}

void TestDialogTest::opensIdleWithTheFocusOnCancel()
{
    CTestDlg dialog(Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(!dialog.findChild<QPushButton*>("okButton")->isEnabled());
    QCOMPARE(dialog.focusWidget(), dialog.findChild<QPushButton*>("cancelButton"));
    // isHidden() is true just for a widget hidden itself, while isVisible() would also be false
    // because of a hidden parent. So this shows that the lists are hidden in their own right.
    QVERIFY(dialog.findChild<QListView*>("listA")->isHidden());
    QVERIFY(dialog.findChild<QListView*>("listB")->isHidden());
}

void TestDialogTest::enterClosesTheFreshWindow()
{
    CTestDlg dialog(Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The key goes to Cancel, which has the focus at the start. The empty message log then shows
    // that leaving an idle window reports no results.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(Messages().isEmpty());
}

void TestDialogTest::startAsksAWordOfListAAndKeepsTheFocus()
{
    CTestDlg dialog(Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* start = dialog.findChild<QPushButton*>("startButton");
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(dialog.findChild<QLineEdit*>("questionEdit")->text(), QString("house"));
    QVERIFY(dialog.findChild<QPushButton*>("okButton")->isEnabled());
    QCOMPARE(dialog.focusWidget(), start);
    // Enter now clicks "Start!" again, which loads both files once more.
    QTest::keyClick(start, Qt::Key_Return);
    // The second load appends to the first: 3 rows and 3 rows make 6. A load that cleared the list
    // would give 3.
    QCOMPARE(dialog.List(ListSide::A).Count(), 6);
    QVERIFY(dialog.isVisible());
}

void TestDialogTest::enterInTheAnswerFieldAnswers()
{
    CTestDlg dialog(Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::mouseClick(dialog.findChild<QPushButton*>("startButton"), Qt::LeftButton);
    auto* answer = dialog.findChild<QLineEdit*>("answerEdit");
    answer->setFocus();
    QTest::keyClicks(answer, "Haus");
    QTest::keyClick(answer, Qt::Key_Return);
    // One seed from "Start!" and one sound for the answer. That no message follows the sound is
    // part of the check: a right answer goes straight on to the next question.
    QCOMPARE(Recorded_.Log.Calls, (QStringList{"seed", "sound file right.wav"}));
    QCOMPARE(dialog.findChild<QLineEdit*>("questionEdit")->text(), QString("tree"));
    QCOMPARE(answer->text(), QString());
    QVERIFY(dialog.isVisible());
}

void TestDialogTest::completedRunShowsTheResults()
{
    CTestDlg dialog(Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::mouseClick(dialog.findChild<QPushButton*>("startButton"), Qt::LeftButton);
    auto* answer = dialog.findChild<QLineEdit*>("answerEdit");
    auto* ok = dialog.findChild<QPushButton*>("okButton");
    // One answer for each pair in file order. "Katze" is wrong for "dog", so the run ends with 2
    // right of 3; 200 / 3 is 66.67, which the results give as 66%.
    for (const char* typed : {"Haus", "Baum", "Katze"}) {
        answer->setText(typed);
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    QCOMPARE(Messages(), (QStringList{"message Vocora: Wrong - It should be \"Hund\"",
                                      "message Results: 2 / 3 Right, that is 66%\nGood."}));
    QVERIFY(!ok->isEnabled());
    QCOMPARE(dialog.findChild<QLineEdit*>("questionEdit")->text(), QString());
}

void TestDialogTest::cancelEndsNothingOfTheRun()
{
    {
        // The block destroys the first window before the state is read, so the count of 1 can come
        // only from the global. The lists belong to the window, which is why the next one starts
        // with no rows and with OK disabled.
        CTestDlg dialog(Services());
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>("startButton"), Qt::LeftButton);
        dialog.findChild<QLineEdit*>("answerEdit")->setText("Haus");
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(TestRunState.TestRight, 1);
    CTestDlg next(Services());
    QCOMPARE(next.List(ListSide::A).Count(), 0);
    QVERIFY(!next.findChild<QPushButton*>("okButton")->isEnabled());
}

void TestDialogTest::windowIsNamed()
{
    CTestDlg dialog(Services());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog);
    QVERIFY(window);
    // The accessible name is set apart from the title, so a screen reader can name a window whose
    // title stays empty.
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Vocora test"));
    QCOMPARE(dialog.windowTitle(), QString());
}

// By the keys alone: each question is heard with its place where the
// keyboard is, "Start!" first, then the answer field, a right answer (which
// shows no message) and a wrong one alike, and the end of the run.
void TestDialogTest::eachQuestionIsSpokenWithItsPlace()
{
    CTestDlg dialog(Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Made once the window is active, so the reports of its opening are not recorded and the first
    // sentence announced is the first question.
    SpokenEvents spoken;
    auto* start = dialog.findChild<QPushButton*>("startButton");
    auto* answer = dialog.findChild<QLineEdit*>("answerEdit");
    // As Cancel, where the keyboard starts, says: Shift+Tab reaches "Start!".
    QVERIFY(dialog.findChild<QPushButton*>("cancelButton")
                ->accessibleDescription()
                .contains(QStringLiteral("Shift+Tab")));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key_Space);
    // The keyboard stays on "Start!", which the reader has already: the
    // question is said aloud there.
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(spoken.Announced(), QStringList{"Question: house. Answer from list B. 1 of 3."});
    QCOMPARE(spoken.Said(), QStringLiteral("Start!|Question: house. Answer from list B. 1 of 3. "
                                           "Shift+Tab takes you to the answer field."));
    QTest::keyClick(start, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), answer);
    QCOMPARE(spoken.Said(),
             QStringLiteral("Your answer|Question: house. Answer from list B. 1 of 3."));
    // A right answer shows no message, and the next question is said aloud
    // where the keyboard stays; after a wrong one and after the results the
    // keyboard comes back from the message and reads the field, and nothing
    // is said twice.
    const QStringList heard[] = {
        {"Haus", "Question: tree. Answer from list B. 2 of 3.", "aloud"},
        {"Katze", "Question: dog. Answer from list B. 3 of 3.", "read"},
        {"Hund", "No question. Press Start! to begin the test.", "read"},
    };
    // Each step holds the typed answer, the description expected afterwards, and whether it is
    // announced or just read. Clear() drops the sentences of the step before; the typed text is
    // appended key by key, so the field has to be empty again after each answer.
    for (const QStringList& step : heard) {
        spoken.Clear();
        QTest::keyClicks(answer, step[0]);
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), answer);
        QCOMPARE(spoken.Announced(),
                 step[2] == QLatin1String("aloud") ? QStringList{step[1]} : QStringList());
        QCOMPARE(spoken.Said(), QStringLiteral("Your answer|") + step[1]);
    }
}

QTEST_MAIN(TestDialogTest)
#include "test_dialog_test.moc"
