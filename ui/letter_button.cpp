#include "letter_button.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace vocora {

namespace {

// The skin's colours: its ink, and the focus mark of its accent.
const QColor LetterInk{0x14, 0x2e, 0x44};
const QColor FocusMark{0xd9, 0x7a, 0x1c};
constexpr qreal CapRadius = 2.5;

// The largest bold font of the button's family, at most its own size, whose
// letter fits `room` with its ink. Bold, since a regular letter of eight
// pixels has strokes thinner than a pixel and reads grey.
QFont FittedFont(const QFont& base, const QString& text, QSizeF room)
{
    QFont font = base;
    font.setBold(true);
    for (int pixels = base.pixelSize() > 0 ? base.pixelSize() : 11; pixels > 5; --pixels) {
        font.setPixelSize(pixels);
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
        if (ink.width() <= room.width() && ink.height() <= room.height()) break;
    }
    return font;
}

}  // namespace

LetterButton::LetterButton(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    // Repainted as the pointer comes and goes, whatever the style asks for.
    setAttribute(Qt::WA_Hover);
}

QRectF LetterButton::Cap() const
{
    // As the skin paints it: a rounded rectangle half a pixel inside the
    // button, with a one-pixel rim.
    return QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
}

void LetterButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cap = Cap();
    QPainterPath face;
    face.addRoundedRect(cap.adjusted(0.5, 0.5, -0.5, -0.5), CapRadius - 0.5, CapRadius - 0.5);
    if (isDown())
        painter.fillPath(face, QColor(0x1f, 0x45, 0x62, 70));
    else if (underMouse() && isEnabled())
        painter.fillPath(face, QColor(255, 255, 255, 150));
    if (hasFocus()) {
        painter.setPen(QPen(FocusMark, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(cap, CapRadius, CapRadius);
    }

    // Inside the rim, a pixel of room all round.
    const QRectF room = cap.adjusted(1.5, 1.5, -1.5, -1.5);
    const QFont font = FittedFont(this->font(), text(), room.size());
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text());
    // The ink's centre on the room's: a letter without ascender sits as high
    // as one with.
    const QPointF baseline = room.center() - ink.center();
    QColor colour = LetterInk;
    if (!isEnabled()) colour.setAlpha(110);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(isDown() ? baseline + QPointF(0, 0.5) : baseline, text());
}

}  // namespace vocora
