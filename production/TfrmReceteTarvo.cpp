/*
 * Edits the recipe tree in place: each row of URETIMTARVO is a node that points to its parent
 * through PARENTID, and a root is a product. Adding and deleting go straight to the database one
 * node at a time, and the database then adjusts other nodes, so both end in yenileVeBul, which
 * reads the whole tree again and returns to a known node. The two lookup datasets serve only the
 * drop-down cells. Operations are kept in a separate window that is opened with the stock code of
 * the current node.
 */
#include "TfrmReceteTarvo.h"
#include "AgacGorunumu.h"
#include "TfrmOperasyonListeTarvo.h"

#include "platform/db/DataTreeModel.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/GridEditors.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/UiService.h"

#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

using kivra::db::DataSet;

namespace
{
// STOKKART is joined twice, once for the node's own item and once for the item in DONUSUMKODU.
// Both are LEFT JOINs, so a node without a conversion item or a stock card still appears in the
// tree. A TIP outside 0 to 2 gets an empty TIPTANIMI. The text ends with a space because ORDER BY
// or WHERE is appended to it.
const QString kAgacDugumleri = QStringLiteral(
    "SELECT T.ID, T.PARENTID, T.STOKKODU, S.STOKCINSI, T.DEPOKODU, S.BIRIM, T.MIKTAR, T.TIP, "
    "DECODE(T.TIP, 0, 'Ürün', 1, 'Yarı Mamül', 2, 'Malzeme', '') AS TIPTANIMI, T.KADEME, T.OTOLOTNO, "
    "T.ORANDAHIL, T.DONUSUMKODU, D.STOKCINSI AS DONUSUMSTOKTANIMI, T.DONUSUMMIKTARI FROM URETIMTARVO T LEFT "
    "JOIN "
    "STOKKART S ON S.STOKKODU = T.STOKKODU LEFT JOIN STOKKART D ON D.STOKKODU = T.DONUSUMKODU ");
} // namespace

TfrmReceteTarvo::TfrmReceteTarvo(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmReceteTarvo"));
    setWindowTitle(QStringLiteral("Üretim Reçetesi"));
    konumSaklanmaz();
    girisSerbest(this);

    dtAgac = new DataSet(this);
    dtAgac->setSelectSql(kAgacDugumleri + QStringLiteral("ORDER BY T.ID"));
    dtAgac->setRefreshSql(kAgacDugumleri + QStringLiteral("WHERE T.ID = :ID"));
    dtAgac->setUpdateTable(QStringLiteral("URETIMTARVO"), {QStringLiteral("ID")});
    // Gives a new node its key from the sequence, which dugumEkle needs to find the node again.
    dtAgac->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_URETIMTARVO_ID"));
    dtLotSerileri = new DataSet(this);
    dtLotSerileri->setSelectSql(QStringLiteral(
        "SELECT FILEID, ACIKLAMA FROM OTOMATIKSAYILANDIRMA WHERE BOLUM = 'UR' ORDER BY FILEID"));
    dtLotSerileri->setReadOnly(true);
    dtDepolar = new DataSet(this);
    dtDepolar->setSelectSql(
        QStringLiteral("SELECT DEPOKODU, DEPOTANIMI FROM DEPOTANIMLARI ORDER BY DEPOKODU"));
    dtDepolar->setReadOnly(true);

    const auto dugme = [this](const char* metin, QStyle::StandardPixmap simge,
                              void (TfrmReceteTarvo::*islem)()) {
        connect(dugmeEkle(QString::fromUtf8(metin), style()->standardIcon(simge)), &QAction::triggered, this,
                islem);
    };
    dugme("Yeni Ürün Tanımla", QStyle::SP_FileIcon, &TfrmReceteTarvo::yeniUrun);
    dugme("Alt Ürün Tanımla", QStyle::SP_FileDialogNewFolder, &TfrmReceteTarvo::altUrun);
    dugme("Ürün-Alt Ürün Sil", QStyle::SP_TrashIcon, &TfrmReceteTarvo::sil);
    dugme("Operasyon Tanımla", QStyle::SP_FileDialogDetailedView, &TfrmReceteTarvo::operasyonTanimla);
    auto* yazici = new QToolButton(this);
    yazici->setText(QStringLiteral("Yazdır"));
    yazici->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    yazici->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    yazici->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(yazici);
    connect(menu->addAction(QStringLiteral("Yazdır")), &QAction::triggered, this, &TfrmReceteTarvo::yazdir);
    connect(menu->addAction(QStringLiteral("Rapor Tasarımı")), &QAction::triggered, this,
            &TfrmReceteTarvo::sayfaDuzeni);
    yazici->setMenu(menu);
    // The print button goes in front of the third action from the end: with 7 actions on the bar
    // that is index 4. The position is counted from the end, so this has to run after the buttons
    // above have been added. On a bar with fewer than three actions value() yields null and the
    // button is appended.
    araCubugu()->insertWidget(araCubugu()->actions().value(araCubugu()->actions().size() - 3), yazici);

    agac = new QTreeView(this);
    model_ = new kivra::db::DataTreeModel(dtAgac, QStringLiteral("ID"), QStringLiteral("PARENTID"), agac);
    model_->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                        {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                        {QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                        {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                        {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                        {QStringLiteral("TIPTANIMI"), QStringLiteral("Tip Tanımı")},
                        {QStringLiteral("TIP"), QStringLiteral("Tip")},
                        {QStringLiteral("KADEME"), QStringLiteral("Kademe")},
                        {QStringLiteral("OTOLOTNO"), QStringLiteral("Oto Lot No")},
                        {QStringLiteral("ORANDAHIL"), QStringLiteral("Oran Ok")},
                        {QStringLiteral("DONUSUMKODU"), QStringLiteral("Dönüşüm Kodu")},
                        {QStringLiteral("DONUSUMSTOKTANIMI"), QStringLiteral("Donüşüm Stok Tanımı")},
                        {QStringLiteral("DONUSUMMIKTARI"), QStringLiteral("Donuşum Miktarı")}});
    // ORANDAHIL is shown as a check box and is not among the editable fields below.
    model_->setCheckFields({QStringLiteral("ORANDAHIL")});
    model_->setEditableFields({QStringLiteral("STOKKODU"), QStringLiteral("DEPOKODU"),
                               QStringLiteral("MIKTAR"), QStringLiteral("TIP"), QStringLiteral("OTOLOTNO"),
                               QStringLiteral("DONUSUMKODU"), QStringLiteral("DONUSUMMIKTARI")});
    // The bands are given as first and last column in the order of setColumns: 0 to 1, 2 to 8 and
    // 9 to 12. The delegates further down use the same numbers, so moving a column means changing
    // all of them.
    agacGorunumuKur(agac, model_,
                    {{QStringLiteral("Stok Tanımları"), 0, 1},
                     {QStringLiteral("Kullanım Miktarları"), 2, 8},
                     {QStringLiteral("Yan Ürün"), 9, 12}});
    // The field name is captured as a pointer, so it must be a string literal, which outlives the
    // delegate.
    const auto stokSecici = [this](const char* alan) {
        return new kivra::widgets::EllipsisDelegate(
            [this, alan](const QModelIndex&) { return ekipman::stokSec(dtAgac->text(QLatin1String(alan))); },
            agac);
    };
    agac->setItemDelegateForColumn(0, stokSecici("STOKKODU"));
    agac->setItemDelegateForColumn(10, stokSecici("DONUSUMKODU"));
    // The cell stores DEPOKODU while the list shows DEPOTANIMI.
    agac->setItemDelegateForColumn(
        2, new kivra::widgets::LookupComboDelegate(dtDepolar, QStringLiteral("DEPOKODU"),
                                                   QStringLiteral("DEPOTANIMI"), agac));
    agac->setItemDelegateForColumn(
        6, new kivra::widgets::ChoiceDelegate({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")},
                                              agac));
    agac->setItemDelegateForColumn(
        8, new kivra::widgets::LookupComboDelegate(dtLotSerileri, QStringLiteral("FILEID"),
                                                   QStringLiteral("ACIKLAMA"), agac));
    govde()->addWidget(agac, 1);
    resize(1250, 640);
}

void TfrmReceteTarvo::gosterilirken()
{
    // The lookups are opened before the tree so that their drop-down cells have data when the
    // nodes appear.
    dtLotSerileri->open();
    dtDepolar->open();
    dtAgac->open();
}

void TfrmReceteTarvo::kapanirken()
{
    dtAgac->close();
    dtLotSerileri->close();
    dtDepolar->close();
}

// Reads the tree again and brings one node into view. An invalid id skips the search, and the row
// that is current after the refresh is shown.
void TfrmReceteTarvo::yenileVeBul(const QVariant& id)
{
    dtAgac->refresh();
    if (id.isValid()) dtAgac->locate(QStringLiteral("ID"), id);
    agacSatiriniGoster(agac, model_, dtAgac->currentRow());
}

// Adds a node under ust, or a root when ust is an invalid QVariant. The stock picker comes before
// append, so a cancelled choice leaves no half-made row behind. Returns true only when the node
// has been saved.
bool TfrmReceteTarvo::dugumEkle(const QVariant& ust)
{
    if (!islemeIzinVar(dtAgac, DataSet::Operation::Insert)) return false;
    QString cinsi;
    const QString kod = ekipman::stokSec(QString(), &cinsi);
    if (kod.isEmpty() || !dtAgac->append()) return false;
    dtAgac->setValue(QStringLiteral("STOKKODU"), kod);
    dtAgac->setValue(QStringLiteral("PARENTID"), ust);
    // Read while the new row is still current; after the refresh this key is the only way back to
    // it.
    const QVariant id = dtAgac->value(QStringLiteral("ID"));
    if (!kivra::db::postAlone(dtAgac)) {
        // A row that could not be saved is taken out again, so the tree shows no node that the
        // database lacks.
        dtAgac->cancel();
        return false;
    }
    // The database set the new node's depth and type and its parent's type.
    yenileVeBul(id);
    return true;
}

void TfrmReceteTarvo::yeniUrun()
{
    dugumEkle(QVariant());
}

void TfrmReceteTarvo::altUrun()
{
    // A node still being inserted is not in the database yet, so nothing can be hung below it.
    if (dtAgac->currentRow() < 0 || dtAgac->state() == DataSet::Insert) return;
    // The parent becomes semi-finished: an edit of it.
    if (!islemeIzinVar(dtAgac, DataSet::Operation::Edit)) return;
    // The parent's ID is read before dugumEkle appends, because afterwards the current row is the
    // new node.
    dugumEkle(dtAgac->value(QStringLiteral("ID")));
}

void TfrmReceteTarvo::sil()
{
    if (dtAgac->currentRow() < 0 || !islemeIzinVar(dtAgac, DataSet::Operation::Delete)) return;
    if (Dmo->ui().question(
            QStringLiteral("Bu Kayıt ve Buna Bağlı Kayıtlar Silinecektir.  Devam Edilsin mi ?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // The parent has to be remembered now: once the node is gone there is no row left to read it
    // from, and the parent is where the user lands afterwards.
    const QVariant ust = dtAgac->value(QStringLiteral("PARENTID"));
    // An open edit is dropped, since its row is about to be deleted.
    if (dtAgac->isEditing()) dtAgac->cancel();
    if (!kivra::db::removeAlone(dtAgac)) return;
    // The sub-nodes went with it and the parent's type follows: the tree is read again.
    yenileVeBul(ust);
}

void TfrmReceteTarvo::operasyonTanimla()
{
    if (dtAgac->currentRow() < 0) return;
    auto* o = Dmo->form<TfrmOperasyonListeTarvo>();
    // The code is trimmed first and then cut to 30 characters, so leading blanks do not use up the
    // length.
    o->StokKodu = dtAgac->text(QStringLiteral("STOKKODU")).trimmed().left(30);
    yetkiyleAc(o);
}

void TfrmReceteTarvo::yazdir()
{
    // The tree is printed from the view, under the window's title as heading.
    agacYazdir(agac, this, windowTitle());
}

void TfrmReceteTarvo::sayfaDuzeni()
{
    agacSayfaDuzeni(this);
}
