/*
 * Holds the date, permission and assignment rules of the training windows, and the import of
 * participants into a request. The small rules decide from their arguments alone, except
 * talepYetkisi, which asks the database. The import first reads the known persons and the present
 * participants into sets, then checks each row against them and inserts the accepted ones in a
 * single transaction.
 */
#include "EgitimKurallari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"

#include <QSet>
#include <cmath>

namespace egitim
{

QDate onerilenBitisTarihi(const QDate& baslama, int saat)
{
    if (!baslama.isValid()) return {};
    // Dividing by 8.0 keeps the fraction for the rounding: 12 hours give 1.5, so 2 days and an end
    // one day after the start; 20 hours give 2.5, also 2 days; 4 hours give 0 and end on the start
    // day.
    const int d = int(std::nearbyint(saat / 8.0)); // the default rounding mode: halves to even
    return d >= 1 ? baslama.addDays(d - 1) : baslama;
}

QDateTime haftaBasi(const QDateTime& an)
{
    const QDate gun = an.date();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so Monday moves by 0 days and Sunday by
    // -6.
    return QDateTime(gun.addDays(1 - gun.dayOfWeek()), QTime(0, 0));
}

QDateTime haftaSonu(const QDateTime& an)
{
    return haftaBasi(an).addDays(7).addMSecs(-1);
}

TalepKarari talepKarari(bool tamamlanmis, bool yetkili)
{
    // Completion is tested first, so a completed request is reported as such even to a user
    // without the right.
    if (tamamlanmis) return TalepKarari::Tamamlanmis;
    return yetkili ? TalepKarari::Izin : TalepKarari::YetkiYok;
}

bool talepYetkisi(const QString& sicilNo, const QString& lokasyonKodu, const QString& baglanti)
{
    kivra::db::StoredProc pr(baglanti, QStringLiteral("PR_EGITIMPLANSORUMLU"),
                             {QStringLiteral("SICILNO"), QStringLiteral("LOKASYONKODU")}, true);
    pr.setParam(QStringLiteral("SICILNO"), sicilNo);
    pr.setParam(QStringLiteral("LOKASYONKODU"), lokasyonKodu);
    // A failed call counts as no permission.
    return pr.exec() && pr.out(QStringLiteral("VAR")).toInt() > 0;
}

AtamaKarari atamaKarari(int egitimTipi, const QString& egitmen, const QString& firma, bool egitmenKatilimci)
{
    // For an external training the trainer and the trainee flag are ignored; any type other than 1
    // follows the internal rule.
    if (egitimTipi == 1) return firma.trimmed().isEmpty() ? AtamaKarari::EgitmenYok : AtamaKarari::Uygun;
    if (egitmen.trimmed().isEmpty()) return AtamaKarari::EgitmenYok;
    return egitmenKatilimci ? AtamaKarari::EgitmenKatilimci : AtamaKarari::Uygun;
}

AktarimSonucu katilimcilariAktar(int talepId, const QList<QStringList>& satirlar, int ilkSatir,
                                 int sicilSutunu, int aciklamaSutunu, int enFazla, const QString& baglanti)
{
    AktarimSonucu sonuc;
    QSet<QString> kisiler, listede;
    {
        kivra::db::FbStatement kisi(baglanti, QStringLiteral("SELECT SICILNO FROM PERSONEL"),
                                    kivra::db::Access::ReadOnly);
        kivra::db::FbStatement liste(
            baglanti, QStringLiteral("SELECT SICILNO FROM EGITIMTALEPLISTESI WHERE TALEPID = ?"),
            kivra::db::Access::ReadOnly);
        // Numbers are trimmed on both sides of the comparison. If either read fails, the import
        // ends before a transaction is opened.
        if (!kisi.fetchAll({},
                           [&](QVector<QVariant>&& r) { kisiler.insert(r.value(0).toString().trimmed()); }) ||
            !liste.fetchAll(
                {talepId}, [&](QVector<QVariant>&& r) { listede.insert(r.value(0).toString().trimmed()); })) {
            sonuc.hata = kisi.lastError().isEmpty() ? liste.lastError() : kisi.lastError();
            return sonuc;
        }
    }

    kivra::db::TransactionScope is(baglanti);
    kivra::db::FbStatement ekle(
        baglanti,
        QStringLiteral("INSERT INTO EGITIMTALEPLISTESI (TALEPID, SICILNO, ACIKLAMA) VALUES (?, ?, ?)"));
    int alinan = 0;
    for (int i = qMax(0, ilkSatir); i < satirlar.size(); ++i) {
        const QStringList& satir = satirlar[i];
        // Blank rows are passed over without being rejected or counted.
        if (satir.join(QString()).trimmed().isEmpty()) continue;
        const QString sicil = satir.value(sicilSutunu).trimmed();
        const QString aciklama = aciklamaSutunu >= 0 ? satir.value(aciklamaSutunu).trimmed() : QString();
        // The first reason found is kept. The cap comes last and counts accepted rows only, so
        // with a cap of 2 a third good row is refused for the limit, while an unknown number after
        // it still gets its own reason.
        QString neden;
        if (sicil.isEmpty())
            neden = QStringLiteral("Sicil No boş");
        else if (!kisiler.contains(sicil))
            neden = QStringLiteral("Sicil No Personel Kartında tanımlı değil");
        else if (listede.contains(sicil))
            neden = QStringLiteral("Personel talep listesinde zaten var");
        else if (enFazla > 0 && alinan >= enFazla)
            neden = QStringLiteral("Satır sınırı (%1) aşıldı").arg(enFazla);
        if (!neden.isEmpty()) {
            sonuc.reddedilenler.append({i + 1, sicil, neden});
            continue;
        }
        // An empty remark is stored as NULL and a longer one is cut to 50 characters. One failed
        // insert undoes all rows of the import.
        if (!ekle.execute({talepId, sicil, aciklama.isEmpty() ? QVariant() : QVariant(aciklama.left(50))})) {
            sonuc.hata = ekle.lastUserMessage();
            is.rollback();
            return sonuc;
        }
        // Makes a second occurrence of the number in the same file count as already listed.
        listede.insert(sicil);
        ++alinan;
    }
    if (!is.commit()) {
        sonuc.hata = is.lastError();
        return sonuc;
    }
    sonuc.ok = true;
    sonuc.eklenen = alinan;
    return sonuc;
}

} // namespace egitim
