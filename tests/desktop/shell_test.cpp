// How a program of the tree is found by name: the install's companion
// folder, the program's own folder, the install's bin folder, the working
// folder, then PATH; how it is started; how the start-up file is handed to
// the desktop; and which files would run as programs if handed to it.
#include <sys/stat.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "qt_path.h"
#include "shell.h"
#include "shell_file_kind.h"

using vocora::FindProgram;
using vocora::ProgramFolders;

namespace {

// A QVERIFY that fails here marks the test as failed but returns only from this helper; the
// calling test goes on.
void MakeFile(const QString& path, bool executable)
{
    // Makes the parent folders too, so a caller may name a file in a folder that does not exist
    // yet.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // The permissions are set outright rather than added to, so a file made with executable false
    // has no execute bit, whatever the umask was.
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
    // QDesktopServices calls this by its name "Open", so it must stay a slot that takes one QUrl,
    // and a new name must also go into the setUrlHandler call.
    void Open(const QUrl& url) { Urls << url; }
};

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot with the suffix _data is
// not a test: it fills the table for the slot of the same name, which then runs once for each row.
// The two must be renamed together.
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
    void windowsRunsByName_data();
    void windowsRunsByName();
    void posixRunsFile_data();
    void posixRunsFile();
    void kindOfFileToOpen();
    void directionMarksAreNotShown();
};

// Two folders are derived from the program's own. One level up plus lib/vocora turns
// /opt/vocora/bin into /opt/vocora/lib/vocora; two levels up plus bin turns it into /opt/bin. The
// own folder stands between them, then come the working folder and PATH.
void ShellTest::foldersInLookupOrder()
{
    const QStringList folders =
        ProgramFolders(QStringLiteral("/opt/vocora/bin"), QStringLiteral("/home/me/words"),
                       QStringLiteral("/usr/local/bin::/usr/bin"));
    // The empty entry between the two colons of PATH adds no folder. The parentheses around the
    // list keep its commas from splitting the macro's arguments.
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

void ShellTest::findsTheFirstExecutable_data()
{
    // Which folders hold an executable "config.exe" (x) or a plain file (f);
    // "lib/vocora" is the install's companion folder beside the program's.
    QTest::addColumn<QString>("companions");
    // The columns must be added in the order in which each row streams its values, and the types
    // must match those that QFETCH asks for.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("found");
    // The last value is the folder expected to win, relative to the test's root, and not a full
    // path. Empty means that nothing is found.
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
    // Plain files lie in the two folders searched first, yet the search goes on to the executable
    // in PATH: being there is not enough to end it.
    QTest::newRow("plain_file_is_passed_over") << "f"
                                               << "f"
                                               << ""
                                               << "x"
                                               << "path";
    // A plain file in the working folder is the only candidate, so the result is empty rather than
    // a path that cannot be started.
    QTest::newRow("nowhere") << ""
                             << ""
                             << "f"
                             << ""
                             << "";
}

void ShellTest::findsTheFirstExecutable()
{
    QFETCH(QString, companions);
    QFETCH(QString, program);
    QFETCH(QString, current);
    QFETCH(QString, path);
    QFETCH(QString, found);
    QTemporaryDir root;
    // The keys are folders below root. "lib/vocora" is not passed on by the test; ProgramFolders
    // derives it from "program", whose parent is root.
    const QMap<QString, QString> kinds{{QStringLiteral("lib/vocora"), companions},
                                       {QStringLiteral("program"), program},
                                       {QStringLiteral("current"), current},
                                       {QStringLiteral("path"), path}};
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        // The folder is made even when it gets no file, so an empty value means an empty folder
        // and not a missing one.
        QDir(root.path()).mkpath(it.key());
        if (!it.value().isEmpty())
            MakeFile(root.filePath(it.key() + QStringLiteral("/config.exe")), it.value() == "x");
    }
    const QStringList folders = ProgramFolders(root.filePath(QStringLiteral("program")),
                                               root.filePath(QStringLiteral("current")),
                                               root.filePath(QStringLiteral("path")));
    const QString result = FindProgram(QStringLiteral("config.exe"), folders);
    // QCOMPARE treats a null and an empty QString as equal, so either would pass for "nowhere".
    QCOMPARE(result,
             found.isEmpty() ? QString() : root.filePath(found + QStringLiteral("/config.exe")));
}

// Gives StartProgram a bare name and no working folder, so the script can be found only through
// the current folder of the process.
void ShellTest::startsTheProgramFromTheCurrentFolder()
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    // The program leaves its arguments and its folder behind to show it ran.
    QFile script(folder.filePath(QStringLiteral("words.exe")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The count of arguments goes into ran.tmp first and is then renamed, so once "ran" exists its
    // content is complete. Going by the script's own path, $0, puts the marker beside the script
    // wherever it runs.
    script.write(
        "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/ran.tmp\"\n"
        "mv \"$(dirname \"$0\")/ran.tmp\" \"$(dirname \"$0\")/ran\"\n");
    // Closed before it is started: Linux refuses to execute a file that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(vocora::DetachedProgramStarter().StartProgram(QStringLiteral("words.exe"), {}));
    // The current folder belongs to the whole process, so it is put back before the wait below,
    // which can fail and return early.
    QDir::setCurrent(previous);

    const QString ran = folder.filePath(QStringLiteral("ran"));
    // A detached program cannot be waited for, so the test polls for its marker for up to ten
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ran), 10000);
    QFile marker(ran);
    QVERIFY(marker.open(QIODevice::ReadOnly));
    // echo ends its line with a newline, which trimmed() takes off. "0" means that the program was
    // given no arguments.
    QCOMPARE(marker.readAll().trimmed(), QByteArray("0"));
}

// The counterpart of the test above: the current folder of the process stays as it is, and the
// script's folder is passed as the working folder.
void ShellTest::startsTheProgramInTheWorkingFolder()
{
    QTemporaryDir folder;
    // The program is found in the working folder and runs there.
    QFile script(folder.filePath(QStringLiteral("vocora-probe")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The names are relative on purpose: the marker turns up in the folder only if the program was
    // really started there. The rename again keeps a half-written file from being read.
    script.write("#!/bin/sh\npwd > ran.tmp\nmv ran.tmp ran\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(vocora::DetachedProgramStarter().StartProgram(QStringLiteral("vocora-probe"),
                                                          folder.path()));

    const QString ran = folder.filePath(QStringLiteral("ran"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ran), 10000);
    QFile marker(ran);
    QVERIFY(marker.open(QIODevice::ReadOnly));
    // Both sides are resolved because the temporary folder may be reached through a link, in which
    // case pwd can print another spelling of the same folder.
    QCOMPARE(QFileInfo(QString::fromLocal8Bit(marker.readAll().trimmed())).canonicalFilePath(),
             QFileInfo(folder.path()).canonicalFilePath());
}

// A program found in none of the folders is reported as false, which the caller has to check.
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
    // The expected path is built from the current folder when the table is filled, so nothing
    // between this and the call to OpenFile may change that folder.
    QTest::newRow("relative_to_the_current_folder")
        << "notes.txt" << QDir::current().filePath(QStringLiteral("notes.txt"));
    QTest::newRow("absolute_path") << "/tmp/Wörter.pdf"
                                   << "/tmp/Wörter.pdf";
    // Read as URL text, "#1.txt" would become a fragment and the path would end before it. The
    // path has to come back whole.
    QTest::newRow("spaces_and_a_hash") << "/tmp/my words #1.txt"
                                       << "/tmp/my words #1.txt";
    QTest::newRow("empty_opens_nothing") << ""
                                         << "";
}

// Hands the path to DesktopFileOpener while a recorder stands in for the desktop, then reads the
// path back from the one URL that came in.
void ShellTest::opensTheStartupFileAsAFileUrl()
{
    QFETCH(QString, path);
    QFETCH(QString, opened);
    UrlRecorder recorder;
    // The handler holds for the whole process, so from here on no "file" URL reaches a real
    // application until it is unset.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
    vocora::DesktopFileOpener().OpenFile(vocora::PathOf(path));
    // Unset before the first check, since a failing check returns at once and would leave the
    // handler registered for a recorder that is gone.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    if (opened.isEmpty()) {
        QVERIFY(recorder.Urls.isEmpty());
        return;
    }
    // The size is checked before first() is used, as first() must not be called on an empty list.
    QCOMPARE(recorder.Urls.size(), 1);
    QVERIFY(recorder.Urls.first().isLocalFile());
    QCOMPARE(recorder.Urls.first().toLocalFile(), opened);
}

// The verdict rests on the text of the path and of PATHEXT alone. No file is made, so the rows
// hold on any system the test runs on.
void ShellTest::windowsRunsByName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("pathExtensions");
    QTest::addColumn<bool>("runs");
    const QString standard =
        QStringLiteral(".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC");
    QTest::newRow("document") << "C:\\Wörter\\notes.pdf" << standard << false;
    QTest::newRow("text_file") << "notes.txt" << standard << false;
    QTest::newRow("no_type") << "C:\\Wörter\\evil" << standard << false;
    // The dot belongs to the folder, so "notes" has no type. The search for a type must begin
    // after the last separator.
    QTest::newRow("folder_name_with_a_dot") << "C:\\my.words\\notes" << standard << false;
    QTest::newRow("batch_file") << "evil.bat" << standard << true;
    QTest::newRow("upper_case") << "EVIL.BAT" << standard << true;
    QTest::newRow("mixed_case") << "Evil.Exe" << standard << true;
    // Windows drops dots and spaces at the end of a name, so "evil.bat." opens evil.bat. The type
    // is looked for after they are stripped, in any mix, as the next two rows show.
    QTest::newRow("trailing_dot") << "evil.bat." << standard << true;
    QTest::newRow("trailing_space") << "evil.bat " << standard << true;
    QTest::newRow("trailing_dots_and_spaces") << "evil.bat. . " << standard << true;
    QTest::newRow("backslash_path") << "C:\\Users\\me\\Downloads\\setup.exe" << standard << true;
    QTest::newRow("slash_path") << "C:/Users/me/Downloads/setup.exe" << standard << true;
    QTest::newRow("unc_path") << "\\\\server\\share\\run.cmd" << standard << true;
    // The colon here ends a drive letter and does not begin a stream: the file is evil.bat in the
    // current folder of drive C.
    QTest::newRow("drive_relative") << "C:evil.bat" << standard << true;
    // The part after the colon names a stream, and its own type, .exe, decides although the file
    // is a .txt.
    QTest::newRow("stream_of_a_document") << "notes.txt:evil.exe" << standard << true;
    // "::$DATA" is the unnamed main stream, so this is evil.bat itself under a longer name.
    QTest::newRow("data_stream_of_a_program") << "evil.bat::$DATA" << standard << true;
    QTest::newRow("double_type") << "notes.pdf.exe" << standard << true;
    // Only the last type counts: evil.exe.txt is a text file, while notes.pdf.exe above is a
    // program.
    QTest::newRow("type_before_the_last") << "evil.exe.txt" << standard << false;
    // PATHEXT is empty in these rows, so each type must be known without it. Some, such as lnk and
    // msi, are not in the standard list above either.
    for (const char* type :
         {"lnk", "msi", "ps1", "vbs", "js", "hta", "scr", "cpl", "jar", "com", "pif", "url", "reg",
          "wsf", "msc", "appref-ms", "settingcontent-ms", "py", "chm"})
        QTest::addRow("type_%s", type)
            << QStringLiteral("run.") + QLatin1String(type) << QString() << true;
    QTest::newRow("shortcut_in_capitals") << "Vocora.LNK" << QString() << true;
    QTest::newRow("pathext_of_the_user") << "tool.xyz"
                                         << ".COM;.EXE;.XYZ" << true;
    // Entries are accepted in lower case, without a dot and with spaces around them: "com; xyz ;"
    // yields com and xyz, and the empty piece after the last semicolon matches nothing.
    QTest::newRow("pathext_lower_case_no_dot") << "tool.xyz"
                                               << "com; xyz ;" << true;
    // The same name as in the two rows before, now with a PATHEXT that lacks it: .xyz counts only
    // where the user's list has it.
    QTest::newRow("pathext_not_naming_it") << "tool.xyz" << standard << false;
    // Windows' upper-case table makes "ı" an "I": ".pıf" reads as ".PIF".
    QTest::newRow("dotless_i") << QStringLiteral("evil.p\u0131f") << QString() << true;
    QTest::newRow("empty") << "" << standard << false;
    // Once the dots at the end are stripped nothing is left, so there is no type to judge.
    QTest::newRow("only_dots") << "..." << standard << false;
}

void ShellTest::windowsRunsByName()
{
    QFETCH(QString, path);
    QFETCH(QString, pathExtensions);
    QFETCH(bool, runs);
    QCOMPARE(vocora::WindowsRunsByName(path, pathExtensions), runs);
}

void ShellTest::posixRunsFile_data()
{
    // The file's name, its first bytes, whether it has an execute bit, and
    // "link" for a link called `name` to a plain file "target.txt", "folder"
    // for a folder, "pipe" for a named pipe.
    QTest::addColumn<QString>("name");
    // The bytes and the execute bit go into a plain file or into the target of a link. Rows for a
    // folder or a pipe ignore both columns.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("runs");
    QTest::newRow("document") << "notes.pdf" << QByteArray("%PDF-1.4") << false << "" << false;
    QTest::newRow("text") << "notes.txt" << QByteArray("words") << false << "" << false;
    // The bit alone is enough, whatever the name and the content look like.
    QTest::newRow("execute_bit") << "notes.pdf" << QByteArray("%PDF") << true << "" << true;
    // The literal is split because a hex escape takes in as many hex digits as follow: in
    // "\x7fELF" the E would become part of the number.
    QTest::newRow("execute_bit_no_type") << "tool"
                                         << QByteArray(
                                                "\x7f"
                                                "ELF")
                                         << true << "" << true;
    // Here "#!" at the start decides: the name has no type and the execute bit is not set.
    QTest::newRow("script_without_execute_bit")
        << "notes" << QByteArray("#!/bin/sh\nrm -rf ~\n") << false << "" << true;
    QTest::newRow("desktop_entry")
        << "notes.desktop" << QByteArray("[Desktop Entry]\n") << false << "" << true;
    QTest::newRow("desktop_entry_in_capitals")
        << "NOTES.DESKTOP" << QByteArray("[Desktop Entry]\n") << false << "" << true;
    QTest::newRow("shell_script_type")
        << "run.sh" << QByteArray("echo hi\n") << false << "" << true;
    QTest::newRow("python_type") << "run.py" << QByteArray("print(1)\n") << false << "" << true;
    QTest::newRow("appimage") << "Tool.AppImage"
                              << QByteArray(
                                     "\x7f"
                                     "ELF")
                              << false << "" << true;
    // Windows types count here too, without an execute bit and, as the next row shows, in
    // capitals.
    QTest::newRow("windows_program_for_wine")
        << "setup.exe" << QByteArray("MZ") << false << "" << true;
    QTest::newRow("windows_batch_in_capitals")
        << "EVIL.BAT" << QByteArray("echo") << false << "" << true;
    // A link is judged by both ends. Here its own name, run.sh, is enough although target.txt is
    // harmless; in the next row the name is harmless and the target has the execute bit.
    QTest::newRow("link_named_like_a_script_to_a_document")
        << "run.sh" << QByteArray("words") << false << "link" << true;
    QTest::newRow("link_named_like_a_document_to_a_program") << "notes.pdf"
                                                             << QByteArray(
                                                                    "\x7f"
                                                                    "ELF")
                                                             << true << "link" << true;
    QTest::newRow("link_to_a_document")
        << "notes.txt" << QByteArray("words") << false << "link" << false;
    // Read, it would wait for a writer for ever.
    QTest::newRow("pipe") << "notes.txt" << QByteArray() << false << "pipe" << false;
    // On a folder the execute bit means that it may be entered, so neither that bit nor a name
    // like words.sh makes it a program.
    QTest::newRow("folder_with_execute_bit")
        << "words" << QByteArray() << true << "folder" << false;
    QTest::newRow("folder_named_like_a_script")
        << "words.sh" << QByteArray() << true << "folder" << false;
}

void ShellTest::posixRunsFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, executable);
    QFETCH(QString, kind);
    QFETCH(bool, runs);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (kind == QStringLiteral("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QStringLiteral("pipe")) {
        // mkfifo takes bytes, so the path goes through encodeName, which gives the form Qt itself
        // uses for file names. Mode 0600 leaves out the execute bit.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        // For a link the content and the permissions go to target.txt, and the row's name becomes
        // the link to it.
        const QString file = kind == QStringLiteral("link") ? folder.filePath("target.txt") : path;
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) permissions |= QFile::ExeOwner;
        QVERIFY(out.setPermissions(permissions));
        // The target comes first and the new link second. The target is already complete, so the
        // link never dangles.
        if (kind == QStringLiteral("link")) QVERIFY(QFile::link(file, path));
    }
    QCOMPARE(vocora::PosixRunsFile(path), runs);
}

// Covers relative and absolute paths, a missing file and a folder. The answers are gathered first
// and compared afterwards, so that a failing check cannot leave the process in the temporary
// folder.
void ShellTest::kindOfFileToOpen()
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    MakeFile(folder.filePath(QStringLiteral("notes.txt")), false);
    MakeFile(folder.filePath(QStringLiteral("evil.bat")), false);
    const auto kind = [](const char* path) {
        return vocora::KindOfFileToOpen(QString::fromUtf8(path));
    };
    // MakeFile writes "#!", which counts on Linux; the name does on Windows.
    const vocora::FileToOpen notes = kind("notes.txt");
    const vocora::FileToOpen evil = kind("evil.bat");
    const vocora::FileToOpen missing = kind("missing.pdf");
    const vocora::FileToOpen absolute =
        vocora::KindOfFileToOpen(folder.filePath(QStringLiteral("evil.bat")));
    const vocora::FileToOpen here = kind(".");
    // Put back only after the last relative path has been judged, since "notes.txt" and "." mean
    // something only in that folder.
    QDir::setCurrent(previous);

    // A program on either kind of system: by its type on Windows, and elsewhere at least by the
    // "#!" that MakeFile wrote.
    QCOMPARE(evil, vocora::FileToOpen::Program);
    QCOMPARE(absolute, vocora::FileToOpen::Program);
    QCOMPARE(missing, vocora::FileToOpen::Missing);
    // The current folder stands for any folder: opening one runs nothing, so it counts as a
    // document.
    QCOMPARE(here, vocora::FileToOpen::Document);
#ifdef Q_OS_WIN
    QCOMPARE(notes, vocora::FileToOpen::Document);
#else
    QCOMPARE(notes, vocora::FileToOpen::Program);
#endif
}

void ShellTest::directionMarksAreNotShown()
{
    // U+202E shows what follows it from right to left, so this name would appear as "evilexe.txt"
    // though its type is .exe. Without the mark it reads "eviltxt.exe".
    QCOMPARE(vocora::WithoutDirectionMarks(QStringLiteral("evil\u202Etxt.exe")),
             QStringLiteral("eviltxt.exe"));
    // Marks are taken out at the start, in the middle and at the end: two isolates, a
    // right-to-left mark and an Arabic letter mark.
    QCOMPARE(vocora::WithoutDirectionMarks(QStringLiteral("\u2066a\u2069\u200F.bat\u061C")),
             QStringLiteral("a.bat"));
    // Letters of right-to-left scripts stay.
    QCOMPARE(vocora::WithoutDirectionMarks(QStringLiteral("كلمات.txt")),
             QStringLiteral("كلمات.txt"));
}

// Q_OBJECT is used in this source file and not in a header, so the moc output must be included
// below, after the classes it refers to.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
