#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
namespace kivra::widgets
{
class DataGrid;
}

// The stock movement list: six read-only lists of the ledger, each read only when its "Listeyi Aç" is
// pressed; a double click opens the movement's source record.
class TfrmStokHareket : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 830;
    enum Liste { Tumu, Sevk, Satinalma, Uretim, Transfer, SevkToplam, ListeSayisi };
    explicit TfrmStokHareket(QWidget* parent = nullptr);

    kivra::db::DataSet* listeler[ListeSayisi];
    kivra::widgets::DataGrid* izgaralar[ListeSayisi];
    QTabWidget* sayfalar;

    void listeyiAc(int liste);
    // Opens the source of the current row of a list; false when it was not found (the user is told).
    bool kaynagiAc(int liste);

protected:
    void kapanirken() override;
};
