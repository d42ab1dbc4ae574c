// Stand-ins for the desktop services, shared by the tests of all three
// programs: each records what it was asked and answers from a script the
// test sets beforehand.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "file_picker.h"

namespace vocora::testing {

// The file dialogs: gives the paths of Picks in turn, and once they run out
// the user cancels.
class ScriptedPicker final : public FilePicker {
public:
    enum class Kind { Open, Save, Folder };
    struct Request {
        Kind Asked;
        QString Caption;
        QString Start;
        QString Filter;
        bool operator==(const Request&) const = default;
    };

    QString OpenFile(QWidget*, const QString& caption, const QString& start,
                     const QString& filter) override
    {
        return Answer({Kind::Open, caption, start, filter});
    }
    QString SaveFile(QWidget*, const QString& caption, const QString& start,
                     const QString& filter) override
    {
        return Answer({Kind::Save, caption, start, filter});
    }
    QString Folder(QWidget*, const QString& caption, const QString& start) override
    {
        return Answer({Kind::Folder, caption, start, {}});
    }

    QStringList Picks;
    QList<Request> Requests;

private:
    QString Answer(Request request)
    {
        Requests << std::move(request);
        return Picks.isEmpty() ? QString() : Picks.takeFirst();
    }
};

}  // namespace vocora::testing
