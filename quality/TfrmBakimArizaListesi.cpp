/*
 * Hands the base list one query over the rows of BAKIMTALEP, latest request time first, and
 * supplies the dialog for a row. kayitPenceresi() puts the mode and the row's ID on the
 * TfrmBakimTalebi form, which reads both when it is shown.
 */
#include "TfrmBakimArizaListesi.h"
#include "TfrmBakimTalebi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

// LEFT JOIN keeps a request in the list even when its machine code or a registry number has no
// match; the joined names are then empty. PERSONEL is joined twice, as A for the requester and B
// for the maintainer. ID has no column title but must stay in the SELECT, because kayitPenceresi()
// reads it.
TfrmBakimArizaListesi::TfrmBakimArizaListesi(QWidget* parent)
    : SatirAcanListe(
          FormKodu, QStringLiteral("Arıza Listesi"),
          QStringLiteral(
              "SELECT T.ID, T.TALEPNO, T.MAKINAKODU, M.MAKINATANIMI, T.ONCELIK, T.TALEPSICILNO, A.ADI AS "
              "TALEPADI, A.SOYADI AS TALEPSOYADI, T.TALEPZAMANI, T.ARIZAZAMANI, T.BAKIMSICILNO, B.ADI AS "
              "BAKIMADI, B.SOYADI AS BAKIMSOYADI, T.BAKIMBASLAMA, T.BAKIMBITIS, T.FIILISURE, T.ISLEMSONUCU, "
              "T.BAKIMOK FROM BAKIMTALEP T LEFT JOIN BAKIMMAKINALARI M ON M.MAKINAKODU = T.MAKINAKODU LEFT "
              "JOIN PERSONEL A ON A.SICILNO = T.TALEPSICILNO LEFT JOIN PERSONEL B ON B.SICILNO = "
              "T.BAKIMSICILNO ORDER BY T.TALEPZAMANI DESC, T.ID DESC"),
          {{QStringLiteral("TALEPNO"), QStringLiteral("Bakı Talep No")},
           {QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
           {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
           {QStringLiteral("ONCELIK"), QStringLiteral("Öncelik")},
           {QStringLiteral("TALEPSICILNO"), QStringLiteral("Talep Eden Sicil No")},
           {QStringLiteral("TALEPADI"), QStringLiteral("Talep Eden Adı")},
           {QStringLiteral("TALEPSOYADI"), QStringLiteral("Talep Eden Soyadı")},
           {QStringLiteral("TALEPZAMANI"), QStringLiteral("Talep Zamanı")},
           {QStringLiteral("ARIZAZAMANI"), QStringLiteral("Arıza Zamanı")},
           {QStringLiteral("BAKIMSICILNO"), QStringLiteral("Bakım Sicil No")},
           {QStringLiteral("BAKIMADI"), QStringLiteral("Bakım Yapanın Adı")},
           {QStringLiteral("BAKIMSOYADI"), QStringLiteral("Bakımı Yapanın Soyadı")},
           {QStringLiteral("BAKIMBASLAMA"), QStringLiteral("Bakım Başlama Zamanı")},
           {QStringLiteral("BAKIMBITIS"), QStringLiteral("Bakım Bitiş Zamanı")},
           {QStringLiteral("FIILISURE"), QStringLiteral("Fiili Süre (dak.)")},
           {QStringLiteral("ISLEMSONUCU"), QStringLiteral("İşlem Sonucu")},
           {QStringLiteral("BAKIMOK"), QStringLiteral("OK")}},
          QStringLiteral("BakimArizaListesi"), parent)
{
    setObjectName(QStringLiteral("frmBakimArizaListesi"));
    izgara()->setCheckFields({QStringLiteral("BAKIMOK")});
    govde()->insertWidget(0, kalinBaslik(QStringLiteral("Arizi Bakım Talep Listesi"), this));
}

QDialog* TfrmBakimArizaListesi::kayitPenceresi()
{
    auto* w = Dmo->form<TfrmBakimTalebi>();
    // Mode and ID must both be set before the form is shown: its gosterilirken() passes them on to
    // open the record.
    w->GirisModu = TfrmBakimTalebi::TalepGoster;
    // Comes from the current row of the list, so the dialog opens the request selected at the time
    // of the call.
    w->KayitID = liste()->value(QStringLiteral("ID")).toInt();
    return w;
}
