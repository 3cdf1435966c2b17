/*
 * Lists the open revision requests and acts on the current one. The constructor sets up the
 * statement and the banded grid once; each show binds the login's number and reads the rows, and
 * closing the window closes the list. Activating a row makes it the current row and goes on to
 * talepAc, while the history and delete actions start from the current row as it stands. Opening
 * and deleting are decided outside this class, by bekleyenSatiriAc and revizyonTalebiSil.
 */
#include "TfrmBekleyen1.h"
#include "DokumanSurecSorgulari.h"
#include "EditorAcma.h"
#include "TfrmGecmisSurec.h"

#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "platform/widgets/BandedHeader.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QStyle>

TfrmBekleyen1::TfrmBekleyen1(QWidget* parent) : KivraListeForm(25008, parent)
{
    setObjectName(QStringLiteral("frmBekleyen1"));
    setWindowTitle(QStringLiteral("Revizyon Bekleyen Dokumanlar"));
    auto* gecmis = dugmeEkle(QStringLiteral("Dokuman Geçmiş Süreç Detay Bilgileri"),
                             style()->standardIcon(QStyle::SP_FileDialogInfoView));
    connect(gecmis, &QAction::triggered, this, &TfrmBekleyen1::gecmisSurec);
    auto* sil =
        dugmeEkle(QStringLiteral("Revizyon Talebini Sil"), style()->standardIcon(QStyle::SP_TrashIcon));
    connect(sil, &QAction::triggered, this, &TfrmBekleyen1::talepSil);
    araVeBulEkle();
    yaziciEkle();
    liste()->setReadOnly(true);
    // The list of formats of the inbox has no name for process forms.
    QString format = dokuman::formatMetniSql();
    // The text must match formatMetniSql() letter for letter, the leading space included;
    // otherwise replace() changes nothing and gives no error. With the branch gone, FORMAT 8 falls
    // to the ELSE and its FORMATTANIMI is NULL.
    format.replace(QStringLiteral(" WHEN 8 THEN 'Süreç'"), QString());
    // A row needs IPTAL = 0 and YURURLUK = 0, and a null in either drops it. It must also be
    // submitted, have a step number, or belong to :SK. COALESCE makes a null SURECNO count as 0,
    // so a request with SUNULDU 0 and SURECNO null is seen by its requester alone. PERSONEL is
    // joined three times, for the requester, the current step and the next one; the left joins
    // keep a request that lacks one of these persons.
    liste()->setSelectSql(
        QStringLiteral(
            "SELECT D.ID, D.DOKUMANKODU, D.DOKUMANTIPI, D.DOKUMANGRUBU, D.DOKUMANADI, D.FORMAT, %1 AS "
            "FORMATTANIMI, D.REVIZYONTARIHI, D.REVIZYONNO, D.TARIH, D.SICILNO, T.ADI AS TALEPADI, T.SOYADI "
            "AS "
            "TALEPSOYADI, D.SURECSICILNO, P1.ADI AS SURECADI, P1.SOYADI AS SURECSOYADI, D.SURECNO, "
            "D.SURECTANIMI, D.SONRAKISICILNO, P2.ADI AS SONRAKIADI, P2.SOYADI AS SONRAKISOYADI, "
            "D.SONRAKISURECNO, D.SONRAKISURECTANIMI, D.DOKUMANYOLU FROM DOKUMANREVIZYON D LEFT JOIN PERSONEL "
            "T ON T.SICILNO = D.SICILNO LEFT JOIN PERSONEL P1 ON P1.SICILNO = D.SURECSICILNO LEFT JOIN "
            "PERSONEL P2 ON P2.SICILNO = D.SONRAKISICILNO WHERE D.IPTAL = 0 AND D.YURURLUK = 0 AND "
            "(D.SUNULDU = 1 OR COALESCE(D.SURECNO, 0) <> 0 OR D.SICILNO = :SK) ORDER BY D.ID")
            .arg(format));
    auto* baslik = new kivra::widgets::BandedHeader(izgara());
    izgara()->setHorizontalHeader(baslik);
    // "Sicil No", "Adı" and "Soyadı" each occur three times; only the band above tells whose they
    // are.
    izgara()->setColumns({{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                          {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                          {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                          {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Tanımı-Adı")},
                          {QStringLiteral("FORMATTANIMI"), QStringLiteral("Dokuman Formatı")},
                          {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Rev. Tarihi")},
                          {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
                          {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                          {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                          {QStringLiteral("TALEPADI"), QStringLiteral("Adı")},
                          {QStringLiteral("TALEPSOYADI"), QStringLiteral("Soyadı")},
                          {QStringLiteral("SURECSICILNO"), QStringLiteral("Sicil No")},
                          {QStringLiteral("SURECADI"), QStringLiteral("Adı")},
                          {QStringLiteral("SURECSOYADI"), QStringLiteral("Soyadı")},
                          {QStringLiteral("SURECNO"), QStringLiteral("Süreç No")},
                          {QStringLiteral("SURECTANIMI"), QStringLiteral("Süreç Tanımı")},
                          {QStringLiteral("SONRAKISICILNO"), QStringLiteral("Sicil No")},
                          {QStringLiteral("SONRAKIADI"), QStringLiteral("Adı")},
                          {QStringLiteral("SONRAKISOYADI"), QStringLiteral("Soyadı")},
                          {QStringLiteral("SONRAKISURECNO"), QStringLiteral("Süreç No")},
                          {QStringLiteral("SONRAKISURECTANIMI"), QStringLiteral("Süreç Tanımı")}});
    // Each band gives its first and last column, counted from 0 and both included: "Talep" runs
    // from 7 (TARIH) to 10 (TALEPSOYADI). The five bands cover columns 0 to 20 without a gap, so a
    // column added or moved above needs new numbers here.
    baslik->setBands({{QStringLiteral("Dokuman"), 0, 4},
                      {QStringLiteral("Yayın-Revizyon"), 5, 6},
                      {QStringLiteral("Talep"), 7, 10},
                      {QStringLiteral("Mevcut Süreç"), 11, 15},
                      {QStringLiteral("Sonraki Süreç"), 16, 20}});
    izgara()->setEditable(false);
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int satir) {
        // talepAc() takes no row and reads the list's current one, so the activated row has to be
        // set first.
        if (satir >= 0) liste()->setCurrentRow(satir);
        talepAc();
    });
    resize(1200, 520);
}

void TfrmBekleyen1::gosterilirken()
{
    // A request its requester has not forwarded yet is his alone.
    liste()->close();
    // Bound between close and open, so that each show reads with the number of the present login.
    liste()->setParam(QStringLiteral("SK"), Dmo->Oturum.KullaniciSicilNo);
    liste()->open();
}

void TfrmBekleyen1::kapanirken()
{
    liste()->close();
}

// An empty list or a missing video file ends here without a word; a step that waits for someone
// else ends with a message.
void TfrmBekleyen1::talepAc()
{
    // The working copy in the revision-approval mode of its editor.
    dokuman::bekleyenSatiriAc(liste(), 6, true);
}

void TfrmBekleyen1::gecmisSurec()
{
    if (liste()->isEmpty() || liste()->currentRow() < 0) return;
    auto* g = Dmo->form<TfrmGecmisSurec>();
    // The mode and the ID go in before the window is shown. The ID is that of a DOKUMANREVIZYON
    // row, hence RevizyonKayitID.
    g->GirisModu = 1;
    g->RevizyonKayitID = liste()->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(g);
}

void TfrmBekleyen1::talepSil()
{
    if (liste()->isEmpty() || liste()->currentRow() < 0) return;
    // No is the default button, so a stray Enter deletes nothing.
    if (Dmo->ui().question(QStringLiteral("Bu Revizyon Talebini Tamamen Silmek İstiyormusunuz...?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // A super user counts as holding the delete right. A missing right does not stop the call
    // here: the flag and the login's number both go to the rules function, as a requester may
    // delete without the right.
    const bool silmeYetkisi = Dmo->Oturum.SuperKullanici == 1 || yetki().SIL != 0;
    const dokuman::IslemSonucu s = dokuman::revizyonTalebiSil(liste()->value(QStringLiteral("ID")).toInt(),
                                                              Dmo->Oturum.KullaniciSicilNo, silmeYetkisi);
    if (!s.tamam) Dmo->Mesaj(s.mesaj);
    // Runs after a refusal too, so the grid shows the requests as they now stand.
    liste()->refresh();
}
