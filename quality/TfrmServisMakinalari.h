#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class CardBinding;
} // namespace kivra::widgets
class QLineEdit;

// "Teknik Servis Yapılacak Makinalar": the customer machines under service, one at a time.
class TfrmServisMakinalari : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 930;
    explicit TfrmServisMakinalari(QWidget* parent = nullptr);

    kivra::db::DataSet* dtMakina;
    kivra::db::DataSet* dtUrunTipleri;
    kivra::widgets::CardBinding* kart;

    void musteriSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    kivra::db::DataSet* dtDoviz_;
};
