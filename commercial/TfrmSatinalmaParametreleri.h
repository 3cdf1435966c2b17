#pragma once
#include "shell/KivraForm.h"

class QLabel;
namespace kivra::widgets
{
class CardBinding;
}

// "Satınalma Parametreleri": the delivery-performance weights and days (one row, weights making 100), the
// supplier evaluation criteria and the score bands of the supplier classes. The window closes only while
// the criteria weights make 100 (or there are none).
class TfrmSatinalmaParametreleri : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 250;
    explicit TfrmSatinalmaParametreleri(QWidget* parent = nullptr);

    kivra::db::DataSet* dtPerformans;
    kivra::db::DataSet* dtKriter;
    kivra::db::DataSet* dtSinif;

    // "Tamam": saves the row and closes; "İptal": closes without saving it.
    void tamam();
    void iptal();
    void done(int result) override;

protected:
    void gosterilirken() override;

private:
    bool kriterlerTamam();
    void toplamiYaz();
    kivra::widgets::CardBinding* kart_;
    QLabel* toplam_;
};
