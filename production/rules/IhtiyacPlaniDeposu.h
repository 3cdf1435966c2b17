#pragma once
#include "IhtiyacPlani.h"

// The database side of requirement planning. Reads come in a few grouped queries (balances by item,
// awaited purchases by item, the open order demand, a plan's totals), never a query per row; each run
// writes its rows with prepared statements in one unit of work.
namespace kivra::uretim
{

// Stock balance and awaited purchase (open purchase-order lines less what was received on them) of every
// item that has one; items without stay out (0).
struct StokDurumu {
    QHash<QString, double> stok;
    QHash<QString, double> bekleyen;
    double stokMiktari(const QString& kod) const { return stok.value(kod); }
    double bekleyenMiktar(const QString& kod) const { return bekleyen.value(kod); }
};
bool stokDurumuOku(const QString& baglanti, StokDurumu& durum, QString* hata = nullptr);

// The open demand of approved order lines per item (SP_SIPARISMALZEME) with its stock: what is left to
// provide is ordered - shipped - stock, taking part in the explosion only when above 0.
struct SiparisBakiyesi {
    QString stokKodu;
    double siparis = 0;
    double sevk = 0;
    double stok = 0;
    double bakiye() const { return siparis - sevk - stok; }
};
bool siparisBakiyeleriOku(const QString& baglanti, const StokDurumu& durum,
                          std::vector<SiparisBakiyesi>& satirlar, QString* hata = nullptr);
// The demands of such rows: each with its balance (the explosion keeps those above 0).
std::vector<Talep> siparisTalepleri(const std::vector<SiparisBakiyesi>& satirlar);

// A run that wrote rows: the plan made (0 for a work table), the rows written, the explosion's warnings
// to be shown once after the run; on failure nothing was written and `hata` says why.
struct IhtiyacYazimi {
    bool tamam = false;
    int planId = 0;
    int satirSayisi = 0;
    IhtiyacPatlatmasi patlatma;
    QString hata;
};

// A new plan: a header (the server's moment, the user) and the explosion of the demands as its rows,
// all in one unit of work.
IhtiyacYazimi malzemePlaniOlustur(const QString& baglanti, const QString& sicilNo, const ReceteKitabi& kitap,
                                  const std::vector<Talep>& talepler);

// The work tables of the production-balance and plan requirement runs; private to the connection.
enum class IhtiyacTablosu { UretimIhtiyac, PlanIhtiyac };
// Empties the work table and writes the explosion of the demands into it, in one unit of work.
IhtiyacYazimi ihtiyacTablosunaYaz(const QString& baglanti, IhtiyacTablosu tablo, const ReceteKitabi& kitap,
                                  const std::vector<Talep>& talepler);

// The totals of a plan per type and item (SP_PLANMALZEMEIHTIYAC) with stock and awaited purchase.
bool planToplamlariOku(const QString& baglanti, int planId, const StokDurumu& durum,
                       std::vector<PlanToplami>& satirlar, QString* hata = nullptr);
// The totals of a work table per type and item (SP_URETIMIHTIYAC, SP_PLANIHTIYAC) likewise.
bool ihtiyacToplamlariOku(const QString& baglanti, IhtiyacTablosu tablo, const StokDurumu& durum,
                          std::vector<PlanToplami>& satirlar, QString* hata = nullptr);

// The semi-finished inclusion of a plan: its PLANDETAY_YM rows become yariMamulDahil() of its totals,
// replacing whatever an earlier pass wrote (running it twice gives the same rows). One unit of work.
bool yariMamulDahilEt(const QString& baglanti, const ReceteKitabi& kitap, int planId,
                      const std::vector<PlanToplami>& toplamlar, QString* hata = nullptr);
// The plan's rows with the semi-finished components included (SP_PLANYMDAHIL), netted (type empty).
bool planYmToplamlariOku(const QString& baglanti, int planId, const StokDurumu& durum,
                         std::vector<PlanToplami>& satirlar, QString* hata = nullptr);

} // namespace kivra::uretim
