#pragma once
#include "shell/KivraListeForm.h"

#include <QDate>

// "Çek-Senet Listesi": the customers' cheques (GirisModu 1) or notes (2) in the portfolio, read-only; a
// double click hands back the chosen one.
class TfrmPortfoyCekSenet : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
public:
    static constexpr int FormKodu = 10007;
    explicit TfrmPortfoyCekSenet(QWidget* parent = nullptr);

    int PortfoyID = 0;
    QDate Vade;
    QString ParaBirimi; // 10
    double Tutar = 0;
    QString MusteriKodu; // 30
    QString BankaSube;   // 50, cheques
    QString CekKesen;    // 50: the cheque's CEKKESEN, the note's SENETHAZIRLAYAN

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
