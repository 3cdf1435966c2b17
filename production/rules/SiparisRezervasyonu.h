#pragma once
#include <QString>

// Stock evaluation and reservation of a sales order line over its item's tree recipe.
namespace kivra::uretim
{

// The evaluation of an order line: the one it has, or a new one made and walked, in one unit of work.
struct SiparisDegerlendirmesi {
    int kontrolId = 0; // 0 when none could be made (hata says why)
    bool yeni = false;
    bool rezerve = false;
    QString hata;
};
SiparisDegerlendirmesi siparisSatiriniDegerlendir(const QString& baglanti, int siparislerId);

// Writes the reservations of an evaluation (each row's REZERVEMIKTARI above 0) and marks it reserved, all or
// nothing. An evaluation that is reserved already (here or at another workstation) is refused and nothing is
// written.
struct RezervasyonSonucu {
    enum Durum { Tamam, ZatenRezerve, Hata } durum = Hata;
    int satirSayisi = 0;
    QString hata;
};
RezervasyonSonucu rezerveEt(const QString& baglanti, int kontrolId);

// Drops an evaluation that was not reserved, with its tree. True also when there was nothing to drop.
bool degerlendirmeyiBirak(const QString& baglanti, int kontrolId, QString* hata = nullptr);

} // namespace kivra::uretim
