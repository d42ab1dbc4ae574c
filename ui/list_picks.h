// The user's picks in a single-selection word list. The selection model
// reports only changes, yet a click (or Space) on the row that is already
// selected is a pick too, and so is every selection the user changes; each
// comes out once as Picked, saying whether the mouse made it, so the window
// can send the keyboard on to the answer. Ctrl never clears the selection:
// Ctrl+click and Ctrl+Space act as a plain click and Space.
// Selections the program makes come without signals and are no picks.
#pragma once

#include <QObject>

class QEvent;
class QItemSelection;
class QListView;
class QWidget;

namespace vocora {

class ListPicks final : public QObject {
    Q_OBJECT

public:
    enum class By { Mouse, Keyboard };

    // Watches the view and its current selection model; set the model first.
    explicit ListPicks(QListView& view);

signals:
    void Picked(vocora::ListPicks::By by);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnSelectionChanged(const QItemSelection& selected);
    int SelectedRow() const;

    QListView& View_;
    // Kept apart from the view: the filter also sees the events sent while
    // the view is being destroyed, when it must not be asked for anything.
    QWidget* Viewport_;
    // The input the view is handling; its selection changes come from it.
    By Input_ = By::Keyboard;
};

}  // namespace vocora
