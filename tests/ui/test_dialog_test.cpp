#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "fake_services.h"
#include "settings.h"
#include "test_dialog.h"
#include "test_run.h"

using namespace vocora;
using namespace vocora::testing;

class TestDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensIdleWithTheFocusOnCancel();
    void enterClosesTheFreshWindow();
    void startAsksAWordOfListAAndKeepsTheFocus();
    void enterInTheAnswerFieldAnswers();
    void completedRunShowsTheResults();
    void cancelEndsNothingOfTheRun();

private:
    QTemporaryDir Folder_;
    QString Before_;
    // Every draw gives 0, so the run asks the pairs in file order.
    RecordingServices Recorded_;
    TestServices Services()
    {
        return TestServices{Recorded_.Messages, Recorded_.Sounds, Recorded_.Random};
    }
    QStringList Messages() const { return Recorded_.Log.Calls.filter("message "); }
};

void TestDialogTest::init()
{
    TestRunState = TestState{};
    TestSettings = Settings{};
    Recorded_.Log.Calls.clear();
    Recorded_.Messages.Texts.clear();
    QVERIFY(Folder_.isValid());
    Before_ = QDir::currentPath();
    QDir::setCurrent(Folder_.path());
    auto write = [this](const char* name, const QByteArray& bytes) {
        QFile file(Folder_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("config.cfg",
          "Vocora\nWord file A:a.txt\nWord file B:b.txt\nRight sound:right.wav\n"
          "Wrong sound:wrong.wav\nStartup file:   \n");
    write("a.txt", "house\ntree\ndog\n");
    write("b.txt", "Haus\nBaum\nHund\n");
}

void TestDialogTest::cleanup()
{
    QDir::setCurrent(Before_);
}

void TestDialogTest::opensIdleWithTheFocusOnCancel()
{
    CTestDlg dialog(Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(!dialog.findChild<QPushButton*>("okButton")->isEnabled());
    QCOMPARE(dialog.focusWidget(), dialog.findChild<QPushButton*>("cancelButton"));
    QVERIFY(dialog.findChild<QListView*>("listA")->isHidden());
    QVERIFY(dialog.findChild<QListView*>("listB")->isHidden());
}

void TestDialogTest::enterClosesTheFreshWindow()
{
    CTestDlg dialog(Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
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

QTEST_MAIN(TestDialogTest)
#include "test_dialog_test.moc"
