#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Depolar/Birimler/Bölümler Arası Stok Kalemi Transfer İşlemi": transfers from a source warehouse to a
// different target warehouse. A line is saved only when the source warehouse keeps a balance of at
// least zero (or STOKEKSI allows negative stock), checked in the saving transaction with the item
// locked; a header whose source warehouse changes is checked the same way for all its lines.
class TfrmDepoTransfer : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 882;
    explicit TfrmDepoTransfer(QWidget* parent = nullptr);

    kivra::db::DataSet* dtTransfer;
    kivra::db::DataSet* dtSatirlar;
    kivra::widgets::DataGrid* izgara;

    // The item button of a line.
    void stokSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    bool baslikUygun();
    bool satirUygun();
    kivra::widgets::CardBinding* kart_;
};
