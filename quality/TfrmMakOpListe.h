#pragma once
#include "shell/KivraListeForm.h"

// "Makina-Operayon Listesi": the operations of an item's production recipe with their machine and quantity;
// a double click hands back the operation, machine and quantity.
class TfrmMakOpListe : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString StokKodu MEMBER StokKodu)
    Q_PROPERTY(QString OperasyonKodu MEMBER OperasyonKodu)
    Q_PROPERTY(QString MakinaKodu MEMBER MakinaKodu)
    Q_PROPERTY(double Miktar MEMBER Miktar)
public:
    explicit TfrmMakOpListe(QWidget* parent = nullptr);

    QString StokKodu;      // 30, input
    QString OperasyonKodu; // 20
    QString MakinaKodu;    // 20
    double Miktar = 0;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
