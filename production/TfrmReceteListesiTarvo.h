#pragma once
#include "production/rules/AgacRecete.h"
#include "shell/KivraForm.h"

class QTreeView;

// "Fiyat Listesi": the tree recipes with the lowest and highest unit cost of every node from the supplier
// price list and its labour cost. "Stok Kodu" and "Miktar" are changed in place under the rights of the
// recipe list; no entry right is asked.
class TfrmReceteListesiTarvo : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1911;
    explicit TfrmReceteListesiTarvo(QWidget* parent = nullptr);

    kivra::db::DataSet* dtAgac;
    QTreeView* agac;
    // The figures shown, computed once after each change.
    kivra::uretim::AgacMaliyetOnbellegi maliyetler;

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
