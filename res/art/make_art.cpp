// Paints Vocora's skin bitmap and icons from the main window's layout and
// writes them into a resource folder: skin.bmp (400 x 261, 24 bits,
// uncompressed, bottom-up), the same skin painted for screens of 125, 150 and
// 200 percent (skin@1.25x.png, skin@1.5x.png, skin@2x.png, each the window's
// whole size in those pixels), icons/vocora-SIZE.png at each icon size from
// 16 to 256, icons/vocora.svg and icons/vocora.ico.
// scripts/make-art runs it over res/; the results are committed.
//
//   vocora_make_art RESOURCE_FOLDER
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int SkinWidth = 400;
constexpr int SkinHeight = 261;
// The window is one row taller than the bitmap; the outline is drawn for the
// window, and the window repeats the bitmap's last row.
constexpr int WindowHeight = 262;
constexpr qreal CornerRadiusX = 65;
constexpr qreal CornerRadiusY = 10;

// The main window's controls the skin paints under, in pixels (dialog units x 1.5
// and x 1.625).
constexpr QRect ListA{26, 13, 105, 213};
constexpr QRect ListB{132, 13, 105, 213};
constexpr QRect QuestionEdit{249, 42, 137, 23};
constexpr QRect AnswerEdit{249, 67, 137, 23};
constexpr QRect HideA{74, 228, 56, 21};
constexpr QRect HideB{135, 228, 56, 21};
constexpr QRect RightCount{249, 106, 60, 23};
constexpr QRect ResetButton{285, 156, 75, 23};
constexpr QRect AboutButton{360, 13, 12, 13};
constexpr QRect ExitButton{374, 16, 12, 13};
constexpr QRect ConfigButton{345, 13, 12, 13};
constexpr QRect WordsButton{332, 13, 12, 13};
constexpr QRect TryMeButton{285, 226, 75, 23};

const QColor Ink{0x1f, 0x45, 0x62};       // rim, name, icon
const QColor InkLight{0x3b, 0x7c, 0xa6};  // icon gradient top
const QColor Accent{0xf0, 0x9a, 0x3e};    // the second bubble of the icon
const QColor SkyTop{0xf4, 0xf8, 0xfb};
const QColor SkyBottom{0xd2, 0xe2, 0xec};
const QColor Well{0xc6, 0xd9, 0xe6};  // behind the lists and fields; black reads on it
const QColor Label{0x35, 0x5a, 0x75};

QRectF Grown(const QRect& rect, qreal by)
{
    return QRectF(rect).adjusted(-by, -by, by, by);
}

// A recessed panel: a darker well with a shadowed top edge and a lit bottom edge.
void PaintWell(QPainter& painter, const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, Well);
    painter.save();
    painter.setClipPath(path);
    painter.setPen(QPen(QColor(0x1f, 0x45, 0x62, 90), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.translated(0.5, 1), radius, radius);
    painter.restore();
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
    painter.drawRoundedRect(rect.adjusted(-0.5, -0.5, 0.5, 0.5), radius + 0.5, radius + 0.5);
    painter.setPen(QPen(QColor(0x1f, 0x45, 0x62, 110), 1));
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
}

// A small key cap under a flat button, so the one-letter buttons read as buttons.
void PaintCap(QPainter& painter, const QRect& rect, const QColor& face)
{
    const QRectF cap = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradient(cap.topLeft(), cap.bottomLeft());
    gradient.setColorAt(0, face.lighter(112));
    gradient.setColorAt(1, face);
    painter.setPen(QPen(QColor(0x1f, 0x45, 0x62, 150), 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(cap, 2.5, 2.5);
}

void PaintLabel(QPainter& painter, const QRectF& rect, const QString& text, int alignment)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Label);
    painter.drawText(rect, alignment, text);
}

// The icon's shapes on a 48-unit grid, shared by the pictures and the SVG.
struct IconShape {
    QRectF Tile{2, 2, 44, 44};
    qreal TileRadius = 10;
    QRectF BackBubble{17, 7, 24, 18};
    QRectF FrontBubble{7, 14, 28, 22};
    qreal BubbleRadius = 6;
    QPolygonF BackTail{{QPointF(34, 24), QPointF(39, 30), QPointF(29, 24)}};
    QPolygonF FrontTail{{QPointF(12, 35), QPointF(10, 42), QPointF(19, 35)}};
    QPolygonF Letter{{QPointF(14, 19.5), QPointF(21, 31), QPointF(28, 19.5)}};
    qreal LetterWidth = 4.5;
};

// At 16 pixels a unit is a third of a pixel: edges on whole pixels, no tail
// on the back bubble and a two-pixel letter keep it sharp.
IconShape SmallIconShape()
{
    IconShape shape;
    shape.Tile = QRectF(0, 0, 48, 48);
    shape.TileRadius = 9;
    shape.BackBubble = QRectF(21, 3, 24, 21);
    shape.FrontBubble = QRectF(3, 12, 33, 27);
    shape.BubbleRadius = 6;
    shape.BackTail = QPolygonF();
    shape.FrontTail = QPolygonF({QPointF(6, 36), QPointF(6, 45), QPointF(18, 36)});
    shape.Letter = QPolygonF({QPointF(11, 19), QPointF(19.5, 32), QPointF(28, 19)});
    shape.LetterWidth = 6;
    return shape;
}

QPainterPath Bubble(const QRectF& body, qreal radius, const QPolygonF& tail)
{
    QPainterPath path;
    path.addRoundedRect(body, radius, radius);
    if (tail.isEmpty()) return path;
    QPainterPath tailPath;
    tailPath.addPolygon(tail);
    tailPath.closeSubpath();
    return path.united(tailPath);
}

void PaintIcon(QPainter& painter, qreal size)
{
    const IconShape shape = size <= 16 ? SmallIconShape() : IconShape();
    painter.save();
    painter.scale(size / 48.0, size / 48.0);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(0, 2, 0, 46);
    tile.setColorAt(0, InkLight);
    tile.setColorAt(1, Ink);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(shape.Tile, shape.TileRadius, shape.TileRadius);
    painter.setBrush(Accent);
    painter.drawPath(Bubble(shape.BackBubble, shape.BubbleRadius, shape.BackTail));
    painter.setBrush(Qt::white);
    painter.drawPath(Bubble(shape.FrontBubble, shape.BubbleRadius, shape.FrontTail));
    QPen letter(Ink, shape.LetterWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(letter);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(shape.Letter);
    painter.restore();
}

QString SvgNumber(qreal value)
{
    return QString::number(value, 'g', 6);
}

QString SvgPoints(const QPolygonF& polygon)
{
    QStringList points;
    for (const QPointF& point : polygon)
        points << SvgNumber(point.x()) + QLatin1Char(',') + SvgNumber(point.y());
    return points.join(QLatin1Char(' '));
}

QString SvgRect(const QRectF& rect, qreal radius, const QString& fill)
{
    return QStringLiteral(R"(  <rect x="%1" y="%2" width="%3" height="%4" rx="%5" fill="%6"/>)")
        .arg(SvgNumber(rect.x()), SvgNumber(rect.y()), SvgNumber(rect.width()),
             SvgNumber(rect.height()), SvgNumber(radius), fill);
}

QByteArray IconSvg()
{
    const IconShape shape;
    QString svg;
    QTextStream out(&svg);
    out << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n'
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">)"
        << '\n'
        << "  <defs>\n"
        << R"(    <linearGradient id="tile" x1="0" y1="2" x2="0" y2="46" gradientUnits="userSpaceOnUse">)"
        << '\n'
        << "      <stop offset=\"0\" stop-color=\"" << InkLight.name() << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << Ink.name() << "\"/>\n"
        << "    </linearGradient>\n"
        << "  </defs>\n"
        << SvgRect(shape.Tile, shape.TileRadius, QStringLiteral("url(#tile)")) << '\n'
        << SvgRect(shape.BackBubble, shape.BubbleRadius, Accent.name()) << '\n'
        << "  <polygon points=\"" << SvgPoints(shape.BackTail) << "\" fill=\"" << Accent.name()
        << "\"/>\n"
        << SvgRect(shape.FrontBubble, shape.BubbleRadius, QStringLiteral("#ffffff")) << '\n'
        << "  <polygon points=\"" << SvgPoints(shape.FrontTail) << "\" fill=\"#ffffff\"/>\n"
        << "  <polyline points=\"" << SvgPoints(shape.Letter) << "\" fill=\"none\" stroke=\""
        << Ink.name() << "\" stroke-width=\"" << SvgNumber(shape.LetterWidth)
        << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
        << "</svg>\n";
    out.flush();
    return svg.toUtf8();
}

QImage Icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintIcon(painter, size);
    return image;
}

// Outside the outline the window is cut away; the rim's colour fills it
// so that no light fringe shows where the mask's steps meet the curve.
void PaintBackground(QPainter& painter)
{
    const QRectF outline(0, 0, SkinWidth, WindowHeight);
    QPainterPath inner;
    inner.addRoundedRect(outline.adjusted(2.5, 2.5, -2.5, -2.5), CornerRadiusX - 2.5,
                         CornerRadiusY - 2.5);
    QLinearGradient sky(0, 0, 0, WindowHeight);
    sky.setColorAt(0, SkyTop);
    sky.setColorAt(1, SkyBottom);
    painter.fillPath(inner, sky);
    // A soft light over the top left, where the eye starts.
    QRadialGradient glow(QPointF(90, 20), 260);
    glow.setColorAt(0, QColor(255, 255, 255, 120));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(inner, glow);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outline.adjusted(3, 3, -3, -3), CornerRadiusX - 3, CornerRadiusY - 3);
}

// The wells under the controls and the caps under the one-letter buttons.
void PaintControls(QPainter& painter)
{
    // The two lists side by side, with their Hide buttons and side names below.
    const QRectF lists = QRectF(ListA.united(ListB)).adjusted(-6, -6, 4, 0);
    PaintWell(painter,
              QRectF(lists.left(), lists.top(), lists.width(), HideA.bottom() + 6 - lists.top()),
              8);
    PaintLabel(
        painter,
        QRectF(ListA.left() + 4, HideA.top(), HideA.left() - ListA.left() - 4, HideA.height()),
        QStringLiteral("A"), Qt::AlignLeft | Qt::AlignVCenter);
    PaintLabel(
        painter,
        QRectF(HideB.right() + 1, HideB.top(), ListB.right() - HideB.right() - 4, HideB.height()),
        QStringLiteral("B"), Qt::AlignRight | Qt::AlignVCenter);

    // Question and answer, then the two counts with their names.
    const QRectF fields = Grown(QuestionEdit.united(AnswerEdit), 5).adjusted(1, 0, 0, 0);
    PaintWell(painter, fields, 6);
    const QRectF counts(fields.left(), RightCount.top() - 5, fields.width(),
                        RightCount.height() + 24);
    PaintWell(painter, counts, 6);
    // The counts' names are the window's own labels, in the user's language.

    // The exit button's cap is warm.
    const QColor capFace(0xe4, 0xee, 0xf4);
    PaintCap(painter, WordsButton, capFace);
    PaintCap(painter, ConfigButton, capFace);
    PaintCap(painter, AboutButton, capFace);
    PaintCap(painter, ExitButton, QColor(0xf2, 0xc4, 0xbc));
}

// The name between Reset and Try me!, with the icon beside it.
void PaintName(QPainter& painter)
{
    QFont nameFont(QStringLiteral("DejaVu Sans"));
    nameFont.setPixelSize(25);
    nameFont.setBold(true);
    const QString name = QStringLiteral("Vocora");
    const qreal nameWidth = QFontMetricsF(nameFont).horizontalAdvance(name);
    constexpr qreal emblem = 26;
    constexpr qreal gap = 6;
    const qreal columnCentre = ResetButton.center().x() + 0.5;
    const qreal left = std::round(columnCentre - (emblem + gap + nameWidth) / 2);
    const qreal middle = (ResetButton.bottom() + TryMeButton.top()) / 2.0 + 1;
    painter.save();
    painter.translate(left, std::round(middle - emblem / 2));
    PaintIcon(painter, emblem);
    painter.restore();
    painter.setFont(nameFont);
    const QRectF nameRect(left + emblem + gap, middle - 20, nameWidth + 2, 40);
    painter.setPen(QColor(255, 255, 255, 200));
    painter.drawText(nameRect.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, name);
    painter.setPen(Ink);
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
}

// The skin at `scale` device pixels a window pixel. At 1 it is the bitmap's
// 400 x 261; at a larger scale it covers the whole window, whose last row the
// bitmap leaves to the window to repeat.
QImage Skin(qreal scale = 1)
{
    const QSize size = scale == 1 ? QSize(SkinWidth, SkinHeight)
                                  : (QSizeF(SkinWidth, WindowHeight) * scale).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Ink);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintBackground(painter);
    PaintControls(painter);
    PaintName(painter);
    painter.end();
    return image;
}

void PutLittleEndian(QByteArray& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A Windows bitmap with the 40-byte info header: 24 bits, no compression,
// rows from the bottom up, each padded to four bytes.
QByteArray Bmp24(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * image.height();
    constexpr std::uint32_t headerBytes = 14 + 40;
    QByteArray bytes("BM");
    PutLittleEndian(bytes, headerBytes + pixelBytes, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, headerBytes, 4);
    PutLittleEndian(bytes, 40, 4);
    PutLittleEndian(bytes, image.width(), 4);
    PutLittleEndian(bytes, image.height(), 4);  // positive: bottom-up
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 24, 2);
    PutLittleEndian(bytes, 0, 4);  // BI_RGB
    PutLittleEndian(bytes, pixelBytes, 4);
    PutLittleEndian(bytes, 3780, 4);  // 96 dots per inch
    PutLittleEndian(bytes, 3780, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 0, 4);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            bytes.append(static_cast<char>(qBlue(row[x])));
            bytes.append(static_cast<char>(qGreen(row[x])));
            bytes.append(static_cast<char>(qRed(row[x])));
        }
        bytes.append(rowBytes - image.width() * 3, '\0');
    }
    return bytes;
}

// The icon sizes Windows asks a program for: 100 % to 250 % of the small
// (16) and the large (32) icon, and 256 for Explorer's biggest views.
constexpr int IconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

// One icon image as Windows' icon files have held it since the first ones:
// a 32-bit bottom-up bitmap with its height doubled for the AND mask that
// follows it, the mask set where the image is fully transparent.
QByteArray IconBitmap(const QImage& premultiplied)
{
    const QImage image = premultiplied.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width(), height = image.height();
    const int maskRowBytes = (width + 31) / 32 * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(width) << qint32(2 * height) << quint16(1) << quint16(32)
        << quint32(0) << quint32(width * height * 4 + maskRowBytes * height) << qint32(0)
        << qint32(0) << quint32(0) << quint32(0);
    for (int y = height - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) out << quint32(row[x]);  // B, G, R, A in memory
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray mask(maskRowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) == 0) mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(mask.constData(), int(mask.size()));
    }
    return bytes;
}

// A Windows icon file holding every icon size: bitmaps up to 64 pixels,
// which every part of Windows reads, and the 256-pixel image as PNG, as
// Windows keeps it since Vista (a bitmap would be a quarter megabyte).
QByteArray Ico(const QList<QImage>& images)
{
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    QList<QByteArray> entries;
    for (const QImage& image : images) {
        if (image.width() < 256) {
            entries << IconBitmap(image);
            continue;
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        entries << png;
    }
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        // A width or height of 256 is written as 0.
        out << quint8(images[i].width() & 0xff) << quint8(images[i].height() & 0xff) << quint8(0)
            << quint8(0) << quint16(1) << quint16(32) << quint32(entries[i].size()) << offset;
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& entry : entries) out.writeRawData(entry.constData(), int(entry.size()));
    return file;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application; nothing is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCE_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "cannot make %s/icons\n", argv[1]);
        return 1;
    }
    bool written = Write(folder.filePath(QStringLiteral("skin.bmp")), Bmp24(Skin()));
    for (const qreal scale : {1.25, 1.5, 2.0}) {
        const QString path = folder.filePath(QStringLiteral("skin@%1x.png").arg(scale));
        written = Skin(scale).save(path, "PNG") && written;
    }
    QList<QImage> icons;
    for (const int size : IconSizes) {
        const QString path = folder.filePath(QStringLiteral("icons/vocora-%1.png").arg(size));
        icons << Icon(size);
        written = icons.back().save(path, "PNG") && written;
    }
    written = Write(folder.filePath(QStringLiteral("icons/vocora.ico")), Ico(icons)) && written;
    written = Write(folder.filePath(QStringLiteral("icons/vocora.svg")), IconSvg()) && written;
    return written ? 0 : 1;
}
