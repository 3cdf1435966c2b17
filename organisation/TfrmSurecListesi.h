#pragma once
#include "shell/KivraListeForm.h"

// "Süreç Listesi": the defined processes, a picker for the audit corrective actions.
class TfrmSurecListesi : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int KonumKodu = 10056;
    explicit TfrmSurecListesi(QWidget* parent = nullptr);

    // Results (read only when SecimOK is 1).
    QString SurecKodu;
    QString SurecGrupKodu;

protected:
    void gosterilirken() override;
    void secimiAl() override;
};
