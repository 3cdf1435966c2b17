/*
 * Collects the words of diagrams and processes as plain text for searching. surecMetni joins the
 * process's own fields, the text that diyagramMetni draws from its chart, and the descriptions
 * from twelve list tables, with line breaks between them and blank entries left out.
 */
#include "DiyagramMetni.h"

#include "platform/diagram/DiagramText.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace icerik
{

QString diyagramMetni(const QByteArray& diyagram)
{
    return kivra::diagram::diagramPlainText(diyagram);
}

QString surecMetni(int surecId, const QString& baglanti)
{
    QSqlQuery q(QSqlDatabase::database(baglanti));
    q.prepare(QStringLiteral(
        "SELECT SURECKODU, DOKUMANADI, SURECTANIMI, ACIKLAMA, DIAGRAM FROM SURECLER WHERE ID = :ID"));
    q.bindValue(QStringLiteral(":ID"), surecId);
    // A failed query and an unknown ID both give an empty text.
    if (!q.exec() || !q.next()) return {};
    QStringList satirlar;
    // Columns 0 to 3 of the SELECT are texts and column 4 is the chart, so its column order must
    // not change alone.
    for (int i = 0; i < 4; ++i)
        if (!q.value(i).toString().trimmed().isEmpty()) satirlar << q.value(i).toString().trimmed();
    const QString sema = diyagramMetni(q.value(4).toByteArray());
    if (!sema.isEmpty()) satirlar << sema;
    // The descriptions of the lists, one statement per list.
    static const char* const tablolar[] = {"SURECSORUMLU",       "SURECGOZDENGECIRME",    "SURECGIRDILER",
                                           "SURECFAALIYETLER",   "SURECCIKTILAR",         "SURECILGILIPROSES",
                                           "SURECKONTROLKRITER", "SURECPERFORMANSKRITER", "SURECDOKUMANLAR",
                                           "SURECKAYNAKLARI",    "SURECKRITIKNOKTALARI",  "SURECHEDEFLERI"};
    for (const char* t : tablolar) {
        QSqlQuery l(QSqlDatabase::database(baglanti));
        // A table name cannot be a bound parameter, so it is put into the statement from the fixed
        // array; the ID is bound.
        l.prepare(
            QStringLiteral("SELECT ACIKLAMA FROM %1 WHERE SURECID = :ID ORDER BY ID").arg(QLatin1String(t)));
        l.bindValue(QStringLiteral(":ID"), surecId);
        // A list whose query fails is skipped and the others still contribute.
        if (l.exec())
            while (l.next())
                if (!l.value(0).toString().trimmed().isEmpty()) satirlar << l.value(0).toString().trimmed();
    }
    return satirlar.join(QLatin1Char('\n'));
}

} // namespace icerik
