// Text as the windows show it. A row or a word is kept whole wherever it is
// stored, compared or written; what a list, a field, a tooltip or a message
// box shows of it is capped, since laying out megabytes of text takes
// seconds to minutes and no screen shows more than a few thousand letters.
#pragma once

#include <QString>
#include <string_view>

namespace vocora {

// More letters than any screen shows on one line.
constexpr qsizetype MostShownLetters = 2000;

// The text, or its first MostShownLetters whole letters (grapheme clusters,
// so no letter loses its accents) followed by "…".
QString ShownText(std::string_view utf8);
QString ShownText(const QString& text);

// The same for each line of a message, so that a long word in it does not
// cut off the lines after it.
QString ShownLines(const QString& text);

}  // namespace vocora
