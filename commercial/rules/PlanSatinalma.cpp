#include "PlanSatinalma.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QHash>
#include <QVariantMap>

using kivra::db::Access;
using kivra::db::FbStatement;
using kivra::db::TransactionScope;

namespace satinalma
{

int eksikSatir(const std::vector<CalismaSatiri>& satirlar)
{
    for (size_t i = 0; i < satirlar.size(); ++i) {
        const CalismaSatiri& s = satirlar[i];
        if (s.sat && (s.tedarikci.trimmed().isEmpty() || s.miktar == 0 || s.birimFiyat == 0)) return int(i);
    }
    return -1;
}

std::vector<SiparisGrubu> siparisleriGrupla(const std::vector<SiparisSatiri>& satirlar)
{
    std::vector<SiparisGrubu> gruplar;
    for (const SiparisSatiri& s : satirlar) {
        if (gruplar.empty() || gruplar.back().tedarikci != s.tedarikci)
            gruplar.push_back({s.tedarikci, s.tarih, {}});
        gruplar.back().satirlar.push_back(s);
    }
    return gruplar;
}

QString planSiparisSatirlariSorgusu()
{
    return QStringLiteral(
        "SELECT P.TEDARIKCIKODU, C.UNVANI, P.STOKKODU, S.STOKCINSI, P.BIRIM, P.PARABIRIMI, P.BIRIMFIYAT, "
        "P.TARIH, "
        "P.TERMINTARIHI, SUM(P.MIKTAR) AS MIKTAR FROM PLANAGORESATINALMA P LEFT JOIN CARIKART C ON "
        "C.HESAPKODU = "
        "P.TEDARIKCIKODU LEFT JOIN STOKKART S ON S.STOKKODU = P.STOKKODU WHERE P.PLANID = :PLANID AND "
        "P.MIKTAR > 0 "
        "AND P.SAT = 1 GROUP BY P.TEDARIKCIKODU, C.UNVANI, P.STOKKODU, S.STOKCINSI, P.BIRIM, P.PARABIRIMI, "
        "P.BIRIMFIYAT, P.TARIH, P.TERMINTARIHI ORDER BY P.TEDARIKCIKODU, P.STOKKODU, P.TARIH");
}

namespace
{
int planSatinalmaHatasi(const QString& metin, QString* hata)
{
    if (hata) *hata = metin;
    return -1;
}
} // namespace

int calismaSayfasiKur(const QString& baglanti, int planId, const QVariantList& kalemler, QString* hata)
{
    TransactionScope birim(baglanti);
    FbStatement var(baglanti, QStringLiteral("SELECT COUNT(*) FROM PLANAGORESATINALMA WHERE PLANID = ?"));
    if (!var.execute({planId})) return planSatinalmaHatasi(var.lastUserMessage(), hata);
    if (var.value(0).toInt() > 0) return 0;
    // The only supplier and the stock unit of every item, read once.
    QHash<QString, QString> tekTedarikci, birimler;
    FbStatement tedarikciler(
        baglanti,
        QStringLiteral("SELECT STOKKODU, MAX(TEDARIKCIKODU) FROM TEDARIKCIFIYATLISTESI GROUP BY "
                       "STOKKODU HAVING COUNT(*) = 1"),
        Access::ReadOnly);
    if (!tedarikciler.fetchAll(
            {}, [&](QVector<QVariant>&& r) { tekTedarikci.insert(r[0].toString(), r[1].toString()); }))
        return planSatinalmaHatasi(tedarikciler.lastUserMessage(), hata);
    FbStatement birimOku(baglanti, QStringLiteral("SELECT BIRIM FROM STOKKART WHERE STOKKODU = ?"),
                         Access::ReadOnly);
    FbStatement ekle(baglanti,
                     QStringLiteral("INSERT INTO PLANAGORESATINALMA (PLANID, STOKKODU, MIKTAR, BIRIM, "
                                    "TEDARIKCIKODU, TARIH, SAT) VALUES (?, ?, ?, ?, ?, CURRENT_DATE, 1)"));
    int yazilan = 0;
    for (const QVariant& k : kalemler) {
        const QVariantMap m = k.toMap();
        const QString kod = m.value(QStringLiteral("STOKKODU")).toString();
        const double miktar = m.value(QStringLiteral("ACILACAKMIKTAR")).toDouble();
        if (kod.isEmpty() || miktar <= 0) continue;
        if (!birimOku.execute({kod})) return planSatinalmaHatasi(birimOku.lastUserMessage(), hata);
        const QString tedarikci = tekTedarikci.value(kod);
        if (!ekle.execute({planId, kod, miktar, birimOku.hasRow() ? birimOku.value(0) : QVariant(),
                           tedarikci.isEmpty() ? QVariant() : QVariant(tedarikci)}))
            return planSatinalmaHatasi(ekle.lastUserMessage(), hata);
        ++yazilan;
    }
    if (!birim.commit()) return planSatinalmaHatasi(birim.lastError(), hata);
    return yazilan;
}

bool fiyatlariAktar(const QString& baglanti, int planId, QString* hata)
{
    const QString f = QStringLiteral("(SELECT F.%1 FROM TEDARIKCIFIYATLISTESI F WHERE F.TEDARIKCIKODU = "
                                     "P.TEDARIKCIKODU AND F.STOKKODU = P.STOKKODU)");
    return kivra::db::execInUnit(
        baglanti,
        QStringLiteral(
            "UPDATE PLANAGORESATINALMA P SET PARABIRIMI = %1, BIRIMFIYAT = %2, VADE = %3, TERMINGUN = %4, "
            "TERMINTARIHI = DATEADD(%4 DAY TO P.TARIH) WHERE P.PLANID = ? AND P.TEDARIKCIKODU IS NOT NULL")
            .arg(f.arg(QStringLiteral("PARABIRIMI")), f.arg(QStringLiteral("FIYAT")),
                 f.arg(QStringLiteral("VADEGUN")), f.arg(QStringLiteral("TESLIMATGUN"))),
        {planId}, hata);
}

int planSiparisleriniAc(const QString& baglanti, int planId, const QString& sicilNo, QString* hata)
{
    TransactionScope birim(baglanti);
    FbStatement al(baglanti,
                   QStringLiteral("UPDATE PLANANA SET SATINALMA = 1 WHERE ID = ? AND SATINALMA = 0"));
    if (!al.execute({planId})) return planSatinalmaHatasi(al.lastUserMessage(), hata);
    if (al.rowsAffected() != 1) return planSatinalmaHatasi(kPlanSatinAlindi, hata);

    QStringList sira;
    const QString sql = kivra::db::positionalSql(planSiparisSatirlariSorgusu(), &sira);
    std::vector<SiparisSatiri> satirlar;
    FbStatement oku(baglanti, sql);
    if (!oku.fetchAll({planId}, [&](QVector<QVariant>&& r) {
            satirlar.push_back({r[0].toString(), r[2].toString(), r[4].toString(), r[5].toString(),
                                r[6].toDouble(), r[9].toDouble(), r[7].toDate(), r[8].toDate()});
        }))
        return planSatinalmaHatasi(oku.lastUserMessage(), hata);
    const std::vector<SiparisGrubu> gruplar = siparisleriGrupla(satirlar);
    if (gruplar.empty()) {
        if (hata) *hata = kAcilacakSiparisYok;
        return 0; // the scope rolls the mark back
    }
    FbStatement talep(baglanti,
                      QStringLiteral("INSERT INTO TALEP (SICILNO, TALEPZAMANI, TEDARIKCIKODU, TALEPTARIHI, "
                                     "PLANLAMADANGELENID, OZELKOD) VALUES (?, CURRENT_TIMESTAMP, ?, ?, ?, "
                                     "'Planlama') RETURNING ID, EMIRNO"));
    FbStatement satir(baglanti,
                      QStringLiteral("INSERT INTO TALEPLER (TALEPID, EMIRNO, CARIKOD, STOKKODU, BIRIM, "
                                     "MIKTAR, TALEPTARIHI, PARABIRIMI, TERMINTARIHI, BIRIMFIYAT, "
                                     "PLANLAMADANGELENID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const SiparisGrubu& g : gruplar) {
        if (!talep.execute({sicilNo, g.tedarikci, g.tarih, planId}))
            return planSatinalmaHatasi(talep.lastUserMessage(), hata);
        const QVariant id = talep.value(0), emirNo = talep.value(1);
        for (const SiparisSatiri& s : g.satirlar)
            if (!satir.execute({id, emirNo, g.tedarikci, s.stokKodu, s.birim, s.miktar, s.tarih,
                                s.paraBirimi.isEmpty() ? QVariant() : QVariant(s.paraBirimi),
                                s.termin.isValid() ? QVariant(s.termin) : QVariant(), s.birimFiyat, planId}))
                return planSatinalmaHatasi(satir.lastUserMessage(), hata);
    }
    if (!birim.commit()) return planSatinalmaHatasi(birim.lastError(), hata);
    return int(gruplar.size());
}

} // namespace satinalma
