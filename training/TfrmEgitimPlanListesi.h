#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class TwoLevelGrid;
class TwoLevelModel;
} // namespace kivra::widgets

// "Eğitim Planı": every training plan, read-only, each expanding into its participants.
class TfrmEgitimPlanListesi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1015;
    explicit TfrmEgitimPlanListesi(QWidget* parent = nullptr);

    kivra::db::DataSet* dtPlan;
    kivra::db::DataSet* dtTum;       // every participant, grouped under the plans
    kivra::db::DataSet* dtKatilimci; // participants of the current plan (the report's second dataset)
    kivra::widgets::TwoLevelGrid* izgara;
    kivra::widgets::TwoLevelModel* model;
    RaporMenusu* raporMenusu;

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
