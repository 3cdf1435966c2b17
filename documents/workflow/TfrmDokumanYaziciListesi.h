#pragma once
#include "shell/KivraListeForm.h"

// "Dokuman Yazdırma Listesi": every logged print with the person, the document's name, the format and
// the reason as texts; read-only. The names come with the rows from the database.
class TfrmDokumanYaziciListesi : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmDokumanYaziciListesi(QWidget* parent = nullptr);

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
