#include "window_skin.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>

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

    const int radiusX = ellipseWidth / 2;
    const int radiusY = ellipseHeight / 2;
    // A wide band between the top and bottom corners, a tall one between the
    // left and right corners, and the corners rounded by the ellipses.
    QRegion region(0, radiusY, width, height - 2 * radiusY);
    region += QRegion(radiusX, 0, width - 2 * radiusX, height);
    const int right = width - ellipseWidth;
    const int bottom = height - ellipseHeight;
    region += QRegion(0, 0, ellipseWidth, ellipseHeight, QRegion::Ellipse);
    region += QRegion(right, 0, ellipseWidth, ellipseHeight, QRegion::Ellipse);
    region += QRegion(0, bottom, ellipseWidth, ellipseHeight, QRegion::Ellipse);
    region += QRegion(right, bottom, ellipseWidth, ellipseHeight, QRegion::Ellipse);
    return region;
}

void GiveWindowRegion(QWidget& window)
{
    WindowRegion = RoundedWindowRegion(window.size());
    window.setMask(WindowRegion);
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

SkinPainter::SkinPainter(const QString& skin)
    : Skin_(QImage(skin).convertToFormat(QImage::Format_RGB32))
{
}

void SkinPainter::Paint(QPainter& painter, QSize windowSize)
{
    if (Skin_.isNull() || windowSize.isEmpty()) return;
    if (Picture_.size() != windowSize)
        Picture_ = QPixmap::fromImage(ExtendedSkin(Skin_, windowSize));
    // Whole ratios double pixels crisply; fractional ones would make uneven
    // pixel columns without smoothing.
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != std::floor(ratio));
    painter.drawPixmap(QRect(QPoint(0, 0), windowSize), Picture_);
}

namespace {

// Wayland lets no program place its windows; the compositor moves them.
bool MovesThroughCompositor()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

void WindowDragger::OnLButtonDown(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    // Presses that a child ignores (a label's, say) are handed on to the window.
    if (Window_.childAt(point) != nullptr) return;
    if (MovesThroughCompositor()) {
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
