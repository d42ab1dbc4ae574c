/*
 * Shows a message, given as UTF-8, in a box that blocks the caller until it is closed.
 */
#include "message_box.h"

#include <QMessageBox>
#include <QString>

namespace vocora {

namespace {

QString FromUtf8(std::string_view text)
{
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void MessageBoxSink::ShowMessage(QWidget* owner, std::string_view text, std::string_view caption)
{
    QMessageBox box(QMessageBox::NoIcon, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace vocora
