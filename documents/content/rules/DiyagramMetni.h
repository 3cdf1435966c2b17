#pragma once
#include <QByteArray>
#include <QString>

// The words of diagram documents for word search, without widgets.
namespace icerik
{

// A flow chart, block diagram or process chart as stored (DIAGRAM): its texts and links, one block a line.
QString diyagramMetni(const QByteArray& diyagram);
// A process (format 8) by its ID: its code, names and description, its chart, and the descriptions of its
// lists; empty when there is no such process. Reads through the named connection.
QString surecMetni(int surecId, const QString& baglanti = QStringLiteral("pData"));

} // namespace icerik
