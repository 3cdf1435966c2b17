/*
 * Pulls the readable texts out of saved diagram bytes by walking the JSON directly, without
 * building a scene. Both functions check the format name first and keep no state; one joins texts
 * and links for searching, the other returns the texts one by one.
 */
#include "DiagramText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace kivra::diagram
{

QString diagramPlainText(const QByteArray& bytes)
{
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    if (o.value(QStringLiteral("format")).toString() != QLatin1String("kivra-diagram")) return {};
    QStringList lines;
    for (const QJsonValue& v : o.value(QStringLiteral("blocks")).toArray()) {
        const QJsonObject b = v.toObject();
        QStringList parts;
        const QString text = b.value(QStringLiteral("text")).toString().trimmed();
        const QString link = b.value(QStringLiteral("link")).toString().trimmed();
        if (!text.isEmpty()) parts << text;
        // A link equal to the text is left out, so the same words do not appear twice on the line.
        if (!link.isEmpty() && link != text) parts << link;
        if (!parts.isEmpty()) lines << parts.join(QLatin1Char(' '));
    }
    for (const QJsonValue& v : o.value(QStringLiteral("connectors")).toArray()) {
        const QString text = v.toObject().value(QStringLiteral("text")).toString().trimmed();
        if (!text.isEmpty()) lines << text;
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList diagramElementTexts(const QByteArray& bytes)
{
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    if (o.value(QStringLiteral("format")).toString() != QLatin1String("kivra-diagram")) return {};
    QStringList texts;
    for (const char* kind : {"blocks", "connectors"})
        for (const QJsonValue& v : o.value(QLatin1String(kind)).toArray()) {
            const QString text = v.toObject().value(QStringLiteral("text")).toString();
            // Trimming only decides whether there is text; the entry itself keeps its spaces and
            // line breaks, unlike in diagramPlainText().
            if (!text.trimmed().isEmpty()) texts << text;
        }
    return texts;
}

} // namespace kivra::diagram
