#pragma once
#include "shell/KivraListeForm.h"

// "Dokuman Arşiv Listesi": every superseded version of the controlled documents, by code and revision
// number; read-only.
class TfrmDokumanArsivListesi : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmDokumanArsivListesi(QWidget* parent = nullptr);

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
