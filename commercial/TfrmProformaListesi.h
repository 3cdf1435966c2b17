#pragma once
#include "shell/KivraForm.h"

class QGroupBox;
namespace kivra::widgets
{
class DataGrid;
class TwoLevelGrid;
class TwoLevelModel;
} // namespace kivra::widgets
class RaporMenusu;

// The proforma list (form code 135): proformas over their lines with amounts, tender data and what was
// shipped of the orders made from them. GirisModu 1 opens a proforma on a double click; GirisModu 2 (the
// order window's "Proformadan Aktar..") turns the chosen proforma into a sales order, reports it in
// SecimOK and the new order's ID in SiparisID, and closes.
class TfrmProformaListesi : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(int SiparisID MEMBER SiparisID)
public:
    static constexpr int FormKodu = 135;
    static constexpr int Donusum = 2;
    explicit TfrmProformaListesi(QWidget* parent = nullptr);

    enum class Filtre { Tumu, SipariseDonusmus, SipariseDonusmemis, KazanilanIhale };

    int SiparisID = 0;
    kivra::db::DataSet* dtListe;
    kivra::db::DataSet* dtTumSatir;
    kivra::db::DataSet* dtSatir;
    kivra::widgets::TwoLevelGrid* izgara;
    kivra::widgets::TwoLevelModel* model;

    // The four list buttons.
    void listele(Filtre filtre);
    // A double click on a proforma (master row `satir`).
    void proformaSecildi(int satir);

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void donustur();
    QGroupBox* kutu_;
    RaporMenusu* rapor_;
    kivra::widgets::DataGrid* aktarim_;
};
