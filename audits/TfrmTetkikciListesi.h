#pragma once
#include "shell/KivraListeForm.h"

// "Yetkili Tetkikçi Listesi": the authorised auditors. GirisModu 1 edits the list (form code 1315, whose
// record guards apply), 2 is the read-only auditor picker of the programme window. A double click picks
// a row in either mode.
class TfrmTetkikciListesi : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString SicilNo MEMBER SicilNo)
public:
    static constexpr int FormKodu = 1315;
    static constexpr int Duzenleme = 1;
    static constexpr int Secici = 2;
    explicit TfrmTetkikciListesi(QWidget* parent = nullptr);

    QString SicilNo; // 30

    QString personelSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
