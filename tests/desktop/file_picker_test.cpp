// The file dialogs of the real picker, inspected while they are open.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "file_picker.h"

// Opens a dialog of the real FileDialogPicker for each table row and checks both what it showed
// and the path the picker gave back. The picker call holds the test until the dialog closes, so a
// zero-delay timer armed beforehand runs inside the dialog's event loop. Its lambda copies the
// dialog's properties into locals, then picks or cancels. The checks follow once the call returns
// and use those copies. The metatype declarations let the enums travel through QTest's data
// columns.
Q_DECLARE_METATYPE(QFileDialog::FileMode)
Q_DECLARE_METATYPE(QFileDialog::AcceptMode)

class FilePickerTest : public QObject {
    Q_OBJECT

private slots:
    void dialogShowsWhatItWasAskedWith_data();
    void dialogShowsWhatItWasAskedWith();
};

enum class Ask { Open, Save, Folder };
Q_DECLARE_METATYPE(Ask)

void FilePickerTest::dialogShowsWhatItWasAskedWith_data()
{
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<QString>("filter");
    // The file picked, in the folder; "" picks the folder, null cancels.
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QFileDialog::FileMode>("mode");
    QTest::addColumn<QFileDialog::AcceptMode>("accept");
    // The name filters shown; a folder dialog shows none worth checking.
    QTest::addColumn<QStringList>("filters");
    // An empty filter leaves the dialog its own: every file.
    const QStringList all{QStringLiteral("All Files (*)")};
    const QString words = QStringLiteral("Word files (*.txt);;All files (*)");
    const QStringList wordFilters{QStringLiteral("Word files (*.txt)"),
                                  QStringLiteral("All files (*)")};
    QTest::newRow("open_with_filters")
        << Ask::Open << words << QStringLiteral("de.txt") << QFileDialog::ExistingFile
        << QFileDialog::AcceptOpen << wordFilters;
    QTest::newRow("open_without_filter")
        << Ask::Open << QString() << QStringLiteral("de.txt") << QFileDialog::ExistingFile
        << QFileDialog::AcceptOpen << all;
    QTest::newRow("open_cancelled") << Ask::Open << words << QString() << QFileDialog::ExistingFile
                                    << QFileDialog::AcceptOpen << wordFilters;
    QTest::newRow("save_to_a_new_file")
        << Ask::Save << QStringLiteral("Tab-separated (*.tsv *.txt)") << QStringLiteral("pairs.tsv")
        << QFileDialog::AnyFile << QFileDialog::AcceptSave
        << QStringList{QStringLiteral("Tab-separated (*.tsv *.txt)")};
    QTest::newRow("folder") << Ask::Folder << QString() << QStringLiteral("")
                            << QFileDialog::Directory << QFileDialog::AcceptOpen << QStringList();
}

void FilePickerTest::dialogShowsWhatItWasAskedWith()
{
    QFETCH(Ask, ask);
    QFETCH(QString, filter);
    QFETCH(QString, pick);
    QFETCH(QFileDialog::FileMode, mode);
    QFETCH(QFileDialog::AcceptMode, accept);
    QFETCH(QStringList, filters);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file has to exist, since a dialog in ExistingFile mode does not accept a missing name.
    // pairs.tsv is left uncreated, so the save row meets no question about overwriting.
    QFile file(dir.filePath(QStringLiteral("de.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Canonical on both sides of the later comparison, because the temporary folder may be reached
    // through a symbolic link.
    const QString folder = QDir(dir.path()).canonicalPath();
    // isNull() has to be tested first: a null QString is empty too, so the cancelled row would
    // otherwise expect the folder. "de.txt" becomes the folder's path plus "/de.txt".
    const QString picked = pick.isNull()    ? QString()
                           : pick.isEmpty() ? folder
                                            : QDir(folder).filePath(pick);

    QWidget owner;
    owner.show();
    QFileDialog* seen = nullptr;
    QString title, shownFolder;
    QStringList shownFilters;
    QFileDialog::FileMode shownMode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode shownAccept = QFileDialog::AcceptOpen;
    QWidget* parent = nullptr;
    QTimer::singleShot(0, &owner, [&] {
        seen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!seen) return;
        title = seen->windowTitle();
        shownFolder = seen->directory().canonicalPath();
        shownFilters = seen->nameFilters();
        shownMode = seen->fileMode();
        shownAccept = seen->acceptMode();
        parent = seen->parentWidget();
        if (picked.isNull()) {
            seen->reject();
            return;
        }
        // A folder dialog needs no selection: it opened in the very folder to be picked, and
        // accepting it yields that one.
        if (ask != Ask::Folder) seen->selectFile(picked);
        // As the dialog's own button does: QFileDialog checks the selection.
        static_cast<QDialog*>(seen)->accept();
    });

    vocora::FileDialogPicker picker;
    const QString caption = QStringLiteral("Choose <b>one</b>");
    QString answer;
    switch (ask) {
        case Ask::Open:
            answer = picker.OpenFile(&owner, caption, folder, filter);
            break;
        case Ask::Save:
            // Saving starts from a full path, such as the folder plus "/pairs.tsv", yet the dialog
            // must still open in the folder itself.
            answer = picker.SaveFile(&owner, caption, QDir(folder).filePath(pick), filter);
            break;
        case Ask::Folder:
            answer = picker.Folder(&owner, caption, folder);
            break;
    }

    // Only compared with null, never followed, as the dialog may be gone by now. Null means that
    // no file dialog was open when the timer fired.
    QVERIFY(seen != nullptr);
    QCOMPARE(title, caption);
    QCOMPARE(parent, &owner);
    QCOMPARE(shownFolder, folder);
    QCOMPARE(shownMode, mode);
    QCOMPARE(shownAccept, accept);
    if (!filters.isEmpty()) QCOMPARE(shownFilters, filters);
    // In the cancelled row picked is null; QString compares null and empty as equal, so either
    // passes.
    QCOMPARE(answer, picked);
}

QTEST_MAIN(FilePickerTest)
#include "file_picker_test.moc"
