/*
 * Lists the approved documents and lets the user open, revise, delete or cancel the current one,
 * depending on the entry mode. GirisModu has to be set before the window is shown, because
 * showEvent derives the form code from it and gosterilirken the visibility of the delete bar. A
 * double click leads to dokumanAc, which checks the read right in the row and then branches by
 * mode and format. The two bar actions share silIptal. Both paths work on the list's current row.
 */
#include "TfrmDokumanlar1.h"
#include "DokumanSurecSorgulari.h"
#include "EditorAcma.h"
#include "ListeKutusu.h"
#include "TfrmDokumanSilmeIptal1.h"
#include "TfrmRevizeDokuman1.h"

#include "documents/workflow/rules/DokumanFormati.h"
#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QStyle>
#include <QToolBar>

using namespace dokuman;

namespace
{
constexpr int kGoruntule = 25001;
constexpr int kSerbestRevizyon = 25009;
constexpr int kSilIptal = 25023;
} // namespace

int TfrmDokumanlar1::modunFormKodu(int girisModu)
{
    // Modes 0 and 4 have codes of their own; any other value, even an unexpected one, falls back
    // to the viewing code 25001.
    return girisModu == 0 ? kSerbestRevizyon : girisModu == 4 ? kSilIptal : kGoruntule;
}

TfrmDokumanlar1::TfrmDokumanlar1(QWidget* parent) : KivraListeForm(kGoruntule, parent)
{
    setObjectName(QStringLiteral("frmDokumanlar1"));
    setWindowTitle(QStringLiteral("Onaylı Dokuman Listesi"));
    yaziciEkle();
    araVeBulEkle();
    auto* excel = dugmeEkle(QString(), style()->standardIcon(QStyle::SP_DialogSaveButton));
    excel->setToolTip(QStringLiteral("Excel'e Aktar"));
    connect(excel, &QAction::triggered, izgara(), &kivra::widgets::DataGrid::exportExcelWithDialog);

    silme_ = new QToolBar(this);
    silme_->setObjectName(QStringLiteral("silmeCubugu"));
    silme_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(silme_->addAction(style()->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("Dokuman Silme")),
            &QAction::triggered, this, [this] { silIptal(false); });
    connect(silme_->addAction(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("Dokuman Iptali")),
            &QAction::triggered, this, [this] { silIptal(true); });
    govde()->insertWidget(0, silme_);

    izgarayiKutula(govde(), izgara(), QStringLiteral("Dokuman Listesi"));
    liste()->setReadOnly(true);
    // The read right of the login on each document is computed by the database with the rows.
    liste()->setSelectSql(QStringLiteral("SELECT * FROM SP_DOKUMANAKTIFLISTE(:SICIL)"));
    izgara()->setColumns(Sutunlar{{QStringLiteral("OK"), QStringLiteral("OK")}} + dokumanSutunlari() +
                         Sutunlar{{QStringLiteral("FILENAME"), QStringLiteral("Dokuman Dosya Adı")},
                                  {QStringLiteral("PATH"), QStringLiteral("Dokuman Konumu")}});
    // The counts add up to 13 columns. OK, FILENAME and PATH make three, so the bands fit as long
    // as dokumanSutunlari supplies ten.
    izgara()->setBands({{QStringLiteral("Dokuman"), 6},
                        {QStringLiteral("Yayın-Revizyon"), 3},
                        {QStringLiteral("Açıklama"), 4}});
    izgara()->setCheckFields({QStringLiteral("OK")});
    izgara()->setEditable(false);
    // dokumanAc reads from the list's current row, so the activated row is made current first. A
    // negative index leaves the current row as it is.
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int satir) {
        if (satir >= 0) liste()->setCurrentRow(satir);
        dokumanAc();
    });
    resize(1200, 560);
}

void TfrmDokumanlar1::showEvent(QShowEvent* event)
{
    // The constructor gave the base class code 25001, which does not suit modes 0 and 4. The code
    // is set before the base class handles the event, so that it works with the right one.
    formKoduDegistir(modunFormKodu(GirisModu));
    KivraListeForm::showEvent(event);
}

void TfrmDokumanlar1::gosterilirken()
{
    silme_->setVisible(GirisModu == 4);
    // The column order and widths this user left last time; the grid keeps them again on close.
    izgara()->setLayoutKey(QStringLiteral("OnayliDokumanListesi/") + Dmo->Oturum.KullaniciSicilNo);
    // Closed first so that open runs the query again with the present login; the OK column depends
    // on that login.
    liste()->close();
    liste()->setParam(QStringLiteral("SICIL"), Dmo->Oturum.KullaniciSicilNo);
    liste()->open();
}

void TfrmDokumanlar1::kapanirken()
{
    liste()->close();
}

void TfrmDokumanlar1::dokumanAc()
{
    if (liste()->isEmpty() || liste()->currentRow() < 0) return;
    // A null OK converts to 0 and is refused like a missing right. The check comes before the mode
    // is looked at, so it holds for a free revision too.
    if (liste()->value(QStringLiteral("OK")).toInt() != 1) {
        Dmo->Mesaj(okumaYetkisiYokMesaji());
        return;
    }
    const int id = liste()->value(QStringLiteral("ID")).toInt();
    if (GirisModu == 0) {
        auto* w = Dmo->form<TfrmRevizeDokuman1>();
        w->GirisModu = 1;
        w->KayitID = id;
        yetkiyleAc(w);
        // yetkiyleAc returns after the window has closed, so the refresh shows what was changed in
        // it.
        liste()->refresh();
        return;
    }
    // In mode 4 a double click ends here, since that mode acts through silIptal.
    if (GirisModu != 1) return;
    const int format = liste()->value(QStringLiteral("FORMAT")).toInt();
    if (kontrolluFormat(format)) {
        // The list is read again after a PDF, and not if the editor failed to open.
        if (editoruAc(format, 3, id) && format == Pdf) liste()->refresh();
    } else if (format == SurecHaritasi) {
        // This window gets the document code instead of the record ID the other viewers receive.
        pencereAc(
            QStringLiteral("TfrmFlowHyper"),
            {{"GirisModu", 3}, {"DokumanKodu", liste()->text(QStringLiteral("DOKUMANKODU")).trimmed()}});
    } else if (format == OleExcel || format == OleWord) {
        pencereAc(formatBilgisi(format).editor, {{"GirisModu", 1}, {"KayitID", id}});
    } else if (format == Rapor) {
        // The procedure returns its values without a row set: it is executed, not selected from.
        kivra::db::StoredProc p(QStringLiteral("pData"), QStringLiteral("SP_RAPORBUL"),
                                {QStringLiteral("IDX")}, true);
        p.setParam(QStringLiteral("IDX"), liste()->value(QStringLiteral("RAPORID")));
        // A failed call, or a null or 0 in RAPORIDD, opens nothing.
        if (p.exec() && p.out(QStringLiteral("RAPORIDD")).toInt() != 0)
            Dmo->FormAc(p.out(QStringLiteral("RAPORIDD")).toInt());
    }
}

void TfrmDokumanlar1::silIptal(bool iptal)
{
    // The method is public, so it checks the mode itself and does not rely on the bar being
    // hidden.
    if (GirisModu != 4 || liste()->isEmpty() || liste()->currentRow() < 0) return;
    // Deleting and cancelling are the delete right of the mode's code.
    if (!Dmo->Silme(nullptr, yetki().SIL)) return;
    auto* w = Dmo->form<TfrmDokumanSilmeIptal1>();
    w->Islem = iptal ? 1 : 0;
    w->Asama = iptal ? QStringLiteral("Yürürlükteki Dokuman İptal Edilmiştir.")
                     : QStringLiteral("Yürürlükteki Dokuman Silinmiştir.");
    // Trimmed before the cut, so leading blanks do not use up any of the 30 characters.
    w->DokumanKodu = liste()->text(QStringLiteral("DOKUMANKODU")).trimmed().left(30);
    yetkiyleAc(w);
    liste()->refresh();
}
