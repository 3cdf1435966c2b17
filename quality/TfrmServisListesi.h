#pragma once
#include "shell/KivraListeForm.h"

#include <QDate>

// "Servis Plan Listesi": the open plan rows of one customer's machines, read-only; a double click hands
// back the row.
class TfrmServisListesi : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString MusteriKodu MEMBER MusteriKodu)
public:
    static constexpr int KonumKodu = 10050;
    static constexpr int RaporKodu = 931;
    explicit TfrmServisListesi(QWidget* parent = nullptr);

    QString MusteriKodu; // 30, input

    QString SeriNo; // 30
    int PlanID = 0;
    int ServisID = 0;
    QDate PlanTarihi;
    QString Ay; // 10
    int Yil = 0;
    QString Aciklama;
    double ServisUcreti = 0;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
