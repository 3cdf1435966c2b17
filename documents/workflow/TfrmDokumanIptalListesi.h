#pragma once
#include "shell/KivraListeForm.h"

// "Silinen/İptal Edilen Dokuman Listesi": the copies of the documents that left the register, with who
// did it, when, at which stage and why; read-only.
class TfrmDokumanIptalListesi : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmDokumanIptalListesi(QWidget* parent = nullptr);

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
