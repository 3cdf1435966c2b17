#pragma once
#include "shell/KivraForm.h"

class RaporMenusu;
class QTabWidget;

// "Tetkik Planı Hazırlaması": the audit programme. Main groups on the left, the plans of the selected
// group on the right, the plan's auditors and standard groups below. GirisModu 1 edits (form code 1300),
// 2 only shows (form code 1325 and the audit notifications); rights and position always follow 1300.
class TfrmTetkikPlanHazirla : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1300;
    static constexpr int Duzenleme = 1;
    static constexpr int Goruntuleme = 2;
    explicit TfrmTetkikPlanHazirla(QWidget* parent = nullptr);

    kivra::db::DataSet* dtAnaGrup;
    kivra::db::DataSet* dtPlan;
    kivra::db::DataSet* dtTetkikci;
    kivra::db::DataSet* dtStandart;
    RaporMenusu* raporMenusu;

    kivra::widgets::DataGrid* anaGrupIzgara() const { return gridAnaGrup_; }
    kivra::widgets::DataGrid* planIzgara() const { return gridPlan_; }
    kivra::widgets::DataGrid* tetkikciIzgara() const { return gridTetkikci_; }
    kivra::widgets::DataGrid* standartIzgara() const { return gridStandart_; }
    kivra::widgets::DataNavigator* planGezgin() const { return navPlan_; }
    kivra::widgets::DataNavigator* tetkikciGezgin() const { return navTetkikci_; }

    // The "..." buttons of the cells; each returns the picked code (empty when nothing was picked).
    QString lokasyonSec();
    QString departmanSec();
    QString tetkikTipiSec();
    QString tetkikciSec();
    QString standartSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    kivra::widgets::DataGrid* gridAnaGrup_;
    kivra::widgets::DataGrid* gridPlan_;
    kivra::widgets::DataGrid* gridTetkikci_;
    kivra::widgets::DataGrid* gridStandart_;
    kivra::widgets::DataNavigator* navAnaGrup_;
    kivra::widgets::DataNavigator* navPlan_;
    kivra::widgets::DataNavigator* navTetkikci_;
    kivra::widgets::DataNavigator* navStandart_;
};
