#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
} // namespace kivra::widgets
class QCheckBox;
class QComboBox;
class QSpinBox;

// "Servis Planlama": the machines under monthly service and the plan rows of the current one; plans
// the months of a year for the current machine or for all of them.
class TfrmServisPlanlama : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 920;
    explicit TfrmServisPlanlama(QWidget* parent = nullptr);

    kivra::db::DataSet* dtMakinalar;
    kivra::db::DataSet* dtPlan;
    kivra::widgets::DataGrid* izgaraMakina;
    kivra::widgets::DataGrid* izgaraPlan;
    QComboBox* cbBaslangicAyi;
    QSpinBox* sbYil;
    QSpinBox* sbGun;
    QCheckBox* cbSadeceSecilen;

    // "Tamam".
    void planla();
    // "Teknik Servis Planındaki Tüm Verileri Sil" and "Plandaki Servis Yapılmayan Kayıtları Sil".
    void tumunuSil();
    void yapilmayanlariSil();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void sil(const QString& soru);
};
