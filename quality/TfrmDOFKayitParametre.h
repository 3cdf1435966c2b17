#pragma once
#include "KayitParametrePenceresi.h"

// "Düzeltici ve Önleyici Kayıt Parametreleri": the roles that may fill each section of a corrective
// action. The sections are fixed.
class TfrmDOFKayitParametre : public KayitParametrePenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1255;
    explicit TfrmDOFKayitParametre(QWidget* parent = nullptr);
};
