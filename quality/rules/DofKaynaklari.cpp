/*
 * Connects corrective actions with the records they can be opened from, such as complaints,
 * accidents and risk entries. kaynak maps an entry mode to a row of a fixed table, and the other
 * two functions work from that row. kaynakDofu looks for an action already tied to the source
 * record, and kaynakDegerleri builds the column values for a new one.
 */
#include "DofKaynaklari.h"

#include "platform/db/StoredProc.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace dof
{

// The result points into a static table, so it stays valid for the whole run and must not be
// deleted. Modes without a row, such as 8 and 14, give nullptr, which has to be tested before the
// row is passed on as a reference.
const Kaynak* kaynak(int girisModu)
{
    static const Kaynak kaynaklar[] = {
        {4, "MUSTERISIKAYET_ID", "MÜŞTERİ ŞİKAYET", true},
        {5, "ISG_ID", "ISG RISK", true},
        {6, "CEVRERISK_ID", "ÇEVRE RISK", true},
        {7, "CEVREKAZA_ID", "ÇEVRE KAZA", true},
        {9, "IHLAL_ID", "IHLALLER", true, "PRV_DUZELTICIKURALIHLAL", "IHLAL_ID"},
        {10, "RISK_ID", "RISK ANALIZI", false},
        {11, "ISGDETAY_ID", "ISG RISK DETAYI", true},
        {12, "CEVRERISKDETAY_ID", "CEVRE RISK DETAYI", true},
        {13, "RISKDETAY_ID", "RISK DETAYI", false},
        {15, "ISGUYGUNLUK_ID", "ISG UYGUNLUK", false},
        {16, "CEVREUYGUNLUK_ID", "CEVRE UYGUNLUK", false},
        {17, "RAMAKKALA_ID", "RAMAK KALA", true, "PRV_DUZELTICIRAMAKANA", "RAMAKKALA_ID"},
        {18, "RAMAKKALADETAY_ID", "RAMAK KALA DETAYI", true},
        {19, "ISKAZA_ID", "İŞ KAZASI", false, "PRV_DUZELTICIISKAZA", "ISKAZA_ID"},
        {20, "ARACKAZA_ID", nullptr, true, "PRV_DUZELTICIARACKAZA", "ARACKAZA_ID"},
        {21, "DISKAYNAKDENETIM_ID", "DIŞ DENETİM", false},
    };
    for (const Kaynak& k : kaynaklar)
        if (k.mod == girisModu) return &k;
    return nullptr;
}

// Returns 0 both when no action exists and when the lookup fails, so a caller cannot tell the two
// apart.
int kaynakDofu(const Kaynak& k, int kayitId, const QString& baglanti)
{
    if (k.bulucu) {
        kivra::db::StoredProc p(baglanti, QLatin1String(k.bulucu), {QStringLiteral("IDX")}, true);
        p.setParam(QStringLiteral("IDX"), kayitId);
        const int id = p.exec() ? p.out(QLatin1String(k.bulucuCikti)).toInt() : -1;
        return id > 0 ? id : 0;
    }
    // The column comes from the fixed table of sources, never from input.
    QSqlQuery q(QSqlDatabase::database(baglanti, false));
    // With actions 12 and 40 on one record the answer is 12. The aggregate returns a row even
    // without a match, holding NULL, hence the isNull test.
    q.prepare(QStringLiteral("SELECT MIN(ID) FROM DOFALIYETLER WHERE %1 = ?").arg(QLatin1String(k.kolon)));
    q.addBindValue(kayitId);
    return q.exec() && q.next() && !q.isNull(0) ? q.value(0).toInt() : 0;
}

QList<QPair<QString, QVariant>> kaynakDegerleri(const Kaynak& k, int kayitId, const Girdiler& g)
{
    QList<QPair<QString, QVariant>> d{
        {QLatin1String(k.kolon), kayitId},
        {QStringLiteral("KAYNAK"), k.metin ? QString::fromUtf8(k.metin) : g.kaynak.left(15)}};
    // An empty input adds no pair, so its column is left out instead of being set to an empty
    // text.
    const auto yaz = [&d](const char* alan, const QString& v) {
        if (!v.isEmpty()) d.append({QLatin1String(alan), v});
    };
    switch (k.mod) {
    case 4:
        d.append({QStringLiteral("HATABILDIRIMI"), 1});
        yaz("STOKKODU", g.stokKodu);
        yaz("ACILANSICILNO", g.acilan);
        yaz("TESPITSICILNO", g.sicilNo);
        yaz("DEPARTMANKODU", g.departman);
        break;
    case 9:
        yaz("LOKASYONKODU", g.lokasyon);
        yaz("MUSTERIKODU", g.musteri);
        yaz("KOK", g.genel);
        yaz("FALIYETDETAYACIKLAMA", g.detay);
        yaz("KAPATACIKLAMA", g.kapat);
        break;
    case 17:
        yaz("TESPITSICILNO", g.sicilNo);
        yaz("GENELACIKLAMA", g.genel);
        yaz("LOKASYONKODU", g.lokasyon);
        yaz("MUSTERIKODU", g.musteri);
        // The fixed middle lines keep the joined text from being empty, so this column is set even
        // when g.detay is empty.
        yaz("FALIYETDETAYACIKLAMA",
            QStringList{g.detay, QStringLiteral("-"), QStringLiteral("Personel Önerisi"), QStringLiteral("-"),
                        g.detay}
                .join(QLatin1Char('\n')));
        break;
    case 19:
        yaz("LOKASYONKODU", g.lokasyon);
        yaz("GENELACIKLAMA", g.genel);
        break;
    case 20:
        yaz("LOKASYONKODU", g.lokasyon);
        yaz("KOKMADDENO", g.kok);
        yaz("GENELACIKLAMA", g.genel);
        yaz("FALIYETDETAYACIKLAMA", g.detay);
        break;
    default:
        break;
    }
    return d;
}

} // namespace dof
