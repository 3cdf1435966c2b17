#include "IhtiyacPlaniDeposu.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::Access;
using kivra::db::FbStatement;
using kivra::db::TransactionScope;

namespace kivra::uretim
{

namespace
{

bool ihtiyacOkuHatasi(QString* hata, const QString& metin)
{
    if (hata) *hata = metin;
    return false;
}

// Rows of a read, each handed over as its columns.
bool ihtiyacOku(const QString& baglanti, const QString& sorgu, const QVector<QVariant>& girdiler,
                const std::function<void(QVector<QVariant>&&)>& satir, QString* hata)
{
    FbStatement q(baglanti, sorgu, Access::ReadOnly);
    if (!q.fetchAll(girdiler, satir)) return ihtiyacOkuHatasi(hata, q.lastUserMessage());
    return true;
}

QString ihtiyacTabloAdi(IhtiyacTablosu t)
{
    return t == IhtiyacTablosu::UretimIhtiyac ? QStringLiteral("URETIMIHTIYAC")
                                              : QStringLiteral("PLANIHTIYAC");
}

// Writes the explosion rows with one prepared insert (plan id first when `planId` is set).
bool ihtiyacSatirlariniYaz(const QString& baglanti, const QString& tablo, int planId,
                           const ReceteKitabi& kitap, IhtiyacYazimi& y)
{
    FbStatement ekle(
        baglanti,
        QStringLiteral("INSERT INTO %1 (ANAPLANID, STOKKODU, MIKTAR, TIP, KADEME) VALUES (?, ?, ?, ?, ?)")
            .arg(tablo));
    const QVariant plan = planId > 0 ? QVariant(planId) : QVariant();
    const QVariant ym = yariMamulTipi();
    for (const IhtiyacSatiri& s : y.patlatma.satirlar) {
        if (!ekle.execute({plan, kitap.kod(s.kod), s.miktar, s.yariMamul() ? ym : QVariant(),
                           kademeEtiketi(s.kademe)})) {
            y.hata = ekle.lastUserMessage();
            return false;
        }
        ++y.satirSayisi;
    }
    return true;
}

bool toplamlariOku(const QString& baglanti, const QString& sorgu, const QVector<QVariant>& girdiler,
                   const StokDurumu& durum, std::vector<PlanToplami>& satirlar, QString* hata)
{
    satirlar.clear();
    return ihtiyacOku(
        baglanti, sorgu, girdiler,
        [&](QVector<QVariant>&& r) {
            PlanToplami t;
            t.tip = r[0].toString();
            t.stokKodu = r[1].toString();
            t.miktar = r[2].toDouble();
            t.stok = durum.stokMiktari(t.stokKodu);
            t.bekleyen = durum.bekleyenMiktar(t.stokKodu);
            satirlar.push_back(std::move(t));
        },
        hata);
}

} // namespace

bool stokDurumuOku(const QString& baglanti, StokDurumu& durum, QString* hata)
{
    durum = StokDurumu{};
    if (!ihtiyacOku(
            baglanti, QStringLiteral("SELECT STOKKODU, BAKIYE FROM V_STOKBAKIYE"), {},
            [&](QVector<QVariant>&& r) { durum.stok.insert(r[0].toString(), r[1].toDouble()); }, hata))
        return false;
    return ihtiyacOku(
        baglanti, QStringLiteral("SELECT STOKKODU, SIPMIKTAR - GELMIKTAR FROM V_SATINALMABEKLEYEN"), {},
        [&](QVector<QVariant>&& r) { durum.bekleyen.insert(r[0].toString(), r[1].toDouble()); }, hata);
}

bool siparisBakiyeleriOku(const QString& baglanti, const StokDurumu& durum,
                          std::vector<SiparisBakiyesi>& satirlar, QString* hata)
{
    satirlar.clear();
    return ihtiyacOku(
        baglanti, QStringLiteral("SELECT STOKKODU, SIPARISMIKTARI, SEVKMIKTARI FROM SP_SIPARISMALZEME"), {},
        [&](QVector<QVariant>&& r) {
            SiparisBakiyesi b;
            b.stokKodu = r[0].toString();
            b.siparis = r[1].toDouble();
            b.sevk = r[2].toDouble();
            b.stok = durum.stokMiktari(b.stokKodu);
            satirlar.push_back(std::move(b));
        },
        hata);
}

std::vector<Talep> siparisTalepleri(const std::vector<SiparisBakiyesi>& satirlar)
{
    std::vector<Talep> t;
    t.reserve(satirlar.size());
    for (const SiparisBakiyesi& s : satirlar)
        t.push_back({s.stokKodu, s.bakiye()});
    return t;
}

IhtiyacYazimi malzemePlaniOlustur(const QString& baglanti, const QString& sicilNo, const ReceteKitabi& kitap,
                                  const std::vector<Talep>& talepler)
{
    IhtiyacYazimi y;
    y.patlatma = ToplamSiparisIhtiyaci(kitap, talepler);
    TransactionScope birim(baglanti);
    FbStatement baslik(baglanti, QStringLiteral("INSERT INTO PLANANA (SICILNO) VALUES (?) RETURNING ID"));
    if (!baslik.execute({sicilNo}) || !baslik.hasRow()) {
        y.hata = baslik.lastUserMessage();
        return y;
    }
    const int planId = baslik.value(0).toInt();
    if (!ihtiyacSatirlariniYaz(baglanti, QStringLiteral("PLANDETAY"), planId, kitap, y)) return y;
    if (!birim.commit()) {
        y.hata = birim.lastError();
        y.satirSayisi = 0;
        return y;
    }
    y.planId = planId;
    y.tamam = true;
    return y;
}

IhtiyacYazimi ihtiyacTablosunaYaz(const QString& baglanti, IhtiyacTablosu tablo, const ReceteKitabi& kitap,
                                  const std::vector<Talep>& talepler)
{
    IhtiyacYazimi y;
    y.patlatma = ToplamSiparisIhtiyaci(kitap, talepler);
    TransactionScope birim(baglanti);
    const QString ad = ihtiyacTabloAdi(tablo);
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM %1").arg(ad));
    if (!sil.execute({})) {
        y.hata = sil.lastUserMessage();
        return y;
    }
    if (!ihtiyacSatirlariniYaz(baglanti, ad, 0, kitap, y)) return y;
    if (!birim.commit()) {
        y.hata = birim.lastError();
        y.satirSayisi = 0;
        return y;
    }
    y.tamam = true;
    return y;
}

bool planToplamlariOku(const QString& baglanti, int planId, const StokDurumu& durum,
                       std::vector<PlanToplami>& satirlar, QString* hata)
{
    return toplamlariOku(baglanti,
                         QStringLiteral("SELECT TIP, STOKKODU, MIKTAR FROM SP_PLANMALZEMEIHTIYAC(?)"),
                         {planId}, durum, satirlar, hata);
}

bool ihtiyacToplamlariOku(const QString& baglanti, IhtiyacTablosu tablo, const StokDurumu& durum,
                          std::vector<PlanToplami>& satirlar, QString* hata)
{
    return toplamlariOku(
        baglanti, QStringLiteral("SELECT TIP, STOKKODU, MIKTAR FROM SP_%1").arg(ihtiyacTabloAdi(tablo)), {},
        durum, satirlar, hata);
}

bool yariMamulDahilEt(const QString& baglanti, const ReceteKitabi& kitap, int planId,
                      const std::vector<PlanToplami>& toplamlar, QString* hata)
{
    const std::vector<KalemMiktari> satirlar = yariMamulDahil(kitap, toplamlar);
    TransactionScope birim(baglanti);
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM PLANDETAY_YM WHERE ANAPLANID = ?"));
    if (!sil.execute({planId})) return ihtiyacOkuHatasi(hata, sil.lastUserMessage());
    FbStatement ekle(
        baglanti, QStringLiteral("INSERT INTO PLANDETAY_YM (ANAPLANID, STOKKODU, MIKTAR) VALUES (?, ?, ?)"));
    for (const KalemMiktari& s : satirlar)
        if (!ekle.execute({planId, s.stokKodu, s.miktar}))
            return ihtiyacOkuHatasi(hata, ekle.lastUserMessage());
    if (!birim.commit()) return ihtiyacOkuHatasi(hata, birim.lastError());
    return true;
}

bool planYmToplamlariOku(const QString& baglanti, int planId, const StokDurumu& durum,
                         std::vector<PlanToplami>& satirlar, QString* hata)
{
    return toplamlariOku(baglanti, QStringLiteral("SELECT '', STOKKODU, MIKTAR FROM SP_PLANYMDAHIL(?)"),
                         {planId}, durum, satirlar, hata);
}

} // namespace kivra::uretim
