#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
class QToolBar;
class QPushButton;
namespace kivra::widgets
{
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// What the supplier and the customer price lists share: the accounts on the left, the price rows of the
// current account on the right (moving to another account saves them first), the complete list on the
// second tab. GirisModu 1 edits under the window's first form code, 2 is read-only under the second,
// with the editing bars hidden.
class FiyatListesiForm : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int GirisKodu READ girisKodu)
public:
    int girisKodu() const { return GirisModu == 2 ? tanim_.okumaKodu : tanim_.kod; }

    kivra::db::DataSet* dtCari;
    kivra::db::DataSet* dtFiyat;
    kivra::db::DataSet* dtTum;
    kivra::widgets::DataGrid* izgaraCari;
    kivra::widgets::DataGrid* izgaraFiyat;
    kivra::widgets::DataGrid* izgaraTum;
    QTabWidget* sayfalar;

    // The item button of a price row.
    void stokSec();
    // Opens the complete list on the second tab.
    void tumListeyiAc();

protected:
    struct Tanim {
        int kod, okumaKodu;
        const char* ad;
        const char* baslik;
        const char* tablo;
        const char* hesapAlani;
        const char* malzemeAlani;
        const char* malzemeBasligi;
        const char* tumListeYordami;
        const char* tumListeDugmesi;
        const char* stokSecici; // class name of the stock picker
        bool musteri;
    };
    FiyatListesiForm(const Tanim& tanim, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    void gosterilirken() override;
    void kapanirken() override;
    // The bar of the window's own editing buttons (hidden in read-only mode).
    QToolBar* islemCubugu() const { return islemler_; }
    QString hesap() const;

private:
    Tanim tanim_;
    QToolBar* islemler_;
    kivra::widgets::DataNavigator* gezgin_;
    QPushButton* tumAra_;
};
