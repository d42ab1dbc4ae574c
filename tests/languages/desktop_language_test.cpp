// The programs as a user of a German or a right-to-left (Arabic, Hebrew,
// Persian) desktop starts them: the environment names the language (CTest
// sets LANG), the program's own start chooses the catalogues, and the windows
// speak that language. Run as
//   desktop_language_test de|ar|he|fa [Qt Test options]
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <utility>

#include "fake_services.h"
#include "languages.h"
#include "message_box.h"
#include "test_dialog.h"
#include "trainer_dialog.h"
#include "words_window.h"

using namespace vocora;
using namespace vocora::testing;

namespace {

// A folder with config.cfg and two pairs, the current folder while it lives.
class PairFolder {
public:
    // Writes the settings and both word lists before the folder becomes the current one, so a
    // window made afterwards finds them complete. Line n of one list pairs with line n of the
    // other.
    PairFolder(const QByteArray& a, const QByteArray& b)
    {
        Write("config.cfg",
              "Settings\nWordFileA = a.txt\nWordFileB = b.txt\nRightSound= \nWrongSound= \n");
        Write("a.txt", a);
        Write("b.txt", b);
        Before_ = QDir::currentPath();
        QDir::setCurrent(Dir_.path());
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time it is deleted.
    ~PairFolder() { QDir::setCurrent(Before_); }
    QString Path() const { return Dir_.path(); }

private:
    void Write(const char* name, const QByteArray& bytes)
    {
        QFile file(Dir_.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir Dir_;
    QString Before_;
};

// Finds a widget by its object name and class. Both must match those set in the window, since
// findChild gives null otherwise.
template <typename T>
T* Child(QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT(child);
    return child;
}

// Picks the first word of list A and answers it.
void Answer(CTrainerDlg& dialog, const QString& answer)
{
    // The window must be on screen and list A must not be empty, because the click goes to the
    // middle of the first row as it is laid out. Item views take mouse events on their viewport,
    // and visualRect counts from there too.
    auto* list = Child<QListView>(dialog, "listA");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    // Typed as an input method gives it: key clicks carry Latin-1 letters only.
    Child<QLineEdit>(dialog, "answerEdit")->insert(answer);
    QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
}

}  // namespace

// Runs only in a process whose start chose German; main checks that before making this object.
class GermanDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void rightAnswerIsSaidInGerman();
    void testResultsAreGermanWithTheirGrade();
    void wordEditorMenusAndQtButtonsAreGerman();
};

void GermanDesktopTest::rightAnswerIsSaidInGerman()
{
    PairFolder folder("house\ntree\n", "Haus\nBaum\n");
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    // Clicks need a window that is laid out and shown, so each test waits for this first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Answer(dialog, QStringLiteral("Haus"));
    // Comparing the whole list also shows that just one message was given.
    QCOMPARE(services.Messages.Told, QStringList{QStringLiteral("Richtig")});
    QCOMPARE(Child<QPushButton>(dialog, "tryMeButton")->text(), QStringLiteral("Selbsttest"));
}

void GermanDesktopTest::testResultsAreGermanWithTheirGrade()
{
    PairFolder folder("house\n", "Haus\n");
    RecordingServices services;
    TestRunState = TestState{};
    CTestDlg dialog(services.TestWindowServices());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Child<QPushButton>(dialog, "startButton"), Qt::LeftButton);
    QTest::keyClicks(Child<QLineEdit>(dialog, "answerEdit"), QStringLiteral("Haus"));
    QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(services.Messages.Told,
             QStringList{QStringLiteral("1 / 1 richtig, das sind 100\u00A0%\nPerfekt!")});
}

void GermanDesktopTest::wordEditorMenusAndQtButtonsAreGerman()
{
    PairFolder folder("house\n", "Haus\n");
    ScriptedMessages prompts;
    words::WordsWindow window({.Desktop = {.Messages = prompts}});
    window.OpenFolder(folder.Path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList menus;
    for (const QAction* action : window.menuBar()->actions()) menus << action->text();
    QVERIFY2(menus.contains(QStringLiteral("&Datei")), qPrintable(menus.join(' ')));
    QVERIFY2(menus.contains(QStringLiteral("&Bearbeiten")), qPrintable(menus.join(' ')));

    // Qt's own buttons in the editor's questions come from Qt's catalogue.
    QStringList buttons;
    QTimer::singleShot(0, [&buttons] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                for (QAbstractButton* button : box->buttons()) buttons << button->text();
                box->reject();
            }
        }
    });
    MessageBoxSink real;
    real.AskToSave(&window, QStringLiteral("?"), {}, QStringLiteral("Vocora"));
    QVERIFY2(buttons.contains(QStringLiteral("Abbrechen")), qPrintable(buttons.join(' ')));
}

// Two pairs whose list B is written in the language, and the answer to the
// first: its own letters, typed in their own direction.
struct OwnWords {
    QByteArray A, B;
    QString Answer;
};

OwnWords OwnWordsOf(const QString& language)
{
    if (language == QLatin1String("he"))
        return {"house\ntree\n", "בית\nעץ\n", QStringLiteral("בית")};
    // Persian's own letters (keheh, Farsi yeh), not Arabic's.
    if (language == QLatin1String("fa"))
        return {"key\nbook\n", "کلید\nکتاب\n", QStringLiteral("کلید")};
    return {"بيت\nشجرة\n", "منزل\nشجر\n", QStringLiteral("منزل")};
}

class RightToLeftDesktopTest : public QObject {
    Q_OBJECT

public:
    explicit RightToLeftDesktopTest(QString language) : Language_(std::move(language)) {}

private slots:
    void companionsAreMirrored();
    void mainWindowKeepsItsPlacesAndSpeaksItsLanguage();
    void ownWordsAreAnsweredRight();

private:
    QString Language_;
};

void RightToLeftDesktopTest::companionsAreMirrored()
{
    QVERIFY(QGuiApplication::isRightToLeft());
    PairFolder folder("house\n", "Haus\n");
    ScriptedMessages prompts;
    words::WordsWindow window({.Desktop = {.Messages = prompts}});
    window.OpenFolder(folder.Path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isRightToLeft());
    // The first menu, "File", stands at the right.
    const QList<QAction*> menus = window.menuBar()->actions();
    QVERIFY(!menus.isEmpty());
    QVERIFY(window.menuBar()->actionGeometry(menus.first()).x() > window.width() / 2);
}

void RightToLeftDesktopTest::mainWindowKeepsItsPlacesAndSpeaksItsLanguage()
{
    PairFolder folder("house\n", "Haus\n");
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.layoutDirection(), Qt::LeftToRight);
    QVERIFY(Child<QListView>(dialog, "listA")->x() < Child<QListView>(dialog, "listB")->x());
    const QString tryMe = Child<QPushButton>(dialog, "tryMeButton")->text();
    QVERIFY2(tryMe.isRightToLeft(), qPrintable(tryMe));
}

void RightToLeftDesktopTest::ownWordsAreAnsweredRight()
{
    const OwnWords words = OwnWordsOf(Language_);
    PairFolder folder(words.A, words.B);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Answer(dialog, words.Answer);
    QCOMPARE(services.Messages.Told.size(), 1);
    QCOMPARE(services.Messages.Told.first(), QCoreApplication::translate("vocora", "Right"));
    QVERIFY(services.Messages.Told.first() != QLatin1String("Right"));
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // As every program of the tree starts.
    const QString language = InstallTranslations(application);
    const QString expected = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("ar");
    if (language != expected) {
        qCritical("the desktop's language gave \"%s\"", qPrintable(language));
        return 1;
    }
    // The language argument is ours, not Qt Test's.
    std::memmove(argv + 1, argv + 2, sizeof(char*) * static_cast<std::size_t>(argc - 1));
    --argc;
    if (expected == QLatin1String("de")) {
        GermanDesktopTest test;
        return QTest::qExec(&test, argc, argv);
    }
    RightToLeftDesktopTest test(expected);
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_language_test.moc"
