// What a word list says beyond its rows: while it is empty, a grey centred
// text inside it telling why (set by the window after loading); and for a
// row the list is too narrow for, its whole text as a tooltip. Both are
// plain text: a row or a file name is data, never markup.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

class QEvent;
class QHelpEvent;
class QListView;

namespace vocora {

// The placeholder over an empty list's rows: it wraps between words and,
// where one word (a long path) is wider than the list, inside it, so the
// whole text stays readable. Clicks pass through to the list.
class ListPlaceholder final : public QWidget {
    Q_OBJECT

public:
    explicit ListPlaceholder(QWidget* viewport);

    void SetText(const QString& text);
    QString Text() const { return Text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Text_;
};

class ListHints final : public QObject {
    Q_OBJECT

public:
    // Watches the view and its current model; set the model first.
    explicit ListHints(QListView& view);

    // Shown while the list has no rows; empty: nothing is shown.
    void SetPlaceholderText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdatePlaceholder();
    bool ShowRowTip(const QHelpEvent& help);

    QListView& View_;
    // Kept apart from the view: the filter also sees the events sent while
    // the view is being destroyed, when it must not be asked for anything.
    QWidget* Viewport_;
    ListPlaceholder* Placeholder_;
};

}  // namespace vocora
