// One word list of a window: the rows live in a RowStore, shown by a
// QListView through this model (no object per row, so a million rows cost
// only their bytes). The list's selection is the view's selection model,
// which this model owns and hands to the view. The drill sees it all as a
// WordList.
#pragma once

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QString>

#include "row_store.h"
#include "word_list.h"

namespace vocora {

class WordListModel final : public QAbstractListModel, public WordList {
    Q_OBJECT

public:
    explicit WordListModel(QObject* parent = nullptr);

    // Give this to the view (QAbstractItemView::setSelectionModel) after
    // setting the model; its selection is the list's selection.
    QItemSelectionModel* SelectionModel() { return &Selection_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int Count() const override { return Rows_.Count(); }
    void Append(std::string_view text) override;
    void AppendRows(RowStore rows) override;
    std::string Text(int row) const override;
    void Remove(int row) override;
    int Selected() const override;
    void Select(int row) override;

    // What a screen reader says of the selected row besides its word; empty
    // for none.
    void SetSpokenQuestion(const QString& description) { SpokenQuestion_ = description; }

signals:
    // A selection made by Select, which the selection model keeps quiet
    // about; views use it to repaint and scroll (-1: cleared).
    void SelectedByProgram(int row);

private:
    RowStore Rows_;
    QItemSelectionModel Selection_;
    QString SpokenQuestion_;
};

}  // namespace vocora
