#pragma once
#include "shell/KivraForm.h"

class QCheckBox;
class QTabWidget;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Satınalma Talebi": a purchase order with its lines. GirisModu 1 lists every order; 2 and 3 open on
// KayitID, and only mode 3 offers the approval box, to holders of the approval right. The order number
// is taken by the database when the order is first saved. With S4 on, an approved order is changed only
// by holders of the approval right.
class TfrmTalepler : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 200;
    explicit TfrmTalepler(QWidget* parent = nullptr);

    kivra::db::DataSet* dtTalep;
    kivra::db::DataSet* dtSatir;
    kivra::widgets::DataGrid* izgara;
    QCheckBox* cbOnay;
    QCheckBox* cbKapat;
    QCheckBox* cbStokKarti;
    QCheckBox* cbTedarikci;
    QTabWidget* sayfalar;

    // The buttons of the header and the lines.
    void tedarikciSec();
    void talepEdenSec();
    void stokSec();
    // The approval and close boxes, as a click sets them.
    bool onayla(bool onay);
    bool kapat(bool kapat);

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
    bool degisiklikleriKaydet() override;

private:
    void kutulariYaz();
    // Fills the price of the current line by the price source boxes.
    void fiyatDoldur();
    bool basligiKaydet();
    void yenile();
    kivra::widgets::CardBinding* kart_;
    QWidget* tedarikciDugmesi_;
    bool onayAcik_ = false;
};
