#pragma once
#include "shell/KivraForm.h"

class QLabel;
class QTabWidget;
class RaporMenusu;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// The account card: the card, its contacts, its ledger and balance per currency, its stock movements,
// supplier evaluations, company information and audit schedule.
class TfrmCariKart : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(QString HesapKodu MEMBER HesapKodu)
public:
    static constexpr int FormKodu = 700;
    explicit TfrmCariKart(QWidget* parent = nullptr);

    // Entry: GirisModu 0 starts a new card, 1 shows the card HesapKodu.
    QString HesapKodu; // 15

    kivra::db::DataSet* dtCari;
    kivra::db::DataSet* dtIletisim;
    kivra::db::DataSet* dtHareket;
    kivra::db::DataSet* dtBakiye;
    kivra::db::DataSet* dtStokHareket;
    kivra::db::DataSet* dtDegerlendirme;
    kivra::db::DataSet* dtKriter;
    kivra::db::DataSet* dtFirma;
    kivra::db::DataSet* dtDenetim;

    kivra::widgets::CardBinding* kart() const { return kart_; }
    kivra::widgets::DataNavigator* gezgin() const { return gezgin_; }
    QTabWidget* sayfalar() const { return sayfalar_; }
    QLabel* durum() const { return durum_; }

    // Makes the card with this code current, saving what is pending first; false (and nothing changes)
    // when the code finds no card or a pending change could not be saved.
    bool kartAc(const QString& kod);
    // "Cari Liste": the picked card becomes current.
    // The account picker; with `arama` its search dialog opens first.
    void cariListe(bool arama);
    // "..." of "Fiyat Grubu": the picked account becomes the price-group leader.
    void fiyatGrubuSec();
    // "Cari Stok Hareket Listesi".
    void stokHareketListesi();
    // "Yeni Değerlendirme Oluştur".
    bool yeniDegerlendirme();
    // "Değerlendirme Kriterlerini Aktar".
    bool kriterleriAktar();
    // "Kayıt" of the company information.
    bool firmaBilgisiKaydet();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
    bool degisiklikleriKaydet() override;

private:
    QWidget* kartAlanlari();
    QWidget* izgaraSayfasi(kivra::db::DataSet* ds, const QList<QPair<QString, QString>>& sutunlar,
                           bool gezginli, kivra::widgets::DataGrid** izgara = nullptr);
    QWidget* firmaSayfasi();
    QWidget* degerlendirmeSayfasi();
    void yeniKart();
    void durumuYaz();
    QList<kivra::db::DataSet*> yazilanlar() const;

    kivra::widgets::CardBinding* kart_;
    kivra::widgets::CardBinding* firmaKart_;
    kivra::widgets::DataNavigator* gezgin_;
    kivra::db::DataSet* dtDoviz_;
    kivra::db::DataSet* dtOdemeTipi_; // payment type codes
    QTabWidget* sayfalar_;
    QWidget* stokSayfasi_;
    QLabel* durum_;
    RaporMenusu* rapor_;
};
