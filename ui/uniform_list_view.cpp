/*
 * Turns rows into pixels and back with one cached height. RowHeight and ContentTop are the basis:
 * RowRect multiplies a row number by the height and subtracts the scroll position, and RowAt does
 * the reverse, so painting, hit tests, selection and scrolling agree on where a row lies.
 * updateGeometries derives the scroll range from the same numbers, and scrollTo writes the bar
 * that ContentTop reads. Code that changes what the height depends on must zero RowHeight_ before
 * the next measurement. Overrides that would touch QListView's own layout go straight to
 * QAbstractItemView instead.
 */
#include "uniform_list_view.h"

#include <QAccessible>
#include <QEvent>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <limits>

namespace vocora {

namespace {

// Rows far outside the viewport still get a rectangle, kept within what
// QRect can hold.
int ClampToInt(qint64 value)
{
    // A quarter of the int range leaves room for QRect to add a height or unite two rows without
    // overflowing. Row 30,000,000 at 20 pixels lies at 600,000,000 and is held at 536,870,911.
    constexpr qint64 Limit = std::numeric_limits<int>::max() / 4;
    return static_cast<int>(std::clamp(value, -Limit, Limit));
}

}  // namespace

UniformListView::UniformListView(QWidget* parent) : QListView(parent)
{
    setUniformItemSizes(true);
}

int UniformListView::Rows() const
{
    // A view without a model counts as empty, so callers that stop at zero rows never touch a null
    // model.
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int UniformListView::RowHeight() const
{
    if (RowHeight_ > 0) return RowHeight_;
    int height = 0;
    if (Rows() > 0 && itemDelegate()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // As QListView with uniform item sizes: the first row sets the height.
        height = itemDelegate()
                     ->sizeHint(option, model()->index(0, modelColumn(), rootIndex()))
                     .height();
    }
    // The result is a divisor throughout, hence the floor of 1. A hint of 18 with spacing 2 gives
    // 22 when the font is lower than that. Without rows the font's height stands in, and it is
    // cached too until a reset clears it.
    RowHeight_ = std::max({height + 2 * spacing(), fontMetrics().height(), 1});
    return RowHeight_;
}

int UniformListView::RowsInView() const
{
    // A viewport of 100 pixels with rows of 22 holds 4 whole rows; the cut fifth does not count. A
    // viewport lower than one row still gives 1, so paging and scrolling can move.
    return std::max(1, viewport()->height() / RowHeight());
}

qint64 UniformListView::ContentTop() const
{
    // Per item, the bar counts rows: value 3 with rows of 22 is 66 pixels. Per pixel, the value is
    // already the answer. It is widened first so that the product cannot overflow an int.
    const qint64 value = verticalScrollBar()->value();
    return verticalScrollMode() == ScrollPerItem ? value * RowHeight() : value;
}

int UniformListView::RowAt(int y) const
{
    const qint64 row = (ContentTop() + y) / RowHeight();
    // The sign is tested on the sum, not on the quotient, because division rounds towards zero: -5
    // / 22 is 0 and would pass for the first row.
    return ContentTop() + y < 0 || row >= Rows() ? -1 : static_cast<int>(row);
}

QRect UniformListView::RowRect(int row) const
{
    const qint64 top = static_cast<qint64>(row) * RowHeight() - ContentTop();
    return QRect(-horizontalOffset(), ClampToInt(top), viewport()->width(), RowHeight());
}

QRect UniformListView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn() ||
        index.row() >= Rows())
        return {};
    return RowRect(index.row());
}

QModelIndex UniformListView::indexAt(const QPoint& point) const
{
    // Rows are as wide as the viewport, so x only has to lie within it; RowAt decides on y.
    if (point.x() < 0 || point.x() >= viewport()->width()) return {};
    const int row = RowAt(point.y());
    return row < 0 ? QModelIndex() : model()->index(row, modelColumn(), rootIndex());
}

void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.row() >= Rows()) return;
    const int row = index.row();
    QScrollBar* bar = verticalScrollBar();
    if (verticalScrollMode() == ScrollPerItem) {
        // Here the bar's value is the first row shown. With row 10 first and 4 fitting, making row
        // 15 visible gives 15 - 4 + 1 = 12, so rows 12 to 15 show; centring it gives 14. Values
        // past either end need no check, since the bar limits them to its range.
        const int fit = RowsInView();
        const int first = bar->value();
        int value = first;
        switch (hint) {
            case EnsureVisible:
                if (row < first)
                    value = row;
                else if (row >= first + fit)
                    value = row - fit + 1;
                break;
            case PositionAtTop:
                value = row;
                break;
            case PositionAtBottom:
                value = row - fit + 1;
                break;
            case PositionAtCenter:
                value = row - (fit - 1) / 2;
                break;
        }
        bar->setValue(value);
        return;
    }
    // The same choices in pixels, with bottom one past the row's last pixel. Row 10 at height 22
    // spans 220 to 242, so a viewport of 100 at value 0 moves to 142.
    const qint64 top = static_cast<qint64>(row) * RowHeight();
    const qint64 bottom = top + RowHeight();
    const qint64 height = viewport()->height();
    qint64 value = bar->value();
    switch (hint) {
        case EnsureVisible:
            if (top < value)
                value = top;
            else if (bottom > value + height)
                value = bottom - height;
            break;
        case PositionAtTop:
            value = top;
            break;
        case PositionAtBottom:
            value = bottom - height;
            break;
        case PositionAtCenter:
            value = top - (height - RowHeight()) / 2;
            break;
    }
    bar->setValue(ClampToInt(value));
}

void UniformListView::doItemsLayout()
{
    // Nothing to place: only the row height and the scroll range change.
    RowHeight_ = 0;
    // The base call runs updateGeometries, which measures the rows again, so the cached height has
    // to be cleared before it.
    QAbstractItemView::doItemsLayout();
}

void UniformListView::reset()
{
    // Both values describe the old rows: another model may have another height, and the hovered
    // number would light up an unrelated row.
    RowHeight_ = 0;
    HoveredRow_ = -1;
    QListView::reset();
}

void UniformListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) RowHeight_ = 0;
    QListView::changeEvent(event);
}

void UniformListView::updateGeometries()
{
    const int rows = Rows();
    QScrollBar* bar = verticalScrollBar();
    if (rows <= 0 || viewport()->height() <= 0) {
        bar->setRange(0, 0);
    } else if (verticalScrollMode() == ScrollPerItem) {
        const int fit = RowsInView();
        bar->setSingleStep(1);
        bar->setPageStep(fit);
        // The maximum is the first row of the last full view: 50 rows with 4 fitting stop at 46,
        // which shows 46 to 49 whole.
        bar->setRange(0, std::max(0, rows - fit));
    } else {
        const qint64 content = static_cast<qint64>(rows) * RowHeight();
        bar->setSingleStep(RowHeight());
        bar->setPageStep(viewport()->height());
        bar->setRange(0, ClampToInt(std::max<qint64>(0, content - viewport()->height())));
    }
    // RowRect never makes a row wider than the viewport, so there is nothing to scroll to
    // sideways.
    horizontalScrollBar()->setRange(0, 0);
    // QAbstractItemView's own, which places the editors and the header-less
    // scroll bars; QListView's would read the layout this view does not make.
    QAbstractItemView::updateGeometries();
}

void UniformListView::scrollContentsBy(int dx, int dy)
{
    // The inherited behaviour repaints the whole viewport. Per item, dy counts rows rather than
    // pixels, so it could not serve as a distance to shift the picture by.
    QAbstractItemView::scrollContentsBy(dx, dy);
}

int UniformListView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int UniformListView::verticalOffset() const
{
    return ClampToInt(ContentTop());
}

QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int rows = Rows();
    if (rows <= 0) return {};
    const QModelIndex current = currentIndex();
    // Without a current row any key lands on the first one, whichever direction it asks for.
    if (!current.isValid()) return model()->index(0, modelColumn(), rootIndex());
    qint64 row = current.row();
    // A page keeps one row of the last one in view, as QListView's does.
    const int page = std::max(1, RowsInView() - 1);
    switch (action) {
        case MoveUp:
        case MovePrevious:
            --row;
            break;
        case MoveDown:
        case MoveNext:
            ++row;
            break;
        case MovePageUp:
            row -= page;
            break;
        case MovePageDown:
            row += page;
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = rows - 1;
            break;
        case MoveLeft:
        case MoveRight:
            break;
    }
    // Moves stop at the ends and do not wrap: from row 48 of 50, a page of 3 reaches 51 and is
    // held at 49. Left and right return the current row unchanged.
    return model()->index(static_cast<int>(std::clamp<qint64>(row, 0, rows - 1)), modelColumn(),
                          rootIndex());
}

void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel()) return;
    const QRect area = rect.normalized();
    const int rows = Rows();
    // Scrolled to 66 with rows of 22, a rectangle from y 10 to 40 covers 76 / 22 = 3 to 106 / 22 =
    // 4.
    const qint64 first = std::max<qint64>(0, (ContentTop() + area.top()) / RowHeight());
    const qint64 last = std::min<qint64>(rows - 1, (ContentTop() + area.bottom()) / RowHeight());
    const bool across = area.right() >= 0 && area.left() < viewport()->width();
    // A rectangle wholly above the first row needs its own test, since a slightly negative bottom
    // also divides to row 0. An empty list gives last = -1.
    if (rows <= 0 || !across || first > last || ContentTop() + area.bottom() < 0) {
        // The command still has to run on an empty selection: one that includes Clear drops the
        // old selection when the user presses beside the rows.
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    const QModelIndex top = model()->index(static_cast<int>(first), modelColumn(), rootIndex());
    const QModelIndex bottom = model()->index(static_cast<int>(last), modelColumn(), rootIndex());
    selectionModel()->select(QItemSelection(top, bottom), command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const int firstInView = RowAt(0);
    if (firstInView < 0) return region;
    // The extra row covers partly shown ones. With 100 pixels and rows of 22 scrolled 21 into row
    // 0, the viewport's last pixel is 120, in row 5, which is 0 + 4 + 1.
    const int lastInView =
        std::min(Rows() - 1, firstInView + viewport()->height() / RowHeight() + 1);
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex() || range.left() > modelColumn() ||
            range.right() < modelColumn())
            continue;
        // Cutting each range to the rows in view keeps the cost small even when the whole list is
        // selected.
        const int top = std::max(range.top(), firstInView);
        const int bottom = std::min(range.bottom(), lastInView);
        if (top > bottom) continue;
        region += RowRect(top).united(RowRect(bottom));
    }
    return region;
}

bool UniformListView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            // An invalid index has row -1, so a pointer below the last row clears the hover mark.
            HoveredRow_ = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint()).row();
            break;
        case QEvent::HoverLeave:
        case QEvent::Leave:
            HoveredRow_ = -1;
            break;
        default:
            break;
    }
    return QListView::viewportEvent(event);
}

void UniformListView::paintEvent(QPaintEvent* event)
{
    const int rows = Rows();
    if (rows <= 0) return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State base = option.state;
    const bool enabled = (base & QStyle::State_Enabled) != 0;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QItemSelectionModel* selection = selectionModel();
    const QRect area = event->rect();
    // Only the rows the area crosses; an area below the last row has none.
    const qint64 firstRow = (ContentTop() + std::max(0, area.top())) / RowHeight();
    const qint64 lastRow = (ContentTop() + area.bottom()) / RowHeight();
    if (firstRow >= rows || lastRow < 0) return;
    const auto first = static_cast<int>(firstRow);
    const int last = static_cast<int>(std::min<qint64>(rows - 1, lastRow));
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        option.rect = RowRect(row);
        // One option serves all rows, so each starts again from the base state; otherwise
        // selection or focus would carry over to the next row.
        option.state = base;
        if (selection && selection->isSelected(index)) option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool itemEnabled = (model()->flags(index) & Qt::ItemIsEnabled) != 0;
            if (!itemEnabled) option.state &= ~QStyle::State_Enabled;
            // Set for both cases, because the palette is not restored per row and a disabled row
            // would grey those after it.
            option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal
                                                            : QPalette::Disabled);
        }
        if (focus && index == current) {
            option.state |= QStyle::State_HasFocus;
            if (state() == EditingState) option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, row == HoveredRow_);
        if (alternatingRowColors())
            option.features.setFlag(QStyleOptionViewItem::Alternate, row % 2 != 0);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void UniformListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // QListView's would look the row up in the layout this view does not make.
    // A hidden list says nothing of its rows.
    if (QAccessible::isActive() && isVisible() && current.isValid()) {
        QAccessibleEvent focusEvent(this, QAccessible::Focus);
        focusEvent.setChild(current.row());
        QAccessible::updateAccessibility(&focusEvent);
    }
    QAbstractItemView::currentChanged(current, previous);
}

void UniformListView::selectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected)
{
    // A hidden list's selection is the answer to the question.
    if (QAccessible::isActive() && isVisible()) {
        // Only the first row of the first range is reported. Moving a single selection from row 3
        // to row 7 reports 7 as added, then 3 as removed.
        const QModelIndex added =
            selected.isEmpty() ? QModelIndex() : QModelIndex(selected.first().topLeft());
        if (added.isValid()) {
            QAccessibleEvent addEvent(this, QAccessible::SelectionAdd);
            addEvent.setChild(added.row());
            QAccessible::updateAccessibility(&addEvent);
        }
        const QModelIndex removed =
            deselected.isEmpty() ? QModelIndex() : QModelIndex(deselected.first().topLeft());
        if (removed.isValid()) {
            QAccessibleEvent removeEvent(this, QAccessible::SelectionRemove);
            removeEvent.setChild(removed.row());
            QAccessible::updateAccessibility(&removeEvent);
        }
    }
    // Runs for a hidden list as well; only the announcements depend on visibility.
    QAbstractItemView::selectionChanged(selected, deselected);
}

}  // namespace vocora
