#pragma once
#include "shell/KivraListeForm.h"

// "Teknik Özellik": the pool of technical specifications, groups and the definitions of the current
// group. GirisModu 1 edits both; 2 is a read-only picker whose double click on a group hands back its id.
class TfrmTeknikOzellik : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
public:
    static constexpr int FormKodu = 1800;
    explicit TfrmTeknikOzellik(QWidget* parent = nullptr);

    int TeknikGrupID = 0;

    kivra::db::DataSet* dtTanim;
    kivra::widgets::DataGrid* tanimIzgarasi;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    kivra::widgets::DataNavigator* tanimGezgini_;
};
