// The list control against QListView as the reference: the same rows in the
// same places, the same answers to clicks, keys and scrolls, on lists small
// enough for QListView to lay out; and on a million rows, no work per row.
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "uniform_list_view.h"

using vocora::UniformListView;

namespace {

// Rows "row 0", "row 1", ...; counts the indexes and texts it is asked for.
class CountingModel final : public QAbstractListModel {
public:
    explicit CountingModel(int rows) : Rows_(rows) {}
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A valid parent would be one of the rows, and rows in a list have no children, so only
        // the invalid root index reports the full count.
        return parent.isValid() ? 0 : Rows_;
    }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        ++Indexes;
        return QAbstractListModel::index(row, column, parent);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Counted before the role is looked at, so requests for fonts, icons or any other role add
        // to the total as well as those for text.
        ++Reads;
        if (role != Qt::DisplayRole) return {};
        return QStringLiteral("row %1").arg(index.row());
    }
    // Mutable because the const overrides above do the counting. The tests' own calls to index()
    // are counted too, not just the view's.
    mutable long Indexes = 0;
    mutable long Reads = 0;

private:
    int Rows_;
};

// The size of the windows' lists.
void Prepare(QListView& view, QAbstractItemModel& model)
{
    // The view does not take ownership of the model, so each test declares its model before its
    // views and the views are destroyed first.
    view.setModel(&model);
    view.setUniformItemSizes(true);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(105, 213);
    view.show();
}

// Gives one rectangle per row in viewport coordinates, including rows scrolled out of sight, so a
// wrong offset shows anywhere in the list. It asks for an index per row, which suits only the
// short lists.
QList<QRect> Rects(const QListView& view, const QAbstractItemModel& model)
{
    QList<QRect> rects;
    for (int row = 0; row < model.rowCount(); ++row) rects << view.visualRect(model.index(row, 0));
    return rects;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table first, and the
// slot of the same name then runs once for each row of it.
class UniformListViewTest : public QObject {
    Q_OBJECT

private slots:
    void placesRowsAsQListView_data();
    void placesRowsAsQListView();
    void keysMoveAsInQListView_data();
    void keysMoveAsInQListView();
    void clickSelectsTheRowUnderTheMouse();
    void millionRowsAreShownWithoutWorkPerRow();
    void farRowOfAMillionIsScrolledToAndClicked();
    void paintBelowTheLastRowReadsNoRows();
};

void UniformListViewTest::placesRowsAsQListView_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("hint");
    QTest::newRow("short_list_unscrolled") << 5 << 0 << int(QAbstractItemView::EnsureVisible);
    QTest::newRow("row_below_the_view") << 60 << 40 << int(QAbstractItemView::EnsureVisible);
    QTest::newRow("row_at_top") << 60 << 20 << int(QAbstractItemView::PositionAtTop);
    QTest::newRow("row_at_centre") << 60 << 30 << int(QAbstractItemView::PositionAtCenter);
    QTest::newRow("row_at_bottom") << 60 << 30 << int(QAbstractItemView::PositionAtBottom);
    QTest::newRow("last_row") << 60 << 59 << int(QAbstractItemView::EnsureVisible);
    // Row 59 of 60 cannot reach the top, as no rows follow to fill the view; the scroll bar stops
    // at its maximum, and both views must stop alike.
    QTest::newRow("last_row_at_top") << 60 << 59 << int(QAbstractItemView::PositionAtTop);
}

void UniformListViewTest::placesRowsAsQListView()
{
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(int, hint);
    CountingModel model(rows);
    QListView reference;
    UniformListView view;
    // Both views share one model because QModelIndex equality includes the model pointer; indexes
    // from two models would never compare equal.
    Prepare(reference, model);
    Prepare(view, model);
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    reference.scrollTo(model.index(row, 0), QAbstractItemView::ScrollHint(hint));
    view.scrollTo(model.index(row, 0), QAbstractItemView::ScrollHint(hint));

    QCOMPARE(view.verticalScrollBar()->maximum(), reference.verticalScrollBar()->maximum());
    QCOMPARE(view.verticalScrollBar()->value(), reference.verticalScrollBar()->value());
    QCOMPARE(Rects(view, model), Rects(reference, model));
    // The points are in viewport coordinates. With the view 213 pixels high, 212 is at or past the
    // viewport's last line. Where no row lies, both views must return an invalid index.
    for (const int y : {0, 7, 100, 212}) {
        const QPoint point(50, y);
        QCOMPARE(view.indexAt(point), reference.indexAt(point));
    }
}

void UniformListViewTest::keysMoveAsInQListView_data()
{
    // No expected rows are written here, as the reference view supplies them. The test starts at
    // row 0, so Down, Up, Up goes to 1, back to 0 and stays there.
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("down_three_times") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down};
    QTest::newRow("up_at_the_top_stays") << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Up};
    QTest::newRow("page_down_twice") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown};
    QTest::newRow("end_then_page_up") << QList<int>{Qt::Key_End, Qt::Key_PageUp};
    QTest::newRow("end_then_down_stays") << QList<int>{Qt::Key_End, Qt::Key_Down};
    QTest::newRow("end_then_home") << QList<int>{Qt::Key_End, Qt::Key_Home};
}

void UniformListViewTest::keysMoveAsInQListView()
{
    QFETCH(QList<int>, keys);
    CountingModel model(60);
    QListView reference;
    UniformListView view;
    Prepare(reference, model);
    Prepare(view, model);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Only one of the two windows can have the focus, which would give it a current row.
    reference.setCurrentIndex(model.index(0, 0));
    view.setCurrentIndex(model.index(0, 0));
    for (const int key : keys) {
        // keyClick delivers to the widget it is given, not to the one with the focus, so both
        // views get the key. Comparing after each key makes a failure point at the step where the
        // views part.
        QTest::keyClick(&reference, Qt::Key(key));
        QTest::keyClick(&view, Qt::Key(key));
        QCOMPARE(view.currentIndex(), reference.currentIndex());
        QCOMPARE(view.selectionModel()->selectedRows(), reference.selectionModel()->selectedRows());
        QCOMPARE(view.verticalScrollBar()->value(), reference.verticalScrollBar()->value());
    }
}

void UniformListViewTest::clickSelectsTheRowUnderTheMouse()
{
    CountingModel model(60);
    UniformListView view;
    Prepare(view, model);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // With row 25 at the top, row 27 is the third one shown. A hit test that ignored the scroll
    // offset would select row 2 instead.
    view.scrollTo(model.index(25, 0), QAbstractItemView::PositionAtTop);
    // Created after the scroll, so that it counts only what the click causes.
    QSignalSpy changed(view.selectionModel(), &QItemSelectionModel::selectionChanged);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(model.index(27, 0)).center());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(view.selectionModel()->selectedRows(), QModelIndexList{model.index(27, 0)});
    QCOMPARE(view.currentIndex(), model.index(27, 0));
}

void UniformListViewTest::millionRowsAreShownWithoutWorkPerRow()
{
    CountingModel model(1'000'000);
    UniformListView view;
    Prepare(view, model);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Paints at once instead of waiting for the event loop, so the counts below include a full
    // paint.
    view.repaint();
    // A view that laid out its rows would ask for an index per row.
    QVERIFY2(model.Indexes < 1000, qPrintable(QString::number(model.Indexes)));
    QVERIFY2(model.Reads < 1000, qPrintable(QString::number(model.Reads)));
    // Comes after the counts are checked, because these calls ask the model for indexes
    // themselves.
    QCOMPARE(view.indexAt(QPoint(10, 1)), model.index(0, 0));
}

void UniformListViewTest::farRowOfAMillionIsScrolledToAndClicked()
{
    CountingModel model(1'000'000);
    UniformListView view;
    Prepare(view, model);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex far = model.index(987'654, 0);
    // The default hint, EnsureVisible, promises only that the row comes into view, not where, so
    // the next check asks just that its centre lies in the viewport.
    view.scrollTo(far);
    const QRect rect = view.visualRect(far);
    QVERIFY(view.viewport()->rect().contains(rect.center()));
    // Sends the row's place back through the hit test: visualRect turns row 987,654 into a point,
    // and the click must turn that point into the same row.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(view.currentIndex(), far);
    view.scrollTo(model.index(999'999, 0));
    QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    QVERIFY(view.viewport()->rect().contains(view.visualRect(model.index(999'999, 0)).center()));
}

void UniformListViewTest::paintBelowTheLastRowReadsNoRows()
{
    CountingModel model(1'000'000);
    UniformListView view;
    Prepare(view, model);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.scrollToBottom();
    const QRect last = view.visualRect(model.index(999'999, 0));
    const QRect viewport = view.viewport()->rect();
    // The view's height is no whole number of rows: a strip is left below.
    QVERIFY(last.bottom() < viewport.bottom());
    // Carries out any painting still due from the scroll, so that after the reset the counter sees
    // only the strip's paint.
    view.repaint();
    model.Reads = 0;
    // QRect::bottom() is the last line inside the rectangle, so the strip starts one below it. If
    // the row ended at 203 and the viewport at 210, the strip would be 7 lines high, 204 to 210.
    view.viewport()->repaint(
        QRect(0, last.bottom() + 1, viewport.width(), viewport.bottom() - last.bottom()));
    QCOMPARE(model.Reads, 0);
}

QTEST_MAIN(UniformListViewTest)
#include "uniform_list_view_test.moc"
