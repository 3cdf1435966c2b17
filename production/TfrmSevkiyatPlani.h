#pragma once
#include "shell/KivraForm.h"

#include <QDate>

namespace kivra::widgets
{
class CardBinding;
class TwoLevelGrid;
class TwoLevelModel;
} // namespace kivra::widgets

// "Sevkiyat Planı" (form code 460): the shipment plans of this month with their materials and the free
// production parameters of each plan. In mode 1 it is the production window's picker: the plans of the
// production date, a double click opening the plan's order line.
class TfrmSevkiyatPlani : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
public:
    static constexpr int FormKodu = 460;
    explicit TfrmSevkiyatPlani(QWidget* parent = nullptr);

    QDate PlanUretimTarihi; // input of mode 1
    int PlanID = 0;         // the plan chosen in mode 1

    kivra::db::DataSet* dtPlan;
    kivra::db::DataSet* dtMalzeme;
    kivra::db::DataSet* dtParametre;
    kivra::widgets::TwoLevelGrid* izgara;
    kivra::widgets::TwoLevelModel* model;
    kivra::widgets::CardBinding* kart;

    // A double click on a plan row (dataset row).
    void planSecildi(int satir);

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    RaporMenusu* rapor_;
};
