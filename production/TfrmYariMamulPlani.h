#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class TwoLevelGrid;
class TwoLevelModel;
} // namespace kivra::widgets

// "Yarı Mamul Üretim Planı" (form code 465): the semi-finished plans with their materials, operations and
// the item's in-process criteria. In mode 1 it is the production window's picker: the plans not produced
// yet, a double click on a material choosing its plan.
class TfrmYariMamulPlani : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
public:
    static constexpr int FormKodu = 465;
    explicit TfrmYariMamulPlani(QWidget* parent = nullptr);

    // The plan chosen.
    QString StokKodu; // 34
    QString Birim;    // 5
    double Miktar = 0;
    int PlanID = 0;

    kivra::db::DataSet* dtPlan;
    kivra::db::DataSet* dtMalzemeler;
    kivra::db::DataSet* dtMalzeme;
    kivra::db::DataSet* dtOperasyon;
    kivra::db::DataSet* dtKontrol;
    kivra::widgets::TwoLevelGrid* izgara;
    kivra::widgets::TwoLevelModel* model;

    // A double click on a material row (dataset row of the materials).
    void malzemeSecildi(int satir);

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    RaporMenusu* rapor_;
};
