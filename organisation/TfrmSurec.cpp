/*
 * Shows the processes above tabs holding the flow chart and lists of the current one, and lets
 * design mode change them. The row of dtSurecler drives the chart: a move or reopen loads DIAGRAM,
 * RENK and PRINT, and a move in design mode first lets semayiKaydet store a changed chart.
 * yuklenen_ and yuklenenRenk_ hold what was last loaded or stored, to tell a change from none.
 * Headers and lists are edited in TfrmSurecTanimla, after which the processes are read again.
 * GirisModu must be set before showing, since gosterilirken derives rights and buttons from it.
 */
#include "TfrmSurec.h"
#include "SurecListeleri.h"
#include "TfrmOrgSema.h"
#include "TfrmSurecTanimla.h"

#include "organisation/rules/SurecBaglanti.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/diagram/DiagramEditor.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"
#include "shell/YetkiServisi.h"

#include <QGroupBox>
#include <QMenu>
#include <QPrinter>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
using namespace kivra::diagram;

TfrmSurec::TfrmSurec(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSurec"));
    setWindowTitle(QStringLiteral("Süreçler"));

    dtSurecler = new DataSet(this);
    dtSurecler->setObjectName(QStringLiteral("dtSurecler"));
    dtSurecler->setSelectSql(surec::surecSql() + QStringLiteral(" ORDER BY S.SURECKODU"));
    // The refresh shares surecSql() with the list and finds its row by ID, the same key that
    // updates of SURECLER use.
    dtSurecler->setRefreshSql(surec::surecSql() + QStringLiteral(" WHERE S.ID = :ID"));
    dtSurecler->setUpdateTable(QStringLiteral("SURECLER"), {QStringLiteral("ID")});
    // listeler keeps the order of surec::listeler(), so one index such as surec::Dokumanlar picks
    // both the data set and its title, table and columns. The report popup and the tab pages below
    // depend on that match.
    for (const SurecListesi& l : surec::listeler())
        listeler << surec::listeVerisi(l, dtSurecler, false, this);

    // The report popup: the processes and eleven lists, the goals not offered.
    raporMenusu = new RaporMenusu(FormKodu, this, QStringLiteral("Dizayn"));
    QList<DataSet*> veriler{dtSurecler};
    QStringList adlar{QStringLiteral("Süreçler")};
    // veriler and adlar must stay in step, one name for each data set. The loop ends before index
    // Hedefler, so a list placed after it would be left out of the popup too.
    for (int i = 0; i < surec::Hedefler; ++i) {
        veriler << listeler[i];
        adlar << surec::listeler()[i].haritaBasligi;
    }
    raporMenusu->setVeriKumeleri(veriler, adlar);
    QAction* yazici =
        dugmeEkle(QStringLiteral("Yazıcı"), style()->standardIcon(QStyle::SP_FileDialogListView));
    yazici->setToolTip(QStringLiteral("Yazıcı işlemleri..."));
    raporMenusu->baglan(yazici);

    izgara_ = new DataGrid(this);
    izgara_->setDataSet(dtSurecler);
    izgara_->setColumns({{QStringLiteral("SURECKODU"), QStringLiteral("Süreç Kodu")},
                         {QStringLiteral("SURECGRUPKODU"), QStringLiteral("Süreç Grup Kodu")},
                         {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                         {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                         {QStringLiteral("SURECGRUPTANIMI"), QStringLiteral("Süreç Grup Tanımı")},
                         {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
                         {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                         {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                         {QStringLiteral("REVIZYONNO"), QStringLiteral("Revizyon No")},
                         {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    izgara_->setEditable(false);
    izgara_->setSelectionBehavior(QAbstractItemView::SelectRows);
    araBul_ = araVeBulEkle(izgara_);
    dizayn =
        dugmeEkle(QStringLiteral("Süreç Dizaynı"), style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    yeni = dugmeEkle(QStringLiteral("Yeni Süreç Tanımla"), style()->standardIcon(QStyle::SP_FileIcon));
    duzenle =
        dugmeEkle(QStringLiteral("Süreç Düzenle"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    sil = dugmeEkle(QStringLiteral("Süreci Sil"), style()->standardIcon(QStyle::SP_TrashIcon));
    connect(dizayn, &QAction::triggered, this, &TfrmSurec::surecDizayni);
    connect(yeni, &QAction::triggered, this, &TfrmSurec::yeniSurec);
    connect(duzenle, &QAction::triggered, this, &TfrmSurec::surecDuzenle);
    connect(sil, &QAction::triggered, this, &TfrmSurec::sureciSil);

    // The chart page.
    sema_ = new DiagramScene(this);
    gorunum_ = new DiagramView(sema_, this);
    // Read-only in both modes: shapes are changed in the dialog of surecDizayni and links in
    // baglantiKur.
    gorunum_->setReadOnly(true);
    auto* semaSayfasi = new QWidget(this);
    auto* sl = new QVBoxLayout(semaSayfasi);
    auto* semaBar = new QToolBar(semaSayfasi);
    semaBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    buyult = semaBar->addAction(QStringLiteral("Büyült"));
    kucult = semaBar->addAction(QStringLiteral("Küçült"));
    gercekBoyut = semaBar->addAction(QStringLiteral("Güncel Boyut"));
    yazdir = semaBar->addAction(QStringLiteral("Yazdır"));
    sl->addWidget(semaBar);
    sl->addWidget(gorunum_, 1);
    connect(buyult, &QAction::triggered, this, [this] { zoomUygula(zoom_ + 10); });
    // The guard keeps the percentage above zero: 11 still goes to 1, but 10 would give 0 and is
    // refused. Starting from 100, nine clicks reach 10 and the tenth does nothing.
    connect(kucult, &QAction::triggered, this, [this] {
        if (zoom_ >= 11) zoomUygula(zoom_ - 10);
    });
    connect(gercekBoyut, &QAction::triggered, this, [this] {
        zoom_ = 100;
        gorunum_->fitToWindow();
    });
    connect(yazdir, &QAction::triggered, this, [this] {
        // At once, with the stored page settings, without a dialog.
        QPrinter printer(QPrinter::HighResolution);
        sema_->print(&printer, sayfaAyari);
    });
    semaMenusu_ = new QMenu(this);
    connect(semaMenusu_->addAction(QStringLiteral("Bağlantı Kur")), &QAction::triggered, this,
            &TfrmSurec::baglantiKur);
    connect(semaMenusu_->addAction(QStringLiteral("Süreç Dizaynına  Git")), &QAction::triggered, this,
            &TfrmSurec::surecDizayni);
    gorunum_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this point in viewport coordinates, so it is mapped through the
    // viewport and not through the view itself. In view mode no menu appears.
    connect(gorunum_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (GirisModu == Tasarim) semaMenusu_->popup(gorunum_->viewport()->mapToGlobal(p));
    });
    connect(gorunum_, &DiagramView::blockDoubleClicked, this, &TfrmSurec::baglantiyiIzle);

    sayfalar_ = new QTabWidget(this);
    sayfalar_->addTab(semaSayfasi, QStringLiteral("Süreç"));
    // Builds one tab from list indexes: a vertical splitter with a titled box and a read-only grid
    // for each index, in the order given.
    auto sayfa = [this](const QList<int>& liste, const QString& baslik) {
        auto* bolucu = new QSplitter(Qt::Vertical, sayfalar_);
        for (int i : liste) {
            auto* kutu = new QGroupBox(surec::listeler()[i].baslik, bolucu);
            auto* lay = new QVBoxLayout(kutu);
            auto* g = new DataGrid(kutu);
            g->setObjectName(QStringLiteral("grid") + surec::listeler()[i].tablo);
            g->setDataSet(listeler[i]);
            g->setColumns(surec::listeler()[i].sutunlar);
            g->setEditable(false);
            g->setSelectionBehavior(QAbstractItemView::SelectRows);
            // A double click in these three grids opens the viewer for the current process, not
            // for the clicked line; the ID comes from dtSurecler at the time of the click.
            if (i == surec::Sorumlular || i == surec::Dokumanlar || i == surec::Hedefler)
                connect(g, &QAbstractItemView::doubleClicked, this, [this] {
                    editoruAc(TfrmSurecTanimla::Goster, dtSurecler->value(QStringLiteral("ID")).toInt());
                });
            lay->addWidget(g);
        }
        sayfalar_->addTab(bolucu, baslik);
    };
    sayfa({surec::Sorumlular, surec::GozdenGecirme}, QStringLiteral("Şüreç Sorumluları"));
    sayfa({surec::Girdiler, surec::Ciktilar, surec::Faaliyetler}, QStringLiteral("Girdi-Faliyet-Çıktı"));
    sayfa({surec::IlgiliProsesler, surec::KontrolKriterleri},
          QStringLiteral("İlgili Prosesler-Kontrol Kriterleri"));
    sayfa({surec::PerformansKriterleri, surec::Dokumanlar},
          QStringLiteral("Performans Kriterleri-İlgili Dokumanlar"));
    sayfa({surec::Kaynaklar, surec::KritikNoktalar}, QStringLiteral("Kaynaklar-Kritik Noktalar"));
    sayfa({surec::Hedefler}, QStringLiteral("Süreç Hedefleri"));
    connect(izgara_, &QAbstractItemView::doubleClicked, this,
            [this] { editoruAc(TfrmSurecTanimla::Goster, dtSurecler->value(QStringLiteral("ID")).toInt()); });

    auto* bolucu = new QSplitter(Qt::Vertical, this);
    bolucu->addWidget(izgara_);
    bolucu->addWidget(sayfalar_);
    bolucu->setStretchFactor(0, 2);
    bolucu->setStretchFactor(1, 5);
    bolucu->setSizes({200, 520});
    govde()->addWidget(bolucu, 1);

    // Design mode stores the chart of the process it leaves.
    dtSurecler->setBeforeMove([this] {
        // Runs while the old row is still current, so the chart goes into the process it belongs
        // to. The move goes on whatever semayiKaydet answers. surecDuzenle and sureciSil take this
        // hook off and install a copy of it, so a change here has to be made there as well.
        if (GirisModu == Tasarim && dtSurecler->currentRow() >= 0) semayiKaydet();
        return true;
    });
    // Both signals load the chart, so the scene follows a move as well as a fresh read of the
    // list.
    connect(dtSurecler, &DataSet::currentRowChanged, this, [this] { semayiYukle(); });
    connect(dtSurecler, &DataSet::opened, this, [this] { semayiYukle(); });
    resize(1150, 760);
}

// Refuses every data operation outside design mode. In design mode the rights of 2911 decide, read
// into tasarim_ on showing, and not those of 2910, which the constructor gave to the base class.
bool TfrmSurec::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (GirisModu != Tasarim) return false;
    return Dmo->yetkiler().izinVar(tasarim_, dataSet, operation);
}

// Sets the window up for the mode it is shown in. Everything that depends on GirisModu is set both
// ways, so nothing of an earlier showing in the other mode stays behind.
void TfrmSurec::gosterilirken()
{
    const bool tasarim = GirisModu == Tasarim;
    // View mode gets an empty Yetki, so rights read for an earlier design session do not linger.
    tasarim_ = tasarim ? Dmo->YetkiOku(TasarimKodu) : Yetki{};
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    setProperty("HelpContext", tasarim ? 5300 : 5200);
    for (QAction* a : {dizayn, yeni, duzenle, sil})
        a->setVisible(tasarim);
    dtSurecler->setReadOnly(!tasarim);
    zoom_ = 100;
    gorunum_->setZoomPercent(100);
    for (auto* ds : listeler)
        ds->open();
    dtSurecler->open();
    sayfalar_->setCurrentIndex(0);
}

// Replaces the scene with the chart of the current row and takes a new reference for change
// detection. Anything on screen that was not stored is lost, so callers store it or copy it first.
void TfrmSurec::semayiYukle()
{
    sema_->load(dtSurecler->value(QStringLiteral("DIAGRAM")).toByteArray());
    const QVariant renk = dtSurecler->value(QStringLiteral("RENK"));
    // A row without a colour gets white; 0 is a stored colour number and is not treated as
    // missing.
    sema_->setBackground(renk.isNull() ? QColor(Qt::white) : colourFromNumber(renk.toInt()));
    const QByteArray baski = dtSurecler->value(QStringLiteral("PRINT")).toByteArray();
    // Without stored print settings, those held by the scene after the load are used.
    sayfaAyari = baski.isEmpty() ? sema_->pageSettings : PageSettings::fromBytes(baski);
    // The reference is the scene saved again, not the bytes from the table, because semayiKaydet
    // and cikis compare with the output of save().
    yuklenen_ = sema_->save();
    yuklenenRenk_ = colourNumber(sema_->background());
}

// Answers true when the chart was stored or had not changed, and false outside design mode,
// without a current row, or when the edit or the post fails.
bool TfrmSurec::semayiKaydet()
{
    if (GirisModu != Tasarim || dtSurecler->currentRow() < 0) return false;
    const QByteArray semaBaytlari = sema_->save();
    // The chart and its colour are compared with the state remembered at loading, the page
    // settings directly with the PRINT field of the row.
    if (semaBaytlari == yuklenen_ && colourNumber(sema_->background()) == yuklenenRenk_ &&
        sayfaAyari.toBytes() == dtSurecler->value(QStringLiteral("PRINT")).toByteArray())
        return true; // nothing changed
    // An edit already under way is joined, not started again; its other changed fields are then
    // posted together with the chart.
    if (!dtSurecler->isEditing() && !dtSurecler->edit()) return false;
    // An empty chart is stored as null, not as the bytes of an empty document.
    dtSurecler->setValue(QStringLiteral("DIAGRAM"),
                         sema_->isEmptyDiagram() ? QVariant() : QVariant(semaBaytlari));
    dtSurecler->setValue(QStringLiteral("RENK"), colourNumber(sema_->background()));
    dtSurecler->setValue(QStringLiteral("PRINT"), sayfaAyari.toBytes());
    // After a failed post the edit is cancelled, so the row does not stay in edit state. yuklenen_
    // keeps its old value, so the next call still sees the chart as changed and tries again.
    if (!kivra::db::postAlone(dtSurecler)) {
        dtSurecler->cancel();
        return false;
    }
    yuklenen_ = semaBaytlari;
    yuklenenRenk_ = colourNumber(sema_->background());
    return true;
}

// The dialog works on a copy made through save and load, so cancelling leaves the chart on screen
// untouched. Once confirmed, the copy is loaded back and stored at once.
void TfrmSurec::surecDizayni()
{
    if (GirisModu != Tasarim || dtSurecler->isEmpty()) return;
    if (!Dmo->yetkiler().izinVar(tasarim_, dtSurecler, DataSet::Operation::Edit)) return;
    DiagramEditorDialog d(QStringLiteral("Diagram Editörü"), this);
    d.editor()->load(sema_->save());
    if (Dmo->ui().showModal(&d) != QDialog::Accepted) return;
    sema_->load(d.editor()->save());
    semayiKaydet();
}

// Mode and record are handed over before the window opens. yeniSurec and surecDuzenle read the
// list again right after this returns, so they count on yetkiyleAc coming back only when the
// editor is closed.
void TfrmSurec::editoruAc(int mod, int kayit)
{
    auto* e = Dmo->form<TfrmSurecTanimla>();
    e->GirisModu = mod;
    e->KayitID = kayit;
    yetkiyleAc(e);
}

// Stores the chart on screen first, because reading the list again loads the scene anew. The
// editor gets 0 as the record, there being no ID yet.
void TfrmSurec::yeniSurec()
{
    if (GirisModu != Tasarim) return;
    if (dtSurecler->currentRow() >= 0) semayiKaydet();
    editoruAc(TfrmSurecTanimla::Yeni, 0);
    // The list has not been read again yet, so this is the ID of the row that was current before;
    // locate returns to that process after the reopen.
    const QVariant id = dtSurecler->value(QStringLiteral("ID"));
    dtSurecler->open();
    dtSurecler->locate(QStringLiteral("ID"), id);
}

void TfrmSurec::surecDuzenle()
{
    if (GirisModu != Tasarim || dtSurecler->isEmpty()) return;
    const QVariant id = dtSurecler->value(QStringLiteral("ID"));
    // Stored before the editor opens, so that the editor starts from a row that already holds the
    // current chart.
    semayiKaydet();
    editoruAc(TfrmSurecTanimla::Duzenle, id.toInt());
    // The header may have changed: read the list again, keeping the chart on screen, then store it.
    const QByteArray sema = sema_->save();
    const QColor renk = sema_->background();
    // Without this, a move during the reopen could call semayiKaydet while the scene and the
    // current row belong to different processes. The hook is put back once the old row has been
    // found again.
    dtSurecler->setBeforeMove({});
    dtSurecler->open();
    dtSurecler->locate(QStringLiteral("ID"), id);
    dtSurecler->setBeforeMove([this] {
        if (GirisModu == Tasarim && dtSurecler->currentRow() >= 0) semayiKaydet();
        return true;
    });
    // If the process can no longer be found, another row is current and must not receive this
    // chart. When it is found, semayiKaydet compares with the freshly loaded state and writes only
    // if the two differ.
    if (dtSurecler->value(QStringLiteral("ID")) == id) {
        sema_->load(sema);
        sema_->setBackground(renk);
        semayiKaydet();
    }
}

void TfrmSurec::sureciSil()
{
    if (GirisModu != Tasarim) return;
    if (Dmo->ui().question(QStringLiteral("Süreci Silmek İstiyorsunuz.  Eminmisiniz ?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (dtSurecler->isEmpty()) return;
    // The hook is off while the row is removed and the list read again, so the chart of the
    // deleted process is not stored into a row on the way. The list is reopened only when the
    // removal succeeded.
    dtSurecler->setBeforeMove({});
    if (kivra::db::removeAlone(dtSurecler)) dtSurecler->open();
    dtSurecler->setBeforeMove([this] {
        if (GirisModu == Tasarim && dtSurecler->currentRow() >= 0) semayiKaydet();
        return true;
    });
}

// Links the first selected shape to the code picked in TfrmBagla. Only the shape in the scene
// changes here; the row is written by a later semayiKaydet, for example on a move or on closing.
void TfrmSurec::baglantiKur()
{
    if (GirisModu != Tasarim) return;
    // value(0) gives a null pointer for an empty selection, so the command does nothing without a
    // selected shape.
    BlockItem* sekil = sema_->selectedBlocks().value(0);
    if (!sekil) return;
    auto* p = qobject_cast<KivraForm*>(Dmo->formlar().instance(QStringLiteral("TfrmBagla")));
    if (!p) return;
    p->GirisModu = 0;
    yetkiyleAc(p);
    // A cancelled pick leaves the shape as it was.
    if (p->SecimOK != 1) return;
    sekil->link = p->property("BaglantiKodu").toString();
    sekil->setLinkLook();
}

// Works in both modes. The format of the linked document decides the target: the organisation
// chart, a report or a registered window. A shape without a link, or with blanks only, is ignored.
void TfrmSurec::baglantiyiIzle(BlockItem* sekil)
{
    if (!sekil || sekil->link.trimmed().isEmpty()) return;
    const QString kod = sekil->link.trimmed();
    QString format;
    int raporId = 0;
    // A code longer than 20 characters skips the procedure. Then, as after a failed call, format
    // stays empty and raporId 0, and baglantiHedefi decides on the empty format.
    if (kod.size() <= 20) {
        kivra::db::StoredProc p(QStringLiteral("pData"), QStringLiteral("SP_DOKUMANFORMATI"),
                                {QStringLiteral("DK")}, true);
        p.setParam(QStringLiteral("DK"), kod);
        if (p.exec()) {
            format = p.outText(QStringLiteral("DFORMAT"));
            raporId = p.out(QStringLiteral("DRAPORID")).toInt();
        }
    }
    const surec::BaglantiHedefi h = surec::baglantiHedefi(format);
    switch (h.tur) {
    case surec::BaglantiHedefi::Hicbiri:
        return;
    case surec::BaglantiHedefi::OrgSema:
        // A link only shows the chart, whatever mode it had last.
        Dmo->FormAc(TfrmOrgSema::FormKodu);
        return;
    // The report number of the document is turned into a form code by SP_RAPORBUL; a result of 0
    // or a failed call opens nothing.
    case surec::BaglantiHedefi::Rapor: {
        kivra::db::StoredProc p(QStringLiteral("pData"), QStringLiteral("SP_RAPORBUL"),
                                {QStringLiteral("IDX")}, true);
        p.setParam(QStringLiteral("IDX"), raporId);
        if (p.exec() && p.out(QStringLiteral("RAPORIDD")).toInt() != 0)
            Dmo->FormAc(p.out(QStringLiteral("RAPORIDD")).toInt());
        return;
    }
    case surec::BaglantiHedefi::Pencere: {
        if (!Dmo->formlar().contains(h.pencere)) return;
        auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(h.pencere));
        // A window already on screen is left alone, so its mode and record are not changed under
        // the user.
        if (!w || w->isVisible()) return;
        w->setProperty("GirisModu", h.girisModu);
        if (h.dokumanKoduIle) w->setProperty("DokumanKodu", kod);
        // Both flags write the same KayitID, one from the document code and one from the process
        // code; if both were set, the process ID would stand.
        if (h.kayitDokumanId) w->setProperty("KayitID", Dmo->DokumanID(kod));
        if (h.kayitSurecId) w->setProperty("KayitID", Dmo->SurecID(kod));
        yetkiyleAc(w, h.formKodu);
        return;
    }
    }
}

void TfrmSurec::zoomUygula(int yuzde)
{
    zoom_ = yuzde;
    gorunum_->setZoomPercent(yuzde);
}

// Asks about unsaved work only in design mode with a current row. Refusing closes the window
// without storing; Yes is the default button.
void TfrmSurec::cikis()
{
    if (GirisModu == Tasarim && dtSurecler->currentRow() >= 0) {
        // An edit of the row still open counts as a change too, even when the chart itself is the
        // same.
        const bool degisti =
            sema_->save() != yuklenen_ || (dtSurecler->isEditing() && dtSurecler->isModified());
        if (degisti &&
            Dmo->ui().question(QStringLiteral("Kayıtda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
            semayiKaydet();
    }
    close();
}
