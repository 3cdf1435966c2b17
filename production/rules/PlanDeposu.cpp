#include "PlanDeposu.h"

#include "IhtiyacPlani.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::FbStatement;

namespace kivra::uretim
{

bool planTalepleri(const QString& baglanti, std::vector<Talep>& talepler, QString* hata)
{
    talepler.clear();
    FbStatement q(baglanti, QStringLiteral("SELECT STOKKODU, MIKTAR FROM PLANLAMALISTESI"),
                  kivra::db::Access::ReadOnly);
    const bool tamam = q.fetchAll({}, [&](QVector<QVariant>&& r) {
        talepler.push_back({r[0].toString(), r[1].toDouble()});
    });
    if (!tamam && hata) *hata = q.lastUserMessage();
    return tamam;
}

int ihtiyaclariPlanlamayaAl(const QString& baglanti, const QDate& tarih, QString* hata)
{
    kivra::db::TransactionScope birim(baglanti);
    FbStatement ekle(
        baglanti,
        QStringLiteral(
            "INSERT INTO YARIMAMULPLANLAMA (STOKKODU, BIRIM, MIKTAR, PLANURETIMTARIHI, STOKMIKTARI) "
            "SELECT X.STOKKODU, X.BIRIM, X.NET, ?, X.STOK FROM (SELECT T.STOKKODU, R.BIRIM, "
            "COALESCE(B.BAKIYE, 0) "
            "AS STOK, T.MIKTAR - COALESCE(B.BAKIYE, 0) - COALESCE(W.SIPMIKTAR, 0) + COALESCE(W.GELMIKTAR, 0) "
            "- "
            "COALESCE((SELECT SUM(P.MIKTAR) FROM YARIMAMULPLANLAMA P WHERE P.STOKKODU = T.STOKKODU AND "
            "COALESCE(P.URETIM, 0) = 0), 0) AS NET FROM SP_PLANIHTIYAC T JOIN URETIMRECETESI R ON R.STOKKODU "
            "= "
            "T.STOKKODU LEFT JOIN V_STOKBAKIYE B ON B.STOKKODU = T.STOKKODU LEFT JOIN V_SATINALMABEKLEYEN W "
            "ON "
            "W.STOKKODU = T.STOKKODU WHERE T.TIP = ?) X WHERE X.NET > 0"));
    if (!ekle.execute({tarih, yariMamulTipi()})) {
        if (hata) *hata = ekle.lastUserMessage();
        return -1;
    }
    const int sayi = int(ekle.rowsAffected());
    if (!birim.commit()) {
        if (hata) *hata = birim.lastError();
        return -1;
    }
    return sayi;
}

TedarikciFiyati tedarikciFiyati(const QString& baglanti, const QString& tedarikci, const QString& stokKodu)
{
    TedarikciFiyati f;
    if (tedarikci.isEmpty()) return f;
    // The price-list row itself (SP_TEDARIKCIFIYAT selects from this executable procedure and so reads none).
    FbStatement q(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_TEDARIKCIBIRIMFIYAT(?, ?)"),
                  kivra::db::Access::ReadOnly);
    if (!q.execute({stokKodu, tedarikci}) || q.value(1).isNull()) return f;
    f.var = true;
    f.paraBirimi = q.value(0).toString();
    f.fiyat = q.value(1).toDouble();
    f.vade = q.value(3).toInt();
    f.gun = q.value(4).toInt();
    return f;
}

bool satinalmaCizelgesiKur(const QString& baglanti, const QDate& tarih, QString* hata)
{
    const auto hataVer = [hata](const FbStatement& q) {
        if (hata) *hata = q.lastUserMessage();
        return false;
    };
    struct Satir {
        QString stokKodu, birim;
        double miktar;
    };
    std::vector<Satir> satirlar;
    FbStatement oku(
        baglanti,
        QStringLiteral("SELECT T.STOKKODU, K.BIRIM, T.MIKTAR, COALESCE(B.BAKIYE, 0), COALESCE(W.SIPMIKTAR, "
                       "0) - COALESCE(W.GELMIKTAR, 0) FROM SP_PLANSATINIHTIYAC T LEFT JOIN STOKKART K ON "
                       "K.STOKKODU = T.STOKKODU LEFT JOIN V_STOKBAKIYE B ON B.STOKKODU = T.STOKKODU LEFT "
                       "JOIN V_SATINALMABEKLEYEN W ON W.STOKKODU = T.STOKKODU"),
        kivra::db::Access::ReadOnly);
    if (!oku.fetchAll({}, [&](QVector<QVariant>&& r) {
            satirlar.push_back({r[0].toString(), r[1].toString(),
                                acilacakMiktar(r[2].toDouble(), r[3].toDouble(), r[4].toDouble())});
        }))
        return hataVer(oku);

    kivra::db::TransactionScope birim(baglanti);
    FbStatement sil(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_YMPLANSATINALMASIL"));
    if (!sil.execute({})) return hataVer(sil);
    FbStatement ilk(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_ILKTEDARIKCI(?)"),
                    kivra::db::Access::ReadOnly);
    FbStatement ekle(baglanti, QStringLiteral("INSERT INTO YMPLANSATINALMA (STOKKODU, MIKTAR, BIRIM, TARIH, "
                                              "TEDARIKCIKODU, PARABIRIMI, BIRIMFIYAT, VADE, TERMINGUN, "
                                              "TERMINTARIHI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const Satir& s : satirlar) {
        if (!ilk.execute({s.stokKodu})) return hataVer(ilk);
        const QString tedarikci = ilk.value(0).toInt() == 1 ? ilk.value(1).toString() : QString();
        const TedarikciFiyati f = tedarikciFiyati(baglanti, tedarikci, s.stokKodu);
        const auto bos = [&f](const QVariant& v) { return f.var ? v : QVariant(); };
        if (!ekle.execute({s.stokKodu, s.miktar, s.birim.isEmpty() ? QVariant() : QVariant(s.birim), tarih,
                           tedarikci.isEmpty() ? QVariant() : QVariant(tedarikci),
                           f.var ? QVariant(f.paraBirimi) : QVariant(QStringLiteral("TL")), bos(f.fiyat),
                           bos(f.vade), bos(f.gun), bos(tarih.addDays(f.gun))}))
            return hataVer(ekle);
    }
    if (birim.commit()) return true;
    if (hata) *hata = birim.lastError();
    return false;
}

int satinalmaEmirleriAc(const QString& baglanti, const QString& sicilNo, QString* hata)
{
    const auto hataVer = [hata](const FbStatement& q) {
        if (hata) *hata = q.lastUserMessage();
        return -1;
    };
    kivra::db::TransactionScope birim(baglanti);
    FbStatement oku(baglanti,
                    QStringLiteral("SELECT TEDARIKCIKODU, TARIH, STOKKODU, BIRIM, MIKTAR, PARABIRIMI, "
                                   "BIRIMFIYAT, TERMINTARIHI FROM YMPLANSATINALMA WHERE MIKTAR > 0 ORDER BY "
                                   "TEDARIKCIKODU NULLS FIRST, ID"));
    std::vector<QVector<QVariant>> satirlar;
    if (!oku.fetchAll({}, [&](QVector<QVariant>&& r) { satirlar.push_back(std::move(r)); }))
        return hataVer(oku);
    FbStatement baslik(baglanti,
                       QStringLiteral("INSERT INTO TALEP (TEDARIKCIKODU, TALEPTARIHI, OZELKOD, SICILNO, "
                                      "ONAYSICILNO, ONAYZAMANI, TALEPOK) VALUES (?, ?, 'YM.Pl.', ?, ?, "
                                      "CURRENT_TIMESTAMP, 1) RETURNING ID"));
    FbStatement satir(baglanti,
                      QStringLiteral("INSERT INTO TALEPLER (TALEPID, STOKKODU, BIRIM, MIKTAR, TALEPTARIHI, "
                                     "PARABIRIMI, BIRIMFIYAT, TERMINTARIHI, TALEPOK) VALUES (?, ?, ?, ?, ?, "
                                     "?, ?, ?, 1)"));
    int emirler = 0;
    QVariant talep;
    for (size_t i = 0; i < satirlar.size(); ++i) {
        const QVector<QVariant>& r = satirlar[i];
        if (i == 0 || r[0].toString() != satirlar[i - 1][0].toString()) {
            if (!baslik.execute({r[0], r[1], sicilNo, sicilNo})) return hataVer(baslik);
            talep = baslik.value(0);
            ++emirler;
        }
        if (!satir.execute({talep, r[2], r[3], r[4], r[1], r[5], r[6], r[7]})) return hataVer(satir);
    }
    if (birim.commit()) return emirler;
    if (hata) *hata = birim.lastError();
    return -1;
}

} // namespace kivra::uretim
