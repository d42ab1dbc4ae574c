// A catalogue as the translation tools write it: its messages with their
// context, source, state and translated forms.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace vocora::testing {

struct Message {
    QString Context;
    QString Source;
    QString Type;       // unfinished, vanished, obsolete, or empty when done
    QStringList Forms;  // one translation, or the plural forms
    // Decides how Forms is filled: from the translation's own text when false, from its
    // numerusform children when true.
    bool Numerus = false;
};

// Reads the elements in one pass. A context's name comes before its messages, so the last name
// read applies to each message until the next one.
inline QList<Message> ReadCatalogueText(const QByteArray& text, QString& language)
{
    QXmlStreamReader xml(text);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("TS")) {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.Context = context;
            message.Numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // Added as soon as its start tag is met; the elements inside then fill the last entry
            // of the list.
            messages.append(message);
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().Source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            Message& message = messages.last();
            message.Type = xml.attributes().value(QLatin1String("type")).toString();
            // With plural forms the text must not be read here: readElementText raises an error on
            // child elements, and the whole catalogue would come back empty.
            if (!message.Numerus) message.Forms.append(xml.readElementText());
        } else if (xml.name() == QLatin1String("numerusform") && !messages.isEmpty()) {
            messages.last().Forms.append(xml.readElementText());
        }
    }
    // A broken file yields no messages at all rather than those before the error, though language
    // may already be set.
    return xml.hasError() ? QList<Message>{} : messages;
}

// A file that cannot be opened gives an empty list, as a broken one does, and leaves language
// untouched.
inline QList<Message> ReadCatalogue(const QString& path, QString& language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ReadCatalogueText(file.readAll(), language);
}

}  // namespace vocora::testing
