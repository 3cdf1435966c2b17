#pragma once
#include "shell/KivraListeForm.h"

// The account picker: accounts read-only; a double click hands back the account code and name.
class TfrmCariListe : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString HesapKodu MEMBER HesapKodu)
    Q_PROPERTY(QString Unvani MEMBER Unvani)
public:
    explicit TfrmCariListe(QWidget* parent = nullptr);
    QString HesapKodu; // 30
    QString Unvani;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
