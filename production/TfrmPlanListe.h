#pragma once
#include "shell/KivraForm.h"

// "Ürün Tiplerine Göre Proses Tanımları": the product types and the ordered process steps of each
// (form code 410).
class TfrmPlanListe : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 410;
    explicit TfrmPlanListe(QWidget* parent = nullptr);

    kivra::db::DataSet* dtTipler;
    kivra::db::DataSet* dtProsesler;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    RaporMenusu* rapor_;
};
