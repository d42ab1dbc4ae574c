// How a companion program is found by name: the program's own folder, the
// companions' folder beside it, the current folder, then PATH.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "shell.h"

using vocora::FindProgram;
using vocora::ProgramFolders;

namespace {

// Creates the parent folder first, because QFile creates a file but not the folders above it. A
// failed QVERIFY marks the test as failed but returns from this helper alone, so the caller
// carries on.
void MakeFile(const QString& path, bool executable)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // setPermissions replaces the whole set, so a plain file ends without an execute bit whatever
    // the umask gave it.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
}

}  // namespace

// The first test checks the order as plain text and needs no folders on disk. The second feeds
// that same ProgramFolders order to FindProgram over real files, so a change of order shows up in
// both.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void foldersInLookupOrder();
    void findsTheFirstExecutable_data();
    void findsTheFirstExecutable();
};

void ShellTest::foldersInLookupOrder()
{
    // The arguments are the program's folder, the current folder and PATH. The double colon in
    // PATH encloses an empty entry, which must be dropped: two PATH folders come out, not three.
    const QStringList folders =
        ProgramFolders(QStringLiteral("/opt/vocora/bin"), QStringLiteral("/home/me/words"),
                       QStringLiteral("/usr/local/bin::/usr/bin"));
    QCOMPARE(folders,
             (QStringList{QStringLiteral("/opt/vocora/bin/../lib/vocora"),
                          QStringLiteral("/opt/vocora/bin"), QStringLiteral("/home/me/words"),
                          QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin")}));
}

void ShellTest::findsTheFirstExecutable_data()
{
    // Which folders hold an executable "config.exe" (x) or a plain file (f);
    // "lib/vocora" is the install's companion folder beside the program's.
    QTest::addColumn<QString>("companions");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("path");
    // Names the winning folder relative to the scratch root; empty means that FindProgram must
    // return an empty string.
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
    // Two files of the right name come earlier in the order but lack the execute bit, so the
    // search must go on to the last folder.
    QTest::newRow("plain_file_is_passed_over") << "f"
                                               << "f"
                                               << ""
                                               << "x"
                                               << "path";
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
    // QMap iterates by sorted key, so the files are not made in lookup order. That does no harm,
    // as the order comes from ProgramFolders below.
    const QMap<QString, QString> kinds{{QStringLiteral("lib/vocora"), companions},
                                       {QStringLiteral("program"), program},
                                       {QStringLiteral("current"), current},
                                       {QStringLiteral("path"), path}};
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        // The folder is made even for an empty cell, so those rows test a folder without the file
        // rather than a missing folder.
        QDir(root.path()).mkpath(it.key());
        if (!it.value().isEmpty())
            MakeFile(root.filePath(it.key() + QStringLiteral("/config.exe")), it.value() == "x");
    }
    const QStringList folders = ProgramFolders(root.filePath(QStringLiteral("program")),
                                               root.filePath(QStringLiteral("current")),
                                               root.filePath(QStringLiteral("path")));
    const QString result = FindProgram(QStringLiteral("config.exe"), folders);
    // The companions' folder is listed as program/../lib/vocora but expected here as lib/vocora.
    // QCOMPARE compares text, so FindProgram must return the path with ".." resolved.
    QCOMPARE(result,
             found.isEmpty() ? QString() : root.filePath(found + QStringLiteral("/config.exe")));
}

QTEST_GUILESS_MAIN(ShellTest)
#include "shell_test.moc"
