// Text as the windows show it. A row or a word is kept whole wherever it is
// stored, compared or written; what a list, a field, a tooltip or a message
// box shows of it is capped, since laying out megabytes of text takes
// seconds to minutes and no screen shows more than a few thousand letters.
#pragma once

#include <QString>
#include <string_view>

#include "file_path.h"

namespace vocora {

// More letters than any screen shows on one line.
constexpr qsizetype MostShownLetters = 2000;

// The text, or its first MostShownLetters whole letters (grapheme clusters,
// so no letter loses its accents) followed by "…".
QString ShownText(std::string_view utf8);
QString ShownText(const QString& text);

// A message cuts each word or config.cfg value it quotes with ShownText, so
// that its own words stay whole around it; a path the system gave, at most
// a few thousand letters, it quotes whole. A line of one may hold a few
// such. Longer lines are cut at this many letters, so that text quoted
// whole by mistake still cannot take minutes to lay out.
constexpr qsizetype MostMessageLineLetters = 8 * MostShownLetters;

// Each line of a message, cut after MostMessageLineLetters letters where it
// is longer, so that a long line does not cut off the lines after it.
QString ShownLines(const QString& text);

// In a right-to-left language, a value the text quotes (a path, a name, a
// version) set apart from the sentence around it, so that it reads in its
// own order: a path keeps its first slash first. The value as it is in a
// left-to-right language.
QString Isolated(const QString& value);

// A file's path or name as a message quotes it: with the system's
// separators, and set apart in a right-to-left sentence (Isolated).
QString QuotedPath(const QString& path);
QString QuotedPath(const FilePath& path);

// A sentence shown in a control whose places stay left to right in every
// language (the main window and its dialogs): in a right-to-left language
// it is set as one right-to-left run, so that it does not read from its
// first Latin word on. The sentence as it is in a left-to-right language.
QString InReadingDirection(const QString& text);

// A number (a row's, a count, a score) in the digits of the user's
// language, as Qt formats its counts (Persian and Arabic have their own),
// with no group separator, as a line number has none and the counts have
// always been written.
QString ShownNumber(qint64 number);

}  // namespace vocora
