/*
 * Lists the documents the login may read and shows the content of the current one in a read-only
 * viewer beside the list. Each change of the current row leads to onizle, which reads the content
 * by ID and uses FORMAT to choose both the viewer and the tab. The word search takes a copy of the
 * listed rows, runs over it under a progress window and passes the hits to a second form. List and
 * search share the dataset of liste(), so the search covers just the rows that are loaded in it.
 */
#include "TfrmToplamDokumanListesi.h"
#include "TfrmDokumanIslemleri.h"

#include "documents/content/MetinEditoru.h"
#include "platform/db/FbStatement.h"
#include "platform/diagram/Diagram.h"
#include "platform/diagram/DiagramView.h"
#include "platform/imaging/PictureView.h"
#include "platform/pdf/PdfView.h"
#include "platform/sheet/SheetView.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/TfrmBulveDegistir.h"
#include "shell/TfrmProgress.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using kivra::db::DataSet;

TfrmToplamDokumanListesi::TfrmToplamDokumanListesi(QWidget* parent)
    : KivraListeForm(FormKodu, parent), sayfalar_(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmToplamDokumanListesi"));
    setWindowTitle(QStringLiteral("Dokuman Listesi"));
    // The list decides what the user may read; the window keeps no position of its own.
    yetkiDenetimiYok();
    girisSerbest(this);
    konumSaklanmaz();
    connect(dugmeEkle(QStringLiteral("Bul")), &QAction::triggered, this, [this] { bul(); });
    dugmeEkle(QStringLiteral("Ara ve Bul"))->setEnabled(false);

    liste()->setReadOnly(true);
    izgara()->setColumns({{QStringLiteral("FORMATTANIMI"), QStringLiteral("Format Tanımı")},
                          {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                          {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                          {QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                          {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                          {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                          {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
                          {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")}});
    izgara()->setEditable(false);
    // This connection drives the preview: moving through the list is enough to load the content of
    // the new row.
    connect(liste(), &DataSet::currentRowChanged, this, [this] { onizle(); });

    // The viewers of each kind, read-only.
    metin_ = new MetinEditoru(this);
    metin_->setSaltOkunur(true);
    metin_->menuCubugu()->hide();
    // The tool bar pointer can be null, so it is tested before use.
    if (metin_->aracCubugu()) metin_->aracCubugu()->hide();
    // The two scenes are not interchangeable: akis_ takes format 1 and sits on the "Diagram" tab,
    // blok_ takes format 6 and sits on the "Flow" tab.
    akis_ = new kivra::diagram::DiagramScene(this);
    auto* akisGorunum = new kivra::diagram::DiagramView(akis_, this);
    akisGorunum->setReadOnly(true);
    blok_ = new kivra::diagram::DiagramScene(this);
    auto* blokGorunum = new kivra::diagram::DiagramView(blok_, this);
    blokGorunum->setReadOnly(true);
    // A click on the block diagram clears its selection.
    connect(blokGorunum, &kivra::diagram::DiagramView::clicked, blok_, &QGraphicsScene::clearSelection);
    resim_ = new kivra::imaging::PictureView(this);
    pdf_ = new kivra::pdf::PdfView(this);
    pdf_->setZoomItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
                        QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("175%"),
                        QStringLiteral("200%")});
    // Without these buttons the viewer offers no opening, storing or printing of its own. The
    // casts give the braced list one element type, which the loop needs.
    for (QWidget* b :
         {(QWidget*)pdf_->openButton(), (QWidget*)pdf_->storeButton(), (QWidget*)pdf_->printButton()})
        b->hide();
    // The spreadsheet is shown only: nothing can be typed, and no cell can be selected.
    tablo_ = new kivra::sheet::SheetView(this);
    tablo_->setReadOnly(true);
    tablo_->setCursorFixed(true);
    tablo_->table()->setSelectionMode(QAbstractItemView::NoSelection);
    tablo_->table()->clearSelection();
    tablo_->table()->setFocusPolicy(Qt::NoFocus);
    auto* cad = new QLabel(this);

    // onizle picks a tab by its Sekme index, so the order of these calls must agree with those
    // constants. A tab inserted in the middle would shift all that follow it.
    sayfalar_->addTab(detayKutusu(metin_), QStringLiteral("Dokuman"));
    sayfalar_->addTab(detayKutusu(blokGorunum), QStringLiteral("Flow"));
    sayfalar_->addTab(detayKutusu(akisGorunum), QStringLiteral("Diagram"));
    sayfalar_->addTab(detayKutusu(resim_), QStringLiteral("Resim"));
    sayfalar_->addTab(detayKutusu(pdf_), QStringLiteral("PDF"));
    sayfalar_->addTab(detayKutusu(tablo_), QStringLiteral("Tablo"));
    sayfalar_->addTab(detayKutusu(cad), QStringLiteral("CAD"));

    auto* listeKutusu = new QGroupBox(QStringLiteral("Dokuman Listesi"), this);
    auto* ll = new QVBoxLayout(listeKutusu);
    izgara()->setParent(listeKutusu);
    ll->addWidget(izgara());
    auto* bolen = new QSplitter(Qt::Horizontal, this);
    bolen->addWidget(listeKutusu);
    bolen->addWidget(sayfalar_);
    bolen->setStretchFactor(0, 1);
    bolen->setStretchFactor(1, 1);
    // The starting widths add up to the window's 1280; the equal stretch factors then share out
    // later changes in width evenly.
    bolen->setSizes({560, 720});
    govde()->addWidget(bolen, 1);
    resize(1280, 720);
}

// Defined here, where FbStatement.h is included, because deleting the statement held by icerikOku_
// needs the complete type.
TfrmToplamDokumanListesi::~TfrmToplamDokumanListesi() = default;

// Puts a viewer into a titled box for its tab. The box becomes the viewer's parent and so owns it.
QWidget* TfrmToplamDokumanListesi::detayKutusu(QWidget* icerik)
{
    auto* kutu = new QGroupBox(QStringLiteral("Dokuman Detayı"), this);
    auto* l = new QVBoxLayout(kutu);
    icerik->setParent(kutu);
    l->addWidget(icerik);
    return kutu;
}

void TfrmToplamDokumanListesi::gosterilirken()
{
    liste()->close();
    // The query is chosen anew at each showing, since it differs for a super user and the login
    // may have changed since the last one.
    liste()->setSelectSql(kayitlar::listeSorgusu(Dmo->Oturum.SuperKullanici == 1));
    liste()->setParam(QStringLiteral("SICIL"), Dmo->Oturum.KullaniciSicilNo);
    liste()->open();
    // Called directly, so that the first row gets its preview without relying on open() to signal
    // a row change.
    onizle();
}

void TfrmToplamDokumanListesi::kapanirken()
{
    liste()->close();
    // Releases the prepared statement with the window; the next preview creates it again.
    icerikOku_.reset();
}

void TfrmToplamDokumanListesi::onizle()
{
    if (!liste()->isOpen() || liste()->currentRow() < 0) return;
    const int format = liste()->value(QStringLiteral("FORMAT")).toInt();
    // These formats return before any content is read, so the viewers and the current tab stay as
    // they were.
    if (format == 3 || format == 4) return;
    // The statement is created at the first preview and reused for later rows, as each move in the
    // list runs it again. It only reads, hence the read-only access.
    if (!icerikOku_)
        icerikOku_ = std::make_unique<kivra::db::FbStatement>(
            QStringLiteral("pData"),
            QStringLiteral("SELECT DOKUMAN, DIAGRAM, RENK FROM DOKUMANLAR WHERE ID = ?"),
            kivra::db::Access::ReadOnly);
    // Stops when the read fails or when the row is gone from the table since the list was loaded;
    // the viewers are not touched then.
    if (!icerikOku_->execute({liste()->value(QStringLiteral("ID"))}) || !icerikOku_->hasRow()) return;
    // The DIAGRAM column holds the bytes for every format shown below except 0, whose text comes
    // from DOKUMAN in column 0.
    const QByteArray veri = icerikOku_->value(1).toByteArray();
    switch (format) {
    case 0:
        metin_->yukle(icerikOku_->value(0).toString());
        sayfalar_->setCurrentIndex(SekmeDokuman);
        break;
    case 1: {
        akis_->load(veri);
        const QVariant renk = icerikOku_->value(2);
        // Null has to be tested first: toInt would make it 0, and that would be taken for a stored
        // colour instead of falling back to white.
        akis_->setBackground(renk.isNull() ? QColor(Qt::white)
                                           : kivra::diagram::colourFromNumber(renk.toInt()));
        sayfalar_->setCurrentIndex(SekmeDiagram);
        break;
    }
    case 2:
        // Empty bytes or a picture that cannot be loaded clear the view, so the previous row's
        // picture does not remain beside the new row.
        if (veri.isEmpty() || !resim_->setPictureFile(veri)) resim_->clear();
        sayfalar_->setCurrentIndex(SekmeResim);
        break;
    case 5:
        // Content that is not a workbook leaves the sheet empty, as an empty one does.
        tablo_->resetWorkbook();
        if (!veri.isEmpty()) tablo_->fromXls(veri);
        sayfalar_->setCurrentIndex(SekmeTablo);
        break;
    case 6:
        blok_->load(veri);
        sayfalar_->setCurrentIndex(SekmeFlow);
        break;
    case 7:
        // An empty document clears the view for the same reason: the pages of the last PDF must
        // not stand for this row.
        if (veri.isEmpty())
            pdf_->clear();
        else
            pdf_->loadBytes(veri);
        sayfalar_->setCurrentIndex(SekmePdf);
        break;
    default:
        break;
    }
}

// Copies the loaded rows into plain values for the search. A closed list gives an empty result,
// and null dates become invalid QDate values.
QList<kayitlar::ListeBelgesi> TfrmToplamDokumanListesi::listelenenler() const
{
    QList<kayitlar::ListeBelgesi> belgeler;
    DataSet* d = liste();
    if (!d->isOpen()) return belgeler;
    auto tarih = [](const QVariant& v) { return v.isNull() ? QDate() : v.toDate(); };
    // The columns are looked up by name once, before the loop: for 1000 rows that is 9 lookups
    // instead of 9000.
    const int id = d->fieldIndex(QStringLiteral("ID")), tip = d->fieldIndex(QStringLiteral("DOKUMANTIPI")),
              grup = d->fieldIndex(QStringLiteral("DOKUMANGRUBU")),
              kod = d->fieldIndex(QStringLiteral("DOKUMANKODU")),
              ad = d->fieldIndex(QStringLiteral("DOKUMANADI")),
              yayin = d->fieldIndex(QStringLiteral("YAYINTARIHI")),
              revT = d->fieldIndex(QStringLiteral("REVIZYONTARIHI")),
              revNo = d->fieldIndex(QStringLiteral("REVIZYONNO")),
              format = d->fieldIndex(QStringLiteral("FORMAT"));
    // Values are read by row number, so the current row need not move; moving it would trigger
    // onizle for each document.
    for (int r = 0; r < d->rowCount(); ++r) {
        kayitlar::ListeBelgesi b;
        b.id = d->value(r, id).toInt();
        b.dokumanTipi = d->value(r, tip).toString();
        b.dokumanGrubu = d->value(r, grup).toString();
        b.dokumanKodu = d->value(r, kod).toString();
        b.dokumanAdi = d->value(r, ad).toString();
        b.yayinTarihi = tarih(d->value(r, yayin));
        b.revizyonTarihi = tarih(d->value(r, revT));
        b.revizyonNo = d->value(r, revNo).toInt();
        b.format = d->value(r, format).toInt();
        belgeler << b;
    }
    return belgeler;
}

void TfrmToplamDokumanListesi::bul()
{
    auto* bulucu = Dmo->form<TfrmBulveDegistir>();
    bulucu->GirisModu = 0;
    // Cleared before the form opens, so that a 1 found afterwards can only come from this showing.
    bulucu->OnayOK = 0;
    yetkiyleAc(bulucu);
    if (bulucu->OnayOK != 1) return;
    const QString kelime = bulucu->ArananKelime();
    if (kelime.trimmed().isEmpty()) return;

    auto* sonuc = Dmo->form<TfrmDokumanIslemleri>();
    // The result form is emptied before the search, so hits of an earlier word are gone even if
    // this search fails or is cancelled.
    sonuc->sonuclariYaz({});
    const QList<kayitlar::ListeBelgesi> belgeler = listelenenler();
    auto* ilerleme = Dmo->form<TfrmProgress>();
    // Shown over this modal window, so that its "İptal Et" takes the click.
    ilerleme->setWindowModality(Qt::ApplicationModal);
    ilerleme->Baslat(int(belgeler.size()));
    // The search reports how many documents are done, and what Ilerle returns goes back to it. A
    // search stopped on the way comes out as rapor.iptal.
    const kayitlar::AramaRaporu rapor =
        kayitlar::kelimeAra(belgeler, kelime, [ilerleme](int yapilan) { return ilerleme->Ilerle(yapilan); });
    // Ended before the report is examined, so the progress window is finished on error and cancel
    // too, and not only on success.
    ilerleme->Bitir();
    if (rapor.hata) {
        Dmo->ui().error(rapor.mesaj);
        return;
    }
    if (rapor.iptal) return;
    // Reached only by a search that ran through without error or cancel; partial hits are not
    // shown. A search with no hits still opens the form, with an empty list.
    sonuc->sonuclariYaz(rapor.sonuclar);
    yetkiyleAc(sonuc);
}
