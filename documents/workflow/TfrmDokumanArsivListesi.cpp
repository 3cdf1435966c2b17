#include "TfrmDokumanArsivListesi.h"
#include "DokumanSurecSorgulari.h"

#include "platform/widgets/DataGrid.h"

TfrmDokumanArsivListesi::TfrmDokumanArsivListesi(QWidget* parent) : KivraListeForm(25011, parent)
{
    setObjectName(QStringLiteral("frmDokumanArsivListesi"));
    setWindowTitle(QStringLiteral("Dokuman Arşiv Listesi"));
    yaziciEkle();
    araVeBulEkle();
    liste()->setReadOnly(true);
    liste()->setSelectSql(
        QStringLiteral("SELECT D.ID, D.OK, D.DOKUMANKODU, D.DOKUMANTIPI, D.DOKUMANGRUBU, "
                       "D.DOKUMANADI, D.FORMAT, %1 AS FORMATTANIMI, D.YAYINTARIHI, "
                       "D.REVIZYONTARIHI, D.REVIZYONNO, D.OZELKODI, D.OZELKODII, D.ACIKLAMA, "
                       "D.FILENAME, D.DOKUMANYOLU, D.DOKUMANID FROM DOKUMANLREVIZE D ORDER BY "
                       "D.DOKUMANKODU, D.REVIZYONNO")
            .arg(dokuman::formatMetniSql()));
    izgara()->setColumns({{QStringLiteral("OK"), QStringLiteral("OK")},
                          {QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                          {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                          {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                          {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Tanımı-Adı")},
                          {QStringLiteral("FORMATTANIMI"), QStringLiteral("Dokuman Formatı")},
                          {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                          {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Rev. Tarihi")},
                          {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
                          {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                          {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                          {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                          {QStringLiteral("FILENAME"), QStringLiteral("Dokuman Dosya Adı")},
                          {QStringLiteral("DOKUMANYOLU"), QStringLiteral("Dokuman Konumu")}});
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
    liste()->open();
}

void TfrmDokumanArsivListesi::kapanirken()
{
    liste()->close();
}
