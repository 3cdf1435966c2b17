#pragma once
#include "TanimListesi.h"

// "Birim Listesi": the unit list: editor and picker of the units of the items.
class TfrmStokBirimleri : public TanimListesi
{
    Q_OBJECT
    Q_PROPERTY(QString Birim READ sonuc)
public:
    explicit TfrmStokBirimleri(QWidget* parent = nullptr);
    QString sonuc() const { return Kod; }
};
