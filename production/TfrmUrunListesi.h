#pragma once
#include "shell/KivraListeForm.h"

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

// "Ürün Kalemlerinin Listesi": the recipe picker of the production, planning and costing windows. A
// double click picks one recipe; with CokluSecim 1 the user may pick up to 51 and hand them over at once.
class TfrmUrunListesi : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int Kapasite = 51;
    explicit TfrmUrunListesi(QWidget* parent = nullptr);

    QString StokKodu;  // 33; also positions the list on show
    QString GrupKodu;  // 33
    QString StokCinsi; // 66
    QString Birim;     // 11
    int ReceteID = 0;
    int CokluSecim = 0;
    std::array<QString, Kapasite> Secilenler; // 30 each
    int SonSecilen = -1;

    QRadioButton* rbTum;
    QRadioButton* rbUrun;
    QRadioButton* rbYariMamul;
    QCheckBox* cbCoklu;
    QPushButton* btnAktar;
    void cokluSecimiAktar();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;

private:
    void filtrele();
    void cokluSecimModu();
    QWidget* cokluPanel_;
};
