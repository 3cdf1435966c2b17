#pragma once
#include "shell/KivraForm.h"

// "Anket Soru Bankası": customer-survey question groups and their questions (form code 1720).
class TfrmAnketSoruBankasi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1720;
    explicit TfrmAnketSoruBankasi(QWidget* parent = nullptr);

    kivra::db::DataSet* dtGruplar;
    kivra::db::DataSet* dtSorular;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    RaporMenusu* rapor_;
};
