#include "shown_message.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>

#include "shown_text.h"

namespace vocora {

QString TranslatedText(std::string_view source)
{
    if (source.empty()) return {};
    return QCoreApplication::translate("vocora", std::string(source).c_str());
}

namespace {

QString ShownValue(const MessageValue& value)
{
    switch (value.What) {
        case MessageValue::Kind::Term:
            return TranslatedText(value.Text);
        case MessageValue::Kind::Number:
            return ShownNumber(QString::fromStdString(value.Text).toLongLong());
        case MessageValue::Kind::FileName:
            return Isolated(ShownText(value.Text));
        case MessageValue::Kind::Word:
            break;
    }
    return ShownText(value.Text);
}

}  // namespace

QString ShownMessage(const MessageText& text)
{
    QStringList values;
    for (const MessageValue& value : text.Values) values << ShownValue(value);
    // In one pass, so that a "%2" inside a word is never taken for a place.
    const QString source = TranslatedText(text.Source);
    QString shown;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const qsizetype place = i + 1 < source.size() ? source[i + 1].digitValue() - 1 : -1;
        if (source[i] == QLatin1Char('%') && place >= 0 && place < values.size()) {
            shown += values[place];
            ++i;
        } else {
            shown += source[i];
        }
    }
    return shown;
}

}  // namespace vocora
