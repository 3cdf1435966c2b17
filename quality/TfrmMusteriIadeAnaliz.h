#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets
class QLineEdit;

// "Müşteri İadeleri ve Hata Tanımları": a customer's return document with its lines, each with the fault
// code that explains it. GirisModu 1 shows every document from the first; 2 the document KayitID.
class TfrmMusteriIadeAnaliz : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 5001;
    explicit TfrmMusteriIadeAnaliz(QWidget* parent = nullptr);

    kivra::db::DataSet* dtIade;
    kivra::db::DataSet* dtSatirlar;
    kivra::widgets::DataGrid* izgara;
    QLineEdit* edMusteriKodu;

    // The buttons of the customer, the item, the fault code and the warehouse.
    void musteriSec();
    void stokSec();
    void hataKoduSec();
    void depoSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    kivra::widgets::CardBinding* kart_;
};
