/*
 * Drives a price list window whose table, columns and titles come from a Tanim, so one body serves
 * both the customer and the supplier variant. The constructor wires dtCari as master of dtFiyat
 * and leaves the datasets closed; gosterilirken opens these two according to GirisModu, and
 * kapanirken closes them. dtTum is independent of the current account and is opened only on
 * request by tumListeyiAc. Rows come in through the grid or through stokSec, which relies on the
 * newRecord handler to fill in the account.
 */
#include "FiyatListesiForm.h"
#include "StokSecici.h"

#include "commercial/TicariServisleri.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using kivra::db::DataSet;

// tanim_ copies the struct but not the text behind its char pointers. These must outlive the
// window, since stokSec still reads tanim_.stokSecici long after construction; string literals do.
FiyatListesiForm::FiyatListesiForm(const Tanim& tanim, QWidget* parent)
    : KivraForm(tanim.kod, parent), tanim_(tanim)
{
    setObjectName(QString::fromLatin1(tanim.ad));
    setWindowTitle(QString::fromUtf8(tanim.baslik));
    degisiklikSorusu(QStringLiteral("Kayıtlarda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?"));
    const QString tablo = QString::fromLatin1(tanim.tablo);
    const QString hesapAlani = QString::fromLatin1(tanim.hesapAlani);

    dtCari = new DataSet(this);
    // FIYATGRUBU is asked for only in the customer variant, which is also the only one that shows
    // it as a column.
    dtCari->setSelectSql(
        QStringLiteral("SELECT HESAPKODU, UNVANI, KARTTIPI%1 FROM CARIKART ORDER BY HESAPKODU")
            .arg(tanim.musteri ? QStringLiteral(", FIYATGRUBU") : QString()));
    TDmo::SaltOkunur(dtCari);

    // Item names and descriptions come in the same query.
    dtFiyat = new DataSet(this);
    // Table and column names cannot be bound as SQL parameters, so arg() puts them into the text.
    // The account itself stays a parameter, :HESAPKODU, which the master link below fills from the
    // current dtCari row.
    dtFiyat->setSelectSql(
        QStringLiteral("SELECT F.*, S.STOKCINSI, S.ACIKLAMAI AS ACIKLAMA_I, S.ACIKLAMAII AS "
                       "ACIKLAMA_II FROM %1 F LEFT JOIN STOKKART S ON S.STOKKODU = F.STOKKODU "
                       "WHERE F.%2 = :HESAPKODU ORDER BY F.STOKKODU")
            .arg(tablo, hesapAlani));
    // The query joins STOKKART, so the table to write to and its key have to be named explicitly.
    // The generator name follows the table: a table ABC would use GEN_ABC_ID.
    dtFiyat->setUpdateTable(tablo, {QStringLiteral("ID")});
    dtFiyat->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_%1_ID").arg(tablo));
    dtFiyat->setMaster(dtCari, {{QStringLiteral("HESAPKODU"), QStringLiteral("HESAPKODU")}});
    // Gives a new row its owner and a price date taken from the server's clock, not the
    // workstation's. stokSec does not set the account column, so without this handler its rows
    // would belong to no account.
    connect(dtFiyat, &DataSet::newRecord, this, [this, hesapAlani] {
        dtFiyat->setValue(hesapAlani, dtCari->value(QStringLiteral("HESAPKODU")));
        dtFiyat->setValue(QStringLiteral("SONFIYATTARIHI"), Dmo->SunucuZamani().date());
    });
    // Unsaved price rows are saved before the account changes.
    dtCari->setBeforeMove([this] { return !dtFiyat->isEditing() || kivra::db::postAlone(dtFiyat); });

    dtTum = new DataSet(this);
    dtTum->setSelectSql(
        QStringLiteral("SELECT T.*, S.STOKCINSI FROM %1 T LEFT JOIN STOKKART S ON S.STOKKODU = "
                       "T.STOKKODU")
            .arg(QString::fromLatin1(tanim.tumListeYordami)));
    TDmo::SaltOkunur(dtTum);

    raporMenusuEkle({dtFiyat, dtCari});

    // Stays empty here; derived windows reach it through islemCubugu(). gosterilirken keeps it
    // hidden as long as it has no actions.
    islemler_ = new QToolBar(this);
    govde()->addWidget(islemler_);

    sayfalar = new QTabWidget(this);
    auto* sayfa1 = new QWidget(sayfalar);
    auto* v1 = new QVBoxLayout(sayfa1);
    auto* bolucu = new QSplitter(Qt::Horizontal, sayfa1);
    izgaraCari = new kivra::widgets::DataGrid(bolucu);
    izgaraCari->setDataSet(dtCari);
    QList<QPair<QString, QString>> cariSutunlar = {
        {QStringLiteral("HESAPKODU"), QStringLiteral("Hesap Kodu")},
        {QStringLiteral("UNVANI"), QStringLiteral("Ünvanı")},
        {QStringLiteral("KARTTIPI"), QStringLiteral("Kart Tipi")}};
    if (tanim.musteri) cariSutunlar << qMakePair(QStringLiteral("FIYATGRUBU"), QStringLiteral("Fiyat Grubu"));
    izgaraCari->setColumns(cariSutunlar);

    QList<QPair<QString, QString>> sutunlar = {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                               {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")}};
    if (tanim.musteri)
        sutunlar << qMakePair(QStringLiteral("ACIKLAMA_I"), QStringLiteral("Açıklama I"))
                 << qMakePair(QStringLiteral("ACIKLAMA_II"), QStringLiteral("Açıklama II"));
    sutunlar << qMakePair(QString::fromLatin1(tanim.malzemeAlani), QString::fromUtf8(tanim.malzemeBasligi))
             << qMakePair(QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu"))
             << qMakePair(QStringLiteral("BIRIM"), QStringLiteral("Birim"))
             << qMakePair(QStringLiteral("FIYAT"), QStringLiteral("Birim Fiyat"))
             << qMakePair(QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi"))
             << qMakePair(QStringLiteral("SONFIYATTARIHI"), QStringLiteral("Son Fiyat Tarihi"))
             << qMakePair(QStringLiteral("VADEGUN"), QStringLiteral("Vade (Gün)"))
             << qMakePair(QStringLiteral("TESLIMATGUN"), QStringLiteral("Tedarik Süresi (Gün)"));
    // Returns the box, the grid and the navigator together; the box goes into the splitter, while
    // the other two are kept for switching between editing and reading.
    auto fiyat = gezginliIzgara(QStringLiteral("Fiyat Listesi"), dtFiyat, sutunlar, bolucu, 1);
    izgaraFiyat = fiyat.izgara;
    gezgin_ = fiyat.gezgin;
    // The item code is meant to come from the picker, and the other three fields belong to
    // STOKKART, not to the price table.
    izgaraFiyat->setReadOnlyFields({QStringLiteral("STOKKODU"), QStringLiteral("STOKCINSI"),
                                    QStringLiteral("ACIKLAMA_I"), QStringLiteral("ACIKLAMA_II")});
    // The choices come from the shared Dmo->dQDoviz, which gosterilirken opens if it is still
    // closed.
    izgaraFiyat->setFieldDelegate(
        QStringLiteral("PARABIRIMI"),
        new kivra::widgets::LookupComboDelegate(Dmo->dQDoviz, QStringLiteral("DOVIZKODU"),
                                                QStringLiteral("DOVIZTANIMI"), izgaraFiyat));
    // Placed on the navigator, so it disappears together with it in read-only mode.
    auto* stokDugmesi = new QPushButton(QStringLiteral("Stok Kodu Seç..."), fiyat.kutu);
    connect(stokDugmesi, &QPushButton::clicked, this, &FiyatListesiForm::stokSec);
    gezgin_->addWidget(stokDugmesi);
    bolucu->addWidget(fiyat.kutu);
    bolucu->setStretchFactor(0, 2);
    bolucu->setStretchFactor(1, 5);
    v1->addWidget(bolucu, 1);
    sayfalar->addTab(sayfa1, QString::fromUtf8(tanim.baslik));

    auto* sayfa2 = new QWidget(sayfalar);
    auto* v2 = new QVBoxLayout(sayfa2);
    auto* h2 = new QHBoxLayout;
    auto* ac = new QPushButton(QString::fromUtf8(tanim.tumListeDugmesi), sayfa2);
    tumAra_ = new QPushButton(QStringLiteral("Ara ve Bul"), sayfa2);
    // There is nothing to search until tumListeyiAc has opened dtTum.
    tumAra_->setEnabled(false);
    auto* rapor = new QPushButton(QStringLiteral("Rapor"), sayfa2);
    h2->addWidget(ac);
    h2->addWidget(tumAra_);
    h2->addWidget(rapor);
    h2->addStretch(1);
    v2->addLayout(h2);
    izgaraTum = new kivra::widgets::DataGrid(sayfa2);
    izgaraTum->setDataSet(dtTum);
    izgaraTum->setColumns({{QStringLiteral("HESAPKODU"), QStringLiteral("Hesap Kodu")},
                           {QStringLiteral("UNVANI"), QStringLiteral("Ünvanı")},
                           {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                           {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                           {QString::fromLatin1(tanim.malzemeAlani), QString::fromUtf8(tanim.malzemeBasligi)},
                           {QStringLiteral("FIYAT"), QStringLiteral("Birim Fiyat")},
                           {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                           {QStringLiteral("SONFIYATTARIHI"), QStringLiteral("Son Fiyat Tarihi")},
                           {QStringLiteral("VADEGUN"), QStringLiteral("Vade (Gün)")},
                           {QStringLiteral("TESLIMATGUN"), QStringLiteral("Tedarik Süresi (Gün)")}});
    v2->addWidget(izgaraTum, 1);
    connect(ac, &QPushButton::clicked, this, &FiyatListesiForm::tumListeyiAc);
    connect(tumAra_, &QPushButton::clicked, izgaraTum, &kivra::widgets::DataGrid::showFilterDialog);
    // Uses okumaKodu in both modes, because the complete list is only read.
    auto* tumRapor = new RaporMenusu(tanim.okumaKodu, this);
    tumRapor->setVeriKumeleri({dtTum});
    // Opens the menu at the button's lower left corner: a button 24 pixels high gives the point
    // (0, 24), converted to screen coordinates.
    connect(rapor, &QPushButton::clicked, this,
            [tumRapor, rapor] { tumRapor->exec(rapor->mapToGlobal(QPoint(0, rapor->height()))); });
    sayfalar->addTab(sayfa2, QStringLiteral("Tüm Fiyat Listesi"));
    govde()->addWidget(sayfalar, 1);
    resize(1240, 680);
}

QString FiyatListesiForm::hesap() const
{
    return dtCari->text(QStringLiteral("HESAPKODU")).trimmed();
}

// GirisModu can be set only after construction, when the base class has already received
// tanim.kod. The code is therefore corrected before the base handles the event. With kod 10 and
// okumaKodu 11, GirisModu 2 gives 11 and any other value gives 10.
void FiyatListesiForm::showEvent(QShowEvent* event)
{
    formKoduDegistir(girisKodu());
    KivraForm::showEvent(event);
}

// Applies the mode anew at each showing, so a window shown again under another GirisModu does not
// keep the old state.
void FiyatListesiForm::gosterilirken()
{
    const bool okuma = GirisModu == 2;
    dtFiyat->setReadOnly(okuma);
    izgaraFiyat->setEditable(!okuma);
    gezgin_->setVisible(!okuma);
    islemler_->setVisible(!okuma && !islemler_->actions().isEmpty());
    sayfalar->setCurrentIndex(0);
    if (!Dmo->dQDoviz->isOpen()) Dmo->dQDoviz->open();
    // The master is opened first, since dtFiyat takes its :HESAPKODU from the current account.
    dtCari->open();
    dtFiyat->open();
}

// Closes the detail before its master and disables the search again along with dtTum. Dmo->dQDoviz
// stays open because it is shared.
void FiyatListesiForm::kapanirken()
{
    dtTum->close();
    tumAra_->setEnabled(false);
    dtFiyat->close();
    dtCari->close();
}

void FiyatListesiForm::tumListeyiAc()
{
    // If opening fails, the search button stays disabled.
    if (dtTum->open()) tumAra_->setEnabled(true);
}

// Opens the item picker and handles two outcomes. A multiple choice adds one row per item in a
// single unit of work; a single choice fills the current row and leaves it in edit, so that the
// user can enter the price before it is saved.
void FiyatListesiForm::stokSec()
{
    if (dtFiyat->isReadOnly() || dtCari->currentRow() < 0) return;
    auto* p = qobject_cast<StokSecici*>(Dmo->formlar().instance(QString::fromLatin1(tanim_.stokSecici)));
    if (!p) return;
    p->StokKodu = dtFiyat->text(QStringLiteral("STOKKODU"));
    // Switched on only for this call and reset right after it, so that the picker does not stay in
    // multiple mode for its next user.
    p->CokluSecim = 1;
    yetkiyleAc(p);
    p->CokluSecim = 0;
    if (p->SecimOK != 1) return;
    const QDate bugun = Dmo->SunucuZamani().date();
    // SonSecilen is the last used index, not a count: 2 means the entries 0, 1 and 2, and a
    // negative value means a single choice.
    if (p->SonSecilen >= 0) {
        // Every picked item becomes a row with the placeholder price 1, saved together.
        if (!islemeIzinVar(dtFiyat, DataSet::Operation::Insert)) return;
        // A row still being edited is saved on its own first, so it is not drawn into the batch.
        // If that save fails, no item is added.
        if (dtFiyat->isEditing() && !kivra::db::postAlone(dtFiyat)) return;
        QStringList eklenen;
        // Returning false at any item gives up the whole batch, including rows already posted in
        // it.
        bool tamam = kivra::db::inUnit(dtFiyat->connectionName(), [&] {
            for (int i = 0; i <= p->SonSecilen; ++i) {
                const QString sk = p->Secilenler[size_t(i)].trimmed();
                // Blank entries are skipped and not counted: "A1", " " and "B2" give two rows, and
                // the message says 2.
                if (sk.isEmpty()) continue;
                if (!dtFiyat->append()) return false;
                dtFiyat->setValue(QStringLiteral("STOKKODU"), sk);
                // The loop has only the item codes, so the unit is looked up for each one.
                dtFiyat->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(sk));
                dtFiyat->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("TL"));
                dtFiyat->setValue(QStringLiteral("SONFIYATTARIHI"), bugun);
                dtFiyat->setValue(QStringLiteral("FIYAT"), 1);
                dtFiyat->setValue(QStringLiteral("VADEGUN"), 15);
                dtFiyat->setValue(QStringLiteral("TESLIMATGUN"), 7);
                if (!dtFiyat->post()) return false;
                eklenen << sk;
            }
            return true;
        });
        if (!tamam) {
            // Nothing was written: the list shows what the database holds.
            if (dtFiyat->isEditing()) dtFiyat->cancel();
            dtFiyat->refresh();
            return;
        }
        // Rereading brings in STOKCINSI and the descriptions from the join, which the loop did not
        // set.
        dtFiyat->refresh();
        if (!eklenen.isEmpty())
            Dmo->Mesaj(
                QStringLiteral("%1 Stok Kalemi Geçici 1 Birim Fiyat ile Eklenmiştir.").arg(eklenen.size()),
                QStringLiteral("Lütfen Fiyatlarını Giriniz: ") + eklenen.join(QStringLiteral(", ")));
        return;
    }
    // Only an empty list gets a new row here. Otherwise the choice replaces the item of the
    // current row, or fills a row the user has already begun.
    if (dtFiyat->isEmpty() && !dtFiyat->isEditing() && !dtFiyat->append()) return;
    if (!dtFiyat->isEditing() && !dtFiyat->edit()) return;
    dtFiyat->setValue(QStringLiteral("STOKKODU"), p->StokKodu.trimmed());
    dtFiyat->setValue(QStringLiteral("GRUPKODU"), p->GrupKodu.trimmed());
    dtFiyat->setValue(QStringLiteral("BIRIM"), p->Birim.trimmed());
    // A joined field, set by hand so that the name shows before the row is saved and reread. FIYAT
    // is left as it is.
    dtFiyat->setValue(QStringLiteral("STOKCINSI"), p->StokCinsi.trimmed());
    dtFiyat->setValue(QStringLiteral("SONFIYATTARIHI"), bugun);
    dtFiyat->setValue(QStringLiteral("VADEGUN"), 15);
    dtFiyat->setValue(QStringLiteral("TESLIMATGUN"), 7);
}
