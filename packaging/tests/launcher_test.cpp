// The menu launcher: which folder Vocora starts in, found relative to the
// launcher's own place. Each test lays out a scratch install (bin/ with the
// launcher and a stand-in program that reports its working folder and
// arguments, and the demo folder beside it) and runs the launcher in a clean
// environment.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reports where it was started and with what, then ends with the status asked for.
constexpr char kStandInProgram[] = R"(#!/bin/sh
{ pwd -P; for argument in "$@"; do echo "argument:$argument"; done; } > "$VOCORA_REPORT"
exit "${VOCORA_STATUS:-0}"
)";

class ScratchInstall {
public:
    ScratchInstall()
    {
        QVERIFY(Root_.isValid());
        QVERIFY(QDir().mkpath(Bin()));
        QVERIFY(QFile::copy(QStringLiteral(VOCORA_LAUNCHER), Launcher()));
        WriteProgram(Bin() + "/vocora", kStandInProgram);
        QVERIFY(QDir().mkpath(Demo()));
        Write(Demo() + "/config.cfg");
    }

    QString Root() const { return QFileInfo(Root_.path()).canonicalFilePath(); }
    QString Bin() const { return Root() + "/app/bin"; }
    QString Launcher() const { return Bin() + "/vocora-launch"; }
    QString Demo() const { return QDir::cleanPath(Bin() + "/" + VOCORA_DEMO_FROM_BIN); }
    QString Report() const { return Root() + "/report"; }

    // Makes an empty file and any parent folders it lacks; these tests depend on the file being
    // there, not on its contents.
    static void Write(const QString& path)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    static void WriteProgram(const QString& path, const char* text)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing writes out the buffered script and releases the file before it is made
        // executable and run.
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup |
                                    QFile::ExeOther));
    }

    // Only what a menu start would pass; the report file is how the stand-in talks back.
    QProcessEnvironment Environment() const
    {
        // Starts empty rather than as a copy of the test's own environment, so HOME and
        // XDG_DATA_HOME are unset unless a test adds them.
        QProcessEnvironment environment;
        environment.insert("PATH", "/usr/bin:/bin");
        environment.insert("VOCORA_REPORT", Report());
        return environment;
    }

    struct Run {
        // Stays -1 when the process could not start or did not end within 20 seconds, which
        // matches none of the statuses the tests expect.
        int ExitCode = -1;
        QStringList Report;  // the working folder, then one line per argument
        QString Errors;
    };

    Run Start(const QString& launcher, const QProcessEnvironment& environment,
              const QStringList& arguments = {}) const
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        // A relative XDG_DATA_HOME must not be read against the folder it was started from.
        process.setWorkingDirectory(Root());
        process.start(launcher, arguments);
        Run run;
        if (!process.waitForFinished(20000)) return run;
        run.ExitCode = process.exitCode();
        run.Errors = QString::fromLocal8Bit(process.readAllStandardError());
        QFile report(Report());
        if (report.open(QIODevice::ReadOnly))
            run.Report = QString::fromLocal8Bit(report.readAll()).split('\n', Qt::SkipEmptyParts);
        return run;
    }

private:
    QTemporaryDir Root_;
};

// Fills in paths that the data rows cannot know, because each install is made later, inside the
// test. Text without a placeholder, such as the relative "data", passes through unchanged.
QString Resolve(QString path, const ScratchInstall& install)
{
    path.replace("{root}", install.Root());
    path.replace("{demo}", install.Demo());
    return path;
}

}  // namespace

// Every test builds its own ScratchInstall, so no report or config file carries over from one test
// or data row to the next.
class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void choosesFolder_data();
    void choosesFolder();
    void followsLinksToItself();
    void passesArgumentsAndStatus();
    void reportsMissingFolder();
};

void LauncherTest::choosesFolder_data()
{
    QTest::addColumn<QString>("home");  // empty: HOME is not set
    // Separate from the value, because a variable set to an empty string and one not set at all
    // are different cases.
    QTest::addColumn<bool>("xdgSet");
    QTest::addColumn<QString>("xdg");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("expected");

    const QString home = "{root}/home";
    const QString homeConfig = "{root}/home/.local/share/vocora/config.cfg";

    QTest::newRow("home_folder_with_config_is_used")
        << home << false << QString() << QStringList{homeConfig} << QStringList{}
        << "{root}/home/.local/share/vocora";
    // The word list makes the folder exist, so the row shows that the folder alone is not enough
    // without config.cfg.
    QTest::newRow("home_folder_without_config_gives_demo")
        << home << false << QString() << QStringList{"{root}/home/.local/share/vocora/words_a.txt"}
        << QStringList{} << "{demo}";
    QTest::newRow("no_home_folder_gives_demo")
        << home << false << QString() << QStringList{} << QStringList{} << "{demo}";
    QTest::newRow("xdg_folder_with_config_wins_over_home_folder")
        << home << true << "{root}/data" << QStringList{"{root}/data/vocora/config.cfg", homeConfig}
        << QStringList{} << "{root}/data/vocora";
    // The home config exists here too: once XDG_DATA_HOME names an absolute folder, the home
    // folder is no longer a fallback.
    QTest::newRow("xdg_folder_without_config_gives_demo_not_home_folder")
        << home << true << "{root}/data" << QStringList{homeConfig}
        << QStringList{"{root}/data/vocora"} << "{demo}";
    QTest::newRow("empty_xdg_means_home_folder")
        << home << true << "" << QStringList{homeConfig} << QStringList{}
        << "{root}/home/.local/share/vocora";
    // Start() runs in the root, so "data" read as a relative path would find a real config there.
    // Only ignoring it leads to the home folder.
    QTest::newRow("relative_xdg_is_ignored")
        << home << true << "data" << QStringList{"{root}/data/vocora/config.cfg", homeConfig}
        << QStringList{} << "{root}/home/.local/share/vocora";
    // The config path is passed as a folder, so a mere existence check would wrongly accept it.
    QTest::newRow("folder_named_config_cfg_is_no_config")
        << home << false << QString() << QStringList{} << QStringList{homeConfig} << "{demo}";
    QTest::newRow("spaces_and_dashes_in_paths")
        << "{root}/-my home" << false << QString()
        << QStringList{"{root}/-my home/.local/share/vocora/config.cfg"} << QStringList{}
        << "{root}/-my home/.local/share/vocora";
    QTest::newRow("no_home_and_no_xdg_gives_demo")
        << "" << false << QString() << QStringList{} << QStringList{} << "{demo}";
    QTest::newRow("no_home_but_xdg_folder_with_config")
        << "" << true << "{root}/data" << QStringList{"{root}/data/vocora/config.cfg"}
        << QStringList{} << "{root}/data/vocora";
}

void LauncherTest::choosesFolder()
{
    QFETCH(QString, home);
    QFETCH(bool, xdgSet);
    QFETCH(QString, xdg);
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);

    ScratchInstall install;
    for (const QString& file : files) ScratchInstall::Write(Resolve(file, install));
    for (const QString& folder : folders) QVERIFY(QDir().mkpath(Resolve(folder, install)));
    QProcessEnvironment environment = install.Environment();
    // An empty home leaves HOME out altogether, while XDG_DATA_HOME goes by its flag and may be
    // set to nothing.
    if (!home.isEmpty()) environment.insert("HOME", Resolve(home, install));
    if (xdgSet) environment.insert("XDG_DATA_HOME", Resolve(xdg, install));

    const ScratchInstall::Run run = install.Start(install.Launcher(), environment);

    QCOMPARE(run.Errors, QString());
    QCOMPARE(run.ExitCode, 0);
    // The single-element list also proves that no arguments reached the program.
    QCOMPARE(run.Report, QStringList{Resolve(expected, install)});
}

void LauncherTest::followsLinksToItself()
{
    // A user's ~/bin link to the launcher, and a link to that link.
    ScratchInstall install;
    const QString links = install.Root() + "/home/bin";
    QVERIFY(QDir().mkpath(links));
    // The relative target counts from the link's own folder: from home/bin, two steps up is the
    // root, then app/bin. Read against the working folder, it would point outside the install.
    QVERIFY(QFile::link("../../app/bin/vocora-launch", links + "/vocora"));
    QVERIFY(QFile::link(links + "/vocora", install.Root() + "/start"));

    const ScratchInstall::Run run = install.Start(install.Root() + "/start", install.Environment());

    QCOMPARE(run.Errors, QString());
    QCOMPARE(run.ExitCode, 0);
    // HOME is not set, so the demo is expected, and it is found only if bin is located from the
    // launcher's real place, not from the link's.
    QCOMPARE(run.Report, QStringList{install.Demo()});
}

void LauncherTest::passesArgumentsAndStatus()
{
    ScratchInstall install;
    QProcessEnvironment environment = install.Environment();
    // Differs from both success and the 1 the launcher gives for a missing folder, so a 3 must
    // come from the program.
    environment.insert("VOCORA_STATUS", "3");

    const ScratchInstall::Run run =
        install.Start(install.Launcher(), environment, {"-style", "two words", "*"});

    QCOMPARE(run.ExitCode, 3);
    QCOMPARE(run.Report,
             (QStringList{install.Demo(), "argument:-style", "argument:two words", "argument:*"}));
}

void LauncherTest::reportsMissingFolder()
{
    ScratchInstall install;
    QVERIFY(QDir(install.Demo()).removeRecursively());

    const ScratchInstall::Run run = install.Start(install.Launcher(), install.Environment());

    QCOMPARE(run.ExitCode, 1);
    // The path is joined here without cleaning, unlike Demo(), because the launcher prints it as
    // bin plus the relative part.
    QCOMPARE(run.Errors, "vocora-launch: cannot open the folder " + install.Bin() + "/" +
                             VOCORA_DEMO_FROM_BIN + "\n");
    QCOMPARE(run.Report, QStringList{});  // the program was not started
}

// Supplies main() with a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(LauncherTest)
#include "launcher_test.moc"
