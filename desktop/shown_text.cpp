#include "shown_text.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <QTextBoundaryFinder>

#include "qt_path.h"

namespace vocora {

namespace {

// More UTF-16 units than letters shown are needed only where letters carry
// many marks; the prefix is cut there either way.
constexpr qsizetype UnitsPerLetter = 8;
constexpr qsizetype PrefixUnits = MostShownLetters * UnitsPerLetter;

QString Clipped(const QString& prefix, bool whole, qsizetype most = MostShownLetters)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, prefix);
    qsizetype end = 0;
    for (qsizetype count = 0; count < most; ++count) {
        const qsizetype next = letters.toNextBoundary();
        if (next < 0) break;
        // The prefix may end inside a letter; that letter is left out.
        if (next == prefix.size() && !whole) break;
        end = next;
    }
    if (whole && end == prefix.size()) return prefix;
    return prefix.left(end) + QStringLiteral("\u2026");
}

}  // namespace

QString ShownText(std::string_view utf8)
{
    // Each UTF-16 unit takes at least one byte, so a short text is whole.
    if (static_cast<qsizetype>(utf8.size()) <= MostShownLetters)
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    std::string_view prefix = utf8.substr(0, static_cast<std::size_t>(PrefixUnits));
    const bool whole = prefix.size() == utf8.size();
    // Not into the middle of a UTF-8 sequence.
    while (!whole && !prefix.empty() &&
           (static_cast<unsigned char>(utf8[prefix.size()]) & 0xC0) == 0x80)
        prefix.remove_suffix(1);
    return Clipped(QString::fromUtf8(prefix.data(), static_cast<qsizetype>(prefix.size())), whole);
}

QString ShownText(const QString& text)
{
    if (text.size() <= MostShownLetters) return text;
    const bool whole = text.size() <= PrefixUnits;
    return Clipped(whole ? text : text.left(PrefixUnits), whole);
}

QString ShownLines(const QString& text)
{
    if (text.size() <= MostMessageLineLetters) return text;
    constexpr qsizetype lineUnits = MostMessageLineLetters * UnitsPerLetter;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.size() <= MostMessageLineLetters) continue;
        const bool whole = line.size() <= lineUnits;
        line = Clipped(whole ? line : line.left(lineUnits), whole, MostMessageLineLetters);
    }
    return lines.join(QLatin1Char('\n'));
}

QString Isolated(const QString& value)
{
    if (!QGuiApplication::isRightToLeft()) return value;
    // First strong isolate: the value's own first letter sets its direction.
    return QStringLiteral("\u2068") + value + QStringLiteral("\u2069");
}

QString QuotedPath(const QString& path)
{
    return Isolated(QDir::toNativeSeparators(path));
}

QString QuotedPath(const FilePath& path)
{
    return Isolated(ShownPath(path));
}

QString InReadingDirection(const QString& text)
{
    if (!QGuiApplication::isRightToLeft()) return text;
    return QStringLiteral("\u2067") + text + QStringLiteral("\u2069");
}

QString ShownNumber(qint64 number)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number);
}

}  // namespace vocora
