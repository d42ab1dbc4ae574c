// Records what the windows report to screen readers of their own accord, in
// place of the platform's bridge (which an offscreen test does not have). A
// screen reader over Qt 6.4 speaks the object given the focus, with its name
// and description as they are when it asks, so Said() reads them when the
// test asks: those of the control that has the keyboard (in a list, its
// current row). What a window says aloud where the keyboard stays is
// Announced(), as it was when it was said.
#pragma once

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <vector>

#include "said_aloud.h"

namespace vocora::testing {

class SpokenEvents {
public:
    SpokenEvents()
    {
        Current() = this;
        ReportAccessibilityTo(&Record);
    }
    ~SpokenEvents()
    {
        ReportAccessibilityTo(nullptr);
        Current() = nullptr;
    }
    SpokenEvents(const SpokenEvents&) = delete;
    SpokenEvents& operator=(const SpokenEvents&) = delete;

    struct Report {
        QAccessible::Event Type;
        QPointer<QObject> Object;
        int Child;
        // The accessible identity the object had when it was reported.
        QAccessible::Id Id;
        // What a notification that appeared, or an announcement, said.
        QString Sentence;
    };
    std::vector<Report> Reports;

    // The objects named by the focus reports since the last Clear, each as
    // its objectName, with "/row" for a row of a list.
    QStringList Focused() const
    {
        QStringList names;
        for (const Report& report : Reports) {
            if (report.Type != QAccessible::Focus || !report.Object) continue;
            QString name = report.Object->objectName();
            if (report.Child >= 0) name += QStringLiteral("/%1").arg(report.Child);
            names << name;
        }
        return names;
    }

    // What a screen reader says now of the control that has the keyboard:
    // its name and its description.
    static QString Said()
    {
        QWidget* focus = QApplication::focusWidget();
        QAccessibleInterface* face = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
        if (const auto* view = qobject_cast<QAbstractItemView*>(focus);
            face && view && view->currentIndex().isValid())
            face = face->child(view->currentIndex().row());
        if (!face) return {};
        return face->text(QAccessible::Name) + QLatin1Char('|') +
               face->text(QAccessible::Description);
    }

    // The sentences said aloud since the last Clear, in order.
    QStringList Announced() const
    {
        QStringList sentences;
        for (const Report& report : Reports) {
            if (!report.Sentence.isEmpty()) sentences << report.Sentence;
        }
        return sentences;
    }

    // Whether any report of any kind came from the object.
    bool From(const QObject* object) const
    {
        for (const Report& report : Reports) {
            if (report.Object == object) return true;
        }
        return false;
    }

    void Clear() { Reports.clear(); }

private:
    static SpokenEvents*& Current()
    {
        static SpokenEvents* current = nullptr;
        return current;
    }
    static void Record(QAccessibleEvent& event)
    {
        if (!Current()) return;
        QAccessibleInterface* face = event.accessibleInterface();
        QString sentence;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event.type() == QAccessible::Announcement)
            sentence = static_cast<QAccessibleAnnouncementEvent&>(event).message();
#endif
        if (event.type() == QAccessible::ObjectShow && face &&
            face->role() == QAccessible::Notification)
            sentence = face->text(QAccessible::Name);
        Current()->Reports.push_back(
            {event.type(), event.object(), event.child(), QAccessible::uniqueId(face), sentence});
    }
};

}  // namespace vocora::testing
