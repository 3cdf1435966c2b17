/*
 * Lists the documents in an upper grid and, for the selected one, its archived versions in a lower
 * grid, both read-only. The two datasets form a master and detail pair, so moving in the upper
 * grid decides which rows the lower one holds. Activating a version leads to surumAc, which checks
 * the format and the user's read right before opening the viewer. The right depends on the
 * document's type and group, so that step needs both datasets positioned on matching rows.
 */
#include "TfrmDokRevizyonTakip.h"
#include "KayitYardimcisi.h"

#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "shell/Dmo.h"

#include "platform/widgets/DataGrid.h"

#include <QSplitter>

using kivra::db::DataSet;

TfrmDokRevizyonTakip::TfrmDokRevizyonTakip(QWidget* parent)
    : KivraForm(FormKodu, parent), dtDokuman(new DataSet(this)), dtRevizyon(new DataSet(this))
{
    setObjectName(QStringLiteral("frmDokRevizyonTakip"));
    setWindowTitle(QStringLiteral("Dokuman Revizyonları"));
    yaziciEkle({dtDokuman, dtRevizyon});
    dtDokuman->setReadOnly(true);
    dtDokuman->setSelectSql(QStringLiteral("SELECT ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                                           "YAYINTARIHI, REVIZYONNO, REVIZYONTARIHI, FORMAT FROM DOKUMANLAR "
                                           "ORDER BY DOKUMANGRUBU, DOKUMANKODU"));
    dtRevizyon->setReadOnly(true);
    // REVIZEID holds the ID of the document a version belongs to, while the version's own ID is
    // the key passed to the viewer. REVIZYONNO gives the order, and ID settles ties between equal
    // revision numbers.
    dtRevizyon->setSelectSql(QStringLiteral(
        "SELECT ID, DOKUMANKODU, DOKUMANADI, YAYINTARIHI, REVIZYONTARIHI, REVIZYONNO, OZELKODI, OZELKODII, "
        "FORMAT, "
        "ACIKLAMA, DOKUMANREVIZEACIKLAMA FROM DOKUMANREVIZE WHERE REVIZEID = :ID ORDER BY REVIZYONNO, ID"));
    // Supplies :ID from the current document row. If document 40 is selected, the lower grid holds
    // the DOKUMANREVIZE rows whose REVIZEID is 40.
    dtRevizyon->setMaster(dtDokuman, {{QStringLiteral("ID"), QStringLiteral("ID")}});

    // izgaraKutusu returns the grid and hands back the surrounding box through its last argument.
    // The splitter below needs the boxes, since adding the bare grids would pull them out of their
    // titled frames.
    QWidget* ust = nullptr;
    QWidget* alt = nullptr;
    izgaraDokuman =
        kayitlar::izgaraKutusu(this, QStringLiteral("Dokumanlar"), dtDokuman,
                               {{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                                {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dok. Tipi")},
                                {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dok. Grp")},
                                {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                                {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                                {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
                                {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
                                {QStringLiteral("FORMAT"), QStringLiteral("Format")}},
                               &ust);
    izgaraRevizyon = kayitlar::izgaraKutusu(
        this, QStringLiteral("Dokuman Revizyon Listesi"), dtRevizyon,
        {{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
         {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
         {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
         {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
         {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
         {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
         {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
         {QStringLiteral("FORMAT"), QStringLiteral("Format")},
         {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
         {QStringLiteral("DOKUMANREVIZEACIKLAMA"), QStringLiteral("Revizyon Açıklaması")}},
        &alt);
    izgaraDokuman->setEditable(false);
    izgaraRevizyon->setEditable(false);
    connect(izgaraRevizyon, &kivra::widgets::DataGrid::rowActivated, this, [this](int s) { surumAc(s); });
    auto* bolen = new QSplitter(Qt::Vertical, this);
    bolen->addWidget(ust);
    bolen->addWidget(alt);
    govde()->addWidget(bolen, 1);
    resize(1100, 640);
}

void TfrmDokRevizyonTakip::gosterilirken()
{
    // The master opens first because the detail query takes its :ID from the master's current row.
    // kapanirken closes them in the reverse order, so the detail is not left open without its
    // master.
    dtDokuman->close();
    dtDokuman->open();
    dtRevizyon->close();
    dtRevizyon->open();
}

void TfrmDokRevizyonTakip::kapanirken()
{
    dtRevizyon->close();
    dtDokuman->close();
}

// Opens the archived version in the given grid row. An out-of-range row or a version without a
// format ends quietly, while a missing read right ends with a message. The type and group for that
// right are read from dtDokuman, because the version query does not select them.
void TfrmDokRevizyonTakip::surumAc(int satir)
{
    if (satir < 0 || satir >= dtRevizyon->rowCount()) return;
    // The values below are read from the current row, so the activated row has to become current
    // first.
    dtRevizyon->setCurrentRow(satir);
    const QVariant f = dtRevizyon->value(QStringLiteral("FORMAT"));
    // A null variant would turn into 0 through toInt, and 0 is a valid format number elsewhere, so
    // null is caught before the conversion.
    if (f.isNull()) return;
    // An archived version is shown under the read rule of the in-force list, by its document's variation.
    if (!dokuman::okumaYetkisi(dtDokuman->text(QStringLiteral("DOKUMANTIPI")),
                               dtDokuman->text(QStringLiteral("DOKUMANGRUBU")),
                               Dmo->Oturum.KullaniciSicilNo)) {
        Dmo->Mesaj(dokuman::okumaYetkisiYokMesaji());
        return;
    }
    // Passes 23 with the version's own ID, where the approved list passes 22 with a document ID.
    // The versions are reloaded only when the call succeeds and the format is 7; a version of
    // format 3 leaves the grid as it is.
    if (kayitlar::ilkNesilEditorAc(f.toInt(), 23, dtRevizyon->value(QStringLiteral("ID")).toInt()) &&
        f.toInt() == 7)
        dtRevizyon->refresh();
}
