#pragma once
#include "commercial/TanimListesi.h"

// "Müşteri İade Hata Kod Tanımları": the fault codes of customer returns. GirisModu 1 edits them under
// form code 5004; 2 picks one, handing back the whole code in SecilenKod.
class TfrmMusIadeHataTanim : public TanimListesi
{
    Q_OBJECT
    Q_PROPERTY(QString SecilenKod MEMBER SecilenKod)
public:
    static constexpr int FormKodu = 5004;
    explicit TfrmMusIadeHataTanim(QWidget* parent = nullptr);
    QString SecilenKod; // 15

protected:
    void gosterilirken() override;
    void secimiAl() override;
};
