// The main window's look and its moving: the rounded outline handed to the
// window as its mask, the skin bitmap painted under the controls, and the drag
// that moves the borderless window when its surface is pressed. The window
// keeps one SkinPainter and one WindowDragger and forwards its paint and mouse
// events to them; the outline lives in WindowRegion for the whole run.
//
// Where the window system shapes windows by their mask (X11, Windows, macOS)
// the window stays opaque and the mask cuts its corners. On Wayland a mask
// only limits where the window takes input, so there the window is translucent
// and the skin is painted inside the outline only.
//
// Two handlers of the classic dialog have no counterpart here: painting the
// icon while the window is minimised (the desktop draws minimised windows) and
// answering the drag-icon query (Qt never asks for one).
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QString>

#include <array>

class QMouseEvent;
class QPainterPath;
class QPainter;
class QWidget;

namespace vocora {

// The corner ellipse of the outline; each corner is cut by a quarter of it.
inline constexpr QSize WindowCornerEllipse{130, 20};

// The main window's outline, empty until the window is given it.
extern QRegion WindowRegion;

// The rounded rectangle over (0, 0, size) whose corners are quarters of the
// ellipse: the pixels whose centres lie inside the rounded shape. An ellipse
// larger than the size is clamped to it.
QRegion RoundedWindowRegion(QSize size, QSize ellipse = WindowCornerEllipse);

// The same outline as a path, for painting it antialiased.
QPainterPath RoundedWindowPath(QSize size, QSize ellipse = WindowCornerEllipse);

// Makes WindowRegion from the window's own size and sets it as the mask.
void GiveWindowRegion(QWidget& window);

// Wayland: the compositor places and moves every window, and a window's mask
// does not shape what it shows.
bool OnWayland();

// Readies a window that is to get its rounded outline: on Wayland it is made
// translucent, which must happen before its native window exists.
void PrepareRoundedWindow(QWidget& window);

// Whether the window paints its corners transparent itself.
bool PaintsItsOwnOutline(const QWidget& window);

// The scales beside 1 that the skin is painted for, and where each lies:
// beside the bitmap, as `skin@1.25x.png` for `skin.bmp`.
inline constexpr std::array<qreal, 3> PaintedSkinScales{1.25, 1.5, 2};
QString PaintedSkinPath(const QString& skin, qreal scale);

// Paints the skin at (0, 0) at the window's size. Where the window is larger
// than the bitmap, the bitmap's last column and row carry on to the edge, so the
// skin's border reaches the window's border. The decoded bitmap and the
// picture for the last size are kept between paints.
//
// On a screen of 125, 150 or 200 percent the skin painted for that scale
// lands on the device pixels one to one, so nothing is smoothed. At other
// ratios a skin whose pixels the ratio multiplies whole is doubled (or more)
// crisply; otherwise the next finer one is smoothed to the size.
class SkinPainter {
public:
    // `skin`: the bitmap's file or resource path; the skins painted for other
    // scales are read beside it when a screen first asks for one.
    explicit SkinPainter(const QString& skin);

    void Paint(QPainter& painter, QSize windowSize);

    // The same, but only inside the rounded outline of the window's size; its
    // edge is antialiased at the device's resolution and the corners beyond it
    // are left as they are (transparent, on a translucent window). Pixels well
    // inside the outline get the skin as Paint gives it.
    void PaintRounded(QPainter& painter, QSize windowSize);

    bool IsLoaded() const { return !Skin_.isNull(); }

private:
    struct Source {
        const QImage* Image;
        qreal Scale;
    };
    Source SourceFor(qreal ratio);
    // The skin at the window's size for the ratio, into Picture_.
    void Prepare(QSize windowSize, qreal ratio);
    void Draw(QPainter& painter, QSize windowSize) const;

    QString Path_;
    QImage Skin_;
    bool PaintedLooked_ = false;
    std::array<bool, PaintedSkinScales.size()> PaintedThere_{};
    std::array<QImage, PaintedSkinScales.size()> Painted_;
    QPixmap Picture_;
    QSize PictureSize_;
    qreal PictureRatio_ = 0;
    qreal PictureScale_ = 1;
    QImage Rounded_;
};

// Moves a top-level window while the left button, pressed on the window's own
// surface, is held. Presses on child controls never start a drag; the drag
// follows the pointer also outside the window (Qt keeps sending the held
// button's moves to the window that took the press) and the button's release
// anywhere ends it.
class WindowDragger {
public:
    explicit WindowDragger(QWidget& window) : Window_(window) {}

    void OnLButtonDown(QMouseEvent* event);
    void OnMouseMove(QMouseEvent* event);
    void OnLButtonUp(QMouseEvent* event);

    bool IsDragging() const { return DraggedWindow_ != nullptr; }

private:
    QWidget& Window_;
    QWidget* DraggedWindow_ = nullptr;
    // The grab point in the window's coordinates; it stays under the pointer.
    QPoint Grab_;
};

}  // namespace vocora
