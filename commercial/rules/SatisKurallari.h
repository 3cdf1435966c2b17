#pragma once
#include <QString>
#include <QStringList>

// Rules of sales orders (and the proformas and shipments that share them): how a line's quantity, second
// unit quantity, weights and volume follow each other, its amounts, the container check, and the
// writes of an order that are more than one statement (approval, closing).
namespace satis
{

inline const QString kOnayYetkisiYok = QStringLiteral("Siparişleri Onaylama Yetkiniz Bulunmamaktadır...");
inline const QString kOnayliDegismez = QStringLiteral("Onaylanmış Sipariş Değiştirilemez....");
inline const QString kOnayliStokDegismez =
    QStringLiteral("Onaylanmış Siparişin Stok Kodu/Cinsi Değişitirilemez İşleminiz İptal Edilmiştir...");
inline const QString kSiparisBulunamadi = QStringLiteral("Aradığınız Sipariş Bulunamamıştır...");
inline const QString kHacimYetmez =
    QStringLiteral("Dikkat...! Seçilen Konteyner, Toplam Hacmi Karşılamıyor....");
inline const QString kYukYetmez =
    QStringLiteral("Dikkat...! Seçilen Konteyner, Toplam Yükü Karşılamıyor....");

// The five quantities of a line.
struct Miktarlar {
    double miktar = 0;
    double birimIIMiktari = 0;
    double net = 0;
    double brut = 0;
    double hacim = 0;
};

// The item's figures: units per one unit II (the unit-II ratio) and net weight, gross weight and gross
// volume of one unit II.
struct Fizik {
    double oran = 0;
    double net = 0;
    double brut = 0;
    double hacim = 0;
};

// The field the user typed into; only it drives the others.
enum class Surucu { Miktar, BirimIIMiktari, Net, Brut, Hacim };

// Derives the other quantities of `m` from the driver's value: the unit-II quantity from the driver, then
// every other value from that unit-II quantity. A driver of 0, a ratio that is not above 0 or a zero
// per-unit figure the driver must be divided by derives nothing and leaves `m` as it was (false). With
// `tamMiktar` the quantity is a whole number (rounded to the nearest, halves to the even neighbour).
bool turet(Miktarlar& m, Surucu surucu, const Fizik& f, bool tamMiktar);

// To the nearest whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14); noise of the
// floating product below a millionth is ignored first (2.5 x 4 is 10, never 9.999...).
double tamSayiyaYuvarla(double deger);

// Amount, VAT and total with VAT of a line; an export order (or proforma) carries no VAT.
struct Tutarlar {
    double tutar = 0;
    double kdv = 0;
    double kdvli = 0;
};
Tutarlar tutarlar(double miktar, double birimFiyat, double kdvOrani, bool yurtDisi);

// Warnings of the container check, in order: volume, then weight. Never blocks.
QStringList konteynerUyarilari(double toplamHacim, double toplamBrut, double maxHacim, double maxAgirlik);

// A switch or number of the software parameters (a column of YAZPARAMETRE named in code); 0 without one.
int yazilimParametresi(const QString& baglanti, const char* alan);

// May person `sicilNo` approve orders? With S2 set only a subscriber of event 60; without it anyone.
bool onayVerebilir(const QString& baglanti, const QString& sicilNo);

// With S2 set, an approved order is changed only by those who may approve.
bool degistirebilir(const QString& baglanti, int siparisId, const QString& sicilNo);

// Approves (or withdraws) order `siparisId` as `sicilNo`: the stamps come from the server, every line's
// copy follows. The right is checked by the database in the writing unit; without it nothing is
// written and *hata says why.
bool onayYaz(const QString& baglanti, int siparisId, bool onay, const QString& sicilNo,
             QString* hata = nullptr);

// "Sipariş KAPAT": the header's OK and every line's KAPAT, in one unit.
bool kapatYaz(const QString& baglanti, int siparisId, bool kapat, QString* hata = nullptr);

// Gives order `siparisId` its loading-details row when it has none.
bool yuklemeSatiriHazirla(const QString& baglanti, int siparisId, QString* hata = nullptr);

} // namespace satis
