#pragma once
#include "rules/StokKurallari.h"
#include "shell/KivraForm.h"

class QLabel;
class QTabWidget;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "Stok Kartı": the item master with its locations, physical data, inspection criteria, warehouse
// openings and balances, movements, reservations and restricted-substances declaration. GirisModu 1
// opens on StokKodu; an item code that is not found is told and nothing opens.
class TfrmStokKart : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(QString StokKodu MEMBER StokKodu)
public:
    static constexpr int FormKodu = 800;
    explicit TfrmStokKart(QWidget* parent = nullptr);

    QString StokKodu; // 30

    kivra::db::DataSet* dtStok;
    kivra::db::DataSet* dtHareket;
    kivra::db::DataSet* dtDepoBakiye;
    kivra::db::DataSet* dtRezervasyon;
    kivra::db::DataSet* dtYerlesim;
    kivra::db::DataSet* dtFiziki;
    kivra::db::DataSet* dtKriter[4];
    kivra::db::DataSet* dtBeyan;
    kivra::db::DataSet* dtFonksiyon;
    kivra::db::DataSet* dtMalzeme;
    kivra::db::DataSet* dtHazirlayan;
    kivra::widgets::DataNavigator* stokGezgini;
    kivra::widgets::CardBinding* kart;
    QTabWidget* sayfalar;
    QTabWidget* bakiyeSayfalari;
    QLabel *lblGiren, *lblCikan, *lblDevir, *lblBakiye, *lblRezerve, *lblKullanilabilir;

    // Toolbar and tab actions.
    void stokKartindanKopyala();
    void stokAra();
    void kriterleriAktar(stok::Kriter kriter);
    void depoDevirleri();
    void sertifika(int hangisi);

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void bakiyeGoster();
    void depoBakiyeleriniAc();
    QWidget* kartSayfasi();
    QWidget* kriterSayfasi(stok::Kriter kriter, const QString& baslik);
    QWidget* beyanSayfasi();
    bool acik_ = false;
};
