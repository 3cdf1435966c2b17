#pragma once
#include "rules/OrgSemaKurallari.h"
#include "shell/KivraForm.h"

#include "platform/diagram/PageSettings.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QMenu;
class QAction;
class QActionGroup;
namespace kivra::diagram
{
class TreeDiagram;
}

// "Organizasyon Şeması": the organisation chart, read-only (GirisModu 0, form code 2510) or editable
// (GirisModu 2, form code 2511). Sections are added, edited, moved and deleted here; the page
// settings of its printout are kept in ORGPRINT.
class TfrmOrgSema : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 2510;
    static constexpr int DuzenlemeKodu = 2511;
    static constexpr int Goruntule = 0;
    static constexpr int Duzenleme = 2;
    explicit TfrmOrgSema(QWidget* parent = nullptr);

    kivra::db::DataSet* dtOrg;
    kivra::db::DataSet* dtPrint;
    kivra::diagram::TreeDiagram* sema;
    org::EtiketModu etiketModu() const { return etiket_; }
    void setEtiketModu(org::EtiketModu mod);
    bool duzenlenebilir() const { return duzenleme_; }
    kivra::diagram::PageSettings sayfaAyarlari() const { return ayarlar_; }

    // Section actions.
    void bolumEkle(bool altBolum);
    void bolumDuzenle();
    void bolumSil();
    void dokumanlaraEkle();
    void gorevTanimiAc();
    // Printing: loads the stored page settings, prints, stores them back. Returns the pages printed.
    int yazdir(QPagedPaintDevice* aygit = nullptr);
    void sayfaTasarimi();
    void araVeBul();

    // Side panel.
    QLabel* lbPozisyon;
    QLabel* lbSicilNo;
    QLabel* lbAdi;
    QLabel* lbSoyadi;
    QLabel* lbGorevNo;
    QLabel* lbFoto;
    QPlainTextEdit* mmAciklama;
    QPushButton* btnGorevTanimi;
    QAction* acDuzenleme;
    QMenu* mnDuzenleme;
    QAction* acBuyuk;
    QAction* acDondur;
    QAction* acHareket;
    QAction* ac3Boyut;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void semayiDoldur();
    void guncelDegisti(int id);
    void adDegisti(int id, const QString& ad);
    void tasimaIstendi(int id, int yeniUst);
    void aciklamaKaydet();
    void ayarlariSakla();
    bool duzenlemeIzni(kivra::db::DataSet::Operation operation);

    bool duzenleme_ = false;
    int aciklamaId_ = 0; // the node whose description the memo shows
    org::EtiketModu etiket_ = org::EtiketModu::Unvan;
    kivra::diagram::PageSettings ayarlar_;
    Yetki duzenlemeYetkisi_;
    org::OrgSema kurallar_;
};
