// The list model behind both word lists: rows in order, bulk loading with a
// single notification, and a selection that the program can set without the
// user's selection signal.
#include <QListView>
#include <QSignalSpy>
#include <QTest>

#include "shown_text.h"
#include "word_list_model.h"

using vocora::RowStore;
using vocora::WordListModel;

namespace {

RowStore Rows(const char* text)
{
    return RowStore::FromLines(text);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. Each test builds a WordListModel
// of its own, so none depends on what an earlier one left behind.
class WordListModelTest : public QObject {
    Q_OBJECT

private slots:
    void showsRowsInInsertionOrder();
    // Qt Test finds this by name, the test's name plus _data, and runs it first to fill the table
    // that QFETCH reads. Renaming one of the pair means renaming the other.
    void bulkLoadNotifiesOnce_data();
    void bulkLoadNotifiesOnce();
    void programSelectionRaisesNoSelectionSignal();
    void userSelectionRaisesTheSignal();
    void selectOutOfRangeClears_data();
    void selectOutOfRangeClears();
    void selectionFollowsItsRowOnRemove();
    void longRowIsShownCutButKeptWhole();
};

void WordListModelTest::longRowIsShownCutButKeptWhole()
{
    WordListModel model;
    // 10 << 20 is 10,485,760 bytes in a single row.
    const std::string row(10 << 20, 'x');
    model.Append(row);
    model.Append("short");
    const QString shown = model.data(model.index(0), Qt::DisplayRole).toString();
    // The one extra unit is the ellipsis, a single UTF-16 unit that follows the cut text. Text()
    // below still returns the whole row, so the cut belongs to the display role alone.
    QCOMPARE(shown.size(), vocora::MostShownLetters + 1);
    QVERIFY(shown.endsWith(QStringLiteral("\u2026")));
    QCOMPARE(model.Text(0), row);
    QCOMPARE(model.data(model.index(1), Qt::DisplayRole).toString(), QStringLiteral("short"));
}

void WordListModelTest::showsRowsInInsertionOrder()
{
    WordListModel model;
    model.AppendRows(Rows("Straße\nzebra\n"));
    model.Append("apple");
    QCOMPARE(model.Count(), 3);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.Text(0), std::string("Straße"));
    QCOMPARE(model.Text(2), std::string("apple"));
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), QStringLiteral("Straße"));
    // With three rows the valid range is 0 to 2. A row on either side of it gives empty text
    // rather than an error.
    QCOMPARE(model.Text(3), std::string());
    QCOMPARE(model.Text(-1), std::string());
}

void WordListModelTest::bulkLoadNotifiesOnce_data()
{
    QTest::addColumn<QString>("already");
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("inserts");
    QTest::newRow("into_an_empty_list_one_reset") << QString() << 1 << 0;
    QTest::newRow("after_rows_one_insertion") << QStringLiteral("one\ntwo\n") << 0 << 1;
}

void WordListModelTest::bulkLoadNotifiesOnce()
{
    QFETCH(QString, already);
    QFETCH(int, resets);
    QFETCH(int, inserts);
    WordListModel model;
    // Loaded before the spies are attached, so the notification of this first load is not counted.
    model.AppendRows(Rows(already.toUtf8().constData()));
    const int before = model.Count();
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    std::string lines;
    for (int i = 0; i < 10000; ++i) lines += "row " + std::to_string(i) + "\n";
    model.AppendRows(RowStore::FromLines(lines));

    QCOMPARE(reset.count(), resets);
    QCOMPARE(inserted.count(), inserts);
    if (inserts) {
        // rowsInserted carries the parent, the first row and the last row, with the last included:
        // after two rows, 10000 new ones span 2 to 10001.
        QCOMPARE(inserted.first().at(1).toInt(), before);
        QCOMPARE(inserted.first().at(2).toInt(), before + 9999);
    }
    QCOMPARE(model.Count(), before + 10000);
    QCOMPARE(model.Text(before + 9999), std::string("row 9999"));
}

void WordListModelTest::programSelectionRaisesNoSelectionSignal()
{
    WordListModel model;
    model.AppendRows(Rows("a\nb\nc\n"));
    QSignalSpy changed(model.SelectionModel(), &QItemSelectionModel::selectionChanged);
    QSignalSpy announced(&model, &WordListModel::SelectedByProgram);

    // The selection model stays silent here, so a listener learns of the change from
    // SelectedByProgram, which carries the row, or -1 when the selection is cleared.
    model.Select(2);
    QCOMPARE(model.Selected(), 2);
    model.Select(-1);
    QCOMPARE(model.Selected(), -1);

    QCOMPARE(changed.count(), 0);
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced.at(0).at(0).toInt(), 2);
    QCOMPARE(announced.at(1).at(0).toInt(), -1);
}

void WordListModelTest::userSelectionRaisesTheSignal()
{
    WordListModel model;
    model.AppendRows(Rows("a\nb\nc\n"));
    QListView view;
    view.setModel(&model);
    // setModel gives the view a new selection model, so the model's own has to be set after it. In
    // the other order the click would change a selection that model.Selected() does not read.
    view.setSelectionModel(model.SelectionModel());
    view.resize(100, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy changed(model.SelectionModel(), &QItemSelectionModel::selectionChanged);

    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the view
    // around it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(model.index(1)).center());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.Selected(), 1);
}

void WordListModelTest::selectOutOfRangeClears_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("past_the_end") << 3;
    QTest::newRow("minus_one") << -1;
    QTest::newRow("far_below") << -7;
}

void WordListModelTest::selectOutOfRangeClears()
{
    QFETCH(int, row);
    WordListModel model;
    model.AppendRows(Rows("a\nb\nc\n"));
    // A row is selected first, so that -1 afterwards proves a clearing and not just the starting
    // state.
    model.Select(1);
    model.Select(row);
    QCOMPARE(model.Selected(), -1);
}

void WordListModelTest::selectionFollowsItsRowOnRemove()
{
    WordListModel model;
    model.AppendRows(Rows("a\nb\nc\nd\n"));
    model.Select(2);
    // Removing row 0 moves "c" from 2 to 1 and the selection moves with it. Removing row 1 then
    // takes the selected row itself, which leaves nothing selected instead of passing the
    // selection to "d".
    model.Remove(0);
    QCOMPARE(model.Selected(), 1);
    QCOMPARE(model.Text(1), std::string("c"));
    model.Remove(1);
    QCOMPARE(model.Selected(), -1);
    QCOMPARE(model.Count(), 2);
}

QTEST_MAIN(WordListModelTest)
#include "word_list_model_test.moc"
