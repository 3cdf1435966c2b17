#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
class QTreeView;
class QGroupBox;
namespace kivra::db
{
class DataTreeModel;
}
namespace kivra::widgets
{
class DataGrid;
}

// "Üretim Planlama": the requirement of a stored planning run (KayitID) — its starting quantities and
// requirement tree, its material totals with the purchase worksheet, and its semi-finished totals. A
// double click on a semi-finished row returns its code and total (SecimOK, StokKodu, Miktar).
class TfrmUretimPlanlama : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmUretimPlanlama(QWidget* parent = nullptr);

    QString StokKodu;
    double Miktar = 0;

    kivra::db::DataSet* dtBaslangic;
    kivra::db::DataSet* dtAgac;
    kivra::db::DataSet* dtMalzeme;
    kivra::db::DataSet* dtSatinalma;
    kivra::db::DataSet* dtYariMamul;
    kivra::db::DataTreeModel* agacModeli;
    QTabWidget* sekmeler;
    QTreeView* agac;
    kivra::widgets::DataGrid* gridBaslangic;
    kivra::widgets::DataGrid* gridMalzeme;
    kivra::widgets::DataGrid* gridSatinalma;
    kivra::widgets::DataGrid* gridYariMamul;

    // The supplier picker of the current worksheet row.
    void tedarikciSec();

protected:
    // `hesaplama`: the calculation window's layout (its buttons and the item names of the material totals).
    TfrmUretimPlanlama(bool hesaplama, QWidget* parent);
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
    // The run's rows read again.
    void calismayiOku();
    int calisma() const { return KayitID; }

    QGroupBox* hesapKutusu;
    QGroupBox* satinalmaKutusu;
};
