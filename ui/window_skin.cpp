#include "window_skin.h"

#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "resources.h"

namespace vocora {

QRegion WindowRegion;

QRegion RoundedWindowRegion(QSize size, QSize ellipse)
{
    const int width = size.width();
    const int height = size.height();
    if (width <= 0 || height <= 0) return {};
    const int ellipseWidth = std::min(ellipse.width(), width);
    const int ellipseHeight = std::min(ellipse.height(), height);
    if (ellipseWidth < 2 || ellipseHeight < 2) return QRegion(0, 0, width, height);

    // Row by row, a pixel belongs to the outline when its centre lies inside
    // the corner ellipse; the rows between the corners are whole. (Qt's own
    // ellipse regions follow a coarse polygon, several pixels inside the
    // curve where it runs flat.)
    const double radiusX = ellipseWidth / 2.0;
    const double radiusY = ellipseHeight / 2.0;
    QRegion region;
    int row = 0;
    for (; row < height && row + 0.5 < radiusY; ++row) {
        const double dy = (radiusY - row - 0.5) / radiusY;
        const double reach = radiusX * std::sqrt(std::max(0.0, 1 - dy * dy));
        // The first pixel whose centre is strictly inside: x + 0.5 > radiusX - reach.
        const int first = static_cast<int>(std::floor(radiusX - reach - 0.5)) + 1;
        const int span = width - 2 * std::max(first, 0);
        if (span <= 0) continue;
        region += QRect(std::max(first, 0), row, span, 1);
        const int mirrored = height - 1 - row;
        if (mirrored > row) region += QRect(std::max(first, 0), mirrored, span, 1);
    }
    const int middle = height - 2 * row;
    if (middle > 0) region += QRect(0, row, width, middle);
    return region;
}

QPainterPath RoundedWindowPath(QSize size, QSize ellipse)
{
    QPainterPath path;
    if (size.isEmpty()) return path;
    const qreal radiusX = std::min(ellipse.width(), size.width()) / 2.0;
    const qreal radiusY = std::min(ellipse.height(), size.height()) / 2.0;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radiusX, radiusY);
    return path;
}

void GiveWindowRegion(QWidget& window)
{
    WindowRegion = RoundedWindowRegion(window.size());
    // On Wayland this keeps clicks on the cut corners from reaching the window.
    window.setMask(WindowRegion);
}

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void PrepareRoundedWindow(QWidget& window)
{
    if (OnWayland()) window.setAttribute(Qt::WA_TranslucentBackground);
}

bool PaintsItsOwnOutline(const QWidget& window)
{
    return window.testAttribute(Qt::WA_TranslucentBackground);
}

namespace {

// The skin at `size`: its top-left part where the window is smaller, and its
// last column and row repeated where the window is larger.
QImage ExtendedSkin(const QImage& skin, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    const int copyWidth = std::min(skin.width(), size.width());
    const int copyHeight = std::min(skin.height(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        const auto* source =
            reinterpret_cast<const QRgb*>(skin.constScanLine(std::min(y, copyHeight - 1)));
        auto* target = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::memcpy(target, source, sizeof(QRgb) * copyWidth);
        std::fill(target + copyWidth, target + size.width(), source[copyWidth - 1]);
    }
    return picture;
}

}  // namespace

QString PaintedSkinPath(const QString& skin, qreal scale)
{
    const int dot = static_cast<int>(skin.lastIndexOf(u'.'));
    const int slash = static_cast<int>(skin.lastIndexOf(u'/'));
    const QString stem = dot > slash ? skin.left(dot) : skin;
    return stem + QStringLiteral("@%1x.png").arg(scale);
}

SkinPainter::SkinPainter(const QString& skin)
    : Path_(skin), Skin_(ReadBuiltInImage(skin, "BMP").convertToFormat(QImage::Format_RGB32))
{
}

SkinPainter::Source SkinPainter::SourceFor(qreal ratio)
{
    if (ratio == 1) return {&Skin_, 1};
    if (!PaintedLooked_) {
        PaintedLooked_ = true;
        for (std::size_t i = 0; i < PaintedSkinScales.size(); ++i)
            PaintedThere_[i] = QFile::exists(PaintedSkinPath(Path_, PaintedSkinScales[i]));
    }
    // The bitmap (-1) or a painted skin: exactly the ratio's, else the finest
    // that the ratio multiplies whole, else the coarsest finer than the
    // ratio, else the finest there is.
    std::vector<int> there{-1};
    for (std::size_t i = 0; i < PaintedSkinScales.size(); ++i)
        if (PaintedThere_[i]) there.push_back(static_cast<int>(i));
    const auto scaleOf = [](int index) {
        return index < 0 ? 1.0 : PaintedSkinScales[static_cast<std::size_t>(index)];
    };
    const auto whole = [ratio](qreal scale) {
        const qreal times = ratio / scale;
        return std::abs(times - std::round(times)) < 1e-6;
    };
    std::optional<int> best;
    for (const int index : there)
        if (whole(scaleOf(index)) && (!best || scaleOf(index) > scaleOf(*best))) best = index;
    for (const int index : there)
        if (!best && scaleOf(index) > ratio) best = index;
    const int chosen = best.value_or(there.back());
    if (chosen < 0) return {&Skin_, 1};
    // Only the one the screen asks for is decoded.
    QImage& painted = Painted_[static_cast<std::size_t>(chosen)];
    if (painted.isNull()) {
        painted = ReadBuiltInImage(PaintedSkinPath(Path_, scaleOf(chosen)), "PNG")
                      .convertToFormat(QImage::Format_RGB32);
    }
    if (painted.isNull()) return {&Skin_, 1};
    return {&painted, scaleOf(chosen)};
}

void SkinPainter::Prepare(QSize windowSize, qreal ratio)
{
    if (PictureSize_ == windowSize && PictureRatio_ == ratio) return;
    const Source source = SourceFor(ratio);
    const QSizeF size = QSizeF(windowSize) * source.Scale;
    // Whole device pixels, the last one too where the window's edge cuts one.
    Picture_ = QPixmap::fromImage(ExtendedSkin(
        *source.Image,
        QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())))));
    Picture_.setDevicePixelRatio(source.Scale);
    PictureSize_ = windowSize;
    PictureRatio_ = ratio;
    PictureScale_ = source.Scale;
}

void SkinPainter::Draw(QPainter& painter, QSize windowSize) const
{
    const qreal times = PictureRatio_ / PictureScale_;
    if (times == 1) {
        // A plain copy of device pixels.
        painter.drawPixmap(QPointF(0, 0), Picture_);
        return;
    }
    painter.save();
    // Whole ratios multiply pixels crisply; fractional ones would make uneven
    // pixel columns without smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, times != std::floor(times));
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(windowSize)), Picture_,
                       QRectF(QPointF(0, 0), QSizeF(windowSize) * PictureScale_));
    painter.restore();
}

void SkinPainter::Paint(QPainter& painter, QSize windowSize)
{
    if (Skin_.isNull() || windowSize.isEmpty()) return;
    Prepare(windowSize, painter.device()->devicePixelRatio());
    Draw(painter, windowSize);
}

void SkinPainter::PaintRounded(QPainter& painter, QSize windowSize)
{
    if (Skin_.isNull() || windowSize.isEmpty()) return;
    const qreal ratio = painter.device()->devicePixelRatio();
    const QSize deviceSize = (QSizeF(windowSize) * ratio).toSize();
    if (Rounded_.size() != deviceSize || Rounded_.devicePixelRatio() != ratio) {
        // The outline's coverage first, at the device's own pixels so that a
        // high-density screen gets a fine curve; then the skin takes its place.
        Rounded_ = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        Rounded_.setDevicePixelRatio(ratio);
        Rounded_.fill(Qt::transparent);
        QPainter paint(&Rounded_);
        paint.setRenderHint(QPainter::Antialiasing);
        paint.fillPath(RoundedWindowPath(windowSize), Qt::white);
        paint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        Prepare(windowSize, ratio);
        Draw(paint, windowSize);
    }
    painter.drawImage(QPoint(0, 0), Rounded_);
}

void WindowDragger::OnLButtonDown(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    // Presses that a child ignores (a label's, say) are handed on to the window.
    if (Window_.childAt(point) != nullptr) return;
    if (OnWayland()) {
        if (QWindow* handle = Window_.windowHandle();
            handle != nullptr && handle->startSystemMove())
            return;
    }
    Grab_ = point;
    DraggedWindow_ = &Window_;
    // The dragged window goes on top of the others and stays there.
    DraggedWindow_->raise();
}

void WindowDragger::OnMouseMove(QMouseEvent* event)
{
    if (DraggedWindow_ == nullptr) return;
    // A release that never reached the window (another program took the
    // pointer) must not leave the window stuck to the pointer.
    if (!(event->buttons() & Qt::LeftButton)) {
        DraggedWindow_ = nullptr;
        return;
    }
    // Only the pointer's screen position is used: the window system may not
    // have carried out the last move yet, so positions relative to the window
    // can be stale. move() places the frame, which a frameless window lacks.
    const QPoint frame = DraggedWindow_->geometry().topLeft() - DraggedWindow_->pos();
    DraggedWindow_->move(event->globalPosition().toPoint() - Grab_ - frame);
}

void WindowDragger::OnLButtonUp(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) DraggedWindow_ = nullptr;
}

}  // namespace vocora
