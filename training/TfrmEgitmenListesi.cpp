/*
 * Lets the user pick one of the trainers registered for a training. Showing the window binds
 * EgitimKodu and opens the list; secimiAl copies the chosen row's number into SicilNo, where the
 * caller reads it.
 */
#include "TfrmEgitmenListesi.h"

#include "platform/widgets/DataGrid.h"

TfrmEgitmenListesi::TfrmEgitmenListesi(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmEgitmenListesi"));
    setWindowTitle(QStringLiteral("Eğitmen Listesi"));
    konumSaklanmaz();
    yetkiDenetimiYok();
    // The left join keeps a trainer without a PERSONEL row in the list, with empty names.
    liste()->setSelectSql(
        QStringLiteral("SELECT E.SICILNO, P.ADI, P.SOYADI FROM EGITIMCILER E LEFT JOIN PERSONEL P "
                       "ON P.SICILNO = E.SICILNO WHERE E.EGITIMKODU = :EGITIMKODU ORDER BY E.ID"));
    izgara()->setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                          {QStringLiteral("ADI"), QStringLiteral("Adı")},
                          {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    seciciModu(true);
    araVeBulEkle();
    resize(520, 400);
}

void TfrmEgitmenListesi::gosterilirken()
{
    // Drops the number of an earlier pick, so a showing without a choice leaves SicilNo empty.
    SicilNo.clear();
    liste()->setParam(QStringLiteral("EGITIMKODU"), EgitimKodu);
    liste()->open();
}

void TfrmEgitmenListesi::kapanirken()
{
    liste()->close();
}

void TfrmEgitmenListesi::secimiAl()
{
    SicilNo = sabit(liste()->value(QStringLiteral("SICILNO")), 15);
}
