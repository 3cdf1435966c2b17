/*
 * Spreads a quantity over calendar days by capacity. Input times are rebuilt as UTC values, so a
 * day has 1440 minutes, and become local times again when a row is made. gunPlaniHesapla() checks
 * its input, then walks day by day, asking the calendar for opening hours and break minutes and
 * adding up the day quantities until one day can take the remainder.
 */
#include "GunPlani.h"

#include <algorithm>
#include <cmath>

namespace kivra::uretim
{

namespace
{

// Calendar arithmetic runs on plain wall-clock times (no daylight-saving shifts); rows carry local times.
QDateTime gunPlaniAni(const QDate& d, const QTime& t)
{
    return QDateTime(d, t, Qt::UTC);
}
QDateTime gunPlaniDuz(const QDateTime& t)
{
    return gunPlaniAni(t.date(), t.time());
}
QDateTime gunPlaniYerel(const QDateTime& t)
{
    return QDateTime(t.date(), t.time());
}

int gunPlaniDakika(const QDateTime& bas, const QDateTime& bit)
{
    // Seconds beyond a whole minute are dropped. The 0 for a reversed span lets molaDakikasi()
    // clip breaks without a separate test for overlap.
    return bit > bas ? int(bas.secsTo(bit) / 60) : 0;
}

GunPlaniSatiri gunPlaniSatiri(const QDateTime& bas, const QDateTime& bit, double miktar, int net, int mola)
{
    return {gunPlaniYerel(bas), gunPlaniYerel(bit), miktar, net, mola};
}

GunPlani gunPlaniHatasi(const char* metin)
{
    GunPlani p;
    p.hata = QString::fromUtf8(metin);
    return p;
}

} // namespace

int CalismaTakvimi::molaDakikasi(const QDateTime& basAn, const QDateTime& bitAn) const
{
    const QDateTime bas = gunPlaniDuz(basAn), bit = gunPlaniDuz(bitAn);
    int toplam = 0;
    // Breaks are clipped to the span: from 10:00 to 13:30, a break of 12:00 to 13:00 counts 60 and
    // one of 13:00 to 14:00 counts 30.
    for (QDate d = bas.date(); bit > bas && d <= bit.date(); d = d.addDays(1))
        for (const CalismaAraligi& m : molalar)
            toplam += gunPlaniDakika(std::max(bas, gunPlaniAni(d, m.baslama)),
                                     std::min(bit, gunPlaniAni(d, m.bitis)));
    return toplam;
}

int CalismaTakvimi::netDakika(const QDateTime& bas, const QDateTime& bit) const
{
    return gunPlaniDakika(gunPlaniDuz(bas), gunPlaniDuz(bit)) - molaDakikasi(bas, bit);
}

bool CalismaTakvimi::calismaVar() const
{
    // gun() takes a date, so a known Monday and the six days after it serve as the weekdays.
    const QDate pazartesi(2024, 1, 1);
    for (int g = 0; g < 7; ++g) {
        const QDate d = pazartesi.addDays(g);
        if (const auto a = gun(d); a && netDakika(gunPlaniAni(d, a->baslama), gunPlaniAni(d, a->bitis)) > 0)
            return true;
    }
    return false;
}

std::optional<double> operasyonSuresi(double saatlikKapasite, double miktar)
{
    if (saatlikKapasite == 0) return std::nullopt;
    return std::nearbyint(60.0 / saatlikKapasite * miktar);
}

GunPlani gunPlaniHesapla(const CalismaTakvimi& takvim, double saatlikKapasite, double miktar,
                         const QDateTime& baslama)
{
    // The negated comparison also refuses NaN, and the divisions by dakikaKapasite below need a
    // capacity above 0.
    if (!(saatlikKapasite > 0))
        return gunPlaniHatasi("Operasyonun Saatlik Kapasitesi 0'dan Büyük Olmalıdır. Planlama Yapılamadı...");
    if (!(miktar > 0)) return gunPlaniHatasi("Plan Miktarı 0'dan Büyük Olmalıdır. Planlama Yapılamadı...");
    if (!baslama.isValid()) return gunPlaniHatasi("Planın Başlama Zamanını Giriniz...");
    if (!takvim.calismaVar())
        return gunPlaniHatasi(
            "Çalışma Takviminde Hiçbir Gün için Çalışma Saati Tanımlı Değil. Planlama Yapılamadı...");

    const double dakikaKapasite = saatlikKapasite / 60.0;
    const QDateTime basAn = gunPlaniDuz(baslama);
    GunPlani plan;
    double toplam = 0;
    QDate d = basAn.date();
    for (int n = 0; toplam < miktar; ++n, d = d.addDays(1)) {
        if (n >= gunPlaniGunSiniri)
            return gunPlaniHatasi("Plan Miktarı On Yıllık Çalışma Süresinde Tamamlanamıyor. Operasyon "
                                  "Kapasitesini ve Çalışma Takvimini Kontrol Ediniz...");
        const auto saat = takvim.gun(d);
        if (!saat) {
            const QDateTime gece = gunPlaniAni(d, QTime(0, 0));
            plan.gunler << gunPlaniSatiri(gece, gece, 0, 0, 0);
            continue;
        }
        QDateTime s = gunPlaniAni(d, saat->baslama);
        const QDateTime e = gunPlaniAni(d, saat->bitis);
        // In an 08:00 to 17:00 day a start at 14:00 is kept; one at 19:00 becomes 17:00, which
        // gives a row of 0 before the next day takes over.
        if (n == 0) s = std::clamp(basAn, s, e);
        const int mola = takvim.molaDakikasi(s, e);
        const int net = gunPlaniDakika(s, e) - mola;
        const double gunMiktari = dakikaKapasite * net;
        if (toplam + gunMiktari >= miktar) {
            // The cut day: the minutes still needed, and an end that steps over the breaks inside them.
            const double kalan = miktar - toplam;
            const int gereken = int(std::nearbyint(kalan / dakikaKapasite));
            QDateTime son = s.addSecs(60LL * gereken);
            // A later end can take in more of a break, so the step repeats until the end is
            // stable: 270 minutes from 08:00 with a break from 12:00 to 13:00 go to 12:30, 13:00,
            // then 13:30.
            for (int adim = 0; adim < 1000; ++adim) {
                const QDateTime yeni = s.addSecs(60LL * (gereken + takvim.molaDakikasi(s, son)));
                if (yeni == son) break;
                son = yeni;
            }
            son = std::min(son, e);
            plan.gunler << gunPlaniSatiri(s, son, kalan, gereken, takvim.molaDakikasi(s, son));
            break;
        }
        const double yuvarlak = std::nearbyint(gunMiktari);
        plan.gunler << gunPlaniSatiri(s, e, yuvarlak, net, mola);
        // The rounded value is summed so that the rows add up to the plan: at 10 an hour and 500
        // net minutes a day, 200 pieces become 83, 83 and 34.
        toplam += yuvarlak;
    }
    return plan;
}

} // namespace kivra::uretim
