/*
 * Answers the questions an inbox asks about its notification rows: which window opens a row's
 * source, which rows a filter lists, what time the server has, and how rows become read. hedefBul
 * searches the fixed table of yollar() and hands back the first fitting target; a document target
 * carries no class name, so the caller still needs belgeGoruntuleyici and the document's format
 * code. suzgecSorgusu builds its statement from the conditions in suzgecler(). Both tables are
 * static and shared, while the database functions work on the connection they are given.
 */
#include "BildirimKurallari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QSqlError>
#include <QSqlQuery>

namespace bildirim
{

namespace
{
Yol yol(const char* grup, const char* bilgi, const char* sinif, std::optional<int> mod, const char* id,
        bool yalnizPanel = false)
{
    return {QString::fromUtf8(grup), QString::fromUtf8(bilgi),
            Hedef{QString::fromUtf8(sinif), mod, QString::fromUtf8(id), false}, yalnizPanel};
}
// A document line leaves the class name empty and sets the `belge` flag, because the format code
// picks the viewer. It opens from both inboxes.
Yol belge(const char* bilgi, const char* id)
{
    return {QStringLiteral("DOKUMAN"), QString::fromUtf8(bilgi),
            Hedef{QString(), BelgeGorunumModu, QString::fromUtf8(id), true}, false};
}
} // namespace

// The order matters, because hedefBul stops at the first match. In a group that has both, the line
// with an empty title must come after the titled ones: put first, the DOKUMAN line for DOKUMAN_ID
// would also catch "Dokuman Revizyonu" and open the wrong record.
const QList<Yol>& yollar()
{
    // A title that chooses no window opens nothing: every line names its title, except where the
    // whole group leads to one window.
    static const QList<Yol> tablo{
        belge("Dokuman Revizyonu", "REVIZYON_ID"),
        belge("", "DOKUMAN_ID"),
        yol("DOF", "DOF Faaliyeti Acildi", "TfrmDuzelticiFaaliyet", 2, "DOF_ACILAN_ID"),
        yol("DOF", "DOF Faaliyeti Takibi", "TfrmDuzelticiFaaliyet", 2, "DOF_TAKIP_ID"),
        yol("DOF", "DOF Gorevi", "TfrmAlternatifDuzelticiFaaliyet", 2, "DOF_GOREV_ID"),
        yol("Toplanti", "", "TfrmYGG", 2, "ANA_YGG_ID"),
        yol("Egitim", "", "TfrmEgitimPlani", std::nullopt, ""),
        yol("Tetkik", "Tetkik Gorevi", "TfrmTetkikPlanHazirla", 2, ""),
        yol("Tetkik", "Tetkik Plani", "TfrmTetkikPlanHazirla", 2, ""),
        yol("Tetkik", "Tetkik DOF Faaliyeti Acildi", "TfrmTetkikDOFu", 2, "TETKIK_DOF_ID"),
        yol("Tetkik", "Tetkik DOF Faaliyeti Takibi", "TfrmTetkikDOFu", 2, "TETKIK_DOFTAKIP_ID"),
        yol("Bakim", "Bakim Talebi", "TfrmBakimTalebi", 2, "BAKIM_TALEP_ID"),
        yol("Bakim", "Bakim Tamamlandi", "TfrmBakimTalebi", 2, "BAKIM_TAMAM_ID"),
        yol("Bilgilendirme", "Bilgilendirme Atamasi", "TfrmGorevAtama", 2, "BILGILENIRME_ID"),
        yol("Satinalma", "Satinalma Bilgisi", "TfrmTalepler", 2, "SATIN_TALEP_ID", true),
        yol("Satinalma", "Satinalma Onayi", "TfrmTalepler", 3, "SATIN_ONAY_ID", true),
        yol("Satinalma", "Satinalma Onay Bilgisi", "TfrmTalepler", 2, "SATIN_ONAY_OK_ID", true),
        yol("Siparis", "Siparis Bilgisi", "TfrmSiparis", 2, "SIPARIS_GELDI_ID", true),
        yol("Siparis", "Siparis Onayi Isteme", "TfrmSiparis", 3, "SIPARIS_ONAY_ISTE_ID", true),
        yol("Siparis", "Siparis Onay Bilgisi", "TfrmSiparis", 2, "SIPARIS_ONAY_OK_ID", true),
        yol("Siparis", "Yeni Proforma", "TfrmProforma", 2, "PROFORMA_KAYIT", true),
        yol("Siparis", "Proforma Siparise Donustu..", "TfrmProforma", 2, "PROFORMA_SIPARIS_OLDU_ID", true),
    };
    return tablo;
}

std::optional<Hedef> hedefBul(const QString& grup, const QString& bilgi, Kutu kutu)
{
    for (const Yol& y : yollar()) {
        if (y.grup != grup) continue;
        if (!y.bilgi.isEmpty() && y.bilgi != bilgi) continue;
        // A panel-only line ends the search here instead of passing on to later lines, so "Siparis
        // Bilgisi" gives no target in the notification window.
        if (y.yalnizPanel && kutu != Kutu::Panel) return std::nullopt;
        return y.hedef;
    }
    return std::nullopt;
}

QString belgeGoruntuleyici(int format)
{
    switch (format) {
    case 0:
        return QStringLiteral("TEditForm");
    case 1:
        return QStringLiteral("TFlowForm");
    case 2:
        return QStringLiteral("TfrmFotoDokuman");
    case 3:
        return QStringLiteral("TfrmCadDokuman");
    case 5:
        return QStringLiteral("TfrmExcel");
    case 6:
        return QStringLiteral("TfrmDiagram");
    case 7:
        return QStringLiteral("TfrmPDF");
    // Codes without a case, such as 4, give an empty name, which the caller must take as no
    // viewer.
    default:
        return {};
    }
}

const QList<Suzgec>& suzgecler()
{
    static const QList<Suzgec> liste{
        {QStringLiteral("Tüm Bilgilendirmelerim"), {}},
        {QStringLiteral("Okunmuş Bilgilendirmelerim"), QStringLiteral("B.OKU = 1")},
        {QStringLiteral("OkunMamış Bilgilendirmelerim"), QStringLiteral("B.OKU = 0")},
        {QStringLiteral("Tamamlanmış Bilgilendirmelerim"), QStringLiteral("B.OK = 1")},
        {QStringLiteral("TamamlanMamış Bilgilendirmelerim"), QStringLiteral("B.OK = 0")},
        {QStringLiteral("Okunmuş Tamamlanmış Bilgilendirmelerim"), QStringLiteral("B.OKU = 1 AND B.OK = 1")},
        {QStringLiteral("OkunMamış Tamamlanmış Bilgilendirmelerim"),
         QStringLiteral("B.OKU = 0 AND B.OK = 1")},
        {QStringLiteral("OkunMamış TamamlanMamış Bilgilendirmelerim"),
         QStringLiteral("B.OKU = 0 AND B.OK = 0")},
    };
    return liste;
}

QString suzgecSorgusu(int index)
{
    // value() gives an empty condition for an index outside the list, so such an index selects all
    // rows of the user, as filter 0 does. Index 3 adds " AND B.OK = 1".
    const QString kosul = suzgecler().value(index).kosul;
    // The LEFT JOIN keeps notifications whose SICILNO has no PERSONEL row; their name columns are
    // then null.
    return QStringLiteral("SELECT B.*, P.ADI, P.SOYADI FROM BILGILENDIRME B "
                          "LEFT JOIN PERSONEL P ON P.SICILNO = B.SICILNO WHERE B.SICILNO = :SSNN") +
           (kosul.isEmpty() ? QString() : QStringLiteral(" AND ") + kosul) +
           QStringLiteral(" ORDER BY B.SICILNO, B.ID");
}

QDateTime sunucuZamani(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    // RDB$DATABASE holds exactly one row, so the select yields a single timestamp.
    if (!q.exec(QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE")) || !q.next()) return {};
    return q.value(0).toDateTime();
}

bool okunduIsaretle(const QSqlDatabase& db, const QString& sicilNo, const QList<int>& ids, QString* hata)
{
    // With nothing to mark, this succeeds without opening a transaction.
    if (ids.isEmpty()) return true;
    kivra::db::TransactionScope birim(db.connectionName());
    // One statement serves the whole list. Its WHERE passes over rows of another user and rows
    // already read.
    kivra::db::FbStatement st(
        db.connectionName(),
        QStringLiteral("UPDATE BILGILENDIRME SET OKU = 1 WHERE ID = ? AND SICILNO = ? AND OKU = 0"));
    for (int id : ids)
        if (!st.execute({id, sicilNo})) {
            if (hata) *hata = st.lastUserMessage();
            // Leaving before commit() gives up the rows updated so far, which keeps the
            // all-or-none rule.
            return false;
        }
    if (!birim.commit()) {
        if (hata) *hata = birim.lastError();
        return false;
    }
    return true;
}

} // namespace bildirim
