#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "Üretim Reçetesi": a product's or semi-finished item's recipe (form code 1910): the header, its component
// lines, operations and three cost lists. GirisModu 0 opens on the first recipe, 1 on the recipe KayitID,
// 3 on the recipe of StokKodu.
class TfrmUretimRecetesi : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(QString StokKodu MEMBER StokKodu)
public:
    static constexpr int FormKodu = 1910;
    explicit TfrmUretimRecetesi(QWidget* parent = nullptr);

    QString StokKodu; // 30

    kivra::db::DataSet* dtRecete;
    kivra::db::DataSet* dtSatirlar;
    kivra::db::DataSet* dtOperasyonlar;
    kivra::db::DataSet* dtPerMaliyet;
    kivra::db::DataSet* dtMakMaliyet;
    kivra::db::DataSet* dtGenMaliyet;
    kivra::db::DataSet* dtLotSerileri;
    kivra::widgets::CardBinding* kart;
    QTabWidget* sekmeler;
    kivra::widgets::DataGrid* gridSatirlar;
    kivra::widgets::DataGrid* gridOperasyonlar;

    // Positions the window on the recipe of an item; false (and the message) when it has none.
    bool receteyeGit(const QString& stokKodu);
    // The buttons and popup items, as the user presses them.
    void urunKoduCikis();
    void stokKoduSec();
    void listedenMalzemeAl();
    void listedenOperasyonAl();
    void urunListesi();
    void bilesenReceteyeGit();
    void stokKartinaGit();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    QList<kivra::db::DataSet*> detaylar() const;
    bool detaylariKaydet();
    void yeniSatir();
    void satirStokDegisti();
    int secilenRecete(int cokluSecim = 0, QString* stokKodu = nullptr);
    void receteAc();
    QWidget* malzemeSekmesi();
    QWidget* operasyonSekmesi();
    QWidget* maliyetSekmesi(kivra::db::DataSet* ds, int secimModu);

    RaporMenusu* rapor_;
    kivra::widgets::DataNavigator* gezgin_;
    kivra::widgets::DataGrid* aramaIzgarasi_;
    QWidget* urunKodu_;
    QWidget* miktar_;
};
