#pragma once
#include "shell/KivraForm.h"

class QTabWidget;

// "Tetkik Soru Bankası": question sets per department (guarded by form code 1310), filled by hand or
// from the general bank, and questions per process (reports under 13101).
class TfrmSoruBankasi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1310;
    static constexpr int SurecRaporKodu = 13101;
    explicit TfrmSoruBankasi(QWidget* parent = nullptr);

    kivra::db::DataSet* dtSetler;
    kivra::db::DataSet* dtSorular;
    kivra::db::DataSet* dtSurecler;
    kivra::db::DataSet* dtSurecSorulari;

    kivra::widgets::DataGrid* setIzgara() const { return gridSetler_; }
    kivra::widgets::DataGrid* soruIzgara() const { return gridSorular_; }
    QTabWidget* sekmeler() const { return sekmeler_; }

    // "Soru Bankasındaki Tüm Sorulaı Aktar" and "Sadece Seçili Soruları Aktar".
    void tumSorulariAktar();
    void seciliSorulariAktar();
    QString departmanSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    kivra::widgets::DataGrid* gridSetler_;
    kivra::widgets::DataGrid* gridSorular_;
    kivra::widgets::DataGrid* gridSurecler_;
    kivra::widgets::DataGrid* gridSurecSorulari_;
    QTabWidget* sekmeler_;
    RaporMenusu* rapor_;
    RaporMenusu* surecRapor_;
};
