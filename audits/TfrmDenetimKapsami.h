#pragma once
#include "shell/KivraForm.h"

// "Denetim Kapsamı": scope definitions and their clauses. GirisModu 0 edits them (menu code 1335, whose
// record guards apply); 1 is the read-only scope picker of the execution file, where a double click on
// a scope picks it.
class TfrmDenetimKapsami : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1335;
    static constexpr int Duzenleme = 0;
    static constexpr int Secici = 1;
    explicit TfrmDenetimKapsami(QWidget* parent = nullptr);

    kivra::db::DataSet* dtKapsam;
    kivra::db::DataSet* dtDetay;
    QString Kapsami; // 20

    kivra::widgets::DataGrid* kapsamIzgara() const { return gridKapsam_; }
    kivra::widgets::DataGrid* detayIzgara() const { return gridDetay_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    kivra::widgets::DataGrid* gridKapsam_;
    kivra::widgets::DataGrid* gridDetay_;
    kivra::widgets::DataNavigator* navKapsam_;
    kivra::widgets::DataNavigator* navDetay_;
};
