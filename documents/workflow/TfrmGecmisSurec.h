#pragma once
#include "shell/KivraListeForm.h"

// "Geçmiş Süreç Detay Bilgileri": the step log of one document (GirisModu 0) or one revision request
// (GirisModu 1), read-only.
class TfrmGecmisSurec : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int DokumanKayitID MEMBER DokumanKayitID)
    Q_PROPERTY(int RevizyonKayitID MEMBER RevizyonKayitID)
public:
    explicit TfrmGecmisSurec(QWidget* parent = nullptr);

    int DokumanKayitID = 0;
    int RevizyonKayitID = 0;

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
