// The About box's layout: dialog units converted like the main window's.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "about_dialog.h"

using vocora::CAboutDlg;

// Builds a fresh About box for each check and finds its controls by object name, so a renamed
// control fails the test. The geometry check runs once for each row of its data function and
// compares exact pixels. The last test covers the window as a whole and ends by closing it through
// its button.
class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void captionIconAndDefaultButton();
};

void AboutDialogTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // The rectangles are pixels after rounding. A button of 50 by 14 dialog units comes to 75 by
    // 22.75, hence 75 by 23.
    QTest::newRow("iconLabel") << "iconLabel" << QRect(112, 41, 32, 32);
    QTest::newRow("versionLabel") << "versionLabel" << QRect(15, 16, 140, 13);
    QTest::newRow("secondLabel") << "secondLabel" << QRect(16, 34, 90, 13);
    QTest::newRow("okButton") << "okButton" << QRect(27, 58, 75, 23);
}

void AboutDialogTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    CAboutDlg about;
    QWidget* widget = about.findChild<QWidget*>(name);
    // Stops here when the name is not found, before the pointer is used.
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // Every text fits its box in the window's font.
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= geometry.width(),
                 qPrintable(label->text()));
    }
}

void AboutDialogTest::captionIconAndDefaultButton()
{
    CAboutDlg about;
    QCOMPARE(about.size(), QSize(165, 94));
    QCOMPARE(about.windowTitle(), QStringLiteral("About Vocora"));
    // Only the start is fixed, so the rest of the version line may change.
    QVERIFY(about.findChild<QLabel*>(QStringLiteral("versionLabel"))
                ->text()
                .startsWith(QLatin1String("Vocora Version 1.0")));
    QVERIFY(!about.findChild<QLabel*>(QStringLiteral("secondLabel"))->text().isEmpty());
    QVERIFY(!about.findChild<QLabel*>(QStringLiteral("iconLabel"))->pixmap().isNull());
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("okButton"));
    QVERIFY(ok->isDefault());
    about.show();
    QTest::mouseClick(ok, Qt::LeftButton);
    // A dialog's result is Rejected until it is accepted, so this value proves that the click went
    // through.
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
