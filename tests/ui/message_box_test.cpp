// The message box of the windows, inspected while it is open.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "message_box.h"

// Opens the real message box and inspects it from within its own event loop. ShowMessage() returns
// only after the box is closed, so a timer set beforehand copies the properties into local
// variables and then clicks OK. The comparisons follow once the call is back.
class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsPlainTextWithOkOnly_data();
    void showsPlainTextWithOkOnly();
};

void MessageBoxTest::showsPlainTextWithOkOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain_word") << QStringLiteral("Right");
    // With Qt's automatic format the tags would turn into bold type; here they must stay visible
    // as typed.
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
    // This and the icon start with values other than the expected ones, so they cannot match
    // unless they were read from the box.
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QAbstractButton*> buttons;
    QWidget* parent = nullptr;
    QMessageBox::StandardButtons standard;
    // Queued before the box exists; it fires when the box starts handling events.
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
        // Has to come last, because the click ends the box.
        seen->button(QMessageBox::Ok)->click();
    });

    vocora::MessageBoxSink().ShowMessage(&owner, text.toStdString(), "Vocora");

    // The pointer is only compared with null here, as the box itself may be gone by now.
    QVERIFY(seen != nullptr);
    QCOMPARE(title, QStringLiteral("Vocora"));
    QCOMPARE(shown, text);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(standard, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(parent == &owner);
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
