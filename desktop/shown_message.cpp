#include "shown_message.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>

#include "qt_text.h"
#include "shown_text.h"

namespace vocora {

QString TranslatedText(std::string_view source, std::string_view context)
{
    if (source.empty()) return {};
    return QCoreApplication::translate(std::string(context).c_str(), std::string(source).c_str());
}

namespace {

QString ShownValue(const MessageValue& value)
{
    switch (value.What) {
        case MessageValue::Kind::Term:
            return TranslatedText(value.Text, value.Context);
        case MessageValue::Kind::Number:
            return ShownNumber(QString::fromStdString(value.Text).toLongLong());
        case MessageValue::Kind::FileName:
            // A path the system took, quoted whole as the system spells it.
            return QuotedPath(FromUtf8(value.Text));
        case MessageValue::Kind::Told:
            return ShownLines(FromUtf8(value.Text));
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
    // "%L1" is a place too: the numbers come in the language's digits anyway.
    const QString source = TranslatedText(text.Source, text.Context);
    QString shown;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const qsizetype marker = i + 2 < source.size() && source[i + 1] == QLatin1Char('L') ? 2 : 1;
        const qsizetype place =
            i + marker < source.size() ? source[i + marker].digitValue() - 1 : -1;
        if (source[i] == QLatin1Char('%') && place >= 0 && place < values.size()) {
            shown += values[place];
            i += marker;
        } else {
            shown += source[i];
        }
    }
    return shown;
}

}  // namespace vocora
