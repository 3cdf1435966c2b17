#pragma once
#include "shell/KivraListeForm.h"

class QCheckBox;
class QLineEdit;

// The stock balance list: every item with its opening, in, out and balance over all warehouses, or of
// one chosen warehouse; a double click opens the item's card.
class TfrmStokListeRaporu : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 840;
    explicit TfrmStokListeRaporu(QWidget* parent = nullptr);

    QCheckBox* cbTumDepolar;
    QLineEdit* edDepo;

    void depoSec();
    void listeyiAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    QString sonDepo_;
};
