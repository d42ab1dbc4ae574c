// How a program of the tree is found by name: the install's companion
// folder, the program's own folder, the install's bin folder, the working
// folder, then PATH; how it is started; and how the start-up file is handed
// to the desktop.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "shell.h"

using vocora::FindProgram;
using vocora::ProgramFolders;

namespace {

// Writes a small script and gives it the owner's execute bit only when asked, so that the lookup
// can be shown files that differ in nothing but that bit.
void MakeFile(const QString& path, bool executable)
{
    // Opening a file for writing does not create its folders, so they are made first; mkpath also
    // succeeds when they exist.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // setPermissions replaces the whole set, so the execute bit depends on the argument alone and
    // not on the defaults of the system.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
}

// Takes the desktop's "file" URLs instead of opening them.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> Urls;

public slots:
    // QDesktopServices calls this by its name through the meta-object, so it must stay a slot and
    // match the string "Open" given to setUrlHandler.
    void Open(const QUrl& url) { Urls << url; }
};

}  // namespace

// Qt Test runs the private slots in the order of their declaration and, before a test, calls the
// slot of the same name ending in _data to get its rows.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void foldersInLookupOrder();
    void findsTheFirstExecutable_data();
    void findsTheFirstExecutable();
    void startsTheProgramFromTheCurrentFolder();
    void startsTheProgramInTheWorkingFolder();
    void missingProgramIsAFailure();
    void opensTheStartupFileAsAFileUrl_data();
    void opensTheStartupFileAsAFileUrl();
};

// The order of this list is the order of the search. From "/opt/vocora/bin", the companion folder
// is "lib/vocora" beside it, and the install's bin is two levels up and then "bin", which gives
// "/opt/bin".
void ShellTest::foldersInLookupOrder()
{
    // The double colon in the path list holds an empty entry, which must not appear among the
    // folders.
    const QStringList folders =
        ProgramFolders(QStringLiteral("/opt/vocora/bin"), QStringLiteral("/home/me/words"),
                       QStringLiteral("/usr/local/bin::/usr/bin"));
    QCOMPARE(folders, (QStringList{QStringLiteral("/opt/vocora/lib/vocora"),
                                   QStringLiteral("/opt/vocora/bin"), QStringLiteral("/opt/bin"),
                                   QStringLiteral("/home/me/words"),
                                   QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin")}));
    // Seen from the companion folder, vocora's folder is the install's bin.
    QCOMPARE(
        ProgramFolders(QStringLiteral("/opt/vocora/lib/vocora"), QString(), QString()),
        (QStringList{QStringLiteral("/opt/vocora/lib/lib/vocora"),
                     QStringLiteral("/opt/vocora/lib/vocora"), QStringLiteral("/opt/vocora/bin")}));
}

// Each row marks four places and names the one where the program must be found. The rows empty the
// places one after another, so that each next place gets its turn.
void ShellTest::findsTheFirstExecutable_data()
{
    // Which folders hold an executable "config.exe" (x) or a plain file (f);
    // "lib/vocora" is the install's companion folder beside the program's.
    QTest::addColumn<QString>("companions");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("found");
    QTest::newRow("companion_folder_first") << "x"
                                            << "x"
                                            << "x"
                                            << "x"
                                            << "lib/vocora";
    QTest::newRow("own_folder_before_current") << ""
                                               << "x"
                                               << "x"
                                               << "x"
                                               << "program";
    QTest::newRow("current_folder_before_path") << ""
                                                << ""
                                                << "x"
                                                << "x"
                                                << "current";
    QTest::newRow("path_last") << ""
                               << ""
                               << ""
                               << "x"
                               << "path";
    // Files without the execute bit lie in the two earlier places, and the search must go on past
    // both to the path.
    QTest::newRow("plain_file_is_passed_over") << "f"
                                               << "f"
                                               << ""
                                               << "x"
                                               << "path";
    // A plain file in the current folder is the only candidate, so the result must be an empty
    // string.
    QTest::newRow("nowhere") << ""
                             << ""
                             << "f"
                             << ""
                             << "";
}

// Lays out the four places under one temporary root, runs the real folder list and lookup over
// them, and compares the full path found.
void ShellTest::findsTheFirstExecutable()
{
    QFETCH(QString, companions);
    QFETCH(QString, program);
    QFETCH(QString, current);
    QFETCH(QString, path);
    QFETCH(QString, found);
    QTemporaryDir root;
    // The map sorts by key, which does no harm: it only sets the order in which files are made,
    // while ProgramFolders sets the order of the search.
    const QMap<QString, QString> kinds{{QStringLiteral("lib/vocora"), companions},
                                       {QStringLiteral("program"), program},
                                       {QStringLiteral("current"), current},
                                       {QStringLiteral("path"), path}};
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        // The folder is made even when it stays empty, so an empty column means a folder without
        // the program, not a missing folder.
        QDir(root.path()).mkpath(it.key());
        if (!it.value().isEmpty())
            MakeFile(root.filePath(it.key() + QStringLiteral("/config.exe")), it.value() == "x");
    }
    // With "program" as the program's own folder, its neighbour "lib/vocora" under the same root
    // becomes the companion folder.
    const QStringList folders = ProgramFolders(root.filePath(QStringLiteral("program")),
                                               root.filePath(QStringLiteral("current")),
                                               root.filePath(QStringLiteral("path")));
    const QString result = FindProgram(QStringLiteral("config.exe"), folders);
    QCOMPARE(result,
             found.isEmpty() ? QString() : root.filePath(found + QStringLiteral("/config.exe")));
}

// With no working folder given, the program must be found through the process's current folder.
void ShellTest::startsTheProgramFromTheCurrentFolder()
{
    QTemporaryDir folder;
    // The current folder belongs to the whole process, so it is kept and put back for the tests
    // that follow.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    // The program leaves its arguments and its folder behind to show it ran.
    QFile script(folder.filePath(QStringLiteral("words.exe")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes "ran.tmp" and then renames it. The name "ran" therefore appears only once
    // its content is complete, and a test waiting for that name cannot read half a file.
    script.write(
        "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/ran.tmp\"\n"
        "mv \"$(dirname \"$0\")/ran.tmp\" \"$(dirname \"$0\")/ran\"\n");
    // Closing writes out the buffer and ends the write access; Linux refuses to run a file that is
    // still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(vocora::DetachedProgramStarter().StartProgram(QStringLiteral("words.exe"), {}));
    QDir::setCurrent(previous);

    const QString ran = folder.filePath(QStringLiteral("ran"));
    // A detached program leaves nothing to wait on, so the test polls for its marker, for at most
    // ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ran), 10000);
    QFile marker(ran);
    QVERIFY(marker.open(QIODevice::ReadOnly));
    // The script wrote the number of its arguments; 0 shows that an empty argument text adds no
    // empty argument. Trimming drops the line end from echo.
    QCOMPARE(marker.readAll().trimmed(), QByteArray("0"));
}

// The script uses relative names, so "ran" turns up in the temporary folder only if that was the
// folder the program ran in. The process's own current folder is left alone here.
void ShellTest::startsTheProgramInTheWorkingFolder()
{
    QTemporaryDir folder;
    // The program is found in the working folder and runs there.
    QFile script(folder.filePath(QStringLiteral("vocora-probe")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\npwd > ran.tmp\nmv ran.tmp ran\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(vocora::DetachedProgramStarter().StartProgram(QStringLiteral("vocora-probe"),
                                                          folder.path()));

    const QString ran = folder.filePath(QStringLiteral("ran"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ran), 10000);
    QFile marker(ran);
    QVERIFY(marker.open(QIODevice::ReadOnly));
    // A temporary folder may be reached through a symbolic link and pwd may print either form, so
    // both paths are resolved before they are compared.
    QCOMPARE(QFileInfo(QString::fromLocal8Bit(marker.readAll().trimmed())).canonicalFilePath(),
             QFileInfo(folder.path()).canonicalFilePath());
}

// The working folder is new and empty, so it cannot supply the program, and the start must report
// false.
void ShellTest::missingProgramIsAFailure()
{
    QTemporaryDir folder;
    QVERIFY(!vocora::DetachedProgramStarter().StartProgram(QStringLiteral("no-such-program.exe"),
                                                           folder.path()));
}

void ShellTest::opensTheStartupFileAsAFileUrl_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("opened");
    // The expected path is worked out from the current folder when the rows are made, so it relies
    // on the earlier tests having put that folder back.
    QTest::newRow("relative_to_the_current_folder")
        << "notes.txt" << QDir::current().filePath(QStringLiteral("notes.txt"));
    QTest::newRow("absolute_path") << "/tmp/Wörter.pdf"
                                   << "/tmp/Wörter.pdf";
    // In a URL a bare # starts the fragment, so a path pasted in unescaped would lose "#1.txt".
    QTest::newRow("spaces_and_a_hash") << "/tmp/my words #1.txt"
                                       << "/tmp/my words #1.txt";
    QTest::newRow("empty_opens_nothing") << ""
                                         << "";
}

// Puts a recorder in the desktop's place while one file is opened, then checks the URL it was
// given.
void ShellTest::opensTheStartupFileAsAFileUrl()
{
    QFETCH(QString, path);
    QFETCH(QString, opened);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
    vocora::DesktopFileOpener().OpenFile(path.toStdString());
    // The handler is removed before the checks, since a failed check returns at once and would
    // leave Qt pointing to a recorder that is gone.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    if (opened.isEmpty()) {
        QVERIFY(recorder.Urls.isEmpty());
        return;
    }
    QCOMPARE(recorder.Urls.size(), 1);
    // A relative path without a scheme would fail here, as only "file" URLs count as local.
    QVERIFY(recorder.Urls.first().isLocalFile());
    QCOMPARE(recorder.Urls.first().toLocalFile(), opened);
}

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
