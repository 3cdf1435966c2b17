/*
 * Lists the corrective actions opened in audits and opens one of them when its row is activated.
 * The three toolbar actions and the showing of the window go through goster, which rebuilds the
 * query for the wanted view and remembers that view in gorunum_. A detail set with the auditors of
 * the current action's plan follows the list for the report. The list is read-only: dofAc hands
 * the action to TfrmTetkikDOFu and reads the list again afterwards.
 */
#include "TfrmTetkikDOFListesi.h"
#include "TfrmTetkikDOFu.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

using kivra::db::DataSet;

namespace
{
// The LEFT JOINs keep an action in the list even when a looked-up record is absent; its columns
// are then null. PERSONEL is joined twice, so the second person's names get the aliases TAKIPADI
// and TAKIPSOYADI to stay apart from ADI and SOYADI. The service detail and the question are each
// matched on two columns, since one of them alone could bring in a row of another main service or
// section. The text ends without WHERE or ORDER BY, which goster appends.
const QString kListe = QStringLiteral(
    "SELECT F.*, D.DEPARTMANTANIMI, R.ADI, R.SOYADI, T.ADI AS TAKIPADI, T.SOYADI AS TAKIPSOYADI, "
    "K.KOKTANIMI, C.UNVANI AS MUSTERIADI, S.STOKCINSI, PG.SURECTANIMI AS PROSESTANIMI, HA.ANAHIZMETTANIMI, "
    "HD.DETAYHIZMETTANIMI, Q.SORU AS SORUMETNI FROM TETKIKDOF F "
    "LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = F.DEPARTMANKODU LEFT JOIN PERSONEL R ON R.SICILNO = "
    "F.SICILNO "
    "LEFT JOIN PERSONEL T ON T.SICILNO = F.TAKIPSICILNO LEFT JOIN DOFKOKTANIM K ON K.KOKNO = F.KOKMADDENO "
    "LEFT JOIN CARIKART C ON C.HESAPKODU = F.MUSTERIKODU LEFT JOIN STOKKART S ON S.STOKKODU = F.STOKKODU "
    "LEFT JOIN SURECTANIMLARI PG ON PG.SURECKODU = F.PROSESKODU "
    "LEFT JOIN HIZMETANA HA ON HA.ANAHIZMETKODU = F.ANAHIZMETKODU LEFT JOIN HIZMETDETAY HD ON "
    "HD.ANAHIZMETKODU = F.ANAHIZMETKODU AND HD.DETAYHIZMETKODU = F.DETAYHIZMETKODU "
    "LEFT JOIN TETKIKBOLUMBAZINDASORULAR Q ON Q.ID = F.SORUID AND Q.BOLUMIX = F.BOLUMIX");
}

TfrmTetkikDOFListesi::TfrmTetkikDOFListesi(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTetkikDOFListesi"));
    setWindowTitle(QStringLiteral("Tetkiklerde Açılan Düzeltici Önleyici Faaliyetlerin Listesi"));
    auto* tumu = dugmeEkle(QStringLiteral("Düzeltici Faaliyet Listesi"));
    auto* kapali = dugmeEkle(QStringLiteral("Kapalı Düzeltici Faaliyet Listesi"));
    auto* acik = dugmeEkle(QStringLiteral("Açık Düzeltici Faaliyet Listesi"));
    connect(tumu, &QAction::triggered, this, [this] { goster(Tumu); });
    connect(kapali, &QAction::triggered, this, [this] { goster(Kapali); });
    connect(acik, &QAction::triggered, this, [this] { goster(Acik); });
    araVeBulEkle();

    // The second report dataset: the auditors of the current action's plan.
    dtTetkikciler = new DataSet(this);
    dtTetkikciler->setSelectSql(QStringLiteral(
        "SELECT C.*, P.ADI, P.SOYADI FROM TETKIKCILER C LEFT JOIN PERSONEL P ON P.SICILNO = C.SICILNO "
        "WHERE C.TETKIKPLANID = :TETKIKID ORDER BY C.ID"));
    dtTetkikciler->setReadOnly(true);
    // The action's TETKIKID fills the parameter that the query compares with TETKIKPLANID, so the
    // auditors change with the current row of the list.
    dtTetkikciler->setMaster(liste(), {{QStringLiteral("TETKIKID"), QStringLiteral("TETKIKID")}});
    rapor_ = yaziciEkle({liste(), dtTetkikciler});

    auto* grid = izgara();
    grid->setColumns({{QStringLiteral("TETKIKTARIHI"), QStringLiteral("Tetkik Tarihi")},
                      {QStringLiteral("FALIYETTANIMI"), QStringLiteral("Faaliyet Tanımı")},
                      {QStringLiteral("RAPORNO"), QStringLiteral("DÖF Rapor No")},
                      {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("Departman")},
                      {QStringLiteral("ADI"), QStringLiteral("Adı")},
                      {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                      {QStringLiteral("KOKMADDENO"), QStringLiteral("Kök Neden")},
                      {QStringLiteral("KOKTANIMI"), QStringLiteral("Kök Neden Açıklama")},
                      {QStringLiteral("HATAKAYNAGI"), QStringLiteral("Hata Kaynağı")},
                      {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                      {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Adı")},
                      {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                      {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                      {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                      {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                      {QStringLiteral("PROSESKODU"), QStringLiteral("Proses")},
                      {QStringLiteral("ACILONLEM"), QStringLiteral("Acil Önlem")},
                      {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                      {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                      {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                      {QStringLiteral("DOKUMANNO"), QStringLiteral("Dokuman No")},
                      {QStringLiteral("ANAHIZMETKODU"), QStringLiteral("Ana Hizmet Kodu")},
                      {QStringLiteral("ANAHIZMETTANIMI"), QStringLiteral("Ana Hizmet Tanımı")},
                      {QStringLiteral("DETAYHIZMETKODU"), QStringLiteral("Detay Hizmet Kodu")},
                      {QStringLiteral("DETAYHIZMETTANIMI"), QStringLiteral("Detay Hizmet Tanımı")},
                      {QStringLiteral("FALIYETLER"), QStringLiteral("Faaliyetler")},
                      {QStringLiteral("ACILANDUSUNCE"), QStringLiteral("DÖF Düşünce")},
                      {QStringLiteral("ONGORUKAPANMATARIHI"), QStringLiteral("Öngörü Kapama Tarihi")},
                      {QStringLiteral("TAKIPSICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("TAKIPADI"), QStringLiteral("Adı")},
                      {QStringLiteral("TAKIPSOYADI"), QStringLiteral("Soyadı")},
                      {QStringLiteral("TAKIPTERMIN"), QStringLiteral("Termin")},
                      {QStringLiteral("KAPATILMATARIHI"), QStringLiteral("Kapatılma Tarihi")}});
    // The bands cover the columns from left to right by count: 3 + 4 + 2 + 17 + 3 + 4 + 1 = 34,
    // the number of columns set above. Adding, removing or moving a column means adjusting the
    // count of its band, or the later headings shift onto the wrong columns.
    grid->setBands({{QStringLiteral("Tetkik"), 3},
                    {QStringLiteral("Departman-Sorumlu"), 4},
                    {QStringLiteral("Neden-Sonuç"), 2},
                    {QStringLiteral("Düzeltici Faaliyetin"), 17},
                    {QStringLiteral("DÖF Açılan Departman"), 3},
                    {QStringLiteral("Takip Sorumlusu"), 4},
                    {QStringLiteral("Sonuç"), 1}});
    seciciModu(false);
    grid->setEditable(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste()->setReadOnly(true);
    connect(grid, &kivra::widgets::DataGrid::rowActivated, this, &TfrmTetkikDOFListesi::dofAc);
    resize(1280, 640);
}

void TfrmTetkikDOFListesi::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    liste()->setReadOnly(true);
    // Repeats the view that was last chosen, so showing the window again does not reset the
    // filter. This call also opens both data sets.
    goster(gorunum_);
}

void TfrmTetkikDOFListesi::kapanirken()
{
    dtTetkikciler->close();
    liste()->close();
}

// Switches the list to one of the three views and reloads it. The choice is stored first, because
// gosterilirken uses it the next time.
void TfrmTetkikDOFListesi::goster(Gorunum g)
{
    gorunum_ = g;
    liste()->close();
    // Kapali keeps rows with OK = 1 and Acik those with OK = 0, while Tumu adds no condition. By
    // SQL's rules a null OK matches neither comparison, so such an action appears only in the full
    // list.
    const QString kosul = g == Kapali ? QStringLiteral(" WHERE F.OK = 1")
                          : g == Acik ? QStringLiteral(" WHERE F.OK = 0")
                                      : QString();
    // For Acik the query ends in "WHERE F.OK = 0 ORDER BY F.BOLUMIX, F.ID"; the leading space in
    // each appended part keeps the words apart.
    liste()->setSelectSql(kListe + kosul + QStringLiteral(" ORDER BY F.BOLUMIX, F.ID"));
    liste()->open();
    // Opened after the list, whose current row supplies the plan for its query.
    dtTetkikciler->open();
}

// Opens the activated action in its own window. A negative row, or one the list cannot move to, is
// ignored; otherwise the values below would come from a different action.
void TfrmTetkikDOFListesi::dofAc(int satir)
{
    if (satir < 0 || !liste()->setCurrentRow(satir)) return;
    auto* w = Dmo->form<TfrmTetkikDOFu>();
    // The action is opened by its id: its question may be gone, and a new action is never made here.
    w->GirisModu = 2;
    // The ids are read from the row just made current and set before the window is opened, so that
    // it finds them when it is shown.
    w->KayitID = liste()->value(QStringLiteral("ID")).toInt();
    w->BolumIX = liste()->value(QStringLiteral("BOLUMIX")).toInt();
    w->SoruID = liste()->value(QStringLiteral("SORUID")).toInt();
    yetkiyleAc(w);
    // Brings in what was changed in the action's window. Under the open or closed view, an action
    // whose OK value changed there drops out of the list.
    liste()->refresh();
}
