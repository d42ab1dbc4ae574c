/*
 * Turns input on a list view into Picked signals from two sources. The event filter runs before
 * the view handles an event: it notes mouse or keyboard in Input_, drops Ctrl, and reports a pick
 * of the row already selected. The view then handles the event, and if that selects another row,
 * the selection model's signal reports it with the noted input.
 */
#include "list_picks.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>

namespace vocora {

namespace {

// Without Ctrl the view never deselects a row of a single-selection list.
void DropControl(QInputEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier)
        event->setModifiers(event->modifiers() & ~Qt::ControlModifier);
}

}  // namespace

ListPicks::ListPicks(QListView& view) : QObject(&view), View_(view), Viewport_(view.viewport())
{
    view.installEventFilter(this);
    Viewport_->installEventFilter(this);
    connect(view.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                OnSelectionChanged(selected);
            });
}

int ListPicks::SelectedRow() const
{
    const QModelIndexList rows = View_.selectionModel()->selectedRows();
    // -1 equals no valid row, so with nothing selected the filter reports no repeated pick.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListPicks::OnSelectionChanged(const QItemSelection& selected)
{
    // A change that only deselects is no pick.
    if (selected.isEmpty()) return;
    emit Picked(Input_);
}

bool ListPicks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Viewport_) {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                Input_ = By::Mouse;
                DropControl(mouse);
                // The selection is still the old one here. With row 2 selected, a press on row 5
                // emits nothing now and is reported by the selection change; a press on row 2 is
                // reported only here.
                const QModelIndex row = View_.indexAt(mouse->position().toPoint());
                // The view leaves a selected row as it is and says nothing.
                if (row.isValid() && row.row() == SelectedRow()) emit Picked(By::Mouse);
                break;
            }
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                Input_ = By::Mouse;
                DropControl(static_cast<QMouseEvent*>(event));
                break;
            default:
                break;
        }
    } else if (watched == &View_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        Input_ = By::Keyboard;
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Select) {
            DropControl(key);
            const QModelIndex current = View_.currentIndex();
            if (current.isValid() && current.row() == SelectedRow()) emit Picked(By::Keyboard);
        }
    }
    // The base filter returns false, so the view still gets the event, without Ctrl.
    return QObject::eventFilter(watched, event);
}

}  // namespace vocora
