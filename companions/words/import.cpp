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
#include "words_texts.h"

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

// Reads a field that starts with a quote, from just after that quote, onto
// `field`: up to the matching quote, a quote written as two, and whatever
// stands between it and the next separator or line end. Gives the index
// after the field.
std::size_t ReadQuotedField(std::string_view text, std::size_t i, char separator,
                            std::string& field)
{
    while (i < text.size()) {
        if (text[i] != '"') {
            field += text[i++];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
        } else {
            ++i;
            break;
        }
    }
    // Spreadsheets put nothing between the closing quote and the
    // separator; anything there is kept as part of the word.
    while (i < text.size() && text[i] != separator && text[i] != '\n' && text[i] != '\r') {
        field += text[i++];
    }
    return i;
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
    std::size_t i = 0;
    while (i < text.size() && (limit == 0 || records < limit)) {
        const char c = text[i];
        if (c == '"' && TrimSpaces(field).empty() && !quotedField) {
            // Spaces before the quote are not part of the word.
            field.clear();
            quotedField = true;
            i = ReadQuotedField(text, i + 1, separator, field);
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
    return Fail(WordsMessage(QT_TRANSLATE_NOOP("Words", "The reading was stopped.")),
                Problem::Kind::Stopped);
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
    return Texts::tr(
        "The file declares entities of its own (<!DOCTYPE ... [...]>), which a "
        "vocabulary file never needs, so it is not read.");
}

// Finds a start tag with more attributes than any vocabulary file has, by
// counting the "=" outside quotes of each tag, in one pass over the units
// (bytes of an 8-bit file or UTF-16 units). Qt's reader checks attributes
// against each other, which takes minutes for a tag with 500,000 of them.
template <typename Unit>
class TagScan {
public:
    TagScan(const Unit* text, qsizetype size) : Text_(text), Size_(size) {}

    std::optional<QString> FirstProblem() const
    {
        for (qsizetype i = 0; i < Size_; ++i) {
            if (!At(i, '<')) continue;
            if (At(i + 1, '!') && At(i + 2, '-') && At(i + 3, '-')) {
                i = SkipPast(i + 4, "-->") - 1;
            } else if (At(i + 1, '!') && At(i + 2, '[')) {
                i = SkipPast(i + 3, "]]>") - 1;
            } else if (At(i + 1, '?')) {
                i = SkipPast(i + 2, "?>") - 1;
            } else if (At(i + 1, '!')) {
                i = DeclarationEnd(i + 2);
                if (i < 0) return InternalSubsetProblem();
            } else {
                i = StartTagEnd(i + 1);
                if (i < 0)
                    return Texts::tr(
                               "A tag has more than %1 attributes, more than any "
                               "vocabulary file has, so the file is not read.")
                        .arg(MostAttributes);
            }
        }
        return std::nullopt;
    }

private:
    bool At(qsizetype i, char c) const { return i < Size_ && Text_[i] == static_cast<Unit>(c); }

    bool IsQuote(qsizetype i) const { return At(i, '"') || At(i, '\''); }

    // The index just after the first `end` from `i` on, or the end of the text.
    qsizetype SkipPast(qsizetype i, const char* end) const
    {
        const auto length = static_cast<qsizetype>(std::strlen(end));
        for (; i + length <= Size_; ++i) {
            qsizetype k = 0;
            while (k < length && At(i + k, end[k])) ++k;
            if (k == length) return i + length;
        }
        return Size_;
    }

    // From `i` inside a tag or declaration, the index of its closing ">"
    // outside quotes (or the end of the text); -1 once `refuses` says so of
    // a character outside quotes.
    template <typename Refuses>
    qsizetype TagEnd(qsizetype i, Refuses refuses) const
    {
        Unit quote = 0;
        for (; i < Size_ && (quote || !At(i, '>')); ++i) {
            if (quote) {
                if (Text_[i] == quote) quote = 0;
            } else if (IsQuote(i)) {
                quote = Text_[i];
            } else if (refuses(i)) {
                return -1;
            }
        }
        return i;
    }

    // Inside a declaration such as <!DOCTYPE ...>: -1 if it declares
    // anything of its own. <!DOCTYPE kvtml PUBLIC "..." "..."> names a DTD,
    // which is never fetched; one with its own declarations in [...] may
    // define entities, the one way a small file expands into gigabytes.
    qsizetype DeclarationEnd(qsizetype i) const
    {
        return TagEnd(i, [this](qsizetype at) { return At(at, '['); });
    }

    // Inside a start tag: -1 once it has more attributes than MostAttributes.
    qsizetype StartTagEnd(qsizetype i) const
    {
        int attributes = 0;
        return TagEnd(i,
                      [&](qsizetype at) { return At(at, '=') && ++attributes > MostAttributes; });
    }

    const Unit* Text_;
    qsizetype Size_;
};

template <typename Unit>
std::optional<QString> TagProblem(const Unit* text, qsizetype size)
{
    return TagScan<Unit>(text, size).FirstProblem();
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
            return Texts::tr(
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
                        Texts::tr("Elements are nested more than %1 deep.").arg(MostNesting));
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                text += xml.text();
                if (text.size() > LongestWord)
                    xml.raiseError(
                        Texts::tr("A word is longer than %1 characters.").arg(LongestWord));
                break;
            default:
                break;
        }
    }
    return text;
}

// Reads a vocabulary file in one pass: its languages, and each entry's
// words by language id, since the two languages to pair are chosen only
// once the file has named them all.
class KvtmlReader {
public:
    explicit KvtmlReader(const QByteArray& bytes) : Xml_(bytes) {}

    // Reads to the end of the file or to its first error; false if `stop`
    // was set on the way.
    bool Read(const std::atomic<bool>* stop)
    {
        std::size_t tokens = 0;
        while (!Xml_.atEnd() && !Xml_.hasError()) {
            if (stop && ++tokens % StopCheckEvery == 0 && stop->load(std::memory_order_relaxed))
                return false;
            Xml_.readNext();
            if (Xml_.tokenType() == QXmlStreamReader::DTD && !Xml_.entityDeclarations().isEmpty()) {
                // Found before this by MarkupProblem; kept so no entity is ever expanded.
                Xml_.raiseError(InternalSubsetProblem());
            } else if (Xml_.isEndElement()) {
                --Depth_;
                if (Xml_.name() == QLatin1String("entries")) InEntries_ = false;
            } else if (Xml_.isStartElement()) {
                Enter();
            }
        }
        return true;
    }

    // Why the file could not be read, as the user is told it.
    std::optional<QString> Error() const
    {
        if (!Xml_.hasError()) return std::nullopt;
        return Texts::tr("Line %1: %2").arg(Xml_.lineNumber()).arg(Xml_.errorString());
    }

    QStringList TakeLanguages() { return std::exchange(Languages_, {}); }

    // Adds the pairs of the languages at `first` and `second`. An entry
    // without both words is skipped, and so is every entry when the two are
    // not two different languages of the file.
    void AddPairs(int first, int second, ImportedFile& file) const
    {
        if (first < 0 || second < 0 || first >= Ids_.size() || second >= Ids_.size() ||
            first == second) {
            file.Skipped = static_cast<int>(Entries_.size());
            return;
        }
        const QString idA = Ids_[first], idB = Ids_[second];
        file.Pairs.Reserve(0, Entries_.size());
        for (const auto& words : Entries_) {
            const std::string a = Word(words.value(idA).toStdString());
            const std::string b = Word(words.value(idB).toStdString());
            if (a.empty() || b.empty()) {
                ++file.Skipped;
                continue;
            }
            file.Pairs.Add(a, b);
        }
    }

private:
    using Words = QHash<QString, QString>;

    // A start tag: one of the file's languages, an entry of either form, or
    // the list that holds the entries.
    void Enter()
    {
        if (++Depth_ > MostNesting) {
            Xml_.raiseError(Texts::tr("Elements are nested more than %1 deep.").arg(MostNesting));
            return;
        }
        const QStringView name = Xml_.name();
        // Lessons list entries again by id; only those under <entries> are words.
        if (name == QLatin1String("entries"))
            InEntries_ = true;
        else if (name == QLatin1String("identifier"))
            ReadIdentifier();
        else if (name == QLatin1String("entry") && InEntries_)
            Entries_.push_back(ReadEntry());
        else if (name == QLatin1String("e"))
            Entries_.push_back(ReadOlderEntry());
    }

    // <identifier id="0"><name>English</name><locale>en</locale>...
    void ReadIdentifier()
    {
        const QString id = Xml_.attributes().value(QLatin1String("id")).toString();
        QString language, locale;
        while (Xml_.readNextStartElement()) {
            if (Xml_.name() == QLatin1String("name"))
                language = Taken(Xml_.readElementText());
            else if (Xml_.name() == QLatin1String("locale"))
                locale = Taken(Xml_.readElementText());
            else
                Xml_.skipCurrentElement();
        }
        --Depth_;  // the reads above ended at the identifier's end
        Ids_.append(id);
        const QString shown = !language.trimmed().isEmpty() ? language : locale;
        Languages_.append(shown.trimmed().isEmpty() ? Texts::tr("Language %1").arg(Ids_.size())
                                                    : shown.simplified());
    }

    // <entry id=".."><translation id="0"><text>house</text>...
    Words ReadEntry()
    {
        Words words;
        while (Xml_.readNextStartElement()) {
            if (Xml_.name() != QLatin1String("translation")) {
                Xml_.skipCurrentElement();
                continue;
            }
            const QString id = Xml_.attributes().value(QLatin1String("id")).toString();
            while (Xml_.readNextStartElement()) {
                if (Xml_.name() == QLatin1String("text"))
                    words.insert(id, Taken(Xml_.readElementText()));
                else
                    Xml_.skipCurrentElement();
            }
        }
        --Depth_;
        return words;
    }

    // The older form: <e><o l="en">house</o><t l="de">Haus</t></e>.
    Words ReadOlderEntry()
    {
        Words words;
        int translation = 0;
        while (Xml_.readNextStartElement()) {
            const bool original = Xml_.name() == QLatin1String("o");
            if (!original && Xml_.name() != QLatin1String("t")) {
                Xml_.skipCurrentElement();
                continue;
            }
            const int position = original ? 0 : ++translation;
            NameOlderLanguagesUpTo(position);
            words.insert(QString::number(position), Taken(ElementTextWithChildren(Xml_)));
        }
        --Depth_;
        return words;
    }

    // The older form numbers its languages by position; they are named by
    // the first entry that has them.
    void NameOlderLanguagesUpTo(int position)
    {
        const QString language = Xml_.attributes().value(QLatin1String("l")).toString();
        while (Ids_.size() <= position) {
            Ids_.append(QString::number(Ids_.size()));
            Languages_.append(language.isEmpty() ? Texts::tr("Language %1").arg(Ids_.size())
                                                 : language);
        }
    }

    // Every word read goes through here: one word and all of them are capped.
    QString Taken(QString text)
    {
        TextRead_ += text.size();
        if (text.size() > LongestWord)
            Xml_.raiseError(Texts::tr("A word is longer than %1 characters.").arg(LongestWord));
        else if (TextRead_ > MostText)
            Xml_.raiseError(
                Texts::tr("The file holds more than %1 MB of text.").arg(MostText >> 20));
        return text;
    }

    QXmlStreamReader Xml_;
    qsizetype TextRead_ = 0;
    int Depth_ = 0;
    bool InEntries_ = false;
    // Language ids in file order, and the names shown for them.
    QStringList Ids_;
    QStringList Languages_;
    std::vector<Words> Entries_;
};

}  // namespace

Result<ImportedFile> ParseKvtml(const QByteArray& bytes, int first, int second,
                                const std::atomic<bool>* stop)
{
    if (const std::optional<QString> problem = MarkupProblem(bytes))
        return Fail(problem->toStdString());
    KvtmlReader reader(bytes);
    if (!reader.Read(stop)) return StoppedReading();
    if (const std::optional<QString> error = reader.Error()) return Fail(error->toStdString());
    ImportedFile file;
    file.Languages = reader.TakeLanguages();
    reader.AddPairs(first, second, file);
    return file;
}

Result<ImportedFile> ParseImport(ImportKind kind, const QByteArray& bytes, int first, int second,
                                 const std::atomic<bool>* stop)
{
    // Told as any file that cannot be read, in the words of the window
    // that shows it.
    const auto tooLarge = [] {
        return Fail(WordsMessage(QT_TRANSLATE_NOOP("Words", "it is too large for the memory left")),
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
