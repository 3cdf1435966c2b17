/*
 * Shows the rows of DOKUMANIPTAL with the person recorded on each, in a grid that cannot be
 * edited. The constructor fixes the statement, the columns and the bands. The statement has no
 * parameters, so a show only has to close the list and open it again.
 */
#include "TfrmDokumanIptalListesi.h"
#include "DokumanSurecSorgulari.h"
#include "ListeKutusu.h"

#include "platform/widgets/DataGrid.h"

TfrmDokumanIptalListesi::TfrmDokumanIptalListesi(QWidget* parent) : KivraListeForm(25022, parent)
{
    setObjectName(QStringLiteral("frmDokumanIptalListesi"));
    setWindowTitle(QStringLiteral("Silinen/İptal Edilen Dokuman Listesi"));
    yaziciEkle();
    araVeBulEkle();
    // The helper looks the grid up in the window's body and puts the box in its place, so the grid
    // must still stand there at this call.
    izgarayiKutula(govde(), izgara(), QStringLiteral("Silinen veya İptal Edilen Dokumanların Listesi"));
    liste()->setReadOnly(true);
    // The left join keeps a row whose SICILNO is not in PERSONEL, with ADI and SOYADI null. ID and
    // FORMAT are read but get no column; the grid shows the format through FORMATTANIMI.
    liste()->setSelectSql(
        QStringLiteral(
            "SELECT D.ID, D.DOKUMANKODU, D.DOKUMANTIPI, D.DOKUMANGRUBU, D.DOKUMANADI, D.FORMAT, %1 AS "
            "FORMATTANIMI, D.YAYINTARIHI, D.REVIZYONTARIHI, D.REVIZYONNO, D.OZELKODI, D.OZELKODII, "
            "D.ACIKLAMA, D.FILENAME, D.DOKUMANYOLU, D.SILME, D.IPTAL, D.IPTALTARIHI, D.ASAMA, "
            "D.IPTALACIKLAMA, D.NEDENI, D.SICILNO, P.ADI, P.SOYADI FROM DOKUMANIPTAL D LEFT JOIN "
            "PERSONEL P ON P.SICILNO = D.SICILNO ORDER BY D.DOKUMANKODU")
            .arg(dokuman::formatMetniSql()));
    izgara()->setColumns(
        dokuman::dokumanSutunlari() +
        dokuman::Sutunlar{{QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                          {QStringLiteral("FILENAME"), QStringLiteral("Dokuman Dosya Adı")},
                          {QStringLiteral("DOKUMANYOLU"), QStringLiteral("Dokuman Konumu")},
                          {QStringLiteral("SILME"), QStringLiteral("Silme")},
                          {QStringLiteral("IPTAL"), QStringLiteral("İptal")},
                          {QStringLiteral("IPTALTARIHI"), QStringLiteral("İptal/Silme Tarihi")},
                          {QStringLiteral("ASAMA"), QStringLiteral("Hangi Aşamada")},
                          {QStringLiteral("IPTALACIKLAMA"), QStringLiteral("İptal/Silme Açıklama")},
                          {QStringLiteral("NEDENI"), QStringLiteral("Nedeni")},
                          {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                          {QStringLiteral("ADI"), QStringLiteral("Adı")},
                          {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    // Widths again, in column order: 5 + 3 + 5 + 9 makes 22, the ten shared columns and the twelve
    // added above. The last band starts at SILME and ends at SOYADI. A column added to either list
    // needs its band widened.
    izgara()->setBands({{QStringLiteral("Dokuman"), 5},
                        {QStringLiteral("Yayın-Revizyon"), 3},
                        {QStringLiteral("Açıklama"), 5},
                        {QStringLiteral("İptal/Silme"), 9}});
    izgara()->setCheckFields({QStringLiteral("SILME"), QStringLiteral("IPTAL")});
    izgara()->setEditable(false);
    resize(1200, 520);
}

void TfrmDokumanIptalListesi::gosterilirken()
{
    liste()->close();
    liste()->open();
}

void TfrmDokumanIptalListesi::kapanirken()
{
    liste()->close();
}
