/*
 * Shows the recipes in a lower grid and the material lines of the current recipe in an upper one,
 * the two datasets tied together as master and detail. Single lines are edited in the grid while
 * the edit button is down. The bulk actions go past the grid: they call the recipe rules with the
 * recipe's ID and then read the data again. Each of them checks the right first and settles a line
 * still being edited before the rule runs, because the rules work on stored rows and not on what
 * the grid holds.
 */
#include "TfrmReceteListesi.h"
#include "TfrmUretimRecetesi.h"
#include "TfrmUrunListesi.h"
#include "UretimVerileri.h"

#include "commercial/TicariServisleri.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "production/rules/ReceteDeposu.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

TfrmReceteListesi::TfrmReceteListesi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmReceteListesi"));
    setWindowTitle(QStringLiteral("Reçete Listesi"));
    dtReceteler = new DataSet(this);
    // The LEFT JOIN keeps a recipe whose STOKKODU has no stock card; its STOKCINSI is then null.
    // URUNTIPI 1 reads 'Yarı Mamul', and anything else, null included, reads 'Ürün'.
    dtReceteler->setSelectSql(QStringLiteral(
        "SELECT R.ID, R.STOKKODU, S.STOKCINSI, R.GRUPKODU, R.BIRIM, R.MIKTAR, R.TIP, R.OZELKOD, R.LOTNOKODU, "
        "R.DEPOKODU, IIF(R.URUNTIPI = 1, 'Yarı Mamul', 'Ürün') AS URUNTIPIMETNI FROM URETIMRECETESI R LEFT "
        "JOIN "
        "STOKKART S ON S.STOKKODU = R.STOKKODU ORDER BY R.STOKKODU"));
    dtReceteler->setReadOnly(true);
    dtSatirlar = receteSatirlariVerisi(this);
    // With recipe 12 current, the upper grid holds the lines whose URETIMID is 12.
    dtSatirlar->setMaster(dtReceteler, {{QStringLiteral("URETIMID"), QStringLiteral("ID")}});
    // A new line gets its link to the recipe here; without it the line would not belong to the
    // recipe it was typed under. The three warehouse fields start with the recipe's DEPOKODU, and
    // none of them has a column in the grid where the user could enter it.
    connect(dtSatirlar, &DataSet::newRecord, this, [this] {
        dtSatirlar->setValue(QStringLiteral("URETIMID"), dtReceteler->value(QStringLiteral("ID")));
        const QVariant depo = dtReceteler->value(QStringLiteral("DEPOKODU"));
        for (const char* alan : {"DEPOKODU", "KARSIMDEPOKODU", "YANURUNDEPOKODU"})
            dtSatirlar->setValue(QLatin1String(alan), depo);
    });
    // The name and unit follow the stock code, whether it was typed or picked. Setting them raises
    // this signal again with their own field names, and the first test ends those calls.
    connect(dtSatirlar, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan != QLatin1String("STOKKODU")) return;
        const QString kod = dtSatirlar->text(alan).trimmed();
        dtSatirlar->setValue(QStringLiteral("STOKCINSI"), ticariAramalari().StokCinsi(kod));
        dtSatirlar->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(kod));
    });

    rapor_ = raporMenusuEkle({dtReceteler, dtSatirlar});

    auto* bolme = new QSplitter(Qt::Vertical, this);
    const auto ust = gezginliIzgara(QStringLiteral("Üründe Kullanılan Parça ve Malzeme Listesi"), dtSatirlar,
                                    {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                     {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                     {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                                     {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                     {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                     {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                     {QStringLiteral("BIRIMMALIYET"), QStringLiteral("Birim Maliyet")}},
                                    bolme, 1);
    gridSatirlar = ust.izgara;
    // Both fields are filled from STOKKODU above, so they stay closed in edit mode too; otherwise
    // they could contradict the code.
    gridSatirlar->setReadOnlyFields({QStringLiteral("STOKCINSI"), QStringLiteral("BIRIM")});
    gridSatirlar->setFieldDelegate(
        QStringLiteral("PARABIRIMI"),
        new kivra::widgets::LookupComboDelegate(Dmo->dQDoviz, QStringLiteral("DOVIZKODU"),
                                                QStringLiteral("DOVIZKODU"), gridSatirlar));
    // The picker starts from the code of the current line. An empty string goes back to the cell
    // when the choice could not be written to the line.
    ekipman::hucreSecici(gridSatirlar, QStringLiteral("STOKKODU"), [this] {
        const QString kod = ekipman::stokSec(dtSatirlar->text(QStringLiteral("STOKKODU")));
        return ekipman::satiraYaz(dtSatirlar, {{QStringLiteral("STOKKODU"), kod}}) ? kod : QString();
    });
    auto* dugmeler = new QHBoxLayout;
    btnDuzenleme = new QPushButton(QStringLiteral("Düzenleme Modu"));
    btnDuzenleme->setCheckable(true);
    // The button's state is the only switch for editing in this grid, so whatever changes it also
    // opens or closes the cells.
    connect(btnDuzenleme, &QPushButton::toggled, gridSatirlar, &DataGrid::setEditable);
    dugmeler->addWidget(btnDuzenleme);
    const auto dugme = [&](const char* metin, void (TfrmReceteListesi::*islem)()) {
        auto* b = new QPushButton(QString::fromUtf8(metin));
        connect(b, &QPushButton::clicked, this, islem);
        dugmeler->addWidget(b);
    };
    dugme("Listeyi Temizle", &TfrmReceteListesi::listeyiTemizle);
    dugme("Ürün Listesinden Aktar", &TfrmReceteListesi::urunListesindenAktar);
    dugme("Üretim Tipindeki Tüm Ürünlere Uygula...", &TfrmReceteListesi::tipeUygula);
    dugmeler->addStretch(1);
    // The cast is unchecked: the box made by gezginliIzgara must have a QVBoxLayout.
    static_cast<QVBoxLayout*>(ust.kutu->layout())->addLayout(dugmeler);

    auto* alt = new QGroupBox(QStringLiteral("Ürün Listesi"), bolme);
    auto* altDuzen = new QVBoxLayout(alt);
    gridReceteler = new DataGrid(alt);
    gridReceteler->setDataSet(dtReceteler);
    gridReceteler->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                               {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                               {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                               {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                               {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                               {QStringLiteral("TIP"), QStringLiteral("Tip")},
                               {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
                               {QStringLiteral("LOTNOKODU"), QStringLiteral("Batch No Kodu")},
                               {QStringLiteral("URUNTIPIMETNI"), QStringLiteral("Ürün Tipi")}});
    gridReceteler->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(gridReceteler, &DataGrid::rowActivated, this, [this](int row) {
        // The row is made current first, since receteyiAc works on the current recipe and not on a
        // row number.
        if (dtReceteler->setCurrentRow(row)) receteyiAc();
    });
    altDuzen->addWidget(gridReceteler, 1);
    araVeBulEkle(gridReceteler);
    govde()->addWidget(bolme, 1);
    resize(1100, 680);
}

// Returns 0 when there is no current recipe. A null ID also becomes 0, so the callers need only
// test for id <= 0.
int TfrmReceteListesi::seciliRecete() const
{
    return dtReceteler->currentRow() < 0 ? 0 : dtReceteler->value(QStringLiteral("ID")).toInt();
}

void TfrmReceteListesi::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    btnDuzenleme->setChecked(false);
    // Unchecking a button that is already up emits no toggled signal, so the grid is closed here
    // explicitly as well. The window thus starts read-only on every show.
    gridSatirlar->setEditable(false);
    dtReceteler->open();
    dtSatirlar->open();
}

void TfrmReceteListesi::kapanirken()
{
    // The lines are closed before the recipes they depend on, the reverse of the opening order.
    dtSatirlar->close();
    dtReceteler->close();
}

// Does nothing for a recipe without lines, so the question is asked only when there is something
// to delete.
void TfrmReceteListesi::listeyiTemizle()
{
    const int id = seciliRecete();
    if (id <= 0 || dtSatirlar->isEmpty()) return;
    if (Dmo->ui().question(QStringLiteral("Seçili Reçetenin Tüm Malzemeleri Silinsin mi?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!islemeIzinVar(dtSatirlar, DataSet::Operation::Delete)) return;
    // A pending edit is dropped and not saved, because its line is about to be deleted anyway.
    if (dtSatirlar->isEditing()) dtSatirlar->cancel();
    QString hata;
    if (!kivra::uretim::receteSatirlariniSil(QStringLiteral("pData"), id, &hata)) Dmo->ui().error(hata);
    // Read again after a failure too, so that the grid shows what the database really holds.
    dtSatirlar->refresh();
}

// Copies the lines of a recipe chosen in the product list into the current one. The target ID is
// taken before the picker opens, so the copy goes to the recipe the user started from.
void TfrmReceteListesi::urunListesindenAktar()
{
    const int id = seciliRecete();
    if (id <= 0 || !islemeIzinVar(dtSatirlar, DataSet::Operation::Insert)) return;
    auto* u = Dmo->form<TfrmUrunListesi>();
    u->StokKodu = dtReceteler->text(QStringLiteral("STOKKODU"));
    u->CokluSecim = 0;
    yetkiyleAc(u);
    // The picker's result is read straight after the call, so yetkiyleAc must not return before
    // the picker is closed.
    if (u->SecimOK != 1 || u->ReceteID <= 0) return;
    // The line being edited is saved first; if that fails nothing is copied and the user keeps the
    // edit.
    if (dtSatirlar->isEditing() && !kivra::db::postAlone(dtSatirlar)) return;
    QString hata;
    // Only a negative result is a failure; a result of 0 passes without a message.
    if (kivra::uretim::receteSatirlariniKopyala(QStringLiteral("pData"), u->ReceteID, id,
                                                dtReceteler->value(QStringLiteral("DEPOKODU")), &hata) < 0)
        Dmo->ui().error(hata);
    dtSatirlar->refresh();
}

void TfrmReceteListesi::tipeUygula()
{
    const int id = seciliRecete();
    if (id <= 0) return;
    // Tested before the question, so the user is not asked to confirm something that cannot run.
    // The rule reports an empty type by itself as well, and that answer is handled below.
    if (dtReceteler->text(QStringLiteral("TIP")).trimmed().isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Tip Alanı Boş İşlem İptal Edilmiştir..."));
        return;
    }
    if (Dmo->ui().question(
            QStringLiteral("Seçili Reçetenin Malzemeleri Aynı Tipteki Tüm Reçetelere Aktarılacak, "
                           "Onların Mevcut Malzeme Listeleri Silinecektir. Devam Edilsin mi?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // The targets lose their lines and get new ones: both rights are needed.
    if (!islemeIzinVar(dtSatirlar, DataSet::Operation::Delete) ||
        !islemeIzinVar(dtSatirlar, DataSet::Operation::Insert))
        return;
    // The current recipe is the source of the copy, so a line still in the editor has to be stored
    // before it can reach the other recipes.
    if (dtSatirlar->isEditing() && !kivra::db::postAlone(dtSatirlar)) return;
    const kivra::uretim::TipeUygulama u = kivra::uretim::tipeUygula(QStringLiteral("pData"), id);
    if (u.durum == kivra::uretim::TipeUygulama::BosTip) {
        Dmo->Mesaj(QStringLiteral("Tip Alanı Boş İşlem İptal Edilmiştir..."));
        return;
    }
    if (u.durum == kivra::uretim::TipeUygulama::Hata) {
        Dmo->ui().error(u.hata);
        return;
    }
    Dmo->Mesaj(QStringLiteral("Seçilen Ürün Tipi Aynı Tipteki Üretim Tiplerine"),
               QStringLiteral("Aktarma İşlemlerine Tamamlanımıştır...."));
    // Both datasets are read again after a success only; the two early returns above leave them as
    // they were.
    dtReceteler->refresh();
    dtSatirlar->refresh();
}

void TfrmReceteListesi::receteyiAc()
{
    const int id = seciliRecete();
    if (id <= 0) return;
    auto* r = Dmo->form<TfrmUretimRecetesi>();
    r->GirisModu = 1;
    r->KayitID = id;
    yetkiyleAc(r);
    // The recipe may have been changed or removed in its own window, so the list is read again
    // whatever happened there.
    dtReceteler->refresh();
}
