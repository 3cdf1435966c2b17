#pragma once
#include "production/rules/UretimKayitKurallari.h"
#include "shell/KivraForm.h"

#include <QDate>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Sipariş Üretimi": production records. A header (batch, product, quantities, times, the order it was
// made for) with its materials, wastage, operations, machines, process checks, personnel, stops, product
// scrap and by-products; the database posts the stock ledger from them. GirisModu 1 (code 1900) books
// production for an order, 2 (code 1901) for stock, 3 shows production KayitID read-only, 11 and 22
// book a row of a semi-finished plan or a shipment plan handed over in the public fields and Plan.
class TfrmUretimler : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int GirisKodu READ girisKodu)
public:
    static constexpr int FormKodu = 1900;
    static constexpr int StokIcinFormKodu = 1901;
    enum Mod { SiparisIcin = 1, StokIcin = 2, Goster = 3, YariMamulPlani = 11, SevkiyatPlani = 22 };
    explicit TfrmUretimler(QWidget* parent = nullptr);
    int girisKodu() const;

    // The plan row of modes 11 and 22, set by the plan window before it opens this one.
    QString UrunKodu, Birim, SiparisNo, MusteriKodu;
    QDate Tarih;
    double Miktar = 0;
    int YariMamulPlanID = 0, PlanID = 0, SiparislerID = 0, SiparisID = 0;
    // The plan row's materials, operations and personnel; PlanVar says one was handed over.
    kivra::uretim::PlanBilgisi Plan;
    bool PlanVar = false;

    kivra::db::DataSet* dtUretim;
    kivra::db::DataSet* dtMalzeme;
    kivra::db::DataSet* dtFire;
    kivra::db::DataSet* dtOperasyon;
    kivra::db::DataSet* dtMakina;
    kivra::db::DataSet* dtKontrol;
    kivra::db::DataSet* dtPersonel;
    kivra::db::DataSet* dtDurus;
    kivra::db::DataSet* dtHurda;
    kivra::db::DataSet* dtYanUrun;
    kivra::widgets::CardBinding* kart;
    QTabWidget* sekmeler;
    QWidget* baslikSayfasi;
    kivra::widgets::DataGrid* gridMalzeme;
    kivra::widgets::DataGrid* gridOperasyon;
    QPushButton* btnKaydetKullan;
    QToolButton* btnSiparis;
    QToolButton* btnUrun;
    QPushButton* btnSevkiyatPlani;
    QPushButton* btnYariMamulPlani;
    QLineEdit* edLotNo;
    QLineEdit* edMiktar;

    // The buttons, as the user presses them.
    void urunSec();
    void siparisSec();
    void sevkiyatPlaniSec();
    void yariMamulPlaniSec();
    // "Üretimi Kaydet ve Üretim Malzemelerini Kullan...".
    void kaydetVeKullan();
    void fireleriAktar();
    void sifirFireleriSil();
    // The batch picker on the current material row.
    void lotSec();
    void stokKartinaGit();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void showEvent(QShowEvent* event) override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
    bool degisiklikleriKaydet() override;

private:
    QList<kivra::db::DataSet*> detaylar() const;
    bool detaylariKaydet();
    bool baslikUygun();
    void baslikAlanDegisti(const QString& alan);
    void urunDegisti();
    void hesaplananlar();
    void durumlar();
    void planUretimiEkle();
    bool salt() const { return GirisModu == Goster; }
    QWidget* baslikSekmesi();
    QWidget* malzemeSekmesi();
    QWidget* fireSekmesi();
    QWidget* operasyonSekmesi();
    QWidget* basitSekme(kivra::db::DataSet* ds, const QString& baslik,
                        const QList<QPair<QString, QString>>& sutunlar, kivra::widgets::DataGrid** izgara);

    double siparisIhtiyaci_ = -1; // what the chosen order line still needs; -1 without one
    QLineEdit* musteriKodu_;
    QLineEdit* musteriAdi_;
    QLineEdit* urunCinsi_;
    QLineEdit* birimII_;
    QLineEdit* oran_;
    QLineEdit* birimIIMiktari_;
    QList<QPushButton*> detayDugmeleri_;
};
