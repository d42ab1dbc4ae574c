#include "said_aloud.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaObject>
#include <QWidget>

namespace vocora {

namespace {

const QLatin1String NoteName("vocoraSpokenNote");

AccessibilityReporter& Reporter()
{
    static AccessibilityReporter reporter = nullptr;
    return reporter;
}

bool Listened()
{
    return Reporter() || QAccessible::isActive();
}

void Report(QAccessibleEvent& report)
{
    if (Reporter())
        Reporter()(report);
    else
        QAccessible::updateAccessibility(&report);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The note is a plain widget, told by its object name; to a screen reader
// it is a notification named by its sentence.
QAccessibleInterface* NoteFace(const QString& className, QObject* object)
{
    if (className != QLatin1String("QWidget") || object->objectName() != NoteName) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

QWidget& NoteOf(QWidget& window)
{
    if (QWidget* note = SpokenNoteOf(window)) return *note;
    static const bool installed = [] {
        QAccessible::installFactory(&NoteFace);
        return true;
    }();
    Q_UNUSED(installed);
    // One pixel in the corner that draws nothing and takes neither the
    // keyboard nor the mouse: a sighted user never meets it.
    auto* note = new QWidget(&window);
    note->setObjectName(NoteName);
    note->setFocusPolicy(Qt::NoFocus);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setGeometry(0, 0, 1, 1);
    note->hide();
    return *note;
}
#endif

}  // namespace

QWidget* SpokenNoteOf(const QWidget& window)
{
    return window.findChild<QWidget*>(NoteName, Qt::FindDirectChildrenOnly);
}

void SayAloud(QWidget& window, const QString& sentence)
{
    // While another window has the keyboard (a message box), it is heard
    // there; the control is read when the keyboard comes back.
    if (sentence.isEmpty() || !window.isActiveWindow() || !Listened()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(&window, sentence);
    Report(announcement);
#else
    QWidget& note = NoteOf(window);
    // The sentence is data: a name, never markup.
    note.setAccessibleName(sentence);
    if (Reporter()) {
        QAccessibleEvent shown(&note, QAccessible::ObjectShow);
        Report(shown);
        return;
    }
    // It appears anew each time; the reader hears a notification appear.
    note.hide();
    note.show();
#endif
}

void SayRowAgain(QAbstractItemView& view)
{
    const QModelIndex current = view.currentIndex();
    if (!current.isValid() || !view.isVisible() || !Listened()) return;
    // A list reports its current row itself whenever the keys move it, and
    // the reader reads the row's description as it is by then.
    QAccessibleEvent back(&view, QAccessible::Focus);
    back.setChild(current.row());
    Report(back);
}

namespace {

// The focus reported in a window the reader has not met yet: it reads the
// window, then the control, as on the window's activation.
void ReadActiveWindow()
{
    QWidget* window = QApplication::activeWindow();
    if (window == nullptr || !Listened()) return;
    QWidget* focus = window->focusWidget();
    QAccessibleEvent focused(focus != nullptr ? focus : window, QAccessible::Focus);
    Report(focused);
}

class FirstConnection final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active) return;
        QAccessible::removeActivationObserver(this);
        // After the bridge has finished connecting: it tells the registry
        // of the program only once it has told its observers.
        QMetaObject::invokeMethod(qApp, &ReadActiveWindow, Qt::QueuedConnection);
    }
};

}  // namespace

void ReadActiveWindowWhenReaderConnects()
{
    static FirstConnection observer;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&observer);
        return true;
    }();
    Q_UNUSED(installed);
}

void ReportAccessibilityTo(AccessibilityReporter reporter)
{
    Reporter() = reporter;
}

}  // namespace vocora
