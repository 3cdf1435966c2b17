#pragma once
#include "rules/HedefKurallari.h"
#include "shell/KivraForm.h"

class QSpinBox;
class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
}

// "Hedefler": the goals of every unit for a year with their achievement over a range of months.
// A double click opens the month editor of the goal.
class TfrmHedefler : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 2800;
    explicit TfrmHedefler(QWidget* parent = nullptr);

    kivra::db::DataSet* dtHedefler;
    RaporMenusu* raporMenusu;
    QSpinBox* yil() const { return yil_; }
    QSpinBox* ilkAy() const { return ilkAy_; }
    QSpinBox* sonAy() const { return sonAy_; }
    kivra::widgets::DataGrid* izgara() const { return grid_; }
    // The range in force.
    hedef::AyAraligi aralik() const { return aralik_; }
    // The achievement of a row of the goals over the range in force; empty when it has none.
    QVariant mevcutDurum(int row) const;

    // "Aylara Göre Yıllık Hedefi Hesapla", and a change of either month box.
    void ApplyGoalMonthRange();
    // A double click on a goal.
    void aylariAc();

    // Today as the window sees it; tests put their own day here.
    std::function<QDate()> bugun = [] { return QDate::currentDate(); };

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void yilDegisti();

    QSpinBox* yil_;
    QSpinBox* ilkAy_;
    QSpinBox* sonAy_;
    kivra::widgets::DataGrid* grid_;
    hedef::AyAraligi aralik_;
    bool aralikKuruluyor_ = false;
};
