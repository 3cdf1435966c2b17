#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class TwoLevelGrid;
class TwoLevelModel;
} // namespace kivra::widgets

// "Eğitim Matrisi Kalfikasyon Karşılaştırma ve Yazdırma": every position with its holder and, under
// it, the qualifications it requires and whether each is met. Read-only.
class TfrmEgitimKalifikasyonKarsilatirma : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1020;
    explicit TfrmEgitimKalifikasyonKarsilatirma(QWidget* parent = nullptr);

    kivra::db::DataSet* dtPozisyon;
    kivra::db::DataSet* dtMatris; // every matrix row, grouped under the positions
    kivra::db::DataSet* dtSecili; // the current position's rows (the report's second dataset)
    kivra::widgets::TwoLevelGrid* izgara;
    kivra::widgets::TwoLevelModel* model;
    RaporMenusu* raporMenusu;

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
