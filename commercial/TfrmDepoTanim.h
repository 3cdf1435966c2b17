#pragma once
#include "TanimListesi.h"

// "Depo Tanımları": the warehouse list: editor and picker of the warehouses.
class TfrmDepoTanim : public TanimListesi
{
    Q_OBJECT
    Q_PROPERTY(QString DepoKodu READ sonuc)
public:
    explicit TfrmDepoTanim(QWidget* parent = nullptr);
    QString sonuc() const { return Kod; }
};
