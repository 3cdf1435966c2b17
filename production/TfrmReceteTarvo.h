#pragma once
#include "shell/KivraForm.h"

class QTreeView;
namespace kivra::db
{
class DataTreeModel;
}

// "Üretim Reçetesi": the tree recipes, every product's tree of semi-finished items and materials, edited in
// place. No entry right is asked; writes are guarded by the rights of the production recipe.
class TfrmReceteTarvo : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1910;
    explicit TfrmReceteTarvo(QWidget* parent = nullptr);

    kivra::db::DataSet* dtAgac;
    kivra::db::DataSet* dtLotSerileri;
    kivra::db::DataSet* dtDepolar;
    QTreeView* agac;

    // "Yeni Ürün Tanımla" and "Alt Ürün Tanımla": the stock picker first, then the node is saved.
    void yeniUrun();
    void altUrun();
    // "Ürün-Alt Ürün Sil": the current node with the nodes below it, after a question.
    void sil();
    // "Operasyon Tanımla": the operations, resources and by-products of the current node's item.
    void operasyonTanimla();
    // The print menu: the tree as shown, and its page setup.
    void yazdir();
    void sayfaDuzeni();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    bool dugumEkle(const QVariant& ust);
    void yenileVeBul(const QVariant& id);
    kivra::db::DataTreeModel* model_;
};
