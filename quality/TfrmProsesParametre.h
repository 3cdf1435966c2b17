#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "Proses Parametre Tanımları": the maintenance code tables (process parameters, maintenance responsibles
// of the locations, cost groups, periods, maintenance groups). GirisModu 1 edits them; 2 picks: every grid
// is read-only and a double click on any of them hands back the current process parameter.
class TfrmProsesParametre : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString ParametreKodu MEMBER ParametreKodu)
public:
    static constexpr int FormKodu = 1440;
    static constexpr int Duzenleme = 1;
    static constexpr int Secici = 2;
    explicit TfrmProsesParametre(QWidget* parent = nullptr);

    QString ParametreKodu; // 11

    kivra::db::DataSet* dtParametre;
    kivra::db::DataSet* dtLokasyon;
    kivra::db::DataSet* dtLokasyonSorumlu;
    kivra::db::DataSet* dtMaliyetGrup;
    kivra::db::DataSet* dtPeriyot;
    kivra::db::DataSet* dtBakimGrup;

    QTabWidget* sayfalar() const { return sayfalar_; }
    QList<kivra::widgets::DataGrid*> izgaralar() const { return izgaralar_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void sec();
    QList<kivra::db::DataSet*> yazilanlar() const;

    QTabWidget* sayfalar_;
    QList<kivra::widgets::DataGrid*> izgaralar_;
    QList<kivra::widgets::DataNavigator*> gezginler_;
    RaporMenusu* rapor_;
};
