#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Periyodik Kontrol": the result of a monthly service visit to a customer machine, against its plan row,
// with its process checks and the parts used.
class TfrmPeriyodik : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 910;
    explicit TfrmPeriyodik(QWidget* parent = nullptr);

    kivra::db::DataSet* dtSonuc;
    kivra::db::DataSet* dtProses;
    kivra::db::DataSet* dtParca;
    kivra::widgets::CardBinding* kart;

    void musteriSec();
    // "Seri No": an open plan row of the result's customer.
    void planSec();
    void personelSec();
    void parcaStokSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    kivra::db::DataSet* dtDoviz_;
};
