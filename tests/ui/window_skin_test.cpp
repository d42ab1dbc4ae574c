// The main window's outline, its skin painting and the drag that moves it.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <initializer_list>
#include <memory>

#include "fake_services.h"
#include "resources.h"
#include "trainer_dialog.h"
#include "window_skin.h"

using vocora::RoundedWindowRegion;
using vocora::SkinPainter;
using vocora::WindowDragger;

namespace {

// A small borderless window with a button, a list and a label, that
// forwards its mouse events to a WindowDragger as the main window does.
class DragSurface : public QWidget {
public:
    DragSurface() : Dragger(*this)
    {
        setWindowFlag(Qt::FramelessWindowHint);
        // Moves without a button reach the window too, so a drag that failed
        // to end would show.
        setMouseTracking(true);
        setGeometry(100, 100, 240, 160);
        Button.setGeometry(10, 10, 60, 24);
        List.setGeometry(10, 50, 80, 100);
        List.addItems({QStringLiteral("one"), QStringLiteral("two")});
        Label.setGeometry(100, 10, 60, 24);
    }

    // False where the window was never exposed.
    bool Show()
    {
        show();
        return QTest::qWaitForWindowExposed(this);
    }

    WindowDragger Dragger;
    QPushButton Button{QStringLiteral("Go"), this};
    QListWidget List{this};
    // A label takes no presses; Qt hands them on to the window.
    QLabel Label{QStringLiteral("Words"), this};

protected:
    void mousePressEvent(QMouseEvent* event) override { Dragger.OnLButtonDown(event); }
    void mouseMoveEvent(QMouseEvent* event) override { Dragger.OnMouseMove(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Dragger.OnLButtonUp(event); }
};

// Mouse input through the window, as the window system delivers it: Qt picks
// the widget under the pointer and keeps a held button's moves with it.
void Press(QWidget& window, QPoint global, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow* handle = window.windowHandle();
    QTest::mousePress(handle, button, {}, handle->mapFromGlobal(global));
}

void MoveTo(QWidget& window, QPoint global)
{
    QWindow* handle = window.windowHandle();
    QTest::mouseMove(handle, handle->mapFromGlobal(global));
}

void Release(QWidget& window, QPoint global, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow* handle = window.windowHandle();
    QTest::mouseRelease(handle, button, {}, handle->mapFromGlobal(global));
}

std::uint32_t LittleEndian(const QByteArray& bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

// Spots of the main window where no control lies.
const QPoint SkinSpots[] = {{10, 131}, {392, 131}, {320, 203}, {200, 258}};

QImage SolidSkin(QSize size)
{
    QImage skin(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) skin.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return skin;
}

// The main window as the program starts it: built and shown from a folder of
// its own with no settings in it, so that its lists are empty.
class MainWindowInEmptyFolder {
public:
    // The attributes are set before the window is first shown. False where the
    // folder could not be made or the window was never exposed.
    bool Show(std::initializer_list<Qt::WidgetAttribute> attributes = {})
    {
        if (!Folder_.isValid()) return false;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(Folder_.path());
        Dialog_ = std::make_unique<vocora::CTrainerDlg>(Services_.Services());
        for (const Qt::WidgetAttribute attribute : attributes) Dialog_->setAttribute(attribute);
        Dialog_->show();
        QDir::setCurrent(previous);
        return QTest::qWaitForWindowExposed(Dialog_.get());
    }

    vocora::CTrainerDlg& Dialog() { return *Dialog_; }

private:
    QTemporaryDir Folder_;
    vocora::testing::RecordingServices Services_;
    std::unique_ptr<vocora::CTrainerDlg> Dialog_;
};

// A skin kept as a bitmap file, as the program's own is, for a SkinPainter to
// load from Path.
class SkinFile {
public:
    // False where the folder or the file could not be made.
    bool Save(const QImage& skin) { return Folder_.isValid() && skin.save(Path(), "BMP"); }
    // The skin painted for a scale, beside the bitmap.
    bool SavePainted(const QImage& skin, qreal scale)
    {
        return Folder_.isValid() && skin.save(vocora::PaintedSkinPath(Path(), scale), "PNG");
    }
    QString Path() const { return Folder_.filePath(QStringLiteral("skin.bmp")); }

private:
    QTemporaryDir Folder_;
};

// Window pixels of the size at the ratio, cleared to the background as a new
// backing store is, then painted by `paint`.
template <typename Paint>
QImage PaintedWindow(QSize windowSize, qreal ratio, QImage::Format format,
                     Qt::GlobalColor background, Paint paint)
{
    QImage window((QSizeF(windowSize) * ratio).toSize(), format);
    window.setDevicePixelRatio(ratio);
    window.fill(background);
    {
        QPainter painter(&window);
        paint(painter);
    }
    return window;
}

// The skin's pixel under window pixel (x, y): beyond the skin its last column
// and row carry on.
QRgb SkinPixelUnder(const QImage& skin, int x, int y)
{
    return skin.pixel(std::min(x, skin.width() - 1), std::min(y, skin.height() - 1));
}

// Every pixel its own colour, so that any smoothing or shift shows.
QImage NoiseSkin(QSize size, quint32 seed)
{
    QImage skin(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) skin.setPixel(x, y, random.generate() | 0xff000000);
    return skin;
}

// Smoothing at a fractional ratio may shift a colour a little.
bool CloseInColour(QRgb actual, QRgb expected)
{
    return std::abs(qRed(actual) - qRed(expected)) <= 2 &&
           std::abs(qGreen(actual) - qGreen(expected)) <= 2;
}

}  // namespace

class WindowSkinTest : public QObject {
    Q_OBJECT

private slots:
    void region_data();
    void region();
    void corners_follow_the_quarter_ellipses();
    void window_region_follows_the_window_size();
    void skin_resource_is_an_uncompressed_24_bit_bitmap();
    void main_window_gets_its_rounded_region_and_skin();
    void translucent_main_window_paints_nothing_beyond_its_outline();
    void main_window_drag_data();
    void main_window_drag();
    void dialogs_open_centred_over_the_main_window_data();
    void dialogs_open_centred_over_the_main_window();
    void skin_fills_the_window_data();
    void skin_fills_the_window();
    void skin_painted_for_the_scale_lands_on_the_device_pixels_data();
    void skin_painted_for_the_scale_lands_on_the_device_pixels();
    void painted_skins_cover_the_main_window_data();
    void painted_skins_cover_the_main_window();
    void rounded_skin_data();
    void rounded_skin();
    void drag_data();
    void drag();
    void drag_follows_the_pointer_outside_and_ends_on_release_there();
    void drag_whose_release_was_lost_ends_at_the_next_move();
};

void WindowSkinTest::region_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");

    // Each corner by mirroring the top-left one.
    for (const QSize size : {QSize(400, 262), QSize(300, 180)}) {
        const QByteArray name =
            QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + '_';
        const auto mirrored = [size](QPoint point, bool right, bool bottom) {
            return QPoint(right ? size.width() - 1 - point.x() : point.x(),
                          bottom ? size.height() - 1 - point.y() : point.y());
        };
        const struct {
            const char* Corner;
            bool Right;
            bool Bottom;
        } corners[] = {{"top_left", false, false},
                       {"top_right", true, false},
                       {"bottom_left", false, true},
                       {"bottom_right", true, true}};
        for (const auto& corner : corners) {
            const QByteArray prefix = name + corner.Corner;
            QTest::newRow(prefix + "_corner_pixel_is_cut")
                << size << mirrored({0, 0}, corner.Right, corner.Bottom) << false;
            QTest::newRow(prefix + "_quarter_ellipse_cuts_12_2")
                << size << mirrored({12, 2}, corner.Right, corner.Bottom) << false;
            QTest::newRow(prefix + "_quarter_ellipse_cuts_2_5")
                << size << mirrored({2, 5}, corner.Right, corner.Bottom) << false;
            QTest::newRow(prefix + "_inside_the_curve_at_30_5")
                << size << mirrored({30, 5}, corner.Right, corner.Bottom) << true;
            // Where the curve runs flat it reaches far along the edge.
            QTest::newRow(prefix + "_flat_curve_reaches_45_0")
                << size << mirrored({45, 0}, corner.Right, corner.Bottom) << true;
            QTest::newRow(prefix + "_flat_curve_cuts_44_0")
                << size << mirrored({44, 0}, corner.Right, corner.Bottom) << false;
            QTest::newRow(prefix + "_flat_curve_reaches_31_1")
                << size << mirrored({31, 1}, corner.Right, corner.Bottom) << true;
            QTest::newRow(prefix + "_flat_curve_cuts_30_1")
                << size << mirrored({30, 1}, corner.Right, corner.Bottom) << false;
            QTest::newRow(prefix + "_edge_beyond_the_ellipse_is_whole")
                << size << mirrored({66, 0}, corner.Right, corner.Bottom) << true;
        }
        const int w = size.width();
        const int h = size.height();
        QTest::newRow(name + "centre") << size << QPoint(w / 2, h / 2) << true;
        QTest::newRow(name + "top_edge_middle") << size << QPoint(w / 2, 0) << true;
        QTest::newRow(name + "bottom_edge_middle") << size << QPoint(w / 2, h - 1) << true;
        QTest::newRow(name + "left_edge_middle") << size << QPoint(0, h / 2) << true;
        QTest::newRow(name + "right_edge_middle") << size << QPoint(w - 1, h / 2) << true;
        QTest::newRow(name + "beyond_the_right_edge") << size << QPoint(w, h / 2) << false;
        QTest::newRow(name + "beyond_the_bottom_edge") << size << QPoint(w / 2, h) << false;
    }
    // Smaller than the ellipse: the ellipse shrinks to the window, no hole opens.
    QTest::newRow("100x16_narrow_window_centre") << QSize(100, 16) << QPoint(50, 8) << true;
    QTest::newRow("100x16_narrow_window_left_middle") << QSize(100, 16) << QPoint(0, 8) << true;
    QTest::newRow("100x16_narrow_window_corner_is_cut") << QSize(100, 16) << QPoint(1, 0) << false;
}

void WindowSkinTest::region()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    QCOMPARE(RoundedWindowRegion(size).contains(point), inside);
}

void WindowSkinTest::corners_follow_the_quarter_ellipses()
{
    const QSize size(400, 262);
    const QRegion region = RoundedWindowRegion(size);
    // Every pixel of each 65 x 10 corner box against the ellipse's equation at
    // the pixel's centre.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 65; ++x) {
            const double dx = (x + 0.5 - 65) / 65;
            const double dy = (y + 0.5 - 10) / 10;
            const double distance = dx * dx + dy * dy;
            const bool inside = distance < 1;
            const int right = size.width() - 1 - x;
            const int bottom = size.height() - 1 - y;
            for (const QPoint point :
                 {QPoint(x, y), QPoint(right, y), QPoint(x, bottom), QPoint(right, bottom)}) {
                if (region.contains(point) != inside)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(point.x()).arg(point.y())));
            }
        }
    }
}

void WindowSkinTest::window_region_follows_the_window_size()
{
    QWidget window;
    window.resize(400, 262);
    vocora::GiveWindowRegion(window);
    QCOMPARE(window.mask(), RoundedWindowRegion(QSize(400, 262)));
    QCOMPARE(vocora::WindowRegion, window.mask());
    QVERIFY(!window.mask().contains(QPoint(397, 260)));

    window.resize(520, 300);
    vocora::GiveWindowRegion(window);
    QCOMPARE(window.mask(), RoundedWindowRegion(QSize(520, 300)));
    QVERIFY(window.mask().contains(QPoint(450, 150)));
    QVERIFY(!window.mask().contains(QPoint(518, 298)));
}

void WindowSkinTest::skin_resource_is_an_uncompressed_24_bit_bitmap()
{
    vocora::InitResources();
    QFile file(vocora::SkinResource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() >= 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(LittleEndian(bytes, 2, 4), std::uint32_t(bytes.size()));
    QCOMPARE(LittleEndian(bytes, 10, 4), 54u);   // pixels right after the headers
    QCOMPARE(LittleEndian(bytes, 14, 4), 40u);   // the plain info header
    QCOMPARE(LittleEndian(bytes, 18, 4), 400u);  // width
    QCOMPARE(LittleEndian(bytes, 22, 4), 261u);  // positive height: bottom-up
    QCOMPARE(LittleEndian(bytes, 26, 2), 1u);    // planes
    QCOMPARE(LittleEndian(bytes, 28, 2), 24u);   // bits per pixel
    QCOMPARE(LittleEndian(bytes, 30, 4), 0u);    // no compression
    QCOMPARE(bytes.size(), 54 + 400 * 3 * 261);
    QCOMPARE(QImage(vocora::SkinResource).size(), QSize(400, 261));
}

// Shown, the main window has the outline of its own size and the skin under
// its controls.
void WindowSkinTest::main_window_gets_its_rounded_region_and_skin()
{
    MainWindowInEmptyFolder main;
    QVERIFY(main.Show());
    vocora::CTrainerDlg& dialog = main.Dialog();

    QCOMPARE(dialog.size(), QSize(400, 262));
    QCOMPARE(dialog.mask(), RoundedWindowRegion(dialog.size()));
    QCOMPARE(vocora::WindowRegion, dialog.mask());

    const QImage skin(vocora::SkinResource);
    const QImage painted = dialog.grab().toImage();
    for (const QPoint spot : SkinSpots) QCOMPARE(painted.pixel(spot), skin.pixel(spot));
    QCOMPARE(painted.pixel(200, 261), skin.pixel(200, 260));
}

// Where the mask does not shape the window (Wayland), the window is made
// translucent before it is shown, and then paints its own corners clear.
void WindowSkinTest::translucent_main_window_paints_nothing_beyond_its_outline()
{
    MainWindowInEmptyFolder main;
    QVERIFY(main.Show({Qt::WA_TranslucentBackground}));
    vocora::CTrainerDlg& dialog = main.Dialog();
    QCOMPARE(dialog.mask(), RoundedWindowRegion(dialog.size()));

    const QImage skin(vocora::SkinResource);
    const QImage painted = dialog.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const int right = dialog.width() - 1;
    const int bottom = dialog.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                                QPoint(right, bottom), QPoint(3, 1), QPoint(right - 3, bottom - 1)})
        QCOMPARE(qAlpha(painted.pixel(corner)), 0);
    for (const QPoint spot : SkinSpots) QCOMPARE(painted.pixel(spot), skin.pixel(spot));
    QCOMPARE(painted.pixel(200, 0), skin.pixel(200, 0));
    QCOMPARE(painted.pixel(200, bottom), skin.pixel(200, 260));
}

void WindowSkinTest::main_window_drag_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("press");

    int row = 0;
    for (const QPoint spot : SkinSpots)
        QTest::addRow("surface_%d_moves", row++) << QString() << spot;
    for (const char* control : {"listA", "listB", "questionEdit", "okButton", "toggleAButton",
                                "aboutButton", "resetButton", "tryMeButton"}) {
        QTest::addRow("press_on_%s_does_not_move", control)
            << QString::fromLatin1(control) << QPoint();
    }
}

void WindowSkinTest::main_window_drag()
{
    QFETCH(QString, control);
    QFETCH(QPoint, press);
    MainWindowInEmptyFolder main;
    QVERIFY(main.Show());
    vocora::CTrainerDlg& dialog = main.Dialog();
    if (!control.isEmpty()) {
        const auto* widget = dialog.findChild<QWidget*>(control);
        QVERIFY(widget);
        press = widget->geometry().center();
    }

    const QPoint start = dialog.pos();
    const QPoint grab = dialog.mapToGlobal(press);
    const QPoint delta(-45, 33);
    Press(dialog, grab);
    MoveTo(dialog, grab + delta);
    Release(dialog, grab + delta);
    QCOMPARE(dialog.pos(), control.isEmpty() ? start + delta : start);
}

void WindowSkinTest::dialogs_open_centred_over_the_main_window_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("place");

    QTest::newRow("about_box") << QStringLiteral("aboutButton") << QPoint(30, 40);
    QTest::newRow("about_box_after_a_move") << QStringLiteral("aboutButton") << QPoint(310, 220);
    QTest::newRow("test_window") << QStringLiteral("tryMeButton") << QPoint(30, 40);
    QTest::newRow("test_window_after_a_move") << QStringLiteral("tryMeButton") << QPoint(310, 220);
}

// Wherever the main window stands, the About box and the test window open
// centred over it and transient for it, which is what lets a compositor that
// places windows itself open them over the main window.
void WindowSkinTest::dialogs_open_centred_over_the_main_window()
{
    QFETCH(QString, button);
    QFETCH(QPoint, place);
    MainWindowInEmptyFolder main;
    QVERIFY(main.Show());
    vocora::CTrainerDlg& dialog = main.Dialog();
    dialog.move(place);
    QTRY_COMPARE(dialog.pos(), place);

    QRect opened;
    QWindow* transientParent = nullptr;
    QTimer::singleShot(0, &dialog, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == &dialog) return;
        opened = modal->frameGeometry();
        transientParent = modal->windowHandle()->transientParent();
        modal->close();
    });
    auto* open = dialog.findChild<QPushButton*>(button);
    QVERIFY(open);
    open->click();

    QVERIFY(opened.isValid());
    QCOMPARE(transientParent, dialog.windowHandle());
    const QPoint offset = opened.center() - dialog.frameGeometry().center();
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
             qPrintable(QStringLiteral("off the centre by %1,%2").arg(offset.x()).arg(offset.y())));
}

void WindowSkinTest::skin_fills_the_window_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("one_row_taller_than_the_skin") << QSize(40, 31) << 1.0;
    QTest::newRow("wider_and_taller_than_the_skin") << QSize(52, 45) << 1.0;
    QTest::newRow("smaller_than_the_skin") << QSize(25, 20) << 1.0;
    QTest::newRow("double_ratio") << QSize(40, 31) << 2.0;
    QTest::newRow("fractional_ratio") << QSize(52, 45) << 1.5;
}

// The skin lies at (0, 0) in window pixels whatever the ratio; beyond it the
// skin's last column and row carry on to the window's edge.
void WindowSkinTest::skin_fills_the_window()
{
    QFETCH(QSize, windowSize);
    QFETCH(qreal, ratio);
    const QImage skin = SolidSkin(QSize(40, 30));
    SkinFile file;
    QVERIFY(file.Save(skin));

    SkinPainter painter(file.Path());
    QVERIFY(painter.IsLoaded());
    const QImage window = PaintedWindow(windowSize, ratio, QImage::Format_RGB32, Qt::black,
                                        [&](QPainter& paint) { painter.Paint(paint, windowSize); });
    // Window pixels whose device pixels lie wholly inside one logical pixel, so
    // smoothing cannot blend them with their neighbours.
    for (int y = 0; y < windowSize.height(); ++y) {
        for (int x = 0; x < windowSize.width(); ++x) {
            const QPoint device(static_cast<int>((x + 0.5) * ratio),
                                static_cast<int>((y + 0.5) * ratio));
            const QRgb expected = SkinPixelUnder(skin, x, y);
            const bool sharp = ratio == std::floor(ratio);
            const QRgb actual = window.pixel(device);
            if (sharp ? actual != expected : !CloseInColour(actual, expected)) {
                QFAIL(qPrintable(QStringLiteral("window pixel %1,%2").arg(x).arg(y)));
            }
        }
    }
}

void WindowSkinTest::skin_painted_for_the_scale_lands_on_the_device_pixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<qreal>("paintedFor");

    QTest::newRow("125_percent") << 1.25 << false << 1.25;
    QTest::newRow("150_percent") << 1.5 << false << 1.5;
    QTest::newRow("200_percent") << 2.0 << false << 2.0;
    QTest::newRow("150_percent_translucent") << 1.5 << true << 1.5;
    QTest::newRow("300_percent_doubles_the_150_skin") << 3.0 << false << 1.5;
    QTest::newRow("250_percent_doubles_the_125_skin") << 2.5 << false << 1.25;
    QTest::newRow("100_percent_the_bitmap") << 1.0 << false << 1.0;
}

// Where a skin is painted for the screen's scale, its pixels are the device
// pixels, none smoothed or shifted; at a whole multiple of a painted scale
// each of its pixels becomes a square of device pixels.
void WindowSkinTest::skin_painted_for_the_scale_lands_on_the_device_pixels()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, rounded);
    QFETCH(qreal, paintedFor);
    // Small enough to compare every pixel; rounded, the corners' ellipse is
    // kept inside it.
    const QSize windowSize(40, 30);
    SkinFile file;
    QVERIFY(file.Save(NoiseSkin(QSize(40, 29), 1)));
    QImage painted;
    for (const qreal scale : vocora::PaintedSkinScales) {
        const QImage skin =
            NoiseSkin((QSizeF(windowSize) * scale).toSize(), static_cast<quint32>(scale * 100));
        QVERIFY(file.SavePainted(skin, scale));
        if (scale == paintedFor) painted = skin;
    }
    if (paintedFor == 1) painted = QImage(file.Path()).convertToFormat(QImage::Format_RGB32);

    SkinPainter painter(file.Path());
    const QImage window = PaintedWindow(
        windowSize, ratio, QImage::Format_ARGB32_Premultiplied, Qt::black,
        [&](QPainter& paint) {
            if (rounded)
                painter.PaintRounded(paint, windowSize);
            else
                painter.Paint(paint, windowSize);
        });
    const int times = static_cast<int>(std::round(ratio / paintedFor));
    const QRegion outline = RoundedWindowRegion(windowSize);
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            // The rounded edge blends; well inside it, the skin is as painted.
            const QPoint under(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
            const QRegion around(QRect(under - QPoint(1, 1), QSize(3, 3)));
            if (rounded && !around.subtracted(outline).isEmpty()) continue;
            const QRgb expected = SkinPixelUnder(painted, x / times, y / times);
            if (window.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("device pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void WindowSkinTest::painted_skins_cover_the_main_window_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("size");

    QTest::newRow("125_percent") << 1.25 << QSize(500, 328);
    QTest::newRow("150_percent") << 1.5 << QSize(600, 393);
    QTest::newRow("200_percent") << 2.0 << QSize(800, 524);
}

// The program's own skins for the larger scales: the whole main window at
// that scale, the bitmap's picture, only finer.
void WindowSkinTest::painted_skins_cover_the_main_window()
{
    QFETCH(qreal, scale);
    QFETCH(QSize, size);
    vocora::InitResources();
    const QImage painted(vocora::PaintedSkinPath(vocora::SkinResource, scale));
    QCOMPARE(painted.size(), size);
    const QImage skin(vocora::SkinResource);
    // The same colours where both are flat: the sky left and right of the
    // lists, and the lists' well.
    for (const QPoint spot : {QPoint(10, 131), QPoint(392, 131), QPoint(200, 120)}) {
        const QRgb expected = skin.pixel(spot);
        const QRgb actual = painted.pixel((QPointF(spot) * scale).toPoint());
        QVERIFY2(CloseInColour(actual, expected) && std::abs(qBlue(actual) - qBlue(expected)) <= 2,
                 qPrintable(QStringLiteral("at %1,%2").arg(spot.x()).arg(spot.y())));
    }
}

void WindowSkinTest::rounded_skin_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("main_window_size") << QSize(400, 262) << 1.0;
    QTest::newRow("main_window_size_double_ratio") << QSize(400, 262) << 2.0;
    QTest::newRow("main_window_size_fractional_ratio") << QSize(400, 262) << 1.5;
    QTest::newRow("larger_than_the_skin") << QSize(460, 300) << 1.0;
}

// Painted for a translucent window: the skin where the outline is, nothing
// beyond it, and an edge that blends the two only where the outline's curve
// runs, at the device's own pixels.
void WindowSkinTest::rounded_skin()
{
    QFETCH(QSize, windowSize);
    QFETCH(qreal, ratio);
    // Colours that change slowly, so smoothing at a fractional ratio stays close.
    QImage skin(400, 261, QImage::Format_RGB32);
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x)
            skin.setPixel(x, y, qRgb(x * 255 / 399, y * 255 / 260, 77));
    SkinFile file;
    QVERIFY(file.Save(skin));

    SkinPainter painter(file.Path());
    const QImage window =
        PaintedWindow(windowSize, ratio, QImage::Format_ARGB32_Premultiplied, Qt::transparent,
                      [&](QPainter& paint) { painter.PaintRounded(paint, windowSize); });

    const QRegion region = RoundedWindowRegion(windowSize);
    // A window pixel on the outline's edge has a neighbour on its other side.
    const auto onEdge = [&region](QPoint point) {
        const bool inside = region.contains(point);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (region.contains(point + QPoint(dx, dy)) != inside) return true;
        return false;
    };
    const bool sharp = ratio == std::floor(ratio);
    int blended = 0;
    int finerThanAWindowPixel = 0;
    for (int y = 0; y < windowSize.height(); ++y) {
        for (int x = 0; x < windowSize.width(); ++x) {
            const QPoint point(x, y);
            // The device pixels that lie wholly inside this window pixel.
            const QRect device(QPoint(static_cast<int>(std::ceil(x * ratio)),
                                      static_cast<int>(std::ceil(y * ratio))),
                               QPoint(static_cast<int>(std::floor((x + 1) * ratio)) - 1,
                                      static_cast<int>(std::floor((y + 1) * ratio)) - 1));
            const QRgb expected = SkinPixelUnder(skin, x, y);
            const bool edge = onEdge(point);
            const bool inside = region.contains(point);
            QSet<QRgb> seen;
            for (int deviceY = device.top(); deviceY <= device.bottom(); ++deviceY) {
                for (int deviceX = device.left(); deviceX <= device.right(); ++deviceX) {
                    const QRgb actual = window.pixel(deviceX, deviceY);
                    seen.insert(actual);
                    if (qAlpha(actual) != 0 && qAlpha(actual) != 255) ++blended;
                    if (edge) continue;
                    const bool right =
                        !inside ? actual == 0
                        : sharp ? actual == expected
                                : qAlpha(actual) == 255 && CloseInColour(actual, expected);
                    if (!right) {
                        QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 of window pixel %3,%4")
                                             .arg(deviceX)
                                             .arg(deviceY)
                                             .arg(x)
                                             .arg(y)));
                    }
                }
            }
            if (edge && seen.size() > 1) ++finerThanAWindowPixel;
        }
    }
    QVERIFY(blended > 0);
    if (ratio >= 2) QVERIFY(finerThanAWindowPixel > 0);
}

void WindowSkinTest::drag_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");

    QTest::newRow("press_on_the_surface_moves_by_the_pointer_delta")
        << QPoint(200, 120) << int(Qt::LeftButton) << true;
    QTest::newRow("press_beside_the_controls_moves")
        << QPoint(95, 100) << int(Qt::LeftButton) << true;
    QTest::newRow("press_on_a_button_does_not_move")
        << QPoint(30, 20) << int(Qt::LeftButton) << false;
    QTest::newRow("press_on_a_list_does_not_move")
        << QPoint(40, 70) << int(Qt::LeftButton) << false;
    QTest::newRow("press_on_a_label_does_not_move")
        << QPoint(120, 20) << int(Qt::LeftButton) << false;
    QTest::newRow("right_button_does_not_move")
        << QPoint(200, 120) << int(Qt::RightButton) << false;
}

void WindowSkinTest::drag()
{
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(bool, moves);
    const auto mouseButton = static_cast<Qt::MouseButton>(button);
    DragSurface window;
    QVERIFY(window.Show());
    const QPoint start = window.pos();
    const QPoint grab = window.mapToGlobal(press);

    const QPoint delta(37, -21);
    Press(window, grab, mouseButton);
    MoveTo(window, grab + delta);
    QCOMPARE(window.pos(), moves ? start + delta : start);
    MoveTo(window, grab + 2 * delta);
    QCOMPARE(window.pos(), moves ? start + 2 * delta : start);
    Release(window, grab + 2 * delta, mouseButton);
    QCOMPARE(window.pos(), moves ? start + 2 * delta : start);
    QVERIFY(!window.Dragger.IsDragging());
}

void WindowSkinTest::drag_follows_the_pointer_outside_and_ends_on_release_there()
{
    DragSurface window;
    QVERIFY(window.Show());
    const QPoint grab(200, 120);

    Press(window, window.mapToGlobal(grab));
    QVERIFY(window.Dragger.IsDragging());
    // Far ahead of the window: the moves still come, the grab point follows.
    const QPoint away = window.mapToGlobal(QPoint(-300, 500));
    MoveTo(window, away);
    QCOMPARE(window.mapToGlobal(grab), away);
    const QPoint further = away + QPoint(-40, 25);
    MoveTo(window, further);
    QCOMPARE(window.mapToGlobal(grab), further);

    // Released outside the window: the drag is over; the pointer moves on alone.
    const QPoint outside = further + QPoint(0, 60);
    Release(window, outside);
    QVERIFY(!window.Dragger.IsDragging());
    const QPoint resting = window.pos();
    MoveTo(window, window.mapToGlobal(QPoint(150, 100)));
    MoveTo(window, window.mapToGlobal(QPoint(160, 130)));
    QCOMPARE(window.pos(), resting);
}

// Another program can take the pointer while the button is held, so that the
// release never comes; the next move, with no button held, ends the drag.
void WindowSkinTest::drag_whose_release_was_lost_ends_at_the_next_move()
{
    DragSurface window;
    QVERIFY(window.Show());
    const QPoint grab(200, 120);
    Press(window, window.mapToGlobal(grab));
    QVERIFY(window.Dragger.IsDragging());

    const QPoint start = window.pos();
    const QPoint local = grab + QPoint(30, 30);
    QMouseEvent move(QEvent::MouseMove, local, window.mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    QVERIFY(!window.Dragger.IsDragging());
    QCOMPARE(window.pos(), start);
    Release(window, window.mapToGlobal(local));
}

QTEST_MAIN(WindowSkinTest)
#include "window_skin_test.moc"
