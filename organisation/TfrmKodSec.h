#pragma once
#include "shell/KivraListeForm.h"

// A read-only picker over one of the small code lists the personnel card names (locations, task
// groups), used where the generic code-list window is not available. GirisModu chooses the list:
// 11 locations, 8181 personnel task groups.
class TfrmKodSec : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int Lokasyonlar = 11;
    static constexpr int GorevGruplari = 8181;
    explicit TfrmKodSec(QWidget* parent = nullptr);

    // Result (read only when SecimOK is 1).
    QString SecilenKod; // 30

protected:
    void gosterilirken() override;
    void secimiAl() override;
};
