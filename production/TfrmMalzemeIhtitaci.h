#pragma once
#include "TfrmUretimPlanlama.h"

// "Malzeme Ihtiyaç Hesapla": the calculation of a new planning run (KayitID) over the open orders — their
// lines with the material-plan marks, the open quantity per item, then the run's requirement and its
// purchase worksheet, each rebuilt whole by its button.
class TfrmMalzemeIhtitaci : public TfrmUretimPlanlama
{
    Q_OBJECT
public:
    explicit TfrmMalzemeIhtitaci(QWidget* parent = nullptr);

    kivra::db::DataSet* dtSiparisler;
    kivra::db::DataSet* dtSatirlar;
    kivra::db::DataSet* dtKumulatif;
    kivra::widgets::DataGrid* gridSiparisler;
    kivra::widgets::DataGrid* gridSatirlar;
    kivra::widgets::DataGrid* gridKumulatif;

    // "Malzeme İhtiyacını Hesapla" and "Satınalma Emrini Tamamla...".
    void hesapla();
    void satinalmaTamamla();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
};
