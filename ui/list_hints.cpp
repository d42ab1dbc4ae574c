#include "list_hints.h"

#include <QAbstractItemModel>
#include <QHelpEvent>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QTextOption>
#include <QToolTip>

namespace vocora {

ListPlaceholder::ListPlaceholder(QWidget* viewport) : QWidget(viewport)
{
    setObjectName(QStringLiteral("placeholder"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ListPlaceholder::SetText(const QString& text)
{
    Text_ = text;
    update();
}

void ListPlaceholder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The placeholder colour is often translucent; mixed with the list's
    // ground here, it shows the same grey whatever paints the text.
    const QColor text = palette().color(QPalette::PlaceholderText);
    const QColor ground = palette().color(QPalette::Base);
    const auto mix = [&](int over, int under) {
        return qRound(over * text.alphaF() + under * (1 - text.alphaF()));
    };
    painter.setPen(QColor(mix(text.red(), ground.red()), mix(text.green(), ground.green()),
                          mix(text.blue(), ground.blue())));
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A margin as the rows have, so the text never touches the frame.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    painter.drawText(QRectF(rect().adjusted(margin, margin, -margin, -margin)), Text_, option);
}

ListHints::ListHints(QListView& view)
    : QObject(&view),
      View_(view),
      Viewport_(view.viewport()),
      Placeholder_(new ListPlaceholder(view.viewport()))
{
    QAbstractItemModel* model = view.model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListHints::UpdatePlaceholder);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ListHints::UpdatePlaceholder);
    connect(model, &QAbstractItemModel::modelReset, this, &ListHints::UpdatePlaceholder);
    Viewport_->installEventFilter(this);
}

void ListHints::SetPlaceholderText(const QString& text)
{
    Placeholder_->SetText(text);
    UpdatePlaceholder();
}

void ListHints::UpdatePlaceholder()
{
    Placeholder_->setGeometry(Viewport_->rect());
    Placeholder_->setVisible(!Placeholder_->Text().isEmpty() && View_.model()->rowCount() == 0);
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
    if (watched != Viewport_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Resize) Placeholder_->setGeometry(Viewport_->rect());
    if (event->type() == QEvent::ToolTip) {
        if (!ShowRowTip(*static_cast<QHelpEvent*>(event))) QToolTip::hideText();
        // A row that fits has no tip; the view adds none of its own.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vocora
