// What a screen reader says of the drill and the test run, and how it comes
// to say it. A question, its direction, the counts and the test's place are
// the accessible descriptions of the controls that can hold the keyboard
// while they change, so they are read whenever the keyboard arrives there.
// When they change under the keyboard, SayFocusAgain has them heard there.
// Nothing of it shows on the screen.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "window.h"

class QWidget;

namespace vocora {

class SpokenQuestion {
    Q_DECLARE_TR_FUNCTIONS(vocora::SpokenQuestion)

public:
    // The question as the field shows it (a long word cut short), and the
    // list its answer comes from; an empty question says how to get one.
    static QString Question(const QString& shown, ListSide answerSide);
    static QString Counts(int right, int wrong);
    // The test's question among all it asks, from 1.
    static QString Place(int place, int total);
    static QString NoTestQuestion();
};

// Has the screen reader hear, where the keyboard is in the window, what
// changed under it: a list's current row is read again with its
// description as it is now; for any other control the sentence is said
// (desktop's SayAloud). The keyboard stays where it is. Without a listener
// this does nothing.
void SayFocusAgain(QWidget& window, const QString& sentence);

}  // namespace vocora
