#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// "Operasyon Tanımları": the operations of an item (StokKodu) with the machines and labour resources each
// uses, and the item's by-products. Every node of the item shares them. Writes are guarded by the rights
// of the production recipe.
class TfrmOperasyonListeTarvo : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(QString StokKodu MEMBER StokKodu)
public:
    static constexpr int FormKodu = 1910;
    explicit TfrmOperasyonListeTarvo(QWidget* parent = nullptr);

    QString StokKodu; // 30

    kivra::db::DataSet* dtOperasyonlar;
    kivra::db::DataSet* dtMakinalar;
    kivra::db::DataSet* dtIkalar;
    kivra::db::DataSet* dtYanUrunler;
    kivra::widgets::DataGrid* gridOperasyonlar;
    kivra::widgets::DataGrid* gridMakinalar;
    kivra::widgets::DataGrid* gridIkalar;
    kivra::widgets::DataGrid* gridYanUrunler;

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    QString operasyonSec(int mod);
    QString ikaSec(int mod);
};
