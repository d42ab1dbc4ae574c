// Which files the desktop would run rather than open: the rules behind
// KindOfFileToOpen, one per system, both pure enough to be tested anywhere.
#include "shell_file_kind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace vocora {

namespace {

QSet<QString> TypeSet(const QString& types)
{
    const QStringList list = types.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return {list.begin(), list.end()};
}

// What Windows runs besides PATHEXT's types (whose default list is here
// too, for a PATHEXT that is empty or trimmed): installers, links, control
// panel items, screen savers, and the types whose program runs what they
// hold (script hosts, PowerShell, HTML applications, help files, Java,
// Python, registry files, Internet shortcuts to a program).
const QSet<QString>& WindowsProgramTypes()
{
    static const QSet<QString> types = TypeSet(QStringLiteral(
        "com exe bat cmd vbs vbe vb js jse wsf wsh wsc ws msc "
        "cpl scr pif lnk url website scf shb shs sct "
        "msi msp mst msix msixbundle appx appxbundle appinstaller application appref-ms "
        "xbap gadget hta chm hlp "
        "ps1 ps1xml ps2 ps2xml psc1 psc2 psd1 psm1 "
        "jar jnlp py pyw pyz pyzw pyc reg inf ins isp "
        "diagcab library-ms search-ms searchconnector-ms settingcontent-ms "
        "ade adp mde accde xll"));
    return types;
}

// The types a Linux desktop hands to something that runs them: desktop
// entries, shell and other scripts, AppImages. Self-extracting installers
// run only with their execute bit, which is looked at on its own.
const QSet<QString>& PosixProgramTypes()
{
    static const QSet<QString> types = TypeSet(QStringLiteral(
        "desktop sh bash zsh ksh csh tcsh fish dash command pl pm rb php lua tcl appimage"));
    return types;
}

// Windows reads an extension without regard to case by its own upper-case
// table, which maps some letters Unicode's folding leaves apart ("ı" to
// "I"), so a type counts when either comparison finds it.
bool IsOneOf(const QString& type, const QSet<QString>& types, const QStringList& more)
{
    const QString upper = type.toUpper();
    const QString folded = type.toCaseFolded();
    const auto matches = [&](const QString& known) {
        return known.compare(upper, Qt::CaseInsensitive) == 0 || known.toCaseFolded() == folded;
    };
    return std::any_of(types.begin(), types.end(), matches) ||
           std::any_of(more.begin(), more.end(), matches);
}

// The part after the last dot, once Windows has dropped trailing dots and
// spaces; empty when there is none.
QString WindowsType(QString name)
{
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) name.chop(1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QStringList TypesOfPathExtensions(const QString& pathExtensions)
{
    QStringList types;
    for (QString type : pathExtensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        type = type.trimmed();
        if (type.startsWith(QLatin1Char('.'))) type.remove(0, 1);
        if (!type.isEmpty()) types << type;
    }
    return types;
}

// Only an ordinary file is read: opening a pipe would wait for a writer,
// and Vocora with it.
bool StartsAsScript(const QFileInfo& info)
{
    if (!info.isFile()) return false;
    QFile file(info.filePath());
    return file.open(QIODevice::ReadOnly) && file.read(2) == "#!";
}

}  // namespace

bool WindowsRunsByName(const QString& path, const QString& pathExtensions)
{
    const qsizetype separator =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(separator + 1);
    const QStringList more = TypesOfPathExtensions(pathExtensions);
    // "C:evil.bat", "notes.txt:evil.exe", "evil.bat::$DATA": each part may
    // be what the shell reads the type of.
    const QStringList parts = name.split(QLatin1Char(':'));
    return std::any_of(parts.begin(), parts.end(), [&](const QString& part) {
        const QString type = WindowsType(part);
        return !type.isEmpty() && IsOneOf(type, WindowsProgramTypes(), more);
    });
}

bool PosixRunsFile(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir()) return false;
    if (file.isExecutable() || StartsAsScript(file)) return true;
    // The type of the name given and of the file a link leads to.
    const QString target = file.canonicalFilePath();
    for (const QString& name : {file.fileName(), QFileInfo(target).fileName()}) {
        if (name.isEmpty()) continue;
        const QString type = WindowsType(name);
        if (!type.isEmpty() && IsOneOf(type, PosixProgramTypes(), {})) return true;
        // Wine, where installed, runs Windows programs that are opened.
        if (WindowsRunsByName(name, {})) return true;
    }
    return false;
}

FileToOpen KindOfFileToOpen(const QString& path)
{
    const QFileInfo file(QDir::current(), path);
    // A link whose target Qt does not find is still judged: the system may
    // resolve a Windows shortcut where Qt does not.
    if (!file.exists() && !file.isSymLink()) return FileToOpen::Missing;
#ifdef Q_OS_WIN
    const bool runs = WindowsRunsByName(path, qEnvironmentVariable("PATHEXT"));
#else
    const bool runs = PosixRunsFile(file.filePath());
#endif
    return runs ? FileToOpen::Program : FileToOpen::Document;
}

QString WithoutDirectionMarks(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar letter : text) {
        const char16_t code = letter.unicode();
        const bool direction = code == 0x061C || code == 0x200E || code == 0x200F ||
                               (code >= 0x202A && code <= 0x202E) ||
                               (code >= 0x2066 && code <= 0x2069);
        if (!direction) shown += letter;
    }
    return shown;
}

}  // namespace vocora
