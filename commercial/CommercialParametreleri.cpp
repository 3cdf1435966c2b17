/*
 * Builds the orders and purchasing page of the software parameters and registers the function that
 * builds it. The switches and default choices on the page are all bound to one dataset holding the
 * YAZPARAMETRE row, so they edit different fields of the same record.
 */
#include "CommercialParametreleri.h"

#include "platform/db/DataSet.h"
#include "shell/TfrmYazilimParemetreleri.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{

// Orders and purchasing.
QWidget* siparisSatinalmaSayfasi(TfrmYazilimParemetreleri& p)
{
    // Each field bound below has to be in this list: S1 to S11 for the loop, STOKEKSI for the last
    // switch and four defaults for the form rows. A new switch needs its column here as well.
    DataSet* dtYAZ =
        p.tekSatir(QStringLiteral("YAZPARAMETRE"),
                   {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10", "S11", "STOKEKSI",
                    "SATISDEPO", "SATINALMADEPO", "SATISEVRAKCINSI", "SATINALMAEVRAKCINSI"});
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    // Neighbouring literals without a comma join into one title, as for S3 and S5. A comma placed
    // between the two halves would shift the later titles onto the wrong fields.
    const char* const basliklar[] = {
        "(S1) Stok Üretim Fiyatlarında Değişiklik Olduğunda Üretim Reçetesindeki Fiyatlarıda Değiştir...",
        "(S2) Siparişler Onaylandıktan sonra Ancak Onaylama Yetkisi Olanlar Değişiklik Yapabilir",
        "(S3) Siparişlerin Kayıt Edilme Aşamasında Sadece Müşteri Fiyat Listesinden Birim Fiyatı "
        "Alınabilir",
        "(S4) Satın Alma Siparişleri Onaylandıktan sonra Ancak Yetkisi Olanlar Değişiklik Yapabilir",
        "(S5) Satın Alma Siparişlerinin Kayıtdı Esnasında Sadece Tedarikçi Fiyat Listesinden Birim Fiyat "
        "Alınabilir",
        "(S6) Satın Alma Girişlerinde, Son Giriş Fiyatını Üretim Fiyatı Olarak Kabul Et",
        "(S7) Satın Alma Girişlerinde, Makismum Fiyatı Üretim Fiyatı Olarak Kabul Et",
        "(S8) Sipariş Kayıt Edilirken, Birim Fiyat Değiştirilemez",
        "(S9) Satın Alma Talebi Kayıt Edilirken, Birim Fiyat Değiştirilemez",
        "(S10) Satın Alma Onayından Sonra Yazıcı Çıktısı Alınabilir",
        "(S11) Sipariş Onayından Sonra Yazıcı Çıktısı Alınabilir"};
    // Index and field number differ by one: i = 0 binds S1 to basliklar[0], and i = 10 binds S11
    // to basliklar[10]. The bound 11 must follow the length of the array.
    for (int i = 0; i < 11; ++i)
        l->addWidget(p.anahtar(dtYAZ, QStringLiteral("S%1").arg(i + 1), QString::fromUtf8(basliklar[i]), w));
    // Titled S12 for the user, but stored in STOKEKSI, so it cannot be part of the loop.
    l->addWidget(p.anahtar(dtYAZ, QStringLiteral("STOKEKSI"),
                           QStringLiteral("(S12) Stok Hareketlerinde Eksiye İzin Verilecek"), w));
    auto* f = new QFormLayout;
    f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    f->addRow(QStringLiteral("Satış Stok Hareketlerindeki Default Depo"),
              p.depo(dtYAZ, QStringLiteral("SATISDEPO"), w));
    f->addRow(QStringLiteral("Satınalma Stok Hareketlerindeki Default Depo"),
              p.depo(dtYAZ, QStringLiteral("SATINALMADEPO"), w));
    f->addRow(QStringLiteral("Satış Stok Hareketlerindeki Default Evrak Cinsi"),
              p.evrakCinsi(dtYAZ, QStringLiteral("SATISEVRAKCINSI"), w));
    f->addRow(QStringLiteral("Satın Alma Stok Hareketlerindeki Default Evrak Cinsi"),
              p.evrakCinsi(dtYAZ, QStringLiteral("SATINALMAEVRAKCINSI"), w));
    l->addLayout(f);
    // Takes up the spare height, which keeps the switches and rows together at the top.
    l->addStretch(1);
    return TfrmYazilimParemetreleri::kaydirilan(w, nullptr);
}

} // namespace

void ticariParametreSayfalariniKaydet(YazilimParametreSayfalari& sayfalar)
{
    // The function is passed, not called; it needs the parameter window as its argument.
    sayfalar.ekle(20, QStringLiteral("Sipariş/Satınalma"), siparisSatinalmaSayfasi);
}
