/*
 * Shows two master lists, documents and revision requests, on two tabs, each with the step log of
 * its current row underneath. The constructor sets up four read-only data sets, links each log to
 * its master, and has sayfa build both tabs from the same layout. On show the masters are read
 * again and the logs follow them through the link. Closing runs from the logs up to the masters.
 * Esc is stopped in two places, eventFilter and keyPressEvent, so that it does not close the
 * window.
 */
#include "TfrmHistory.h"
#include "DokumanSurecSorgulari.h"

#include "platform/widgets/DataGrid.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QKeyEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
// Shared by the log grids of both tabs, so both history queries have to deliver these fields.
// Several captions occur twice, such as "Sicil No"; the band above tells which person is meant.
const QList<QPair<QString, QString>> kGecmisSutunlari{
    {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
    {QStringLiteral("ADI"), QStringLiteral("Adı")},
    {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
    {QStringLiteral("SUREC"), QStringLiteral("Süreç")},
    {QStringLiteral("ZAMAN"), QStringLiteral("Zaman")},
    {QStringLiteral("SONRAKISICILNO"), QStringLiteral("Sicil No")},
    {QStringLiteral("SONRAKIADI"), QStringLiteral("Adı")},
    {QStringLiteral("SONRAKISOYADI"), QStringLiteral("Soyadı")},
    {QStringLiteral("SURECACIKLAMA"), QStringLiteral("Süreç Açıklama")},
    {QStringLiteral("SURECOK"), QStringLiteral("Süreç Ok")},
    {QStringLiteral("BEKLEME"), QStringLiteral("Bekleme")},
    {QStringLiteral("IADE"), QStringLiteral("İade")},
    {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}};
// Each number is how many columns, counted from the left, the band covers. 5 + 3 + 5 makes the 13
// columns above, so a column added or moved there needs its band count changed here. "Kime", for
// instance, spans SONRAKISICILNO to SONRAKISOYADI.
const QList<QPair<QString, int>> kGecmisBantlari{
    {QStringLiteral("Kimden"), 5}, {QStringLiteral("Kime"), 3}, {QStringLiteral("Hikaye"), 5}};
} // namespace

TfrmHistory::TfrmHistory(QWidget* parent)
    : KivraForm(25014, parent), dtDokumanlar_(new DataSet(this)), dtDokumanGecmisi_(new DataSet(this)),
      dtRevizyonlar_(new DataSet(this)), dtRevizyonGecmisi_(new DataSet(this))
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral("Dokuman Hikayesi"));
    yetkiDenetimiYok();
    girisSerbest(this);
    konumSaklanmaz();
    araCubugu(); // "Çıkış..."
    for (DataSet* d : {dtDokumanlar_, dtDokumanGecmisi_, dtRevizyonlar_, dtRevizyonGecmisi_})
        d->setReadOnly(true);
    // No filter on YURURLUK or IPTAL: documents in force, pending and cancelled are all listed,
    // and the two check columns tell them apart.
    dtDokumanlar_->setSelectSql(
        QStringLiteral(
            "SELECT D.ID, D.DOKUMANKODU, D.DOKUMANTIPI, D.DOKUMANGRUBU, D.DOKUMANADI, D.FORMAT, %1 AS "
            "FORMATTANIMI, D.YAYINTARIHI, D.REVIZYONTARIHI, D.REVIZYONNO, D.OZELKODI, D.OZELKODII, "
            "D.YURURLUK, D.IPTAL, D.IPTALTARIHI FROM DOKUMANLAR D ORDER BY D.ID")
            .arg(dokuman::formatMetniSql()));
    dtDokumanGecmisi_->setSelectSql(dokuman::surecGecmisiSql(false));
    // The log's DID parameter takes its value from the ID of the current document. With the
    // document of ID 12 current, the log query runs with DID = 12. ID must therefore stay in the
    // SELECT above, although no column shows it.
    dtDokumanGecmisi_->setMaster(dtDokumanlar_, {{QStringLiteral("DID"), QStringLiteral("ID")}});
    // The LEFT JOIN keeps a request in the list when its SICILNO has no row in PERSONEL; the name
    // columns are then empty.
    dtRevizyonlar_->setSelectSql(
        QStringLiteral("SELECT D.ID, D.TARIH, D.SICILNO, P.ADI, P.SOYADI, D.DOKUMANKODU, D.DOKUMANADI, "
                       "D.DOKUMANGRUBU, D.DOKUMANTIPI, D.FORMAT, %1 AS FORMATTANIMI, D.REVIZYONNEDENI, "
                       "D.REVIZYONOZETI, D.ACIKLAMA, D.REVIZYONNO, D.REVIZYONTARIHI, D.SONRAKISURECTANIMI, "
                       "D.YURURLUK, D.IPTAL, D.IPTALTARIHI FROM DOKUMANREVIZYON D LEFT JOIN PERSONEL P ON "
                       "P.SICILNO = D.SICILNO ORDER BY D.ID")
            .arg(dokuman::formatMetniSql()));
    dtRevizyonGecmisi_->setSelectSql(dokuman::surecGecmisiSql(true));
    // The same link for requests, through RID. The two logs use different parameter names because
    // surecGecmisiSql returns a different query for each kind.
    dtRevizyonGecmisi_->setMaster(dtRevizyonlar_, {{QStringLiteral("RID"), QStringLiteral("ID")}});

    sekmeler_ = new QTabWidget(this);
    // The addresses of the grid members are passed because sayfa creates the grids and stores them
    // there; until this call they are null. The empty last argument leaves the document grid
    // without bands.
    sekmeler_->addTab(sayfa(dtDokumanlar_, dtDokumanGecmisi_, 25014, &dokumanIzgarasi_,
                            &dokumanGecmisIzgarasi_,
                            {{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                             {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dok. Tipi")},
                             {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dok. Grubu")},
                             {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                             {QStringLiteral("FORMATTANIMI"), QStringLiteral("Format")},
                             {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                             {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Rev. Tarihi")},
                             {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
                             {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                             {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                             {QStringLiteral("YURURLUK"), QStringLiteral("OK")},
                             {QStringLiteral("IPTAL"), QStringLiteral("Iptal")},
                             {QStringLiteral("IPTALTARIHI"), QStringLiteral("Iptal Tarihi")}},
                            {}),
                      QStringLiteral("Dokumanlar"));
    // This tab has its own report code, 250141, so its report menu is separate from that of the
    // documents tab. The bands add up to the 18 columns: 4 + 5 + 5 + 4.
    sekmeler_->addTab(sayfa(dtRevizyonlar_, dtRevizyonGecmisi_, 250141, &revizyonIzgarasi_,
                            &revizyonGecmisIzgarasi_,
                            {{QStringLiteral("TARIH"), QStringLiteral("Talep Tarihi")},
                             {QStringLiteral("SICILNO"), QStringLiteral("Talep Eden")},
                             {QStringLiteral("ADI"), QStringLiteral("Adı")},
                             {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                             {QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                             {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                             {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dok. Grubu")},
                             {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dok. Tipi")},
                             {QStringLiteral("FORMATTANIMI"), QStringLiteral("Format")},
                             {QStringLiteral("REVIZYONNEDENI"), QStringLiteral("Revizyon Nedeni")},
                             {QStringLiteral("REVIZYONOZETI"), QStringLiteral("Revizyon Özeti")},
                             {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                             {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
                             {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Rev. Tarihi")},
                             {QStringLiteral("SONRAKISURECTANIMI"), QStringLiteral("Süreç")},
                             {QStringLiteral("YURURLUK"), QStringLiteral("OK")},
                             {QStringLiteral("IPTAL"), QStringLiteral("Iptal")},
                             {QStringLiteral("IPTALTARIHI"), QStringLiteral("Iptal Tarihi")}},
                            {{QStringLiteral("Talep"), 4},
                             {QStringLiteral("Dokuman"), 5},
                             {QStringLiteral("Revizyon"), 5},
                             {QStringLiteral("Sonuç"), 4}}),
                      QStringLiteral("Revizyon Talepleri"));
    govde()->addWidget(sekmeler_);
    resize(1100, 650);
}

// Builds one tab: a tool bar on top, then a splitter with the master grid above and its log below.
// The new grids are returned through anaIzgara and gecmisIzgara, which must not be null, as both
// are written without a test. The page belongs to this window until addTab hands it to the tab
// widget.
QWidget* TfrmHistory::sayfa(DataSet* ana, DataSet* gecmis, int raporKodu, DataGrid** anaIzgara,
                            DataGrid** gecmisIzgara, const QList<QPair<QString, QString>>& sutunlar,
                            const QList<QPair<QString, int>>& bantlar)
{
    auto* s = new QWidget(this);
    auto* duzen = new QVBoxLayout(s);
    duzen->setContentsMargins(0, 0, 0, 0);
    auto* cubuk = new QToolBar(s);
    cubuk->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    duzen->addWidget(cubuk);
    auto* bolucu = new QSplitter(Qt::Vertical, s);
    // A QSplitter takes in widgets created as its children in the order they appear. The master
    // grid must therefore come before altKutu to be index 0, the one that gets the larger stretch
    // below.
    auto* a = new DataGrid(bolucu);
    a->setDataSet(ana);
    a->setColumns(sutunlar);
    // An empty list means that the grid keeps a plain header, as on the documents tab.
    if (!bantlar.isEmpty()) a->setBands(bantlar);
    a->setEditable(false);
    a->setCheckFields({QStringLiteral("YURURLUK"), QStringLiteral("IPTAL")});
    auto* altKutu = new QWidget(bolucu);
    auto* altDuzen = new QVBoxLayout(altKutu);
    altDuzen->setContentsMargins(0, 0, 0, 0);
    altDuzen->addWidget(kalinBaslik(QStringLiteral("Dokuman Hikayesi"), altKutu));
    auto* g = new DataGrid(altKutu);
    g->setDataSet(gecmis);
    g->setColumns(kGecmisSutunlari);
    g->setBands(kGecmisBantlari);
    g->setEditable(false);
    g->setCheckFields({QStringLiteral("SURECOK"), QStringLiteral("BEKLEME"), QStringLiteral("IADE")});
    altDuzen->addWidget(g);
    // When the page grows, the extra height is shared about 3 to 2: of 100 more pixels, some 60 go
    // to the master grid and 40 to the log.
    bolucu->setStretchFactor(0, 3);
    bolucu->setStretchFactor(1, 2);
    duzen->addWidget(bolucu, 1);

    auto* menu = new RaporMenusu(raporKodu, this);
    // Both data sets are handed over, so a report can use the master list and the log beneath it.
    menu->setVeriKumeleri({ana, gecmis});
    menu->baglan(
        cubuk->addAction(style()->standardIcon(QStyle::SP_FileDialogListView), QStringLiteral("Yazıcı")));
    // The filter dialog is tied to the upper grid, so the search works on the master list and not
    // on the log.
    connect(cubuk->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                             QStringLiteral("Ara ve Bul")),
            &QAction::triggered, a, &DataGrid::showFilterDialog);
    *anaIzgara = a;
    *gecmisIzgara = g;
    return s;
}

void TfrmHistory::gosterilirken()
{
    // The window starts on the documents tab on each show, whichever tab was open before.
    sekmeler_->setCurrentIndex(0);
    // Only the masters are opened here; the logs depend on them through setMaster. Closing first
    // makes open read the rows anew, so steps and requests added since the last show appear.
    for (DataSet* d : {dtDokumanlar_, dtRevizyonlar_}) {
        d->close();
        d->open();
    }
}

void TfrmHistory::kapanirken()
{
    // The logs come first in the list, so no log is still open on a master that has already been
    // closed.
    for (DataSet* d : {dtDokumanGecmisi_, dtRevizyonGecmisi_, dtDokumanlar_, dtRevizyonlar_})
        d->close();
}

bool TfrmHistory::eventFilter(QObject* watched, QEvent* event)
{
    // Keys stay with the window's own controls; Esc does nothing here.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The cast gives null for a watched object that is not a widget, and such an object is let
        // through. The window test limits the block to this window's own controls, so a dialog
        // opened on top of it keeps its Esc.
        QWidget* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) return true;
    }
    Q_UNUSED(watched);
    return false;
}

void TfrmHistory::keyPressEvent(QKeyEvent* event)
{
    // Second stop for Esc, for a key press that reaches the window itself. It is accepted and not
    // passed on to KivraForm, while other keys take the normal path.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    KivraForm::keyPressEvent(event);
}
