#pragma once
#include "shell/KivraListeForm.h"

// "Dokuman Tip-Grup Varyasyon Listesi": picks an existing type-group variation. SecimOK is 0 on show
// and 1 after a pick; the results keep the last pick.
class TfrmDokumanTipGrupVaryasyon : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10013;
    explicit TfrmDokumanTipGrupVaryasyon(QWidget* parent = nullptr);

    QString DokumanTipi;  // 15
    QString DokumanGrubu; // 15

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
