#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

// The rules that fill a production record: its materials, operations, personnel, by-products and wastage
// from a recipe or a plan row, the mix split, the cut of a material row to a batch, scrap conversion,
// durations, target minutes and efficiency. Plain functions over plain rows; uretimDoldur() writes them.
namespace kivra::uretim
{

// Whole minutes from `baslama` to `bitis` (0 when either is missing).
int dakikaFarki(const QDateTime& baslama, const QDateTime& bitis);

// A quantity written for `kaynakMiktari` (a recipe's or a plan's quantity) scaled to the production
// quantity: satir / kaynak × uretim; 0 for a source without a positive quantity.
double olcekle(double satirMiktari, double kaynakMiktari, double uretimMiktari);

// Minutes an operation should take for `uretimMiktari` pieces at `saatlikKapasite` pieces per hour;
// none without a capacity.
std::optional<double> hedefSure(double uretimMiktari, double saatlikKapasite);

// "Verim (%)": target / actual × 100; none while the actual time is 0.
std::optional<double> verim(double hedefSure, double gerceklesenSure);

// A material with a mix component: the mix takes `karisimOrani` % of `miktar`; when the share is
// included (`oranDahil`) the material gives that much up, otherwise it keeps its whole quantity.
struct KarisimBolumu {
    double malzeme = 0;
    double karisim = 0;
};
KarisimBolumu karisimBol(double miktar, double karisimOrani, bool oranDahil);

// A material row meets a batch that has `kullanilabilir` left: the row keeps what the batch covers and
// the rest (0 when the batch covers it all) goes to a new row that waits for another batch.
struct LotBolumu {
    double satir = 0;
    double kalan = 0;
};
LotBolumu lotaBol(double miktar, double kullanilabilir);

// Product scrap converted at the recipe's rate (`donusumMiktari` of the conversion item per
// `receteMiktari` pieces); none when the recipe gives no rate.
std::optional<double> donusumMiktari(double hurdaMiktari, const QVariant& donusumMiktari,
                                     const QVariant& receteMiktari);

// Rows written into a production. Empty texts are stored as NULL.
struct UretimMalzemesi {
    QString stokKodu, grupKodu, birim, paraBirimi, depoKodu;
    double miktar = 0;
    QVariant birimMaliyet;
};
struct UretimOperasyonu {
    QString operasyonKodu, paraBirimi, makinaKodu;
    QVariant birimMaliyet, saatlikKapasite;
    std::optional<double> hedefSure;
};
struct UretimYanUrunu {
    QString stokKodu, depoKodu, birim;
    double miktar = 0;
};

// A recipe as the filling reads it: its quantity, its lines and its operations in stored order.
struct ReceteSatirBilgisi {
    QString stokKodu, grupKodu, birim, paraBirimi, depoKodu;
    double miktar = 0;
    QString yanUrunStokKodu, yanUrunDepoKodu, yanUrunBirimi;
    double yanUrunMiktari = 0;
};
struct ReceteOperasyonBilgisi {
    QString operasyonKodu, paraBirimi, makinaKodu;
    QVariant birimMaliyet;
    double saatlikKapasite = 0;
};
struct ReceteBilgisi {
    bool var = false;
    double miktar = 0;
    std::vector<ReceteSatirBilgisi> satirlar;
    std::vector<ReceteOperasyonBilgisi> operasyonlar;
};

// A plan row as the filling reads it (a semi-finished plan or a shipment plan row): its quantity, its
// materials (with their mix settings), operations and personnel.
struct PlanMalzemesi {
    QString stokKodu, birim;
    double miktar = 0;
    QString karisimKodu, karisimBirimi; // the mix code's stock unit
    double karisimOrani = 0;
    bool oranDahil = false;
};
struct PlanOperasyonSatiri {
    QString operasyonKodu, paraBirimi, makinaKodu;
    QVariant birimMaliyet, saatlikKapasite;
    double hedefSure = 0;
};
struct PlanBilgisi {
    double miktar = 0;
    std::vector<PlanMalzemesi> malzemeler;
    std::vector<PlanOperasyonSatiri> operasyonlar;
    QStringList personel; // sicil numbers
};

// The recipe's materials for a production of `uretimMiktari`, each line scaled.
std::vector<UretimMalzemesi> receteMalzemeleri(const ReceteBilgisi& recete, double uretimMiktari);
// The recipe's operations, each with its target minutes for the production.
std::vector<UretimOperasyonu> receteOperasyonlari(const ReceteBilgisi& recete, double uretimMiktari);
// One by-product per recipe line that names one: its quantity × production / recipe quantity.
std::vector<UretimYanUrunu> yanUrunler(const ReceteBilgisi& recete, double uretimMiktari);
// One wastage row of quantity 0 per recipe line, in the production's warehouse.
std::vector<UretimMalzemesi> fireSatirlari(const ReceteBilgisi& recete, const QString& depoKodu);

// A plan row's materials for the production: each scaled from the plan quantity; a material with a mix
// code is split (`karisimli`) into itself and a mix row after it. Rows that come to nothing are left out.
std::vector<UretimMalzemesi> planMalzemeleri(const PlanBilgisi& plan, double uretimMiktari, bool karisimli);
// A plan row's operations with their target minutes scaled from the plan quantity.
std::vector<UretimOperasyonu> planOperasyonlari(const PlanBilgisi& plan, double uretimMiktari);

} // namespace kivra::uretim
