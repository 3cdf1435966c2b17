/*
 * Lets the user pick a link target from two tabs, a grid of documents and a tree of program
 * windows, and leaves the result in public members for the caller. GirisModu steers it:
 * gosterilirken checks the mode and opens both data sets, and a pick in dokumanSec or agacSec
 * fills the members and ends in secimTamam. kapanirken closes the data sets and puts the mode back
 * to -1, so it has to be set again before the next showing.
 */
#include "TfrmBagla.h"

#include "platform/db/DataTreeModel.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QGroupBox>
#include <QMetaObject>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
// Builds a tab page with a titled frame around icerik. Adding icerik to the layout makes the frame
// its parent, so the page owns the grid or tree from then on, whatever parent it was created with.
QWidget* grupSayfasi(QWidget* parent, const QString& baslik, QWidget* icerik)
{
    auto* sayfa = new QWidget(parent);
    auto* box = new QGroupBox(baslik, sayfa);
    (new QVBoxLayout(box))->addWidget(icerik);
    (new QVBoxLayout(sayfa))->addWidget(box);
    return sayfa;
}
} // namespace

TfrmBagla::TfrmBagla(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmBagla"));
    setWindowTitle(QStringLiteral("Bagla"));
    yetkiDenetimiYok(); // a picker: it writes nothing
    girisSerbest(this);
    GirisModu = -1;

    dtBagla = new kivra::db::DataSet(this);
    // A null IPTAL counts as 0, so such a document is still offered. FORMATTANIMI is the readable
    // form of FORMAT: 7 gives 'PDF', while a number without a branch, such as 9, gives an empty
    // text.
    dtBagla->setSelectSql(QStringLiteral(
        "SELECT ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, REVIZYONTARIHI, "
        "REVIZYONNO, "
        "FORMAT, SURECKODU, CAST(CASE FORMAT WHEN 0 THEN 'Dokuman' WHEN 1 THEN 'Diagram' WHEN 2 THEN 'Resim' "
        "WHEN 3 THEN 'Teknik' WHEN 4 THEN 'Video' WHEN 5 THEN 'Tablo' WHEN 6 THEN 'Flow' WHEN 7 THEN 'PDF' "
        "WHEN 8 THEN 'Süreç' WHEN 11 THEN 'Rapor' ELSE '' END AS VARCHAR(10)) AS FORMATTANIMI "
        "FROM DOKUMANLAR WHERE COALESCE(IPTAL, 0) = 0 ORDER BY DOKUMANTIPI, DOKUMANGRUBU, DOKUMANKODU"));
    dtBagla->setReadOnly(true);
    // The window tree offers only the windows the user may open (every window for the super-user).
    dtMakro = new kivra::db::DataSet(this);
    // Rows without a FORMID are the groups; they pass for every user, so a permitted window can
    // still hang under its group. Both parameters have to be set before the query opens, which
    // gosterilirken does.
    dtMakro->setSelectSql(QStringLiteral("SELECT F.IDD, F.PARENTID, F.GRUP, F.BOLUM, F.FORMID FROM FORMID F "
                                         "WHERE F.FORMID IS NULL OR :SUPER = 1 OR "
                                         "EXISTS (SELECT 1 FROM KIVRAMASTERYETKI Y WHERE Y.FORMID = F.FORMID "
                                         "AND Y.SICILNO = :SNO AND Y.OK = 1) "
                                         "ORDER BY F.GRUP, F.ID"));
    dtMakro->setReadOnly(true);

    auto* tumunuAc = dugmeEkle(QStringLiteral("Tümünü Aç"), style()->standardIcon(QStyle::SP_ArrowDown));
    auto* tumunuKapat = dugmeEkle(QStringLiteral("Tümünü Kapat"), style()->standardIcon(QStyle::SP_ArrowUp));

    sayfalar_ = new QTabWidget(this);
    izgara_ = new kivra::widgets::DataGrid(this);
    izgara_->setDataSet(dtBagla);
    izgara_->setColumns({{QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tİpi")},
                         {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                         {QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                         {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                         {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                         {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
                         {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
                         {QStringLiteral("FORMAT"), QStringLiteral("Format")},
                         {QStringLiteral("FORMATTANIMI"), QStringLiteral("Format Tanımı")}});
    izgara_->setEditable(false);
    izgara_->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(izgara_, &kivra::widgets::DataGrid::rowActivated, this, &TfrmBagla::dokumanSec);
    araVeBulEkle(izgara_);
    sayfalar_->addTab(grupSayfasi(sayfalar_, QStringLiteral("Dokuman Bağlama"), izgara_),
                      QStringLiteral("Dokuman Listesi"));

    agac_ = new QTreeView(this);
    agacModeli_ =
        new kivra::db::DataTreeModel(dtMakro, QStringLiteral("IDD"), QStringLiteral("PARENTID"), this);
    agacModeli_->setColumns({{QStringLiteral("BOLUM"), QStringLiteral("Bölüm")}});
    agacModeli_->setEditable(false);
    agac_->setModel(agacModeli_);
    agac_->setHeaderHidden(true);
    agac_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(agac_, &QTreeView::doubleClicked, this, &TfrmBagla::agacSec);
    sayfalar_->addTab(grupSayfasi(sayfalar_, QStringLiteral("Kivra Kısa Yolları"), agac_),
                      QStringLiteral("Yazılım Kısa Yolları"));
    // The buttons are made before the tree exists, so they are wired here.
    connect(tumunuAc, &QAction::triggered, agac_, &QTreeView::expandAll);
    connect(tumunuKapat, &QAction::triggered, agac_, &QTreeView::collapseAll);
    govde()->addWidget(sayfalar_, 1);
    resize(1160, 580);
}

void TfrmBagla::gosterilirken()
{
    // Cleared before the mode is checked, so a refused showing does not leave the link of an
    // earlier pick behind.
    BaglantiKodu.clear();
    if (GirisModu != 0 && GirisModu != 1) {
        // Every caller says what it picks; a showing without that picks nothing.
        Dmo->ui().error(QStringLiteral("Bağlantı Seçim Modu Belirtilmemiş..."));
        // Queued, so the rejection runs from the event loop after this method has returned, not in
        // the middle of the showing.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    dtBagla->open();
    dtMakro->setParam(QStringLiteral("SUPER"), Dmo->Oturum.SuperKullanici == 1 ? 1 : 0);
    dtMakro->setParam(QStringLiteral("SNO"), Dmo->Oturum.KullaniciSicilNo);
    dtMakro->open();
    sayfalar_->setCurrentIndex(0);
}

void TfrmBagla::kapanirken()
{
    dtBagla->close();
    dtMakro->close();
    GirisModu = -1; // the next caller sets its own
}

void TfrmBagla::dokumanSec(int satir)
{
    // The row must become the current one first, since the reads below take their fields from it.
    // In mode 0 the code goes into both DokumanKodu and BaglantiKodu; in mode 1 BaglantiKodu stays
    // empty, as gosterilirken left it.
    if ((GirisModu != 0 && GirisModu != 1) || satir < 0 || !dtBagla->setCurrentRow(satir)) return;
    DokumanKodu = dtBagla->text(QStringLiteral("DOKUMANKODU")).trimmed().left(20);
    if (GirisModu == 0) {
        BaglantiKodu = DokumanKodu;
    } else {
        RevizyonTarihi = dtBagla->value(QStringLiteral("REVIZYONTARIHI")).toDateTime();
        YayinTarihi = dtBagla->value(QStringLiteral("YAYINTARIHI")).toDateTime();
        RevizyonNo = dtBagla->value(QStringLiteral("REVIZYONNO")).toInt();
        ID = dtBagla->value(QStringLiteral("ID")).toInt();
        Format = dtBagla->value(QStringLiteral("FORMAT")).toInt();
        DokumanAdi = dtBagla->text(QStringLiteral("DOKUMANADI")).left(100);
    }
    secimTamam();
}

void TfrmBagla::agacSec(const QModelIndex& index)
{
    if (GirisModu != 0) return; // a window is no document
    // Turns the tree position into a row of dtMakro; a negative result means there is no row to
    // read.
    const int satir = agacModeli_->dataSetRow(index);
    if (satir < 0) return;
    const QVariant kod = dtMakro->value(satir, dtMakro->fieldIndex(QStringLiteral("FORMID")));
    if (kod.isNull()) return; // a group
    // A window link is the form number as decimal text: FORMID 10011 becomes "10011".
    BaglantiKodu = QString::number(kod.toInt());
    secimTamam();
}
