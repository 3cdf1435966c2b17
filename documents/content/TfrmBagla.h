#pragma once
#include "shell/KivraForm.h"

#include <QDateTime>

class QTabWidget;
class QTreeView;
namespace kivra::widgets
{
class DataGrid;
}
namespace kivra::db
{
class DataTreeModel;
}

// "Bagla": the link picker and the common document picker. Every caller sets GirisModu before showing it:
// 0 a link (a document code, or a form code from the window tree, in BaglantiKodu), 1 a document (its
// code, dates, revision number, ID, format and name). A showing without a mode picks nothing. SecimOK is
// 1 only after a pick; cancelled documents are never offered, nor windows the user may not open.
class TfrmBagla : public KivraForm
{
    Q_OBJECT
    // Read by name by the windows of earlier subsystems (the process editor and map).
    Q_PROPERTY(QString BaglantiKodu MEMBER BaglantiKodu)
    Q_PROPERTY(QString DokumanKodu MEMBER DokumanKodu)
public:
    static constexpr int FormKodu = 10002;
    explicit TfrmBagla(QWidget* parent = nullptr);

    QString BaglantiKodu;
    QString DokumanKodu; // 20
    QDateTime RevizyonTarihi, YayinTarihi;
    int RevizyonNo = 0;
    int ID = 0;
    int Format = 0;
    QString DokumanAdi; // 100

    kivra::db::DataSet* dtBagla;
    kivra::db::DataSet* dtMakro;
    kivra::widgets::DataGrid* izgara() const { return izgara_; }
    QTreeView* agac() const { return agac_; }
    QTabWidget* sayfalar() const { return sayfalar_; }

    void dokumanSec(int satir);
    void agacSec(const QModelIndex& index);

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    QTabWidget* sayfalar_;
    kivra::widgets::DataGrid* izgara_;
    QTreeView* agac_;
    kivra::db::DataTreeModel* agacModeli_;
};
