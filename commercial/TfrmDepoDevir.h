#pragma once
#include "shell/KivraListeForm.h"

// "Depo Devirleri": the opening quantities of one item per warehouse, under the stock card's rights.
class TfrmDepoDevir : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmDepoDevir(QWidget* parent = nullptr);
    QString StokKodu;

    // The warehouse button of a row.
    void depoSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
