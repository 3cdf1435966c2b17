#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
namespace kivra::widgets
{
class TwoLevelGrid;
class TwoLevelModel;
} // namespace kivra::widgets

// "Eğitim Planlama": training plans, their participants and, after the training, the evaluation of
// each participant and of the trainer. The database tells each participant through notifications.
class TfrmEgitimPlani : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1010;
    explicit TfrmEgitimPlani(QWidget* parent = nullptr);

    kivra::db::DataSet* dtPlan;
    kivra::db::DataSet* dtKatilimci; // participants of the current plan
    kivra::db::DataSet* dtDevam;     // every plan's participants, under their plans
    kivra::db::DataSet* dtKriter;
    kivra::db::DataSet* dtSonuc;
    QTabWidget* sayfalar;
    kivra::widgets::DataGrid* planIzgara;
    kivra::widgets::TwoLevelGrid* devamIzgara; // each plan with its participants under it
    kivra::widgets::TwoLevelModel* devamModeli;
    kivra::widgets::DataGrid* katilanIzgara;   // "Eğitime Katılanlar"
    kivra::widgets::DataGrid* degerPlanIzgara; // tab "Değerlendirme": the plans
    kivra::widgets::DataGrid* degerlendirmeIzgara;
    kivra::widgets::DataNavigator* planGezgini;
    kivra::widgets::DataNavigator* katilanGezgini;
    RaporMenusu* raporMenusu;
    QAction* tazelemeDugmesi; // "Tazeleme Eğitimleri...": the refresher trainings due

    // The "..." buttons: the training of a plan, the trainer of a plan, the person of a participant
    // row, and the participants of "Eğitime Katılanlar" (multi-selection offered).
    QString egitimSec();
    QString egitmenSec();
    QString katilimciSec(kivra::db::DataSet* katilimcilar);
    QString katilimcilarSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
};
