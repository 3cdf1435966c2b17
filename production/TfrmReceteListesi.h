#pragma once
#include "shell/KivraForm.h"

class QPushButton;
namespace kivra::widgets
{
class DataGrid;
}

// "Reçete Listesi": every recipe below, the lines of the selected one above (form code 1911), with the
// actions that change many lines at once.
class TfrmReceteListesi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1911;
    explicit TfrmReceteListesi(QWidget* parent = nullptr);

    kivra::db::DataSet* dtReceteler;
    kivra::db::DataSet* dtSatirlar;
    kivra::widgets::DataGrid* gridSatirlar;
    kivra::widgets::DataGrid* gridReceteler;
    QPushButton* btnDuzenleme;

    // The buttons, as the user presses them.
    void listeyiTemizle();
    void urunListesindenAktar();
    void tipeUygula();
    void receteyiAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    int seciliRecete() const;
    RaporMenusu* rapor_;
};
