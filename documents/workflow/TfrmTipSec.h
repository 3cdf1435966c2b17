#pragma once
#include "shell/KivraListeForm.h"

// "Doküman Tipini Seçiniz": the plain picker of document tips. SecimOK is 0 on show and 1 after a pick.
class TfrmTipSec : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(QString DokumanTipi MEMBER DokumanTipi)
public:
    explicit TfrmTipSec(QWidget* parent = nullptr);

    QString DokumanTipi; // 10

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
