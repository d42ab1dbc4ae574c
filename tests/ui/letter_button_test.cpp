/*
 * Paints the trainer's main window into images and checks its one-letter buttons by their pixels.
 * One test renders a window that is not shown, at several pixel ratios, gathers the dark pixels in
 * a button's area and compares their bounding box with the button's cap. The other shows the
 * window, grabs one button while idle, puts it into a single state and waits until its picture
 * differs. Both build the window on recording fakes, anew for each data row.
 */
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "fake_services.h"
#include "letter_button.h"
#include "trainer_dialog.h"

using namespace vocora;
using namespace vocora::testing;

namespace {

// The device pixels of a letter's ink, darker than the cap and its rim.
bool IsInk(QRgb pixel)
{
    // qGray weighs green most, then red, then blue. A grey of 89 is ink, one of 90 is not.
    return qGray(pixel) < 90;
}

}  // namespace

class LetterButtonTest : public QObject {
    Q_OBJECT

private slots:
    void letter_fits_inside_its_cap_data();
    void letter_fits_inside_its_cap();
    void pressed_and_focused_show_data();
    void pressed_and_focused_show();
};

void LetterButtonTest::letter_fits_inside_its_cap_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<qreal>("ratio");

    for (const char* button : {"wordsButton", "configButton", "aboutButton", "exitButton"}) {
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            const QByteArray row = QByteArray(button) + '_' + QByteArray::number(ratio * 100) + '%';
            QTest::newRow(row.constData()) << QByteArray(button) << ratio;
        }
    }
}

// The main window painted at the screen's ratio: each one-letter button's
// ink lies inside its cap's rim, clear of it, and is large enough to read.
void LetterButtonTest::letter_fits_inside_its_cap()
{
    QFETCH(QByteArray, button);
    QFETCH(qreal, ratio);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    auto* letter = dialog.findChild<LetterButton*>(QString::fromLatin1(button));
    QVERIFY(letter);
    // What 8 by 8 dialog units come to: 8 × 1.5 is 12 and 8 × 1.625 is 13.
    QCOMPARE(letter->size(), QSize(12, 13));

    QImage window((QSizeF(dialog.size()) * ratio).toSize(), QImage::Format_RGB32);
    // Set before render(), so that painting in logical coordinates fills the larger image. pixel()
    // still counts device pixels, hence the scaling by ratio below.
    window.setDevicePixelRatio(ratio);
    dialog.render(&window);

    // The cap's inside, in device pixels, and the ink there.
    const QRectF cap = letter->Cap().translated(letter->pos());
    // Leaves out one logical pixel on each side for the rim, which is 1.5 device pixels at a ratio
    // of 1.5.
    const QRectF inside(cap.topLeft() * ratio + QPointF(1, 1) * ratio,
                        cap.bottomRight() * ratio - QPointF(1, 1) * ratio);
    // Grown outwards to whole pixels, so that ink at a cut edge counts: a height of 13 is 16.25 at
    // 1.25 and takes at least 17 rows. The intersection keeps pixel() within the image.
    const QRect around = QRectF(QPointF(letter->pos()) * ratio, QSizeF(letter->size()) * ratio)
                             .toAlignedRect()
                             .intersected(window.rect());
    QRect ink;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (IsInk(window.pixel(x, y))) ink |= QRect(x, y, 1, 1);

    QVERIFY2(!ink.isEmpty(), "no letter");
    QVERIFY2(inside.contains(QRectF(ink)),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 reaches the rim of %5,%6 to %7,%8")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(inside.left())
                            .arg(inside.top())
                            .arg(inside.right())
                            .arg(inside.bottom())));
    QVERIFY2(ink.width() >= 4 * ratio && ink.height() >= 4 * ratio,
             qPrintable(QStringLiteral("a letter of %1x%2").arg(ink.width()).arg(ink.height())));
}

void LetterButtonTest::pressed_and_focused_show_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("hover");

    QTest::newRow("pressed") << true << false << false;
    QTest::newRow("focused") << false << true << false;
    QTest::newRow("hovered") << false << false << true;
}

// A press, the keyboard's focus and the pointer over it each change the
// button's look; the letter stays.
void LetterButtonTest::pressed_and_focused_show()
{
    QFETCH(bool, down);
    QFETCH(bool, focus);
    QFETCH(bool, hover);
    RecordingServices services;
    CTrainerDlg dialog(services.Services());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* letter = dialog.findChild<LetterButton*>(QStringLiteral("aboutButton"));
    QVERIFY(letter);
    const QImage idle = letter->grab().toImage();
    // setDown() gives the pressed look without emitting clicked(), so the button's action does not
    // start.
    if (down) letter->setDown(true);
    if (focus) letter->setFocus(Qt::TabFocusReason);
    if (hover) QTest::mouseMove(letter, letter->rect().center());
    // Focus and hover arrive with events, so they are waited for. Each row checks both: the
    // pressed row must have neither, which leaves the press as the cause of its new look.
    QTRY_COMPARE(letter->hasFocus(), focus);
    QTRY_COMPARE(letter->underMouse(), hover);
    QTRY_VERIFY(letter->grab().toImage() != idle);
    QCOMPARE(letter->text(), QStringLiteral("a"));
}

QTEST_MAIN(LetterButtonTest)
#include "letter_button_test.moc"
