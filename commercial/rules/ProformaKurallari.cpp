#include "ProformaKurallari.h"
#include "SatisKurallari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <cmath>

namespace proforma
{
namespace
{
bool proformaHatasi(QString* hata, const QString& metin)
{
    if (hata) *hata = metin;
    return false;
}

struct ProformaSatiri {
    int id = 0;
    QVector<QVariant> degerler; // as the order line's insert takes them
};

// A whole quantity, within the noise of a floating product.
bool tamMi(double d)
{
    return std::fabs(d - std::round(d)) < 1e-6;
}
} // namespace

int siparisOlustur(const QString& baglanti, int proformaId, const QString& sicilNo, QString* hata)
{
    kivra::db::TransactionScope birim(baglanti);
    // Every line is read and checked before anything is written.
    kivra::db::FbStatement satirlar(
        baglanti,
        QStringLiteral("SELECT ID, STOKKODU, BIRIM, MIKTAR, PARABIRIMI, BIRIMFIYAT, MARKA, OZELKOD, ISKONTO, "
                       "BIRIMIIMIKTARI, NETAGIRLIK, BRUTAGIRLIK, HACIM, TERMINTARIHI, ITEMNO, ITEMTANIMI "
                       "FROM PROFORMADETAYLARI WHERE PROFORMAID = ? ORDER BY ID"));
    QList<ProformaSatiri> okunan;
    QString red;
    if (!satirlar.fetchAll({proformaId}, [&](QVector<QVariant>&& v) {
            if (!red.isEmpty()) return;
            ProformaSatiri s;
            s.id = v.value(0).toInt();
            const double miktar = v.value(3).toDouble();
            if (!tamMi(miktar)) {
                red = kKesirliMiktar + QLatin1Char(' ') + v.value(1).toString().trimmed();
                return;
            }
            QVariant itemNo;
            const QString item = v.value(14).toString().trimmed();
            if (!item.isEmpty()) {
                bool sayi = false;
                const int n = item.toInt(&sayi);
                if (!sayi) {
                    red = kItemNoSayiDegil + QLatin1Char(' ') + item;
                    return;
                }
                itemNo = n;
            }
            s.degerler = {v.value(1),  v.value(2),  int(satis::tamSayiyaYuvarla(miktar)),
                          v.value(4),  v.value(5),  v.value(6),
                          v.value(7),  v.value(8),  v.value(9),
                          v.value(10), v.value(11), v.value(12),
                          s.id,        v.value(13), itemNo,
                          v.value(15)};
            okunan.append(s);
        }))
        return proformaHatasi(hata, satirlar.lastUserMessage()), 0;
    if (!red.isEmpty()) return proformaHatasi(hata, red), 0;

    // The mark comes first and only on an unconverted proforma: a second conversion, also one another
    // workstation started meanwhile, finds it taken and writes nothing.
    kivra::db::FbStatement isaret(
        baglanti, QStringLiteral("UPDATE PROFORMA SET SIPARIOLDU = 1 WHERE ID = ? AND SIPARIOLDU = 0"));
    if (!isaret.execute({proformaId})) return proformaHatasi(hata, isaret.lastUserMessage()), 0;
    if (isaret.rowsAffected() != 1) {
        kivra::db::FbStatement var(baglanti, QStringLiteral("SELECT 1 FROM PROFORMA WHERE ID = ?"),
                                   kivra::db::Access::ReadOnly);
        const bool bulundu = var.execute({proformaId}) && var.hasRow();
        return proformaHatasi(hata, bulundu ? kDahaOnceAktarildi : kProformaYok), 0;
    }

    // The order header, opened now by the user, with what the proforma carries.
    kivra::db::FbStatement baslik(
        baglanti,
        QStringLiteral(
            "INSERT INTO SIPARIS (SIPARISNO, SIPARISTARIHI, TARIH, SIPARISSICILNO, MUSTERIKODU, YETKILI, "
            "PROFORMANO, SONTESLIMTARIHI, ACIKLAMA, ONAYTARIHI, ODEMETIPI, TESLIMADRESI, PROFORMAID, "
            "YURTDISI, "
            "KARGO, OZELKOD, OZELKODII, SIPARISTURU, FATURATURUNO, SIGORTATUTARI, YUKLEMETUTARI, "
            "KAZANILANIHALE) "
            "SELECT NULL, CURRENT_DATE, CURRENT_DATE, ?, MUSTERIKODU, YETKILI, PROFORMANO, SONTESLIMTARIHI, "
            "ACIKLAMA, CAST(MUSTERIPROFORMAONATARIHI AS DATE), ODEMETIPI, ADRES, ID, YURTDISI, KARGO, "
            "OZELKOD, "
            "OZELKODII, SIPARISTURU, FATURATURUNO, SIGORTATUTARI, YUKLEMETUTARI, IHALEKAZANILDI FROM "
            "PROFORMA "
            "WHERE ID = ? RETURNING ID"));
    if (!baslik.execute({sicilNo.trimmed(), proformaId}) || !baslik.hasRow())
        return proformaHatasi(hata, baslik.lastUserMessage()), 0;
    const int siparisId = baslik.value(0).toInt();

    // One order line per proforma line, in stored order; the header's copies fill what a line leaves empty.
    kivra::db::FbStatement satir(
        baglanti,
        QStringLiteral(
            "INSERT INTO SIPARISLER (SIPARISID, STOKKODU, BIRIM, MIKTAR, PARABIRIMI, BIRIMFIYAT, "
            "MARKA, OZELKOD, ISKONTO, BIRIMIIMIKTARI, NETAGIRLIK, BRUTAGIRLIK, HACIM, PROFORMAID, "
            "TERMINTARIHI, ITEMNO, ITEMTANIMI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?)"));
    for (const ProformaSatiri& s : okunan) {
        QVector<QVariant> v{siparisId};
        v += s.degerler;
        if (!satir.execute(v)) return proformaHatasi(hata, satir.lastUserMessage()), 0;
    }

    // The payment plan and the loading details go to the order; it keeps one loading row.
    for (const char* sql :
         {"EXECUTE PROCEDURE SP_PROFORMA_ODEME(?, ?)", "EXECUTE PROCEDURE SP_PROFORMA_YUKLEME(?, ?)"}) {
        kivra::db::FbStatement q(baglanti, QLatin1String(sql));
        if (!q.execute({siparisId, proformaId})) return proformaHatasi(hata, q.lastUserMessage()), 0;
    }
    if (!satis::yuklemeSatiriHazirla(baglanti, siparisId, hata)) return 0;
    if (!birim.commit()) return proformaHatasi(hata, birim.lastError()), 0;
    return siparisId;
}

} // namespace proforma
