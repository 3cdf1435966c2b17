#pragma once
#include "shell/KivraForm.h"

class QTreeView;
namespace kivra::widgets
{
class DataGrid;
}

// "Malzeme Ihtiyaç Hesapla": the stock evaluation of a sales order line (KayitID) over its item's tree
// recipe, and its reservation. An evaluation left without reserving is dropped when the window closes. Writes
// are guarded by the rights of the order window that opens it.
class TfrmSiparisRezarvasyon : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmSiparisRezarvasyon(QWidget* parent = nullptr);

    kivra::db::DataSet* dtKontrol;
    kivra::db::DataSet* dtAgac;
    kivra::widgets::DataGrid* gridKontrol;
    QTreeView* agac;

    // "Rezerve Edilebilen Fiili Kullanılabilir Stokları Revize Et...".
    void rezerveEt();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void birak();
};
