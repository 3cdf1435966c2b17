#pragma once
#include "shell/KivraForm.h"

class QCheckBox;
class QLabel;
class QTabWidget;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Sipariş ve Teklif Formu": a sales order with its lines, the technical specifications of a line, its
// payment plan and loading details. GirisModu 1 lists every order by number; 2 and 3 open on KayitID.
// The number is taken by the database when the order is first saved. Approval is written only by the
// approval box, for those who may approve; an approved order takes no new lines or payments and keeps
// its lines' items.
class TfrmSiparis : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 100;
    explicit TfrmSiparis(QWidget* parent = nullptr);

    kivra::db::DataSet* dtSiparis;
    kivra::db::DataSet* dtSatir;
    kivra::db::DataSet* dtTeknik;
    kivra::db::DataSet* dtOdeme;
    kivra::db::DataSet* dtYukleme;
    // The tender row of the proforma the order was made from.
    kivra::db::DataSet* dtIhale;
    kivra::widgets::DataGrid* satirIzgarasi;
    kivra::widgets::DataGrid* teknikIzgarasi;
    kivra::widgets::DataGrid* odemeIzgarasi;
    QCheckBox* cbOnay;
    QCheckBox* cbOnaylandi;
    QCheckBox* cbIhale;
    QCheckBox* cbKapat;
    QCheckBox* cbYurtDisi;
    QCheckBox* cbCariFiyat;
    QCheckBox* cbStokFiyat;
    QTabWidget* sayfalar;

    // The buttons and boxes, as a click sets them.
    void musteriSec();
    void teslimatAdresiAl();
    void aracSec();
    void stokSec();
    bool onayla(bool onay);
    bool ihale(bool kazanildi);
    bool kapat(bool kapat);
    bool yurtDisi(bool yurtDisi);
    void teknikOzellikAl();
    void teknikOzellikSil();
    void yuklemeKaydet();
    void ihaleKaydet();
    void proformadanAktar();
    void siparisSevkiyat();
    void rezervasyon();
    void stokKartinaGit();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
    bool degisiklikleriKaydet() override;

private:
    void kutulariYaz();
    void satirBilgisiYaz();
    bool basligiKaydet();
    bool detaylariKaydet();
    void yenile();
    // The line's price by the price source boxes, when its item changes.
    void stokDegisti();
    // The other quantities of the current line from the one the user typed.
    void miktarDegisti(const QString& alan);
    void musteriDegisti();
    // Lines for the picked codes, each of quantity 1 priced as its item changes, in one unit.
    void satirlarEkle(const QStringList& kodlar);
    kivra::widgets::CardBinding* kart_;
    kivra::widgets::CardBinding* yuklemeKarti_;
    kivra::widgets::CardBinding* ihaleKarti_;
    QWidget* musteriDugmesi_;
    QAction* yazici_ = nullptr;
    QLabel* satirBilgisi_;
    QLabel* toplamlar_;
    bool onayAcik_ = false;
    bool s11_ = false;
    bool turetiyor_ = false;
};
