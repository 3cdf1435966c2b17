#pragma once
#include "shell/KivraForm.h"

class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "Olay Listesi": the events and, for each, the persons subscribed to it. GirisModu 1 (form code 3300)
// only shows them; 2 (3301) maintains the subscriptions. Rights, position and reports are those of 3300.
class TfrmOlayListesi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 3300;
    static constexpr int Goruntuleme = 1;
    static constexpr int Duzenleme = 2;
    explicit TfrmOlayListesi(QWidget* parent = nullptr);

    kivra::db::DataSet* dtOlaylar;
    kivra::db::DataSet* dtSorumlular;
    RaporMenusu* raporMenusu;
    kivra::widgets::DataGrid* olayIzgara() const { return gridOlaylar_; }
    kivra::widgets::DataGrid* sorumluIzgara() const { return gridSorumlular_; }
    kivra::widgets::DataNavigator* sorumluGezgin() const { return navSorumlular_; }

    // The "..." of "Sicil No": the personnel picker into the current subscription.
    QString sorumluSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    kivra::widgets::DataGrid* gridOlaylar_;
    kivra::widgets::DataGrid* gridSorumlular_;
    kivra::widgets::DataNavigator* navSorumlular_;
};
