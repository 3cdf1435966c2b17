#pragma once
#include "shell/KivraListeForm.h"

// "Eğitim Listesi": the small training picker over every definition ordered by code. It stores no
// position and guards nothing.
class TfrmEgitimListesi : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString EgitimKodu MEMBER EgitimKodu)
public:
    explicit TfrmEgitimListesi(QWidget* parent = nullptr);

    QString EgitimKodu; // 15

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
