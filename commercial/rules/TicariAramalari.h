#pragma once
#include "shell/rules/AramaBilesenleri.h"
#include "shell/rules/AramaSonuclari.h"

#include <QDateTime>

// Lookups of the commercial side (stock, depots, accounts, orders, purchases). Each runs one stored
// procedure, prepared once, and returns the answer: texts are empty, numbers 0 and flags false for a key
// without a row. Lookups with several values also leave them in the login state under the names of the
// procedure outputs, for code that reads them there.
class TicariAramalari
{
public:
    explicit TicariAramalari(AramaBilesenleri& b) : b_(b) {}

    QString TedarikciStokTanimi(const QString& stokKodu);
    QString LotNoAl(const QString& siparislerId);
    QString DepoTanimi(const QString& kod);
    QString CariMail(const QString& hesapKodu);
    int SatinAlinanID(int id);
    int SiparisID(int id);
    QString StokBirimi(const QString& stokKodu);
    QString StokCinsi(const QString& stokKodu);
    double StokBakiye(const QString& stokKodu);
    double SatinAlmaToplamGelen(int satinalmaId);
    double SiparisToplamSevk(int siparislerId);
    QString MusteriAdi(const QString& hesapKodu);
    DepoBakiyeBilgisi DepoBakiye(const QString& stokKodu, const QString& depoKodu);
    TedarikciFiyatBilgisi TedarikciFiyat(const QString& stokKodu, const QDate& tarih);
    StokFizikiBilgisi StokFiziki(const QString& stokKodu);
    BirimOraniBilgisi BirimOrani(const QString& stokKodu);
    FiyatBilgisi SatinalmaFiyati(const QString& stokKodu);
    FiyatBilgisi SatisFiyati(const QString& stokKodu);
    // True when the order has a note; the note goes to *aciklama and Oturum.Acikla.
    bool SiparisAcikla(int siparisId, QString* aciklama = nullptr);
    bool SiparisOnayi();
    bool SatinalmaOnayi();
    // May the depot give the quantity? The remainder goes to *kalan and Oturum.StokKalan unless
    // shortage is allowed.
    bool StokYeterli(const QString& depoKodu, const QString& stokKodu, double miktar,
                     double* kalan = nullptr);
    bool StokYeterliDegisim(const QString& depoKodu, const QString& stokKodu, double yeniMiktar,
                            double eskiMiktar, double* kalan = nullptr);

private:
    AramaBilesenleri& b_;
};
