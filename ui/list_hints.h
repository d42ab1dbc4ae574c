// What a word list says beyond its rows: while it is empty, a grey centred
// text inside it telling why (set by the window after loading); and for a
// row the list is too narrow for, its whole text as a tooltip. Both are
// plain text: a row is data, never markup.
#pragma once

#include <QObject>
#include <QString>

class QEvent;
class QHelpEvent;
class QLabel;
class QListView;

namespace vocora {

class ListHints final : public QObject {
    Q_OBJECT

public:
    // Watches the view and its current model; set the model first.
    explicit ListHints(QListView& view);

    // Shown while the list has no rows; empty: nothing is shown.
    void SetPlaceholderText(const QString& text);
    QString PlaceholderText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdatePlaceholder();
    bool ShowRowTip(const QHelpEvent& help);

    QListView& View_;
    QLabel* Placeholder_;
};

}  // namespace vocora
