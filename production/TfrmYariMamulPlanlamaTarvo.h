#pragma once
#include "shell/KivraForm.h"

class QLabel;
class QTabWidget;
namespace kivra::widgets
{
class DataGrid;
}

// "Yarı Mamul Planlama İşlemi": semi-finished plans scheduled onto working days at the capacity of their
// item's last operation (rights and reports of form code 455), with the working calendar the scheduling
// reads. A day row opens its production.
class TfrmYariMamulPlanlamaTarvo : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 455;
    explicit TfrmYariMamulPlanlamaTarvo(QWidget* parent = nullptr);

    kivra::db::DataSet* dtPlan;
    kivra::db::DataSet* dtGun;
    kivra::db::DataSet* dtOperasyon;
    kivra::db::DataSet* dtMakina;
    kivra::db::DataSet* dtIka;
    kivra::db::DataSet* dtTakvim;
    kivra::db::DataSet* dtMola;
    kivra::widgets::DataGrid* gridPlan;
    kivra::widgets::DataGrid* gridGun;
    QLabel* lblGunToplami;

    // What the user does: picks the item of the new plan, a person for a labour row, opens a day's
    // production, prints one of the plan reports (-1 all, 1 produced, 0 not produced).
    void stokSec();
    void sicilSec();
    void gunUretiminiAc();
    void planlamaRaporu(int uretim);

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    bool planHazirMi();
    void planZamanla();
    void gunToplamlari();
    RaporMenusu* rapor_;
    bool yeniPlan_ = false;
};
