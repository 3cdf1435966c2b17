#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class CardBinding;
} // namespace kivra::widgets

// "Arıza Talep": a customer's fault call with the parts used on it.
class TfrmArizaTalep : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 900;
    explicit TfrmArizaTalep(QWidget* parent = nullptr);

    kivra::db::DataSet* dtAriza;
    kivra::db::DataSet* dtParca;
    kivra::widgets::CardBinding* kart;

    void musteriSec();
    // The item of a part, with the item's sales price and its currency.
    void parcaStokSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    kivra::db::DataSet* dtDoviz_;
};
