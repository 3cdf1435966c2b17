/*
 * Lists the documents in force and serves two modes chosen by GirisModu. In request mode the plain
 * grid is shown and a double click goes through talepBaslat to a revision request. In archive mode
 * a two-level grid puts the old versions under their document, and a double click on a version
 * goes through arsivAc to the editor. Both grids draw on the same liste(), while dtArsiv_ is
 * filled for archive mode alone. GirisModu must be set before the window is shown, since showEvent
 * takes the form code from it and gosterilirken the page and the data.
 */
#include "TfrmOnayliListe.h"
#include "DokumanSurecSorgulari.h"
#include "EditorAcma.h"
#include "TfrmRevizyonTalep.h"

#include "documents/workflow/rules/DokumanFormati.h"
#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "platform/db/FbStatement.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TwoLevelGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QGroupBox>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{
constexpr int kTalep = 25007;
constexpr int kArsiv = 25010;
} // namespace

// The window is built under the request code, as GirisModu is not yet set by the caller at this
// point; showEvent puts the final code in place.
TfrmOnayliListe::TfrmOnayliListe(QWidget* parent)
    : KivraListeForm(kTalep, parent), dtArsiv_(new DataSet(this))
{
    setObjectName(QStringLiteral("frmOnayliListe"));
    setWindowTitle(QStringLiteral("Dokumann Listesi"));
    auto* ac = dugmeEkle(QString(), style()->standardIcon(QStyle::SP_ArrowDown));
    ac->setToolTip(QStringLiteral("Arşivdeki Revizyonları Aç"));
    auto* kapat = dugmeEkle(QString(), style()->standardIcon(QStyle::SP_ArrowUp));
    kapat->setToolTip(QStringLiteral("Arşivdeki Revizyonları Kapat"));
    araVeBulEkle();
    // The report popup serves both modes under the request mode's code, the list and its versions.
    yaziciEkle({liste(), dtArsiv_});

    liste()->setReadOnly(true);
    liste()->setSelectSql(
        QStringLiteral("SELECT D.ID, D.DOKUMANGRUBU, D.DOKUMANTIPI, D.DOKUMANKODU, "
                       "D.DOKUMANADI, D.YAYINTARIHI, D.REVIZYONNO, D.REVIZYONTARIHI, "
                       "D.FORMAT, %1 AS FORMATTANIMI FROM DOKUMANLAR D WHERE D.YURURLUK = 1 "
                       "AND D.IPTAL = 0 ORDER BY D.ID")
            .arg(dokuman::formatMetniSql()));
    const QList<QPair<QString, QString>> sutunlar{
        {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
        {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
        {QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
        {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
        {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
        {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
        {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
        {QStringLiteral("FORMATTANIMI"), QStringLiteral("Format")}};
    izgara()->setColumns(sutunlar);
    izgara()->setEditable(false);
    // The activated row is made current first, because talepBaslat reads the document from the
    // list's current row.
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int satir) {
        if (satir >= 0) liste()->setCurrentRow(satir);
        talepBaslat();
    });

    dtArsiv_->setReadOnly(true);
    dtArsiv_->setSelectSql(QStringLiteral(
        "SELECT A.ID, A.DOKUMANID, A.DOKUMANKODU, A.DOKUMANTIPI, A.DOKUMANGRUBU, A.DOKUMANADI, "
        "A.YAYINTARIHI, "
        "A.REVIZYONTARIHI, A.REVIZYONNO, A.OZELKODI, A.OZELKODII, A.ACIKLAMA, A.FORMAT FROM DOKUMANLREVIZE A "
        "ORDER BY A.DOKUMANID, A.REVIZYONNO, A.ID"));

    // The list's grid stands in a stack: the plain list in request mode, the two-level one in archive mode.
    auto* kutu = new QGroupBox(QStringLiteral("Dokuman Listesi"), this);
    auto* kutuDuzen = new QVBoxLayout(kutu);
    yigin_ = new QStackedWidget(kutu);
    // The grid is taken away from its former parent and then given to the stack, which becomes its
    // new owner. It has to be the first page added: gosterilirken selects it as index 0 and the
    // two-level grid as index 1.
    izgara()->setParent(nullptr);
    yigin_->addWidget(izgara());
    arsivIzgarasi_ = new kivra::widgets::TwoLevelGrid(yigin_);
    // A version hangs under the document whose ID equals its DOKUMANID. Archive rows with
    // DOKUMANID 12 appear below document 12, in REVIZYONNO order as the query sorts them.
    arsivModeli_ = new kivra::widgets::TwoLevelModel(liste(), dtArsiv_, QStringLiteral("ID"),
                                                     QStringLiteral("DOKUMANID"), this);
    arsivModeli_->setMasterColumns(sutunlar);
    arsivModeli_->setDetailColumns({{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                                    {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                                    {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                                    {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                                    {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                                    {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
                                    {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
                                    {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                                    {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                                    {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    arsivIzgarasi_->setModel(arsivModeli_);
    yigin_->addWidget(arsivIzgarasi_);
    kutuDuzen->addWidget(yigin_);
    govde()->addWidget(kutu, 1);
    // A double click on a document row is ignored here. For a version, the model index is turned
    // into a row number of dtArsiv_, because a position in the tree is not a position in the data
    // set.
    connect(arsivIzgarasi_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!arsivModeli_->isMaster(i)) arsivAc(arsivModeli_->dataSetRow(i));
    });
    connect(ac, &QAction::triggered, arsivIzgarasi_, &QTreeView::expandAll);
    connect(kapat, &QAction::triggered, arsivIzgarasi_, &QTreeView::collapseAll);
    resize(1100, 560);
}

void TfrmOnayliListe::showEvent(QShowEvent* event)
{
    // The code is changed before the base class handles the event, so that its show handling
    // already finds the code of the chosen mode.
    formKoduDegistir(girisKodu());
    KivraListeForm::showEvent(event);
}

int TfrmOnayliListe::girisKodu() const
{
    // Only mode 1 gives 25010; other values, 0 included, give 25007.
    return GirisModu == 1 ? kArsiv : kTalep;
}

void TfrmOnayliListe::gosterilirken()
{
    const bool arsiv = GirisModu == 1;
    liste()->close();
    liste()->open();
    // Closed in both modes, so that versions read in an earlier archive showing do not remain when
    // the window comes back in request mode.
    dtArsiv_->close();
    // In request mode the versions are not read: there is nothing to expand.
    if (arsiv) dtArsiv_->open();
    // The tree is built from the two data sets, so it is rebuilt only after both are in their new
    // state, and the view is reloaded after the model.
    arsivModeli_->rebuild();
    arsivIzgarasi_->reload();
    yigin_->setCurrentIndex(arsiv ? 1 : 0);
}

void TfrmOnayliListe::kapanirken()
{
    dtArsiv_->close();
    liste()->close();
}

void TfrmOnayliListe::talepBaslat()
{
    // This asks for mode 2 exactly, so a double click has no effect under other modes.
    if (GirisModu != 2 || liste()->isEmpty() || liste()->currentRow() < 0) return;
    kivra::db::FbStatement p(QStringLiteral("pData"),
                             QStringLiteral("SELECT TAL FROM SP_D_DOKUMANYETKILERI(?, ?, ?)"),
                             kivra::db::Access::ReadOnly);
    // The right counts as given only when the query runs, returns a row and its TAL is 1. A failed
    // query or an empty result is thus treated as a refusal, and the order of the tests keeps
    // value(0) from being read without a row.
    const bool izin =
        p.execute({liste()->text(QStringLiteral("DOKUMANTIPI")).trimmed(),
                   liste()->text(QStringLiteral("DOKUMANGRUBU")).trimmed(), Dmo->Oturum.KullaniciSicilNo}) &&
        p.hasRow() && p.value(0).toInt() == 1;
    if (!izin) {
        Dmo->Mesaj(QStringLiteral("Bu Dokuman İçin Değişiklik Talebi Bulunmaya Yetkiniz Yoktur..."));
        return;
    }
    // The request's editor shows the document's content: the read right of the in-force list too.
    if (!dokuman::okumaYetkisi(liste()->text(QStringLiteral("DOKUMANTIPI")),
                               liste()->text(QStringLiteral("DOKUMANGRUBU")), Dmo->Oturum.KullaniciSicilNo)) {
        Dmo->Mesaj(dokuman::okumaYetkisiYokMesaji());
        return;
    }
    auto* w = Dmo->form<TfrmRevizyonTalep>();
    // The request window needs the document's ID before it is opened, so it is set ahead of
    // yetkiyleAc.
    w->KayitID = liste()->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(w);
}

void TfrmOnayliListe::arsivAc(int satir)
{
    // The row is checked against dtArsiv_, as callers pass it in from outside: with 5 versions, 0
    // to 4 are accepted. In request mode the data set is closed and nothing is opened.
    if (GirisModu != 1 || satir < 0 || satir >= dtArsiv_->rowCount()) return;
    dtArsiv_->setCurrentRow(satir);
    const QVariant format = dtArsiv_->value(QStringLiteral("FORMAT"));
    // FORMAT chooses the editor. A null would turn into 0 in toInt and pass for a real format, so
    // such a version is not opened.
    if (format.isNull()) return;
    if (!dokuman::okumaYetkisi(dtArsiv_->text(QStringLiteral("DOKUMANTIPI")),
                               dtArsiv_->text(QStringLiteral("DOKUMANGRUBU")),
                               Dmo->Oturum.KullaniciSicilNo)) {
        Dmo->Mesaj(dokuman::okumaYetkisiYokMesaji());
        return;
    }
    // The ID passed is that of the archive row, not the DOKUMANID of the document it belongs to;
    // mode 7 goes with it.
    dokuman::editoruAc(format.toInt(), 7, dtArsiv_->value(QStringLiteral("ID")).toInt());
}
