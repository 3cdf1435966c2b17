#pragma once
#include "shell/KivraForm.h"

class QCheckBox;
class QSpinBox;
class QTabWidget;
class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
class DateBox;
} // namespace kivra::widgets

// "Bakım Planlamasa": plan rows generated from the machines' periods for a date range, and the list of a
// machine's planned maintenance. Every write passes the record guards of 1410.
class TfrmBakimPlanlama : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1410;
    explicit TfrmBakimPlanlama(QWidget* parent = nullptr);

    kivra::db::DataSet* dtMakina;
    kivra::db::DataSet* dtPeriyot;
    kivra::db::DataSet* dtPlan;

    kivra::widgets::DateBox* baslama;
    kivra::widgets::DateBox* bitis;
    QSpinBox* planYili;
    QCheckBox* sadeceSecilen;
    QTabWidget* sayfalar() const { return sayfalar_; }

    // "Tamam": generates the plan (for the current machine or all) and tells the user.
    bool planla();
    // "Planlanmış Periyot Grubunu Sil".
    bool periyotGrubunuSil();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    QTabWidget* sayfalar_;
    RaporMenusu* rapor_;
};
