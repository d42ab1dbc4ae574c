// Records what the windows report to screen readers of their own accord, in
// place of the platform's bridge (which an offscreen test does not have). A
// screen reader over Qt 6.4 speaks the object given the focus, with its name
// and description as they are when it asks, so Said() reads them when the
// test asks: those of the control that has the keyboard (in a list, its
// current row).
#pragma once

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <vector>

#include "spoken_question.h"

namespace vocora::testing {

class SpokenEvents {
public:
    SpokenEvents()
    {
        Current() = this;
        ReportFocusTo(&Record);
    }
    ~SpokenEvents()
    {
        ReportFocusTo(nullptr);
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

    // Whether the last focus report named its object by an identity other
    // than the one given: to a screen reader a new object, which it reads.
    bool LastIsNew(QAccessible::Id before) const
    {
        for (auto report = Reports.rbegin(); report != Reports.rend(); ++report) {
            if (report->Type == QAccessible::Focus) return report->Id != before;
        }
        return false;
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
        if (Current())
            Current()->Reports.push_back({event.type(), event.object(), event.child(),
                                          QAccessible::uniqueId(event.accessibleInterface())});
    }
};

}  // namespace vocora::testing
