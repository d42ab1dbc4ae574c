#include "spoken_question.h"

#include <QAbstractItemView>
#include <QWidget>

#include "said_aloud.h"
#include "shown_text.h"

namespace vocora {

QString SpokenQuestion::Question(const QString& shown, ListSide answerSide)
{
    if (shown.isEmpty()) return tr("No question. Pick a word in list A or list B.");
    // The word is data: it fills a place and is never read as markup.
    return (answerSide == ListSide::B ? tr("Question: %1. Answer from list B.")
                                      : tr("Question: %1. Answer from list A."))
        .arg(shown);
}

QString SpokenQuestion::Counts(int right, int wrong)
{
    return tr("Right answers: %1. Wrong answers: %2.").arg(ShownNumber(right), ShownNumber(wrong));
}

QString SpokenQuestion::Place(int place, int total)
{
    return tr("%1 of %2.").arg(ShownNumber(place), ShownNumber(total));
}

QString SpokenQuestion::NoTestQuestion()
{
    return tr("No question. Press Start! to begin the test.");
}

void SayFocusAgain(QWidget& window, const QString& sentence)
{
    QWidget* focus = window.focusWidget();
    if (!focus || !focus->isVisible()) return;
    // A row made anew would be read as if the list were new; the list's
    // current row is reported instead, as when the keys move it.
    if (auto* view = qobject_cast<QAbstractItemView*>(focus)) {
        SayRowAgain(*view);
        return;
    }
    SayAloud(window, sentence);
}

}  // namespace vocora
