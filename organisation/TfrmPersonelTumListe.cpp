/*
 * Lists every row of SP_PERSONELLISTESI in a read-only grid and opens the personnel card from it.
 * The constructor sets up the query, columns and toolbar but reads nothing; the rows are fetched
 * in gosterilirken, after the report menu has been passed through the rights of FormKodu. A double
 * click reaches kartiAc, which moves the data set to that row and hands its SICILNO to the card.
 */
#include "TfrmPersonelTumListe.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/FormRegistry.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

TfrmPersonelTumListe::TfrmPersonelTumListe(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPersonelTumListe"));
    setWindowTitle(QStringLiteral("Personel Listesi"));
    // Kept in a member because gosterilirken needs the same menu again for YetkiMenu.
    raporMenusu = yaziciEkle(false);
    araVeBulEkle();
    excelEkle();
    liste()->setSelectSql(QStringLiteral("SELECT * FROM SP_PERSONELLISTESI"));
    izgara()->setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                          {QStringLiteral("ADI"), QStringLiteral("Adı")},
                          {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                          {QStringLiteral("DOGUMTARIHI"), QStringLiteral("Doğum Tarihi")},
                          {QStringLiteral("CINSIYETI"), QStringLiteral("Cinsiyeti")},
                          {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                          {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                          {QStringLiteral("BASLAMATARIHI"), QStringLiteral("Başlama Tarihi")},
                          {QStringLiteral("AYRILISTARIH"), QStringLiteral("Ayrılış Tarihi")},
                          {QStringLiteral("EVTEL"), QStringLiteral("Ev Tel")},
                          {QStringLiteral("CEPTEL"), QStringLiteral("Cep Tel")},
                          {QStringLiteral("SSKNO"), QStringLiteral("SG No")},
                          {QStringLiteral("TCKIMLIKNO"), QStringLiteral("TC Kimlik No")},
                          {QStringLiteral("MEZUNIYET"), QStringLiteral("Mezuniyet")},
                          {QStringLiteral("BOLUM"), QStringLiteral("Bolum")},
                          {QStringLiteral("MAIL"), QStringLiteral("E-posta")},
                          {QStringLiteral("DURUM"), QStringLiteral("Durum")},
                          {QStringLiteral("LOKASYONKODU"), QStringLiteral("Lokasyon Kodu")},
                          {QStringLiteral("POZISYONKODU"), QStringLiteral("Pozisyon Kodu")},
                          {QStringLiteral("POZISYONTANIMI"), QStringLiteral("Pozisyon Tanımı")},
                          {QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Lokasyon Tanımı")}});
    // The name has to match a field of the column list above, here DURUM.
    izgara()->setCheckFields({QStringLiteral("DURUM")});
    // Read-only with whole rows; a double click opens the card instead of picking.
    TDmo::SaltOkunur(liste());
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, &TfrmPersonelTumListe::kartiAc);
    resize(1200, 560);
}

void TfrmPersonelTumListe::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    liste()->open();
}

// The data set must stand on the row before SICILNO is read, because text() takes the current row.
// A negative row, or one that setCurrentRow refuses, ends here before the card is touched.
void TfrmPersonelTumListe::kartiAc(int row)
{
    if (row < 0 || !liste()->setCurrentRow(row)) return;
    // The card is fetched by its registered name, so its header is not needed here; a null or
    // non-dialog result ends the call quietly.
    auto* kart = qobject_cast<QDialog*>(Dmo->formlar().instance(QStringLiteral("TfrmPersonelKarti01")));
    if (!kart) return;
    kart->setProperty("GirisModu", 1);
    // Blanks around the number are cut, so "0042  " is passed on as "0042".
    kart->setProperty("SicilNo", liste()->text(QStringLiteral("SICILNO")).trimmed());
    yetkiyleAc(kart);
}
