#pragma once
#include "shell/KivraListeForm.h"

// "Kontrol ve/veya Onay Bekleyen Dokumanlar": the controlled documents not yet in force and not
// cancelled, with their last completed and their pending step. Only the pending step's person opens a
// document, in its editor's approval mode. A document its creator has not yet submitted is listed to
// its creator alone.
class TfrmKontrol : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmKontrol(QWidget* parent = nullptr);

    // Opens the current row as the user's double click does.
    void dokumanAc();
    // "Dokuman Geçmiş Süreç Detay Bilgileri".
    void gecmisSurec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
