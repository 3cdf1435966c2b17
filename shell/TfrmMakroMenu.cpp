/*
 * Runs a launcher with two tabs: the user's shortcuts from KIVRAKISAYOL in a grid, and the window
 * tree from FORMID. The constructor builds the datasets, views and actions but reads nothing; rows
 * are loaded when the window is shown. A double click in either view takes a form code from its
 * dataset and passes it to Dmo->FormAc. Tab order matters, since the visible actions are chosen by
 * tab index: 0 for the shortcuts, 1 for the tree. The tree's current node decides whether a
 * shortcut can be added.
 */
#include "TfrmMakroMenu.h"
#include "Dmo.h"

#include "PencereAcici.h"
#include "platform/db/DataTreeModel.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{

// The window tree with a folder picture on group nodes and a window picture on the others.
class MakroAgacModeli : public kivra::db::DataTreeModel
{
public:
    MakroAgacModeli(kivra::db::DataSet* ds, QStyle* style, QObject* parent)
        : kivra::db::DataTreeModel(ds, QStringLiteral("IDD"), QStringLiteral("PARENTID"), parent),
          grup_(style->standardIcon(QStyle::SP_DirIcon)), pencere_(style->standardIcon(QStyle::SP_FileIcon))
    {
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the picture of the first column is replaced; every other role and column falls
        // through to the base model.
        if (role == Qt::DecorationRole && index.column() == 0) {
            const int row = dataSetRow(index);
            if (row < 0) return {};
            // A null FORMID is what marks a group, here and in the methods that open a window or
            // add a shortcut.
            return dataSet()->value(row, dataSet()->fieldIndex(QStringLiteral("FORMID"))).isNull() ? grup_
                                                                                                   : pencere_;
        }
        return kivra::db::DataTreeModel::data(index, role);
    }

private:
    QIcon grup_;
    QIcon pencere_;
};

QGroupBox* grup(QWidget* parent, QWidget* content)
{
    auto* box = new QGroupBox(QStringLiteral("Makro Menu"), parent);
    auto* l = new QVBoxLayout(box);
    l->addWidget(content);
    return box;
}

} // namespace

TfrmMakroMenu::TfrmMakroMenu(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMakroMenu"));
    setWindowTitle(QStringLiteral("Makro Menu"));
    // The menu lists every window; the rights of a chosen window are applied when it opens.
    yetkiDenetimiYok();
    girisSerbest(this);

    dtMakro = new kivra::db::DataSet(this);
    // BOLUM is the caption in the tree, FORMID the code to open; IDD and PARENTID carry the
    // nesting and are named again in the MakroAgacModeli constructor, so the two must agree.
    dtMakro->setSelectSql(QStringLiteral(
        "SELECT IDD, PARENTID, GRUP, MENU, BOLUM, FORMID, IMAGEID FROM FORMID ORDER BY GRUP, ID"));
    dtMakro->setReadOnly(true);

    dtKisayol = new kivra::db::DataSet(this);
    dtKisayol->setSelectSql(
        QStringLiteral("SELECT ID, FORMID, FORMTANIM, SICILNO FROM KIVRAKISAYOL WHERE SICILNO = :sNo"));
    // ID is the key for updates and comes from the generator, which is why KisaYolMenuyeAktar
    // never sets it.
    dtKisayol->setUpdateTable(QStringLiteral("KIVRAKISAYOL"), {QStringLiteral("ID")});
    dtKisayol->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_KIVRAKISAYOL_ID"));

    sil_ = dugmeEkle(QStringLiteral("Kısa yol Menüden Sil...."), style()->standardIcon(QStyle::SP_TrashIcon));
    aktar_ = dugmeEkle(QStringLiteral("Kısa yol Menüye Aktar..."),
                       style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    ac_ = dugmeEkle(QStringLiteral("Tümünü Aç"), style()->standardIcon(QStyle::SP_ArrowDown));
    kapat_ = dugmeEkle(QStringLiteral("Tümünü Kapat"), style()->standardIcon(QStyle::SP_ArrowUp));
    connect(sil_, &QAction::triggered, this, &TfrmMakroMenu::KisaYolMenudenSil);
    connect(aktar_, &QAction::triggered, this, &TfrmMakroMenu::KisaYolMenuyeAktar);
    connect(ac_, &QAction::triggered, this, &TfrmMakroMenu::TumunuAc);
    connect(kapat_, &QAction::triggered, this, &TfrmMakroMenu::TumunuKapat);

    sayfalar_ = new QTabWidget(this);
    kisayollar_ = new kivra::widgets::DataGrid(this);
    kisayollar_->setDataSet(dtKisayol);
    kisayollar_->setColumns({{QStringLiteral("FORMID"), QStringLiteral("Form ID")},
                             {QStringLiteral("FORMTANIM"), QStringLiteral("Bölüm")}});
    // Shortcuts change only through the two toolbar actions, not by typing in the grid.
    kisayollar_->setEditable(false);
    kisayollar_->setSelectionBehavior(QAbstractItemView::SelectRows);
    kisayollar_->setEmptyText(QStringLiteral("Kısa yol tanımlı değil"));
    connect(kisayollar_, &kivra::widgets::DataGrid::rowActivated, this, &TfrmMakroMenu::KisayolCiftTik);
    auto* kisaSayfa = new QWidget(sayfalar_);
    (new QVBoxLayout(kisaSayfa))->addWidget(grup(kisaSayfa, kisayollar_));
    sayfalar_->addTab(kisaSayfa, QStringLiteral("Kısa yol"));

    agac_ = new QTreeView(this);
    agacModeli_ = new MakroAgacModeli(dtMakro, style(), this);
    agacModeli_->setColumns({{QStringLiteral("BOLUM"), QStringLiteral("Bölüm")}});
    agacModeli_->setEditable(false);
    agac_->setModel(agacModeli_);
    agac_->setHeaderHidden(true);
    agac_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    agac_->setExpandsOnDoubleClick(true);
    connect(agac_, &QTreeView::doubleClicked, this, &TfrmMakroMenu::AgacCiftTik);
    // Must follow setModel(), which gives the view a new selection model; a connection made
    // earlier would have nothing to watch.
    connect(agac_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { aktarDurumu(); });
    auto* menuSayfa = new QWidget(sayfalar_);
    (new QVBoxLayout(menuSayfa))->addWidget(grup(menuSayfa, agac_));
    sayfalar_->addTab(menuSayfa, QStringLiteral("Makro Menu"));

    connect(sayfalar_, &QTabWidget::currentChanged, this, &TfrmMakroMenu::sayfaDegisti);
    govde()->addWidget(sayfalar_, 1);
    // The first addTab() made tab 0 current before currentChanged was connected, so the initial
    // button state is set by hand.
    sayfaDegisti(0);
    resize(720, 620);
}

void TfrmMakroMenu::gosterilirken()
{
    // A dataset that is still open keeps its rows; only a closed one is read here.
    if (!dtMakro->isOpen()) dtMakro->open();
    if (!dtKisayol->isOpen()) {
        dtKisayol->setParam(QStringLiteral("sNo"), Dmo->Oturum.KullaniciSicilNo);
        dtKisayol->open();
    }
    sayfalar_->setCurrentIndex(0);
    // setCurrentIndex(0) emits nothing if tab 0 is already current, so the buttons are updated
    // directly as well.
    sayfaDegisti(0);
    agac_->collapseAll();
    aktarDurumu();
}

void TfrmMakroMenu::sayfaDegisti(int index)
{
    sil_->setVisible(index == 0);
    aktar_->setVisible(index == 1);
    ac_->setVisible(index == 1);
    kapat_->setVisible(index == 1);
}

void TfrmMakroMenu::aktarDurumu()
{
    // Only a window can become a shortcut; a group node has no form code.
    const int row = agacModeli_->dataSetRow(agac_->currentIndex());
    // The row is tested first, so an empty selection (a negative row) never reaches value().
    aktar_->setEnabled(row >= 0 &&
                       !dtMakro->value(row, dtMakro->fieldIndex(QStringLiteral("FORMID"))).isNull());
}

void TfrmMakroMenu::KisaYolMenuyeAktar()
{
    // The method is public and may be called without the button, so it repeats the tests of
    // aktarDurumu instead of relying on the disabled action.
    const int row = agacModeli_->dataSetRow(agac_->currentIndex());
    if (row < 0) return;
    const QVariant kod = dtMakro->value(row, dtMakro->fieldIndex(QStringLiteral("FORMID")));
    if (kod.isNull()) return;
    const QString bolum = dtMakro->value(row, dtMakro->fieldIndex(QStringLiteral("BOLUM"))).toString();
    // Opens the list with the same parameter as gosterilirken, so adding also works before the
    // window was first shown.
    if (!dtKisayol->isOpen()) {
        dtKisayol->setParam(QStringLiteral("sNo"), Dmo->Oturum.KullaniciSicilNo);
        dtKisayol->open();
    }
    if (!dtKisayol->append()) return;
    dtKisayol->setValue(QStringLiteral("FORMTANIM"), bolum);
    dtKisayol->setValue(QStringLiteral("FORMID"), kod);
    dtKisayol->setValue(QStringLiteral("SICILNO"), Dmo->Oturum.KullaniciSicilNo);
    // A failed post drops the appended row, so the dataset isn't left in the middle of an insert.
    if (!kivra::db::postAlone(dtKisayol)) {
        dtKisayol->cancel();
        return;
    }
    dtKisayol->refresh();
}

void TfrmMakroMenu::KisaYolMenudenSil()
{
    // A list not yet opened is reported the same way as an empty one.
    if (!dtKisayol->isOpen() || dtKisayol->isEmpty()) {
        Dmo->ui().error(QStringLiteral("Kısa Yol Listesi Boş..."));
        return;
    }
    // The list is read again only after the delete succeeded.
    if (kivra::db::removeAlone(dtKisayol)) dtKisayol->refresh();
}

void TfrmMakroMenu::TumunuAc()
{
    agac_->expandAll();
}

void TfrmMakroMenu::TumunuKapat()
{
    agac_->collapseAll();
}

void TfrmMakroMenu::AgacCiftTik(const QModelIndex& index)
{
    // Acts on the clicked index rather than the current one. For a group, the double click only
    // expands or collapses the branch, which the view does itself.
    const int row = agacModeli_->dataSetRow(index);
    if (row < 0) return;
    const QVariant kod = dtMakro->value(row, dtMakro->fieldIndex(QStringLiteral("FORMID")));
    if (kod.isNull()) return; // a group node opens nothing
    Dmo->FormAc(kod.toInt());
}

void TfrmMakroMenu::KisayolCiftTik(int row)
{
    // The FORMID read below names no row, so the activated row has to become the current one
    // first.
    if (row < 0 || !dtKisayol->setCurrentRow(row)) return;
    Dmo->FormAc(dtKisayol->value(QStringLiteral("FORMID")).toInt());
}
