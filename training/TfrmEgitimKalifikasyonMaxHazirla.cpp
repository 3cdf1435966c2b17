/*
 * Edits the qualifications required for positions: the organisation tree is on the left, the
 * matrix rows of the selected position on the right. secili_ holds the ID of that position, or -1
 * for none, and ties both halves together. A click or a search changes the current tree item,
 * whose signal leads to pozisyonSec, which posts pending work and reloads dtMatris. Changing the
 * label style rebuilds the tree only and leaves the matrix as it is.
 */
#include "TfrmEgitimKalifikasyonMaxHazirla.h"
#include "TfrmEgitimKalifikasyonAlanlari.h"

#include "organisation/IzgaraSayfasi.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QActionGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;

TfrmEgitimKalifikasyonMaxHazirla::TfrmEgitimKalifikasyonMaxHazirla(QWidget* parent)
    : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmEgitimKalifikasyonMaxHazirla"));
    setWindowTitle(QStringLiteral("Eğitim Kalifikasyon Matrisi Hazırlama"));
    yalnizCikistaSor();

    dtOrg = new DataSet(this);
    dtOrg->setSelectSql(
        QStringLiteral("SELECT O.ID, O.PARENTID, O.NAME, O.SICILNO, P.ADI, P.SOYADI FROM ORGANIGRAM O "
                       "LEFT JOIN PERSONEL P ON P.SICILNO = O.SICILNO ORDER BY O.ID"));
    dtOrg->setReadOnly(true);
    const QString matrisSql = QStringLiteral(
        "SELECT M.ID, M.ORGID, M.KALIFIKASYONKODU, A.KALIFIKASYONTANIMI FROM EGITIMKALIFIKEMATRIS M "
        "LEFT JOIN EGITIMKALIFIKASYONALANLARI A ON A.KALIFIKASYONKODU = M.KALIFIKASYONKODU");
    dtMatris = new DataSet(this);
    dtMatris->setSelectSql(matrisSql + QStringLiteral(" WHERE M.ORGID = :ORGID ORDER BY M.ID"));
    // Reads one row again by its ID with the same joined title as the list select.
    dtMatris->setRefreshSql(matrisSql + QStringLiteral(" WHERE M.ID = :ID"));
    dtMatris->setUpdateTable(QStringLiteral("EGITIMKALIFIKEMATRIS"), {QStringLiteral("ID")});
    // New rows get the selected position. The lambda captures this, so it reads secili_ when the
    // record is created, not when the form is built.
    connect(dtMatris, &DataSet::newRecord, this,
            [this] { dtMatris->setValue(QStringLiteral("ORGID"), secili_); });

    auto* bolucu = new QSplitter(Qt::Horizontal, this);
    auto* sol = new QGroupBox(QStringLiteral("Organigram"), bolucu);
    auto* solDuzen = new QVBoxLayout(sol);
    auto* arac = new QToolBar(sol);
    auto* secenekler = new QToolButton(arac);
    secenekler->setText(QStringLiteral("Seçenekler"));
    secenekler->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(secenekler);
    auto* grup = new QActionGroup(menu);
    // The doubled && shows as a single ampersand, since one alone would mark a shortcut key in the
    // menu.
    const std::pair<const char*, Etiket> secimler[] = {
        {"Ünvana Göre", Unvan}, {"Ünvana&&Sorumluya Göre", UnvanSorumlu}, {"Sorumluya Göre", Sorumlu}};
    for (const auto& [metin, e] : secimler) {
        auto* a = menu->addAction(QString::fromUtf8(metin));
        a->setCheckable(true);
        a->setChecked(e == Unvan);
        // An action group is exclusive by default, so checking one style unchecks the others.
        grup->addAction(a);
        // Copied to a plain variable because a structured binding cannot be captured by a lambda
        // in C++17.
        const Etiket secim = e;
        connect(a, &QAction::triggered, this, [this, secim] { etiketSec(secim); });
    }
    secenekler->setMenu(menu);
    arac->addWidget(secenekler);
    connect(arac->addAction(QStringLiteral("Tüm Organizasyon")), &QAction::triggered, this,
            [this] { agac->expandAll(); });
    edBul = new QLineEdit(arac);
    edBul->setPlaceholderText(QStringLiteral("Pozisyon"));
    edBul->setMaximumWidth(160);
    arac->addWidget(edBul);
    connect(arac->addAction(QStringLiteral("Bul")), &QAction::triggered, this,
            [this] { bul(edBul->text()); });
    agac = new QTreeWidget(sol);
    agac->setHeaderHidden(true);
    connect(agac, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The item is null when the tree loses its current item, for example when it is emptied;
        // the selection is then left alone.
        if (item) pozisyonSec(item->data(0, Qt::UserRole).toInt());
    });
    solDuzen->addWidget(arac);
    solDuzen->addWidget(agac, 1);

    auto* sag = new QGroupBox(QStringLiteral("Personel Kalifikasyonları"), bolucu);
    auto* sagDuzen = new QVBoxLayout(sag);
    matrisSayfasi =
        new IzgaraSayfasi(dtMatris,
                          {{QStringLiteral("KALIFIKASYONKODU"), QStringLiteral("Kalifikasyon Kodu")},
                           {QStringLiteral("KALIFIKASYONTANIMI"), QStringLiteral("Kalifikasyon Tanımı")}},
                          sag);
    matrisSayfasi->izgara()->setReadOnlyFields({QStringLiteral("KALIFIKASYONTANIMI")});
    matrisSayfasi->izgara()->setFieldDelegate(
        QStringLiteral("KALIFIKASYONKODU"),
        new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return kalifikasyonSec(); },
                                             matrisSayfasi->izgara()));
    sagDuzen->addWidget(matrisSayfasi);
    bolucu->addWidget(sol);
    bolucu->addWidget(sag);
    bolucu->setStretchFactor(0, 1);
    bolucu->setStretchFactor(1, 1);

    araVeBulEkle(matrisSayfasi->izgara());
    govde()->addWidget(bolucu, 1);
    resize(1000, 600);
}

void TfrmEgitimKalifikasyonMaxHazirla::gosterilirken()
{
    // Starts with no position selected. The parameter must be set before opening, and -1 makes the
    // matrix start empty as long as no position has that ID.
    secili_ = -1;
    dtOrg->open();
    dtMatris->setParam(QStringLiteral("ORGID"), secili_);
    dtMatris->open();
    // Comes after dtOrg is opened, because the nodes are made from its rows.
    agaciKur();
}

void TfrmEgitimKalifikasyonMaxHazirla::kapanirken()
{
    agac->clear();
    dtMatris->close();
    dtOrg->close();
}

QString TfrmEgitimKalifikasyonMaxHazirla::dugumEtiketi(int orgRow) const
{
    auto v = [&](const char* f) {
        return dtOrg->value(orgRow, dtOrg->fieldIndex(QString::fromLatin1(f))).toString().trimmed();
    };
    const QString sorumlu = v("SICILNO") + QLatin1Char(' ') + v("ADI") + QLatin1Char(' ') + v("SOYADI");
    switch (etiket_) {
    case Unvan:
        return v("NAME");
    case UnvanSorumlu:
        return v("NAME") + QStringLiteral(" \\ ") + sorumlu;
    case Sorumlu:
        return sorumlu;
    }
    return {};
}

// Rebuilds the tree from dtOrg in two passes and restores the selected position.
void TfrmEgitimKalifikasyonMaxHazirla::agaciKur()
{
    const int onceki = secili_;
    // Emptying the tree and setting the current item would otherwise fire currentItemChanged and
    // run pozisyonSec in the middle of the rebuild. Blocked, secili_ and the matrix stay as they
    // were.
    const QSignalBlocker blok(agac);
    agac->clear();
    QHash<int, QTreeWidgetItem*> dugumler;
    const int id = dtOrg->fieldIndex(QStringLiteral("ID")),
              ust = dtOrg->fieldIndex(QStringLiteral("PARENTID"));
    // All nodes are made before any is linked, since rows come by ID and a parent may follow its
    // child, as with ID 3 under PARENTID 7.
    for (int r = 0; r < dtOrg->rowCount(); ++r) {
        auto* item = new QTreeWidgetItem(QStringList{dugumEtiketi(r)});
        item->setData(0, Qt::UserRole, dtOrg->value(r, id).toInt());
        dugumler.insert(dtOrg->value(r, id).toInt(), item);
    }
    for (int r = 0; r < dtOrg->rowCount(); ++r) {
        QTreeWidgetItem* item = dugumler.value(dtOrg->value(r, id).toInt());
        const QVariant p = dtOrg->value(r, ust);
        QTreeWidgetItem* parentItem = p.isNull() ? nullptr : dugumler.value(p.toInt());
        // A null parent, an ID not in the list, or a row naming itself as parent gives a top-level
        // node, so the position is still visible.
        if (parentItem && parentItem != item)
            parentItem->addChild(item);
        else
            agac->addTopLevelItem(item);
    }
    agac->expandAll();
    // After opening, onceki is -1 and normally finds no node, so nothing is selected.
    if (QTreeWidgetItem* item = dugumler.value(onceki)) agac->setCurrentItem(item);
}

void TfrmEgitimKalifikasyonMaxHazirla::etiketSec(Etiket e)
{
    etiket_ = e;
    agaciKur();
}

// Makes orgId the current position and loads its matrix rows. Returns false, with secili_ and
// dtMatris still on the previous position, if the ID is unknown or the pending row could not be
// posted.
bool TfrmEgitimKalifikasyonMaxHazirla::pozisyonSec(int orgId)
{
    if (!dtOrg->locate(QStringLiteral("ID"), orgId)) return false;
    // The same position again needs no reload, which also keeps a row being edited intact.
    if (orgId == secili_) return true;
    // Must come before secili_ changes and dtMatris closes, so pending input is stored while its
    // own position is still loaded.
    if (!kivra::db::postAlone(dtMatris)) return false;
    secili_ = orgId;
    dtMatris->close();
    dtMatris->setParam(QStringLiteral("ORGID"), orgId);
    dtMatris->open();
    // Brings the tree in line when the call did not come from it. After a click the item is
    // already current and nothing happens; otherwise the blocker keeps setCurrentItem from calling
    // back into this method.
    for (QTreeWidgetItemIterator it(agac); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == orgId && agac->currentItem() != *it) {
            const QSignalBlocker blok(agac);
            agac->setCurrentItem(*it);
        }
    return true;
}

// Finds the next node whose label contains metin, ignoring case, and makes it current; the signal
// then loads its matrix. It searches the visible label, so a person's name is found only in the
// styles that show it.
bool TfrmEgitimKalifikasyonMaxHazirla::bul(const QString& metin)
{
    if (metin.trimmed().isEmpty()) return false;
    QList<QTreeWidgetItem*> hepsi;
    for (QTreeWidgetItemIterator it(agac); *it; ++it)
        hepsi << *it;
    const int bas = hepsi.indexOf(agac->currentItem());
    // Starts after the current node, wraps round and tries the current one last. With 5 nodes and
    // bas = 3 the order is 4, 0, 1, 2, 3. With no current node bas is -1, and the first index is
    // (-1 + 1 + 5) % 5 = 0. An empty tree skips the loop, so there is no division by zero.
    for (int i = 1; i <= hepsi.size(); ++i) {
        QTreeWidgetItem* item = hepsi[(bas + i + hepsi.size()) % hepsi.size()];
        if (item->text(0).contains(metin.trimmed(), Qt::CaseInsensitive)) {
            agac->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

// Opens the qualification list as a picker and writes the choice into the current matrix row. It
// needs a selected position and an existing row, and adds none itself.
QString TfrmEgitimKalifikasyonMaxHazirla::kalifikasyonSec()
{
    if (secili_ < 0 || dtMatris->currentRow() < 0) return {};
    auto* w = Dmo->form<TfrmEgitimKalifikasyonAlanlari>();
    // Set before the window opens, because its gosterilirken reads the mode to switch between
    // picker and maintenance.
    w->GirisModu = TfrmEgitimKalifikasyonAlanlari::Secici;
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    if (!dtMatris->isEditing() && !dtMatris->edit()) return {};
    // The picker's code can be longer than the 10 characters kept here: "ABCDEFGHIJKL" becomes
    // "ABCDEFGHIJ". The same cut is returned below, so the cell editor and the DataSet hold the
    // same text.
    dtMatris->setValue(QStringLiteral("KALIFIKASYONKODU"), w->KalifikasyonKodu.left(10));
    // The title is a joined column, set here so that the grid shows it beside the new code at
    // once.
    dtMatris->setValue(QStringLiteral("KALIFIKASYONTANIMI"), w->KalifikasyonTanimi);
    return w->KalifikasyonKodu.left(10);
}
