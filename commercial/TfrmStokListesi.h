#pragma once
#include "shell/KivraListeForm.h"

// The stock picker: stock cards read-only; a double click hands back the stock code and its name.
class TfrmStokListesi : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString StokKodu MEMBER StokKodu)
    Q_PROPERTY(QString StokCinsi MEMBER StokCinsi)
public:
    explicit TfrmStokListesi(QWidget* parent = nullptr);
    QString StokKodu; // 30
    QString StokCinsi;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
