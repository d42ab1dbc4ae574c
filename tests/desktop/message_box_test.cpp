// The message box of the windows, inspected while it is open.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "message_box.h"
#include "shown_text.h"

// Calls the real MessageBoxSink and checks the open box as well as the answer that comes back.
// Since a sink call lasts until its box closes, each test first arms a zero-delay timer, whose
// lambda runs in the box's event loop. The lambda copies what the box shows into locals and then
// closes it, which lets the call return; the checks afterwards use the copies. Some texts carry
// markup, which has to appear letter for letter.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsPlainTextWithOkOnly_data();
    void showsPlainTextWithOkOnly();
    void wordOfMegabytesIsQuotedCutShort();
    void questionsAnswerWithTheButtonPressed_data();
    void questionsAnswerWithTheButtonPressed();
};

void MessageBoxTest::showsPlainTextWithOkOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain_word") << QStringLiteral("Right");
    QTest::newRow("markup_stays_text") << QStringLiteral("Wrong. hint: <b>Stra</b>");
    QTest::newRow("letters_beyond_ascii") << QStringLiteral("Wrong. hint: Straß");
}

void MessageBoxTest::showsPlainTextWithOkOnly()
{
    QFETCH(QString, text);
    QDialog owner;
    owner.show();
    QMessageBox* seen = nullptr;
    QString title, shown;
    // The format and icon start with values other than the expected PlainText and NoIcon, so
    // values that were never read cannot pass.
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QAbstractButton*> buttons;
    QWidget* parent = nullptr;
    QMessageBox::StandardButtons standard;
    QTimer::singleShot(0, &owner, [&] {
        seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!seen) return;
        title = seen->windowTitle();
        shown = seen->text();
        format = seen->textFormat();
        icon = seen->icon();
        buttons = seen->buttons();
        parent = seen->parentWidget();
        standard = seen->standardButtons();
        // Ends the box's event loop; without it ShowMessage would not return.
        seen->button(QMessageBox::Ok)->click();
    });

    vocora::MessageBoxSink().ShowMessage(&owner, text, QStringLiteral("Vocora"));

    QVERIFY(seen != nullptr);
    QCOMPARE(title, QStringLiteral("Vocora"));
    QCOMPARE(shown, text);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(icon, QMessageBox::NoIcon);
    // Counts the buttons of every kind, so a custom one beside OK would show up here; the next
    // check tells that the one button is OK.
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(standard, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(parent == &owner);
}

void MessageBoxTest::questionsAnswerWithTheButtonPressed_data()
{
    QTest::addColumn<bool>("askToSave");
    QTest::addColumn<int>("pressed");
    // One int column serves both kinds of question: 1 or 0 for Confirm's bool, and the number of
    // the SaveAnswer for AskToSave.
    QTest::addColumn<int>("answer");
    using B = QMessageBox;
    const int save = static_cast<int>(vocora::SaveAnswer::Save);
    const int discard = static_cast<int>(vocora::SaveAnswer::Discard);
    const int cancel = static_cast<int>(vocora::SaveAnswer::Cancel);
    QTest::newRow("confirm_yes") << false << int(B::Yes) << 1;
    QTest::newRow("confirm_no") << false << int(B::No) << 0;
    // NoButton stands for closing the box without pressing a button, which must count as No here
    // and as Cancel in the save question.
    QTest::newRow("confirm_closed_is_no") << false << int(B::NoButton) << 0;
    QTest::newRow("save") << true << int(B::Save) << save;
    QTest::newRow("discard") << true << int(B::Discard) << discard;
    QTest::newRow("cancel") << true << int(B::Cancel) << cancel;
    QTest::newRow("closed_is_cancel") << true << int(B::NoButton) << cancel;
}

void MessageBoxTest::questionsAnswerWithTheButtonPressed()
{
    QFETCH(bool, askToSave);
    QFETCH(int, pressed);
    QFETCH(int, answer);
    const QString question = QStringLiteral("Replace <i>a.txt</i>?");
    const QString details = QStringLiteral("Kept in <b>config.cfg</b>");
    QDialog owner;
    owner.show();
    QString title, shown;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons standard;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget* parent = nullptr;
    QTimer::singleShot(0, &owner, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        title = box->windowTitle();
        shown = box->text();
        format = box->textFormat();
        standard = box->standardButtons();
        // defaultButton() gives a button object; standardButton() turns it back into the enum
        // value, or NoButton if the box has no default.
        defaultButton = box->standardButton(box->defaultButton());
        parent = box->parentWidget();
        // No button answers to NoButton, so button() would return null; reject() closes the box as
        // Escape does.
        if (pressed == QMessageBox::NoButton)
            box->reject();
        else
            box->button(static_cast<QMessageBox::StandardButton>(pressed))->click();
    });

    vocora::MessageBoxSink sink;
    // Both answers are brought to int to match the column: a confirmed question gives 1, a
    // declined one 0.
    const int result = askToSave
                           ? static_cast<int>(sink.AskToSave(&owner, question, details,
                                                             QStringLiteral("Vocora settings")))
                           : int(sink.Confirm(&owner, question, QStringLiteral("Vocora settings")));

    QCOMPARE(result, answer);
    // Also catches a box that was never seen: the title would still be empty.
    QCOMPARE(title, QStringLiteral("Vocora settings"));
    // The details, markup and all, are part of the plain text.
    QCOMPARE(shown, askToSave ? question + QStringLiteral("\n\n") + details : question);
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(parent == &owner);
    if (askToSave) {
        QCOMPARE(standard, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Enter on the save question keeps the work, whereas the yes-or-no question below defaults
        // to No.
        QCOMPARE(defaultButton, QMessageBox::Save);
    } else {
        QCOMPARE(standard, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(defaultButton, QMessageBox::No);
    }
}

void MessageBoxTest::wordOfMegabytesIsQuotedCutShort()
{
    // Laid out whole, the box took minutes to appear; the test's time-out
    // is the guard.
    const QString word(10 << 20, QLatin1Char('x'));
    // Three lines of which only the middle one is overlong, at 10 << 20 = 10,485,760 letters, so
    // the cut can be seen to spare the other two.
    const QString text =
        QStringLiteral("Wrong. The answer was:\n") + word + QStringLiteral("\nTry the next word.");
    QDialog owner;
    owner.show();
    QString shown;
    QTimer::singleShot(0, &owner, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    vocora::MessageBoxSink().ShowMessage(&owner, text, QStringLiteral("Vocora"));
    // The two short lines, their line breaks and the ellipsis come to 43 letters, so 100 leaves
    // room for them beside one line cut at the limit. An unseen box would pass here with its empty
    // text, but fails the next check.
    QVERIFY(shown.size() < vocora::MostMessageLineLetters + 100);
    QVERIFY(shown.startsWith(QStringLiteral("Wrong. The answer was:\nxxxx")));
    // The ellipsis sits right before the line break: the long line is cut at its end, and the line
    // after it survives whole.
    QVERIFY(shown.endsWith(QStringLiteral("\u2026\nTry the next word.")));
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
