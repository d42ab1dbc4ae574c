#include "import.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>

#include "text.h"
#include "word_file.h"

namespace vocora::words {

namespace {

using Record = std::vector<std::string>;

std::string_view TrimSpaces(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Word(std::string_view text)
{
    return CleanRowText(TrimSpaces(text));
}

// Takes one line off the front of `rest`, without its line end.
std::string_view NextLine(std::string_view& rest)
{
    const std::size_t newline = rest.find('\n');
    std::string_view line = rest.substr(0, newline);
    rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// A header line such as "#separator:tab" gives its key and value.
std::optional<std::pair<std::string, std::string>> HeaderLine(std::string_view line)
{
    if (line.size() < 3 || line.front() != '#') return std::nullopt;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 1) return std::nullopt;
    const std::string_view key = line.substr(1, colon - 1);
    const bool keyLike = std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '_' || c == '-';
    });
    if (!keyLike) return std::nullopt;
    std::string lowered(key);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return std::make_pair(lowered, std::string(TrimSpaces(line.substr(colon + 1))));
}

// Drops the header lines at the start of the text and gives the separator
// one of them names, or 0.
char SkipHeaderLines(std::string_view& text)
{
    char separator = 0;
    for (;;) {
        std::string_view rest = text;
        const auto header = HeaderLine(NextLine(rest));
        if (!header) break;
        text = rest;
        if (header->first != "separator") continue;
        std::string value = header->second;
        std::transform(value.begin(), value.end(), value.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        static const std::array<std::pair<const char*, char>, 5> names = {
            {{"tab", '\t'}, {"comma", ','}, {"semicolon", ';'}, {"pipe", '|'}, {"space", ' '}}};
        for (const auto& [name, character] : names) {
            if (value == name) separator = character;
        }
        if (!separator && header->second.size() == 1) separator = header->second[0];
    }
    return separator;
}

// Thrown where a parser finds its reading stopped, and caught where it
// began, so everything built so far is freed on the way.
struct Stopped {};

// Every so many records or entries a parser looks whether to stop.
constexpr std::size_t StopCheckEvery = 4096;

void CheckStop(const std::atomic<bool>* stop, std::size_t done)
{
    if (stop && done % StopCheckEvery == 0 && stop->load(std::memory_order_relaxed))
        throw Stopped{};
}

// Gives `each` the records of separated text in turn, at most `limit` of
// them (0: all): a field that starts with a quote runs to the matching
// quote, may hold separators and line breaks, and writes a quote as two.
// One record is held at a time, so a large file is never held as records.
template <typename Each>
void ForEachRecord(std::string_view text, char separator, std::size_t limit, Each each,
                   const std::atomic<bool>* stop = nullptr)
{
    std::size_t records = 0;
    Record record;
    std::string field;
    bool quotedField = false;
    std::size_t i = 0;
    auto endField = [&] {
        record.push_back(quotedField ? CleanRowText(field) : Word(field));
        field.clear();
        quotedField = false;
    };
    auto endRecord = [&] {
        endField();
        const bool blank = record.size() == 1 && record[0].empty();
        if (!blank) {
            each(record);
            CheckStop(stop, ++records);
        }
        record.clear();
    };
    while (i < text.size() && (limit == 0 || records < limit)) {
        const char c = text[i];
        if (c == '"' && TrimSpaces(field).empty() && !quotedField) {
            quotedField = true;
            field.clear();
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            // Spreadsheets put nothing between the closing quote and the
            // separator; anything there is kept as part of the word.
            while (i < text.size() && text[i] != separator && text[i] != '\n' && text[i] != '\r') {
                field += text[i++];
            }
            continue;
        }
        if (c == separator) {
            endField();
        } else if (c == '\n') {
            endRecord();
        } else if (c != '\r') {
            field += c;
        }
        ++i;
    }
    if ((limit == 0 || records < limit) && (!field.empty() || !record.empty() || quotedField))
        endRecord();
}

char DetectSeparator(std::string_view text)
{
    // The candidate that splits most of the first records into two or more
    // fields; on a tie tab wins over semicolon over comma, since words hold
    // commas more often than tabs.
    char best = '\t';
    std::size_t bestLines = 0;
    for (const char candidate : {'\t', ';', ','}) {
        std::size_t lines = 0;
        ForEachRecord(text, candidate, 50, [&lines](const Record& r) { lines += r.size() >= 2; });
        if (lines > bestLines) {
            best = candidate;
            bestLines = lines;
        }
    }
    return best;
}

void AddRecord(Record& record, ImportedFile& result)
{
    if (record.size() < 2 || (record[0].empty() && record[1].empty())) {
        ++result.Skipped;
        return;
    }
    result.Pairs.Add(record[0], record[1]);
}

// Room for a pair a line and for all of the text, so that the pairs are not
// moved to ever larger blocks, each move holding the old block and the new.
void ReserveALine(std::string_view text, ImportedFile& result)
{
    result.Pairs.Reserve(text.size(),
                         static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
}

Failure<Problem> StoppedReading()
{
    return Fail(QObject::tr("The reading was stopped.").toStdString(), Problem::Kind::Stopped);
}

// The bytes as UTF-8 text. Text that is UTF-8 already is read where it
// is; only another encoding is decoded into `decoded`.
std::string_view DecodedText(std::string_view bytes, std::string& decoded)
{
    const TextEncoding encoding = EncodingOf(bytes);
    if (encoding == TextEncoding::Utf8) return bytes;
    decoded = DecodeToUtf8(std::string(bytes), encoding);
    return decoded;
}

}  // namespace

ImportKind GuessImportKind(const QString& path, std::string_view bytes)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("kvtml")) return ImportKind::Kvtml;
    std::string_view start = bytes.substr(0, 512);
    if (start.substr(0, 3) == "\xEF\xBB\xBF") start.remove_prefix(3);
    while (!start.empty() && (start.front() == ' ' || start.front() == '\n' ||
                              start.front() == '\r' || start.front() == '\t')) {
        start.remove_prefix(1);
    }
    if (start.substr(0, 5) == "<?xml" || start.substr(0, 6) == "<kvtml") return ImportKind::Kvtml;
    if (suffix == QLatin1String("txt")) {
        // A flash-card export has tabs between the sides and no quoting.
        std::string decoded;
        std::string_view rest = DecodedText(bytes, decoded);
        SkipHeaderLines(rest);
        bool tabs = false;
        while (!rest.empty()) {
            const std::string_view line = NextLine(rest);
            if (!line.empty() && line.front() == '"') return ImportKind::Delimited;
            tabs = tabs || line.find('\t') != std::string_view::npos;
        }
        if (tabs) return ImportKind::FlashCards;
    }
    return ImportKind::Delimited;
}

Result<ImportedFile> ParseDelimited(std::string_view bytes, const std::atomic<bool>* stop)
{
    try {
        ImportedFile result;
        std::string decoded;
        std::string_view body = DecodedText(bytes, decoded);
        const char named = SkipHeaderLines(body);
        result.Separator = named ? named : DetectSeparator(body);
        ReserveALine(body, result);
        ForEachRecord(
            body, result.Separator, 0, [&result](Record& record) { AddRecord(record, result); },
            stop);
        return result;
    } catch (const Stopped&) {
        return StoppedReading();
    }
}

Result<ImportedFile> ParseFlashCards(std::string_view bytes, const std::atomic<bool>* stop)
{
    try {
        ImportedFile result;
        result.Separator = '\t';
        std::string decoded;
        std::string_view rest = DecodedText(bytes, decoded);
        SkipHeaderLines(rest);
        ReserveALine(rest, result);
        Record record;
        std::size_t lines = 0;
        while (!rest.empty()) {
            const std::string_view line = NextLine(rest);
            if (TrimSpaces(line).empty()) continue;
            record.clear();
            std::string_view fields = line;
            for (;;) {
                const std::size_t tab = fields.find('\t');
                record.push_back(Word(fields.substr(0, tab)));
                if (tab == std::string_view::npos || record.size() == 2) break;
                fields.remove_prefix(tab + 1);
            }
            AddRecord(record, result);
            CheckStop(stop, ++lines);
        }
        return result;
    } catch (const Stopped&) {
        return StoppedReading();
    }
}

namespace {

// A vocabulary file is a few levels deep, its tags have a handful of
// attributes and its words are short. Files far beyond that are refused
// before the XML reader spends minutes or gigabytes on them.
constexpr int MostNesting = 100;
constexpr int MostAttributes = 256;
constexpr qsizetype LongestWord = 100'000;
constexpr qsizetype MostText = 64 * 1024 * 1024;

QString InternalSubsetProblem()
{
    return QObject::tr(
        "The file declares entities of its own (<!DOCTYPE ... [...]>), which a "
        "vocabulary file never needs, so it is not read.");
}

// Finds a start tag with more attributes than any vocabulary file has, by
// counting the "=" outside quotes of each tag, in one pass over the units
// (bytes of an 8-bit file or UTF-16 units). Qt's reader checks attributes
// against each other, which takes minutes for a tag with 500,000 of them.
template <typename Unit>
std::optional<QString> TagProblem(const Unit* text, qsizetype size)
{
    auto at = [&](qsizetype i, char c) { return i < size && text[i] == static_cast<Unit>(c); };
    auto skipTo = [&](qsizetype i, const char* end) {
        const qsizetype length = static_cast<qsizetype>(std::strlen(end));
        for (; i + length <= size; ++i) {
            qsizetype k = 0;
            while (k < length && at(i + k, end[k])) ++k;
            if (k == length) return i + length;
        }
        return size;
    };
    for (qsizetype i = 0; i < size; ++i) {
        if (!at(i, '<')) continue;
        if (at(i + 1, '!') && at(i + 2, '-') && at(i + 3, '-')) {
            i = skipTo(i + 4, "-->") - 1;
        } else if (at(i + 1, '!') && at(i + 2, '[')) {
            i = skipTo(i + 3, "]]>") - 1;
        } else if (at(i + 1, '?')) {
            i = skipTo(i + 2, "?>") - 1;
        } else if (at(i + 1, '!')) {
            // <!DOCTYPE kvtml PUBLIC "..." "..."> names a DTD, which is never
            // fetched; one with its own declarations in [...] may define
            // entities, the one way a small file expands into gigabytes.
            Unit quote = 0;
            for (i += 2; i < size && (quote || !at(i, '>')); ++i) {
                if (quote) {
                    if (text[i] == quote) quote = 0;
                } else if (at(i, '"') || at(i, '\'')) {
                    quote = text[i];
                } else if (at(i, '[')) {
                    return InternalSubsetProblem();
                }
            }
        } else {
            int attributes = 0;
            Unit quote = 0;
            for (++i; i < size; ++i) {
                const Unit c = text[i];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == static_cast<Unit>('"') || c == static_cast<Unit>('\'')) {
                    quote = c;
                } else if (c == static_cast<Unit>('=')) {
                    if (++attributes > MostAttributes)
                        return QObject::tr(
                                   "A tag has more than %1 attributes, more than any "
                                   "vocabulary file has, so the file is not read.")
                            .arg(MostAttributes);
                } else if (c == static_cast<Unit>('>')) {
                    break;
                }
            }
        }
    }
    return std::nullopt;
}

// The encoding an 8-bit file's XML declaration names, lower case with "_"
// as "-"; empty when it names none.
std::string DeclaredEncoding(const QByteArray& bytes)
{
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.substr(0, 5) != "<?xml") return {};
    text = text.substr(0, text.find("?>"));
    const std::size_t name = text.find("encoding");
    if (name == std::string_view::npos) return {};
    text.remove_prefix(name + 8);
    auto skipSpace = [&text] {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t' ||
                                 text.front() == '\r' || text.front() == '\n'))
            text.remove_prefix(1);
    };
    skipSpace();
    if (text.empty() || text.front() != '=') return {};
    text.remove_prefix(1);
    skipSpace();
    if (text.empty() || (text.front() != '"' && text.front() != '\'')) return {};
    const char quote = text.front();
    text.remove_prefix(1);
    std::string encoding(text.substr(0, std::min(text.find(quote), std::size_t{64})));
    for (char& c : encoding) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '_') c = '-';
    }
    return encoding;
}

// Encodings in which every byte below 128 is the ASCII character, so that
// the tags scanned byte by byte are the tags the XML reader sees. In
// others (UTF-7, EBCDIC, the ISO-2022 forms) "=" or "<" are written as other
// bytes, and a tag could hide any number of attributes from the scan.
bool MarkupIsAscii(std::string_view encoding)
{
    static constexpr std::array<std::string_view, 22> Exact = {
        "utf-8",    "utf8",        "us-ascii", "ascii",      "shift-jis", "sjis",
        "ms-kanji", "windows-31j", "euc-jp",   "euc-kr",     "euc-cn",    "gb2312",
        "gbk",      "gb18030",     "big5",     "big5-hkscs", "tis-620",   "koi8-r",
        "koi8-u",   "macintosh",   "cp850",    "ibm850"};
    static constexpr std::array<std::string_view, 6> Prefixes = {
        "iso-8859-", "iso8859-", "windows-125", "cp125", "latin", "cp874"};
    if (std::find(Exact.begin(), Exact.end(), encoding) != Exact.end()) return true;
    return std::any_of(Prefixes.begin(), Prefixes.end(), [encoding](std::string_view prefix) {
        return encoding.starts_with(prefix);
    });
}

std::optional<QString> MarkupProblem(const QByteArray& bytes)
{
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                       (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0'));
    if (!utf16) {
        const std::string encoding = DeclaredEncoding(bytes);
        if (!encoding.empty() && !MarkupIsAscii(encoding))
            return QObject::tr(
                       "The file is written in the encoding %1, which Vocora does not read "
                       "vocabulary files in.")
                .arg(QString::fromLatin1(encoding.data(), static_cast<qsizetype>(encoding.size())));
        return TagProblem(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    }
    const bool big = bytes.startsWith("\xFE\xFF") || (bytes.size() >= 2 && bytes[0] == '\0');
    std::vector<char16_t> units(static_cast<std::size_t>(bytes.size() / 2));
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto high =
            static_cast<unsigned char>(bytes[static_cast<qsizetype>(2 * i + (big ? 0 : 1))]);
        const auto low =
            static_cast<unsigned char>(bytes[static_cast<qsizetype>(2 * i + (big ? 1 : 0))]);
        units[i] = static_cast<char16_t>(high << 8 | low);
    }
    return TagProblem(units.data(), static_cast<qsizetype>(units.size()));
}

// The text of the current element and of all elements inside it, read in a
// loop: the reader's own way of doing this recurses once per level and ran
// out of stack on a file nested 60,000 deep.
QString ElementTextWithChildren(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth > MostNesting)
                    xml.raiseError(
                        QObject::tr("Elements are nested more than %1 deep.").arg(MostNesting));
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                text += xml.text();
                if (text.size() > LongestWord)
                    xml.raiseError(
                        QObject::tr("A word is longer than %1 characters.").arg(LongestWord));
                break;
            default:
                break;
        }
    }
    return text;
}

}  // namespace

Result<ImportedFile> ParseKvtml(const QByteArray& bytes, int first, int second,
                                const std::atomic<bool>* stop)
{
    ImportedFile result;
    if (const std::optional<QString> problem = MarkupProblem(bytes))
        return Fail(problem->toStdString());
    QXmlStreamReader xml(bytes);
    qsizetype textRead = 0;
    // Every word read goes through here: one word and all of them are capped.
    auto taken = [&](QString text) {
        textRead += text.size();
        if (text.size() > LongestWord)
            xml.raiseError(QObject::tr("A word is longer than %1 characters.").arg(LongestWord));
        else if (textRead > MostText)
            xml.raiseError(
                QObject::tr("The file holds more than %1 MB of text.").arg(MostText >> 20));
        return text;
    };
    int depth = 0;
    // Language ids in file order; an entry's words by language id.
    QStringList ids;
    std::vector<QHash<QString, QString>> entries;
    // Lessons list entries again by id; only those under <entries> are words.
    bool inEntries = false;
    std::size_t tokens = 0;
    while (!xml.atEnd() && !xml.hasError()) {
        if (stop && ++tokens % StopCheckEvery == 0 && stop->load(std::memory_order_relaxed))
            return StoppedReading();
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD && !xml.entityDeclarations().isEmpty()) {
            // Found before this by MarkupProblem; kept so no entity is ever expanded.
            xml.raiseError(InternalSubsetProblem());
            break;
        }
        if (xml.isEndElement()) {
            --depth;
            if (xml.name() == QLatin1String("entries")) inEntries = false;
        }
        if (!xml.isStartElement()) continue;
        if (++depth > MostNesting) {
            xml.raiseError(QObject::tr("Elements are nested more than %1 deep.").arg(MostNesting));
            break;
        }
        const QStringView name = xml.name();
        if (name == QLatin1String("entries")) {
            inEntries = true;
        } else if (name == QLatin1String("identifier")) {
            // <identifier id="0"><name>English</name><locale>en</locale>...
            const QString id = xml.attributes().value(QLatin1String("id")).toString();
            QString language, locale;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("name"))
                    language = taken(xml.readElementText());
                else if (xml.name() == QLatin1String("locale"))
                    locale = taken(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
            --depth;  // the reads above ended at the identifier's end
            ids.append(id);
            const QString shown = !language.trimmed().isEmpty() ? language : locale;
            result.Languages.append(shown.trimmed().isEmpty()
                                        ? QObject::tr("Language %1").arg(ids.size())
                                        : shown.simplified());
        } else if (name == QLatin1String("entry") && inEntries) {
            // <entry id=".."><translation id="0"><text>house</text>...
            QHash<QString, QString> words;
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("translation")) {
                    xml.skipCurrentElement();
                    continue;
                }
                const QString id = xml.attributes().value(QLatin1String("id")).toString();
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("text"))
                        words.insert(id, taken(xml.readElementText()));
                    else
                        xml.skipCurrentElement();
                }
            }
            --depth;
            entries.push_back(std::move(words));
        } else if (name == QLatin1String("e")) {
            // The older form: <e><o l="en">house</o><t l="de">Haus</t></e>.
            QHash<QString, QString> words;
            int translation = 0;
            while (xml.readNextStartElement()) {
                const bool original = xml.name() == QLatin1String("o");
                if (!original && xml.name() != QLatin1String("t")) {
                    xml.skipCurrentElement();
                    continue;
                }
                const int position = original ? 0 : ++translation;
                const QString language = xml.attributes().value(QLatin1String("l")).toString();
                const QString id = QString::number(position);
                // The languages are named by the first entry that has them.
                while (ids.size() <= position) {
                    ids.append(QString::number(ids.size()));
                    result.Languages.append(
                        language.isEmpty() ? QObject::tr("Language %1").arg(ids.size()) : language);
                }
                words.insert(id, taken(ElementTextWithChildren(xml)));
            }
            --depth;
            entries.push_back(std::move(words));
        }
    }
    if (xml.hasError())
        return Fail(
            QObject::tr("Line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()).toStdString());
    if (first < 0 || second < 0 || first >= ids.size() || second >= ids.size() || first == second) {
        result.Skipped = static_cast<int>(entries.size());
        return result;
    }
    const QString idA = ids[first], idB = ids[second];
    result.Pairs.Reserve(0, entries.size());
    for (const auto& words : entries) {
        const std::string a = Word(words.value(idA).toStdString());
        const std::string b = Word(words.value(idB).toStdString());
        if (a.empty() || b.empty()) {
            ++result.Skipped;
            continue;
        }
        result.Pairs.Add(a, b);
    }
    return result;
}

Result<ImportedFile> ParseImport(ImportKind kind, const QByteArray& bytes, int first, int second,
                                 const std::atomic<bool>* stop)
{
    // Told as any file that cannot be read, in the words of the window
    // that shows it.
    const auto tooLarge = [] {
        return Fail(QCoreApplication::translate("vocora::words::ImportDialog",
                                                "it is too large for the memory left")
                        .toStdString(),
                    Problem::Kind::NoMemory);
    };
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    try {
        switch (kind) {
            case ImportKind::Delimited:
                return ParseDelimited(view, stop);
            case ImportKind::FlashCards:
                return ParseFlashCards(view, stop);
            case ImportKind::Kvtml:
                return ParseKvtml(bytes, first, second, stop);
        }
    } catch (const std::bad_alloc&) {
        return tooLarge();
    } catch (const std::length_error&) {
        return tooLarge();
    }
    return ImportedFile{};
}

std::string ExportTabSeparated(int rows,
                               const std::function<std::string_view(int row, ListSide side)>& word)
{
    std::string out;
    bool firstLine = true;
    auto field = [&](std::string_view word, bool lineStart) {
        std::string text(word);
        std::replace(text.begin(), text.end(), '\t', ' ');
        const bool quote = (!text.empty() && text.front() == '"') ||
                           (lineStart && firstLine && HeaderLine(text).has_value());
        if (!quote) {
            out += text;
            return;
        }
        out += '"';
        for (const char c : text) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    };
    for (int row = 0; row < rows; ++row) {
        field(word(row, ListSide::A), true);
        out += '\t';
        field(word(row, ListSide::B), false);
        out += '\n';
        firstLine = false;
    }
    return out;
}

}  // namespace vocora::words
