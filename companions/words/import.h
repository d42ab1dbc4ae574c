// Pairs from the files other trainers and spreadsheets write, and the
// tab-separated export. Every parser gives complete pairs in file order and
// changes nothing; the window shows them for a preview before they go into
// the table. File bytes are decoded as Vocora decodes word files (the XML
// files by their own declaration), and every word is cleaned to one line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pair_model.h"
#include "result.h"

namespace vocora::words {

enum class ImportKind {
    Delimited,   // tab, comma or semicolon between the fields, quotes as spreadsheets write them
    FlashCards,  // front<TAB>back, one card a line, no quoting
    Kvtml,       // the XML vocabulary files of KDE's trainers
};

// What a file gave when it could be read as its kind.
struct ImportedFile {
    // In one store of text, which the table takes over as it is.
    ImportedPairs Pairs;
    // Kvtml: the names of all languages of the file, in file order.
    QStringList Languages;
    // Records or entries that did not give two words.
    int Skipped = 0;
    // Delimited: the separator used, from a header line or detected.
    char Separator = 0;
};

ImportKind GuessImportKind(const QString& path, std::string_view bytes);

// Each parser looks at `stop` now and then; once it is set, the reading
// ends early with a Problem of kind Stopped, having freed what it built.
// Only a vocabulary file can fail otherwise: its Problem tells why.
Result<ImportedFile> ParseDelimited(std::string_view bytes,
                                    const std::atomic<bool>* stop = nullptr);
Result<ImportedFile> ParseFlashCards(std::string_view bytes,
                                     const std::atomic<bool>* stop = nullptr);
// `first` and `second` index Languages; the pairs are of those two.
Result<ImportedFile> ParseKvtml(const QByteArray& bytes, int first = 0, int second = 1,
                                const std::atomic<bool>* stop = nullptr);

// The parser of `kind`. A file too large for the memory left gives a
// Problem of kind NoMemory instead of ending the program, whichever thread
// reads it.
Result<ImportedFile> ParseImport(ImportKind kind, const QByteArray& bytes, int first = 0,
                                 int second = 1, const std::atomic<bool>* stop = nullptr);

// One pair a line, the two words separated by a tab, UTF-8 with LF line
// ends; a missing word is an empty field. Words that a reader of this
// format would take for quoting or a header line are quoted.
// `word(row, side)` gives a row's word, empty for a missing one, so the
// words are read where they are kept.
std::string ExportTabSeparated(int rows,
                               const std::function<std::string_view(int row, ListSide side)>& word);

}  // namespace vocora::words
