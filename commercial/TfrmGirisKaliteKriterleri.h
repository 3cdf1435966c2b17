#pragma once
#include "TanimListesi.h"

// "Giriş Kalite Kontrol Kriterleri": the inspection criteria: editor and picker of the criterion codes.
class TfrmGirisKaliteKriterleri : public TanimListesi
{
    Q_OBJECT
    Q_PROPERTY(QString KriterKodu READ sonuc)
public:
    explicit TfrmGirisKaliteKriterleri(QWidget* parent = nullptr);
    QString sonuc() const { return Kod; }
};
