// How a window has a screen reader say something while the keyboard stays
// where it is: a question that changed under it, a command's outcome. What
// is said shows nowhere, and nothing of it happens without a listener.
#pragma once

#include <QString>

class QAbstractItemView;
class QAccessibleEvent;
class QWidget;

namespace vocora {

// Says the sentence once in the window. Screen readers over Qt from 6.8
// get it as an announcement. Below that they speak focus changes and
// notifications that appear, but neither a changed description nor a
// changed name of the focused control, and a control they are told has the
// focus again is one they already have. So the sentence is the name of a
// notification of the window that appears: the reader reads it, and the
// control with the keyboard stays the one it knows.
void SayAloud(QWidget& window, const QString& sentence);

// Has the reader read the view's current row again, with its description as
// it is now, as it does when the keys move there.
void SayRowAgain(QAbstractItemView& view);

// Has the reader read the active window and its focused control once, when
// the bridge to it first connects. A start on a busy machine can show and
// activate the window before that; the activation then reaches no reader,
// and the learner would hear nothing until a key moved the focus. Call it
// before the first window shows.
void ReadActiveWindowWhenReaderConnects();

// Where the reports go: the platform's accessibility bridge, which passes
// them on only while a screen reader listens, or, given one, a function of
// a test that records them (nullptr gives the bridge back).
using AccessibilityReporter = void (*)(QAccessibleEvent& report);
void ReportAccessibilityTo(AccessibilityReporter reporter);

// The window's notification that SayAloud shows, once it has shown one.
QWidget* SpokenNoteOf(const QWidget& window);

}  // namespace vocora
