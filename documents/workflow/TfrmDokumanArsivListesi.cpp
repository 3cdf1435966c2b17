/*
 * Shows the rows of DOKUMANLREVIZE and marks the ones the login may read. The database works out
 * the mark for each row, so versions without the right are listed too, just unticked. The
 * constructor prepares the statement and the grid; each show binds the login and reads again.
 */
#include "TfrmDokumanArsivListesi.h"
#include "DokumanSurecSorgulari.h"
#include "ListeKutusu.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"

TfrmDokumanArsivListesi::TfrmDokumanArsivListesi(QWidget* parent) : KivraListeForm(25011, parent)
{
    setObjectName(QStringLiteral("frmDokumanArsivListesi"));
    setWindowTitle(QStringLiteral("Dokuman Arşiv Listesi"));
    yaziciEkle();
    araVeBulEkle();
    izgarayiKutula(govde(), izgara(), QStringLiteral("Dokuman Arşiv Listesi"));
    liste()->setReadOnly(true);
    // OK becomes 1 in two ways: a DOKUMANTOPLUYETKILERI row with OKUMA = 1, which holds for every
    // type and group, or a DOKUMANYETKILERI row with OKUMA = 1 for this very type and group.
    // :SICIL stands in both tests and is set once by name.
    liste()->setSelectSql(
        // OK: the login's read right on the version's variation, as in the list of documents in force.
        QStringLiteral("SELECT D.ID, CAST(CASE WHEN EXISTS (SELECT 1 FROM DOKUMANTOPLUYETKILERI T WHERE "
                       "T.SICILNO = :SICIL AND T.OKUMA = 1) OR EXISTS (SELECT 1 FROM DOKUMANYETKILERI Y "
                       "WHERE Y.DOKUMANTIPI = D.DOKUMANTIPI AND Y.DOKUMANGRUP = D.DOKUMANGRUBU AND "
                       "Y.SICILNO = :SICIL AND Y.OKUMA = 1) THEN 1 ELSE 0 END AS SMALLINT) AS OK, "
                       "D.DOKUMANKODU, D.DOKUMANTIPI, D.DOKUMANGRUBU, D.DOKUMANADI, D.FORMAT, %1 AS "
                       "FORMATTANIMI, D.YAYINTARIHI, D.REVIZYONTARIHI, D.REVIZYONNO, D.OZELKODI, "
                       "D.OZELKODII, D.ACIKLAMA, D.FILENAME, D.DOKUMANYOLU, D.DOKUMANID FROM "
                       "DOKUMANLREVIZE D ORDER BY D.DOKUMANKODU, D.REVIZYONNO")
            .arg(dokuman::formatMetniSql()));
    izgara()->setColumns(
        dokuman::Sutunlar{{QStringLiteral("OK"), QStringLiteral("OK")}} + dokuman::dokumanSutunlari() +
        dokuman::Sutunlar{{QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                          {QStringLiteral("FILENAME"), QStringLiteral("Dokuman Dosya Adı")},
                          {QStringLiteral("DOKUMANYOLU"), QStringLiteral("Dokuman Konumu")}});
    // These numbers are widths, not positions: 6 + 3 + 5 makes the 14 columns, which are OK, the
    // ten shared ones and three more. OK counts in the first band, and the two special codes fall
    // under "Açıklama".
    izgara()->setBands({{QStringLiteral("Dokuman"), 6},
                        {QStringLiteral("Yayın-Revizyon"), 3},
                        {QStringLiteral("Açıklama"), 5}});
    izgara()->setCheckFields({QStringLiteral("OK")});
    izgara()->setEditable(false);
    resize(1200, 520);
}

void TfrmDokumanArsivListesi::gosterilirken()
{
    liste()->close();
    liste()->setParam(QStringLiteral("SICIL"), Dmo->Oturum.KullaniciSicilNo);
    liste()->open();
}

void TfrmDokumanArsivListesi::kapanirken()
{
    liste()->close();
}
