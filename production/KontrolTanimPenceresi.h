#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// Inspection criteria per product type: the product types, the check groups of the selected type and
// the check items of the selected group, each editable under the window's form code.
class KontrolTanimPenceresi : public KivraForm
{
    Q_OBJECT
public:
    struct Tanim {
        int formKodu;
        const char* ad;
        const char* baslik;
        const char* grupTablosu;
        const char* grupUreteci;
        const char* grupBasligi;
        const char* grupSutunu; // caption of KONTROLGRUBU
        const char* detayTablosu;
        const char* detayUreteci;
        const char* detayAnahtari; // the item's column that names its group
        const char* detayBasligi;
        bool konumSakla;
    };
    KontrolTanimPenceresi(const Tanim& tanim, QWidget* parent = nullptr);

    kivra::db::DataSet* dtTipler;
    kivra::db::DataSet* dtGruplar;
    kivra::db::DataSet* dtDetaylar;
    kivra::widgets::DataGrid* tipIzgara() const { return gridTipler_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    Tanim tanim_;
    RaporMenusu* rapor_;
    kivra::widgets::DataGrid* gridTipler_;
};
