#pragma once
#include "KivraForm.h"

class QTabWidget;
class QTreeView;
namespace kivra::db
{
class DataTreeModel;
}
namespace kivra::widgets
{
class DataGrid;
}

// The macro menu (F10): every window of the system as a tree, and the user's own shortcuts. A double
// click on either opens the window through the form-code dispatcher. Shown beside other windows.
class TfrmMakroMenu : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10032; // its stored position only

    explicit TfrmMakroMenu(QWidget* parent = nullptr);

    kivra::db::DataSet* dtMakro = nullptr;   // the window tree (FORMID)
    kivra::db::DataSet* dtKisayol = nullptr; // the user's shortcuts (KIVRAKISAYOL)

    QTabWidget* sayfalar() const { return sayfalar_; }
    QTreeView* agac() const { return agac_; }
    kivra::widgets::DataGrid* kisayollar() const { return kisayollar_; }
    kivra::db::DataTreeModel* agacModeli() const { return agacModeli_; }

    // Toolbar actions.
    void KisaYolMenuyeAktar();
    void KisaYolMenudenSil();
    void TumunuAc();
    void TumunuKapat();
    // Double clicks.
    void AgacCiftTik(const QModelIndex& index);
    void KisayolCiftTik(int row);

    QAction* aktarDugmesi() const { return aktar_; }
    QAction* silDugmesi() const { return sil_; }

protected:
    void gosterilirken() override;

private:
    void sayfaDegisti(int index);
    void aktarDurumu();

    QTabWidget* sayfalar_;
    QTreeView* agac_;
    kivra::db::DataTreeModel* agacModeli_;
    kivra::widgets::DataGrid* kisayollar_;
    QAction* aktar_ = nullptr;
    QAction* sil_ = nullptr;
    QAction* ac_ = nullptr;
    QAction* kapat_ = nullptr;
};
