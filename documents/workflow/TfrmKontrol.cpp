/*
 * Lists the documents that are neither in force nor cancelled, with the step last done and the
 * step still to come side by side. The constructor builds the query, columns and bands, and each
 * show reads the list again. From the current row two ways lead on: dokumanAc hands it to the
 * editor opening code, and gecmisSurec opens its step log in TfrmGecmisSurec. Both work on the
 * list's current row, so that row must be set before they are called.
 */
#include "TfrmKontrol.h"
#include "DokumanSurecSorgulari.h"
#include "EditorAcma.h"
#include "TfrmGecmisSurec.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QStyle>

TfrmKontrol::TfrmKontrol(QWidget* parent) : KivraListeForm(25006, parent)
{
    setObjectName(QStringLiteral("frmKontrol"));
    setWindowTitle(QStringLiteral("Kontrol ve/veya Onay Bekleyen Dokumanlar"));
    auto* gecmis = dugmeEkle(QStringLiteral("Dokuman Geçmiş Süreç Detay Bilgileri"),
                             style()->standardIcon(QStyle::SP_FileDialogInfoView));
    connect(gecmis, &QAction::triggered, this, &TfrmKontrol::gecmisSurec);
    araVeBulEkle();
    yaziciEkle();
    liste()->setReadOnly(true);
    // DOKUMANSURECLERI is joined twice on type, group and step number: S1 names the finished step,
    // S2 the pending one. PERSONEL is joined twice in the same way for the two persons. The LEFT
    // JOINs keep a document whose step or person has no match. SONRAKISURECNO = -1 means that no
    // step is left, so a fixed text stands in for S2.SUREC; its 31 characters fit the VARCHAR(40)
    // of the cast.
    liste()->setSelectSql(
        QStringLiteral(
            "SELECT D.ID, D.DOKUMANKODU, D.DOKUMANTIPI, D.DOKUMANGRUBU, D.DOKUMANADI, D.FORMAT, %1 AS "
            "FORMATTANIMI, D.YAYINTARIHI, D.REVIZYONTARIHI, D.REVIZYONNO, D.SURECNO, S1.SUREC, "
            "D.SURECSICILNO, "
            "P1.ADI AS SURECADI, P1.SOYADI AS SURECSOYADI, D.DURUM, D.SONRAKISURECNO, CAST(CASE WHEN "
            "D.SONRAKISURECNO = -1 THEN 'DOKUMAN YÜRÜRLÜĞE GİRECEKTİR...' ELSE S2.SUREC END AS VARCHAR(40)) "
            "AS "
            "SONRAKISUREC, D.SONRAKISICILNO, P2.ADI AS SONRAKIADI, P2.SOYADI AS SONRAKISOYADI FROM "
            "DOKUMANLAR D "
            "LEFT JOIN DOKUMANSURECLERI S1 ON S1.DOKUMANTIPI = D.DOKUMANTIPI AND S1.DOKUMANGRUP = "
            "D.DOKUMANGRUBU AND S1.SURECNO = D.SURECNO LEFT JOIN DOKUMANSURECLERI S2 ON S2.DOKUMANTIPI = "
            "D.DOKUMANTIPI AND S2.DOKUMANGRUP = D.DOKUMANGRUBU AND S2.SURECNO = D.SONRAKISURECNO LEFT JOIN "
            "PERSONEL P1 ON P1.SICILNO = D.SURECSICILNO LEFT JOIN PERSONEL P2 ON P2.SICILNO = "
            "D.SONRAKISICILNO "
            "WHERE D.YURURLUK = 0 AND D.IPTAL = 0 ORDER BY D.ID")
            .arg(dokuman::formatMetniSql()));
    izgara()->setColumns({{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                          {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                          {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                          {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Tanımı-Adı")},
                          {QStringLiteral("FORMAT"), QStringLiteral("Format No")},
                          {QStringLiteral("FORMATTANIMI"), QStringLiteral("Format Tanımı")},
                          {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                          {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Rev. Tarihi")},
                          {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
                          {QStringLiteral("SURECNO"), QStringLiteral("Süreç No")},
                          {QStringLiteral("SUREC"), QStringLiteral("Süreç")},
                          {QStringLiteral("SURECSICILNO"), QStringLiteral("Sicil No")},
                          {QStringLiteral("SURECADI"), QStringLiteral("Adı")},
                          {QStringLiteral("SURECSOYADI"), QStringLiteral("Soyadı")},
                          {QStringLiteral("DURUM"), QStringLiteral("Durum")},
                          {QStringLiteral("SONRAKISURECNO"), QStringLiteral("Süreç No")},
                          {QStringLiteral("SONRAKISUREC"), QStringLiteral("Süreç")},
                          {QStringLiteral("SONRAKISICILNO"), QStringLiteral("Sicil No")},
                          {QStringLiteral("SONRAKIADI"), QStringLiteral("Adı")},
                          {QStringLiteral("SONRAKISOYADI"), QStringLiteral("Soyadı")}});
    // The bands count columns from the left and must add up to the list above: 6 + 3 + 6 + 5 = 20.
    // DURUM is the 15th column and so the last one under "Tamamlanan Süreç"; the repeated captions
    // after it belong to the pending step.
    izgara()->setBands({{QStringLiteral("Dokuman"), 6},
                        {QStringLiteral("Yayın-Revizyon"), 3},
                        {QStringLiteral("Tamamlanan Süreç"), 6},
                        {QStringLiteral("İşlem Görecek Süreç"), 5}});
    izgara()->setEditable(false);
    // dokumanAc reads the current row, so the activated row is made current first. A negative row
    // leaves the current one as it was.
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int satir) {
        if (satir >= 0) liste()->setCurrentRow(satir);
        dokumanAc();
    });
    resize(1340, 620); // the bands read side by side on a 1366 px screen
}

void TfrmKontrol::gosterilirken()
{
    // Every document on its way, held drafts too; only the pending step's person opens one.
    liste()->close();
    // Read again on each show, so documents that have moved on or come into force since then are
    // up to date in the list.
    liste()->open();
}

void TfrmKontrol::kapanirken()
{
    liste()->close();
}

void TfrmKontrol::dokumanAc()
{
    // The document in the approval mode of its editor.
    dokuman::bekleyenSatiriAc(liste(), 2, false);
}

void TfrmKontrol::gecmisSurec()
{
    // With an empty list or no current row there is no ID to show a log for, so the button does
    // nothing.
    if (liste()->isEmpty() || liste()->currentRow() < 0) return;
    auto* g = Dmo->form<TfrmGecmisSurec>();
    // Both fields are set before the window opens, because TfrmGecmisSurec reads them when it is
    // shown. Mode 0 selects the document log, so DokumanKayitID must be the ID of the DOKUMANLAR
    // row; for a row with ID 57 the log is read with DID = 57.
    g->GirisModu = 0;
    g->DokumanKayitID = liste()->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(g);
}
