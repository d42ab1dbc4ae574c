// The list control of the windows: a QListView whose rows all have the height
// of the first, placed by arithmetic instead of by a layout pass. QListView
// lays out every row before its first paint (and asks the model for an index
// per row), so its start-up and memory grow with the list; this one computes
// a row's place from its number, and paints and hit-tests only the rows in
// view, whatever their number. Selection, keys, scrolling and the selection
// model are QAbstractItemView's own.
//
// It declares no Q_OBJECT: it adds no signals, and to the windows, their
// tests and the accessibility tools it is the QListView it stands for.
#pragma once

#include <QListView>

namespace vocora {

class UniformListView : public QListView {
public:
    explicit UniformListView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;
    void reset() override;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    int Rows() const;
    int RowHeight() const;
    // Rows that fit the viewport whole, at least 1.
    int RowsInView() const;
    // The row at the top of the viewport and the pixels it is scrolled past.
    qint64 ContentTop() const;
    int RowAt(int y) const;
    QRect RowRect(int row) const;

    mutable int RowHeight_ = 0;  // 0: not known yet
    int HoveredRow_ = -1;
};

}  // namespace vocora
