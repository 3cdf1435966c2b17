#pragma once
#include "shell/KivraForm.h"

#include <QVariantList>

namespace kivra::widgets
{
class DataGrid;
}

// "Plana Göre Satınalma İşlemi": the purchase worksheet of a material plan. The caller (the plan reports)
// sets PlanID and Kalemler (maps with STOKKODU and ACILACAKMIKTAR) and opens it under its own rights
// (GirisKodu); the worksheet is built from them on the first opening. SecimOK tells the caller that the
// orders were opened and the plan was marked purchased.
class TfrmPlanSatinalma : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int PlanID MEMBER PlanID)
    Q_PROPERTY(QVariantList Kalemler MEMBER Kalemler)
    Q_PROPERTY(int GirisKodu MEMBER GirisKodu)
public:
    static constexpr int FormKodu = 10043; // its stored position
    explicit TfrmPlanSatinalma(QWidget* parent = nullptr);

    int PlanID = 0;
    QVariantList Kalemler;
    int GirisKodu = 430; // the plan reports

    kivra::db::DataSet* dtSatirlar;
    kivra::widgets::DataGrid* gridSatirlar;

    // The buttons and the supplier picker, as the user uses them.
    void fiyatlariAktar();
    void grupla();
    void tedarikciSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    bool kaydet();
    Yetki cagiranYetkisi_;
};
