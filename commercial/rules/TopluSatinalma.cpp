/*
 * Turns worksheet rows into purchase orders and words the outcome for the user. Rows are first
 * filtered and sorted in memory, so a worksheet with nothing to order never reaches the database.
 * Then one transaction claims the plan, reads the approval right, writes headers and lines and
 * approves the headers if allowed. The result's durum tells topluTalepMetni which text applies.
 */
#include "TopluSatinalma.h"

#include "SatinalmaKurallari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <algorithm>

namespace satinalma
{
namespace
{
QVariant topluTarih(const QDate& d)
{
    // An invalid date becomes an empty QVariant, so the column is written as NULL.
    return d.isValid() ? QVariant(d) : QVariant();
}
QVariant topluMetin(const QString& s)
{
    return s.trimmed().isEmpty() ? QVariant() : QVariant(s.trimmed());
}
} // namespace

TopluTalepSonucu topluTalepAc(const QString& baglanti, const std::vector<IsTablosuSatiri>& satirlar,
                              const TopluTalep& talep)
{
    TopluTalepSonucu sonuc;
    // These pointers refer to the caller's rows, which must stay unchanged until the call ends.
    std::vector<const IsTablosuSatiri*> siparis;
    for (const IsTablosuSatiri& s : satirlar) {
        // Written as a negation so that a quantity that is not a number is left out too, along
        // with 0 and negative ones.
        if (!(s.miktar > 0)) continue;
        if (s.tedarikciKodu.trimmed().isEmpty())
            sonuc.tedarikcisizler << s.stokKodu;
        else
            siparis.push_back(&s);
    }
    if (siparis.empty()) {
        sonuc.durum = TopluTalepSonucu::AcilacakYok;
        return sonuc;
    }
    // The write loop starts a header whenever the supplier changes, so equal suppliers must stand
    // together. The sort is stable to keep the worksheet order within a supplier: rows A (X), B
    // (Y), C (X) become A, C, B, which gives two headers and three lines.
    std::stable_sort(siparis.begin(), siparis.end(), [](const IsTablosuSatiri* a, const IsTablosuSatiri* b) {
        return a->tedarikciKodu.trimmed() < b->tedarikciKodu.trimmed();
    });

    // Order numbers collected so far belong to a transaction that is not committed, so they are
    // cleared along with the approval flag and never reported as opened.
    const auto hata = [&](const QString& metin) {
        sonuc.durum = TopluTalepSonucu::Hata;
        sonuc.hata = metin;
        sonuc.emirNolari.clear();
        sonuc.onayli = false;
        return sonuc;
    };
    kivra::db::TransactionScope birim(baglanti);
    const QVariant plan = talep.planId > 0 ? QVariant(talep.planId) : QVariant();
    if (talep.planId > 0) {
        // One workstation wins the plan; the other opens nothing.
        kivra::db::FbStatement isaretle(
            baglanti, QStringLiteral("UPDATE PLANANA SET SATINALMA = 1 WHERE ID = ? AND SATINALMA = 0"));
        if (!isaretle.execute({talep.planId})) return hata(isaretle.lastUserMessage());
        // The WHERE clause makes the test and the mark one step. No row changed means that the
        // plan is already marked or does not exist, and the unit ends before an order is written.
        if (isaretle.rowsAffected() != 1) {
            birim.rollback();
            sonuc.durum = TopluTalepSonucu::PlanAlinmis;
            return sonuc;
        }
    }
    // The right is read in the writing unit.
    sonuc.onayli = onayYetkisi(baglanti, talep.sicilNo);
    kivra::db::FbStatement baslik(
        baglanti, QStringLiteral("INSERT INTO TALEP (TEDARIKCIKODU, TALEPTARIHI, OZELKOD, SICILNO, "
                                 "PLANLAMADANGELENID, TALEPZAMANI) VALUES (?, ?, ?, ?, ?, CURRENT_TIMESTAMP) "
                                 "RETURNING ID, EMIRNO"));
    kivra::db::FbStatement satir(
        baglanti,
        QStringLiteral("INSERT INTO TALEPLER (TALEPID, STOKKODU, BIRIM, MIKTAR, TALEPTARIHI, PARABIRIMI, "
                       "BIRIMFIYAT, TERMINTARIHI, VADE, PLANLAMADANGELENID) VALUES (?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?)"));
    std::vector<int> basliklar;
    QString tedarikci;
    int talepId = 0;
    for (const IsTablosuSatiri* s : siparis) {
        // A talepId of 0 marks the first row, which needs a header whatever its supplier. The
        // comparison uses trimmed codes, like the sort; otherwise trailing blanks would split one
        // supplier into several orders.
        if (talepId == 0 || s->tedarikciKodu.trimmed() != tedarikci) {
            tedarikci = s->tedarikciKodu.trimmed();
            // The header takes the date of the supplier's first row, or today when that row has
            // none. The lines below keep their own dates and stay NULL without one.
            if (!baslik.execute({tedarikci, topluTarih(s->tarih.isValid() ? s->tarih : QDate::currentDate()),
                                 topluMetin(talep.ozelKod), talep.sicilNo.trimmed(), plan}) ||
                !baslik.hasRow())
                return hata(baslik.lastUserMessage());
            // The id and the order number come from RETURNING; the id ties the following lines to
            // this header and is kept for the approval.
            talepId = baslik.value(0).toInt();
            basliklar.push_back(talepId);
            sonuc.emirNolari << baslik.value(1).toString();
        }
        if (!satir.execute({talepId, s->stokKodu, topluMetin(s->birim), s->miktar, topluTarih(s->tarih),
                            topluMetin(s->paraBirimi), s->birimFiyat, topluTarih(s->terminTarihi),
                            talep.vadeYaz ? s->vade : QVariant(), plan}))
            return hata(satir.lastUserMessage());
    }
    // Approval comes after the lines are in, and in the same transaction: if one header cannot be
    // approved, the call fails as a whole.
    if (sonuc.onayli)
        for (int id : basliklar) {
            QString e;
            if (!onayYaz(baglanti, id, true, talep.sicilNo, &e)) return hata(e);
        }
    // Success is set only after the commit, since the commit itself can still fail.
    if (!birim.commit()) return hata(birim.lastError());
    sonuc.durum = TopluTalepSonucu::Acildi;
    return sonuc;
}

QString topluTalepMetni(const TopluTalepSonucu& sonuc)
{
    QStringList l;
    switch (sonuc.durum) {
    case TopluTalepSonucu::Acildi:
        l << kTalepAcildi;
        if (!sonuc.onayli)
            l << QStringLiteral("Talepler Onay Yetkisi Olanların Onayını Beklemektedir: %1")
                     .arg(sonuc.emirNolari.join(QStringLiteral(", ")));
        break;
    case TopluTalepSonucu::AcilacakYok:
        l << kAcilacakTalepYok;
        break;
    case TopluTalepSonucu::PlanAlinmis:
        // This outcome and the error return their text alone; the list of items without a supplier
        // is added only to the other two.
        return kPlanSatinAlinmis;
    case TopluTalepSonucu::Hata:
        return sonuc.hata;
    }
    if (!sonuc.tedarikcisizler.isEmpty())
        l << QStringLiteral("Tedarikçisi Belirlenmediği İçin Sipariş Edilmeyen Kalemler: %1")
                 .arg(sonuc.tedarikcisizler.join(QStringLiteral(", ")));
    return l.join(QLatin1Char('\n'));
}

} // namespace satinalma
