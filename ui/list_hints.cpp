#include "list_hints.h"

#include <QAbstractItemModel>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QToolTip>
#include <QVBoxLayout>

namespace vocora {

ListHints::ListHints(QListView& view)
    : QObject(&view), View_(view), Placeholder_(new QLabel(view.viewport()))
{
    Placeholder_->setObjectName(QStringLiteral("placeholder"));
    Placeholder_->setTextFormat(Qt::PlainText);
    Placeholder_->setAlignment(Qt::AlignCenter);
    Placeholder_->setWordWrap(true);
    // Clicks go to the list beneath, as if the text were painted on it.
    Placeholder_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = Placeholder_->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    Placeholder_->setPalette(palette);
    Placeholder_->hide();
    auto* layout = new QVBoxLayout(view.viewport());
    layout->addWidget(Placeholder_);

    QAbstractItemModel* model = view.model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListHints::UpdatePlaceholder);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ListHints::UpdatePlaceholder);
    connect(model, &QAbstractItemModel::modelReset, this, &ListHints::UpdatePlaceholder);
    view.viewport()->installEventFilter(this);
}

void ListHints::SetPlaceholderText(const QString& text)
{
    Placeholder_->setText(text);
    UpdatePlaceholder();
}

QString ListHints::PlaceholderText() const
{
    return Placeholder_->text();
}

void ListHints::UpdatePlaceholder()
{
    Placeholder_->setVisible(!Placeholder_->text().isEmpty() && View_.model()->rowCount() == 0);
}

bool ListHints::ShowRowTip(const QHelpEvent& help)
{
    const QModelIndex index = View_.indexAt(help.pos());
    if (!index.isValid()) return false;
    QStyleOptionViewItem option;
    option.initFrom(&View_);
    option.font = View_.font();
    option.fontMetrics = View_.fontMetrics();
    option.features |= QStyleOptionViewItem::HasDisplay;
    const int needed = View_.itemDelegateForIndex(index)->sizeHint(option, index).width();
    const QRect shown = View_.visualRect(index).intersected(View_.viewport()->rect());
    if (needed <= shown.width()) return false;
    // Escaped and kept as written, spaces and all, so the tip shows the row
    // exactly; a tooltip would read a row that looks like markup as markup.
    const QString text = index.data(Qt::DisplayRole).toString();
    QToolTip::showText(
        help.globalPos(),
        QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped()),
        View_.viewport(), shown);
    return true;
}

bool ListHints::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == View_.viewport() && event->type() == QEvent::ToolTip) {
        if (!ShowRowTip(*static_cast<QHelpEvent*>(event))) QToolTip::hideText();
        // A row that fits has no tip; the view adds none of its own.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vocora
