/*
 * Changes the stored rows between Qt's begin and end notifications, so the view and the selection
 * model follow each change. Selection is not stored here: it is read back from the selection
 * model, and -1 stands for none. Selecting from code mutes that model and reports through this
 * class's own signal instead.
 */
#include "word_list_model.h"

#include <QSignalBlocker>

#include "shown_text.h"

namespace vocora {

WordListModel::WordListModel(QObject* parent) : QAbstractListModel(parent), Selection_(this)
{
}

int WordListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : Rows_.Count();
}

QVariant WordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Rows_.Count()) return {};
    if (role == Qt::AccessibleDescriptionRole) {
        if (SpokenQuestion_.isEmpty() || index.row() != Selected()) return {};
        return SpokenQuestion_;
    }
    if (role != Qt::DisplayRole) return {};
    return ShownText(Rows_.Text(index.row()));
}

void WordListModel::Append(std::string_view text)
{
    const int row = Rows_.Count();
    beginInsertRows({}, row, row);
    Rows_.Append(text);
    endInsertRows();
}

void WordListModel::AppendRows(RowStore rows)
{
    // With no rows the range below would end before it starts, which beginInsertRows does not
    // allow.
    if (rows.Empty()) return;
    // One notification for the whole file: a reset when the list is empty
    // (the view then lays out once), one insertion otherwise.
    if (Rows_.Empty()) {
        beginResetModel();
        Rows_ = std::move(rows);
        endResetModel();
        return;
    }
    const int first = Rows_.Count();
    // Both ends are inclusive: 2 rows added to 3 give 3 to 4. The count must be read before rows
    // is moved from.
    beginInsertRows({}, first, first + rows.Count() - 1);
    Rows_.Append(std::move(rows));
    endInsertRows();
}

std::string WordListModel::Text(int row) const
{
    return std::string(Rows_.Text(row));
}

void WordListModel::Remove(int row)
{
    if (row < 0 || row >= Rows_.Count()) return;
    beginRemoveRows({}, row, row);
    Rows_.Remove(row);
    endRemoveRows();
}

int WordListModel::Selected() const
{
    const QModelIndexList rows = Selection_.selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void WordListModel::Select(int row)
{
    {
        // Only the user's selections may reach the selection handlers.
        const QSignalBlocker quiet(Selection_);
        if (row >= 0 && row < Rows_.Count())
            Selection_.setCurrentIndex(index(row), QItemSelectionModel::ClearAndSelect);
        else
            Selection_.clear();
    }
    // Sent once the blocker is gone, so slots called directly can change the selection with its
    // signals working. Selected() is read back, so an out-of-range row is reported as -1.
    emit SelectedByProgram(Selected());
}

}  // namespace vocora
