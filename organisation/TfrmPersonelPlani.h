#pragma once
#include "shell/KivraForm.h"

class QGroupBox;
namespace kivra::widgets
{
class Scheduler;
}

// "Personel Planı": the user's notifications on a read-only calendar, by day, working week, week,
// year or time line.
class TfrmPersonelPlani : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10041;
    explicit TfrmPersonelPlani(QWidget* parent = nullptr);

    kivra::db::DataSet* dtPlan;
    kivra::widgets::Scheduler* takvim() const { return takvim_; }
    QGroupBox* kutu() const { return kutu_; }
    // The view buttons, in toolbar order: "Günlük", "Haftalık", "Haftalar", "Yıllık", "Zaman".
    QList<QAction*> gorunumDugmeleri() const { return dugmeler_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    kivra::widgets::Scheduler* takvim_;
    QGroupBox* kutu_;
    QList<QAction*> dugmeler_;
};
