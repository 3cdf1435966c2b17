#pragma once
#include "shell/KivraForm.h"

class RaporMenusu;
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// "Görev Yetkilendirme": the followers, and for each of them the persons whose notifications he may
// follow. An access row belongs to its follower: it follows a changed sicil number and goes with him.
class TfrmGorevYetki : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 2720;
    explicit TfrmGorevYetki(QWidget* parent = nullptr);

    kivra::db::DataSet* dtYetkili; // BILGILENDIRMEYETKILILER
    kivra::db::DataSet* dtErisim;  // BILGILENDIRMEERISIM of the current follower
    kivra::widgets::DataGrid* yetkiliIzgara() const { return gridYetkili_; }
    kivra::widgets::DataGrid* erisimIzgara() const { return gridErisim_; }
    kivra::widgets::DataNavigator* yetkiliGezgin() const { return navYetkili_; }
    kivra::widgets::DataNavigator* erisimGezgin() const { return navErisim_; }
    RaporMenusu* raporMenusu;

    // The "..." buttons: the personnel picker; the access one offers the multi-selection.
    QString yetkiliSec();
    QString erisimSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    kivra::widgets::DataGrid* gridYetkili_;
    kivra::widgets::DataGrid* gridErisim_;
    kivra::widgets::DataNavigator* navYetkili_;
    kivra::widgets::DataNavigator* navErisim_;
};
