#include "spoken_question.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QWidget>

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

namespace {

FocusReporter& Reporter()
{
    static FocusReporter reporter = nullptr;
    return reporter;
}

void Report(QAccessibleEvent& report)
{
    if (Reporter())
        Reporter()(report);
    else
        QAccessible::updateAccessibility(&report);
}

}  // namespace

void SayFocusAgain(QWidget& window, const QString& sentence)
{
    QWidget* focus = window.focusWidget();
    // Without a screen reader nobody hears, and nothing is made for one.
    if (!focus || !focus->isVisible() || (!Reporter() && !QAccessible::isActive())) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(focus, sentence);
    Report(announcement);
#else
    // Screen readers over this Qt speak a focus change, but neither a
    // changed description nor an announcement; and one that is told the
    // keyboard is where it already was says nothing. So the control gets a
    // new accessible identity and is reported focused: to the screen reader
    // it is a new object, which it reads.
    Q_UNUSED(sentence);
    QAccessibleEvent back(focus, QAccessible::Focus);
    if (const auto* view = qobject_cast<QAbstractItemView*>(focus)) {
        // A list reports its current row itself whenever the keys move it,
        // and the reader reads the row's description as it is by then. A
        // row made anew would be read as if the list were new, without it.
        if (!view->currentIndex().isValid()) return;
        back.setChild(view->currentIndex().row());
    } else if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(focus)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
    Report(back);
#endif
}

void ReportFocusTo(FocusReporter reporter)
{
    Reporter() = reporter;
}

}  // namespace vocora
