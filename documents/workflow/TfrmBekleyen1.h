#pragma once
#include "shell/KivraListeForm.h"

// "Revizyon Bekleyen Dokumanlar": every open revision request (not cancelled, not completed) with its
// requester, its last completed and its pending step. Only the pending step's person opens a request,
// in its editor's revision mode; a request is deleted by its requester while nothing has happened to
// it, or by a holder of the delete right.
class TfrmBekleyen1 : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmBekleyen1(QWidget* parent = nullptr);

    // Opens the current row as the user's double click does.
    void talepAc();
    // "Dokuman Geçmiş Süreç Detay Bilgileri".
    void gecmisSurec();
    // "Revizyon Talebini Sil".
    void talepSil();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
