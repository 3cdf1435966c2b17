#pragma once
#include "shell/KivraForm.h"

#include <QSet>

class QTabWidget;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Satınalma Siparişlerinin Hareketleri": receipts from a supplier against its open purchase order lines,
// and returns to it. The lines post the stock ledger and, through it, the supplier's account by the
// database; a return that would take the warehouse below zero is refused. Lines are entered while the
// receipt is new (made in this opening of the window).
class TfrmSatinalmaHareket : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 810;
    explicit TfrmSatinalmaHareket(QWidget* parent = nullptr);

    kivra::db::DataSet* dtGelen;
    kivra::db::DataSet* dtSatir;
    kivra::db::DataSet* dtKontrol;
    kivra::widgets::DataGrid* izgara;
    kivra::widgets::DataGrid* izgaraKontrol;
    QTabWidget* sayfalar;

    void tedarikciSec();
    void depoSec();
    // The item button of a line: the supplier's open order lines.
    void siparisSec();
    // "Stok Dokumanı".
    void stokDokumani();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
    bool degisiklikleriKaydet() override;

private:
    bool satirUygun();
    bool yeniFis() const;
    kivra::widgets::CardBinding* kart_;
    QSet<int> yeniler_;
};
