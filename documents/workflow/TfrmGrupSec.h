#pragma once
#include "shell/KivraListeForm.h"

// "Dokuman Grubunu Seçiniz...": the plain picker of document grups. SecimOK is 0 on show and 1 after a pick.
class TfrmGrupSec : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(QString DokumanGrup MEMBER DokumanGrup)
public:
    explicit TfrmGrupSec(QWidget* parent = nullptr);

    QString DokumanGrup; // 10

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
