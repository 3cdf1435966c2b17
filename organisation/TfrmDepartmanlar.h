#pragma once
#include "shell/KivraListeForm.h"

namespace kivra::widgets
{
class LookupComboDelegate;
}

// "Departmanlar": maintenance of the department list (GirisModu 1) and the department picker
// (GirisModu 2).
class TfrmDepartmanlar : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 2500;
    static constexpr int Bakim = 1;
    static constexpr int Secici = 2;
    explicit TfrmDepartmanlar(QWidget* parent = nullptr);

    // Results (read only when SecimOK is 1).
    QString DepartmanTanimi; // 75
    QString DepartmanKodu;   // 30
    QString SicilNo;         // 15, the responsible person
    QString Adi;             // 15
    QString Soyadi;          // 20

    kivra::db::DataSet* dtDepartman() const { return liste(); }
    kivra::db::DataSet* dtLokasyon;
    QMenu* raporMenusu;

    // "..." of "Sicil No": the personnel picker; a pick goes into the current row.
    QString sorumluSec();

protected:
    void gosterilirken() override;
    void secimiAl() override;
};
