// The title of each of Vocora's windows and message boxes, as the window
// gives it and as Windows and X11 show it once the program has named itself
// as it does at start: those systems add the program's display name to a
// title, and name a window of an empty title after the program.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <qpa/qplatformwindow.h>

#include "about_dialog.h"
#include "fake_services.h"
#include "message_box.h"
#include "shown_message.h"
#include "test_dialog.h"
#include "test_run.h"
#include "trainer_app.h"
#include "trainer_dialog.h"
#include "window.h"

using namespace vocora;
using namespace vocora::testing;

namespace {

enum class Shown { MainWindow, TestWindow, AboutBox, Message, Results };

// The title as the system's title bar and task bar show it: the Windows and
// X11 platforms both form it with this helper (Windows joins with " - ", X11
// with an em dash).
struct PlatformTitle : QPlatformWindow {
    using QPlatformWindow::formatWindowTitle;
};

QString SystemTitle(const QString& title)
{
    return PlatformTitle::formatWindowTitle(title, QStringLiteral(" - "));
}

// The title of a message box of the real sink, read while it is open.
QString MessageBoxTitle(const QString& caption)
{
    QWidget owner;
    QString title;
    QTimer::singleShot(0, &owner, [&title] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            box->accept();
        }
    });
    MessageBoxSink().ShowMessage(&owner, QStringLiteral("text"), caption);
    return title;
}

}  // namespace

Q_DECLARE_METATYPE(Shown)

class WindowTitlesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { NameTheProgram(); }
    void titles_data();
    void titles();
};

void WindowTitlesTest::titles_data()
{
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("systemTitle");

    QTest::newRow("main_window_untitled_named_after_the_program")
        << Shown::MainWindow << QString() << QStringLiteral("Vocora");
    QTest::newRow("test_window_untitled_named_after_the_program")
        << Shown::TestWindow << QString() << QStringLiteral("Vocora");
    QTest::newRow("about_box") << Shown::AboutBox << QStringLiteral("About Vocora")
                               << QStringLiteral("About Vocora");
    QTest::newRow("message_box") << Shown::Message << QStringLiteral("Vocora")
                                 << QStringLiteral("Vocora");
    QTest::newRow("results_box_exactly_results")
        << Shown::Results << QStringLiteral("Results") << QStringLiteral("Results");
}

void WindowTitlesTest::titles()
{
    QFETCH(Shown, shown);
    QFETCH(QString, title);
    QFETCH(QString, systemTitle);

    RecordingServices services;
    QString actual;
    switch (shown) {
        case Shown::MainWindow:
            actual = CTrainerDlg(services.Services()).windowTitle();
            break;
        case Shown::TestWindow:
            actual = CTestDlg(services.TestWindowServices()).windowTitle();
            break;
        case Shown::AboutBox:
            actual = CAboutDlg().windowTitle();
            break;
        case Shown::Message:
            actual = MessageBoxTitle(TranslatedText(MessageCaption));
            break;
        case Shown::Results:
            actual = MessageBoxTitle(TranslatedText(ResultsCaption));
            break;
    }
    QCOMPARE(actual, title);
    QCOMPARE(SystemTitle(actual), systemTitle);
}

QTEST_MAIN(WindowTitlesTest)
#include "window_titles_test.moc"
