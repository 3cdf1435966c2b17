/*
 * Shows the corrective and preventive actions in one banded, read-only grid and opens the chosen
 * one in its own form. Every view runs the same SELECT: goster adds a condition on OK and an
 * order, then opens the dataset again, which feeds the grid, the report menu and the Excel export.
 * The base form supplies the dataset and the grid, and the constructor only sets them up; the
 * first read happens in gosterilirken. After an action has been opened from the list, dofAc reads
 * the rows again and returns to the same record.
 */
#include "TfrmDuzelticiTakibi.h"
#include "TfrmDuzelticiFaaliyet.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataGridXls.h"
#include "platform/widgets/DialogFolder.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

#include <QFileDialog>
#include <QSortFilterProxyModel>

using kivra::db::DataSet;

namespace
{
// The list's columns without its long texts, with the kind texts and the item's description.
const QString kListe = QStringLiteral(
    "SELECT L.ID, L.RAPORNO, L.TARIH, L.FAALIYETTANIMI, L.HATABILDIRIMI, "
    "CAST(IIF(L.FAALIYETTANIMI = 1, 'Önleyici', 'Düzeltici') AS VARCHAR(10)) AS FAALIYETMETNI, "
    "CAST(IIF(L.HATABILDIRIMI = 1, 'Müşteri', 'İşletme') AS VARCHAR(10)) AS BILDIRIMMETNI, L.UYGUNSUZLUKNO, "
    "L.UYGUNSUZLUKTANIMI, "
    "L.KOKMADDENO, L.KOKTANIMI, L.HATAKAYNAGI, L.MUSTERIKODU, L.MUSTERITANIMI, L.STOKKODU, S.STOKCINSI, "
    "L.ALINACAKACILONLEM, L.ALINACAKONLEMLER, L.OZELKODI, L.OZELKODII, L.GRUPTANIMI, L.SURECKODU, "
    "L.SURECTANIMI, L.TAKIPSICILNO, L.TAKIPEDENADISOYADI, L.TESPITSICILNO, L.TESPITEDENADISOYADI, "
    "L.ACILANSICILNO, L.ACILANADISOYADI, L.TERMIN, L.SONUCTARIHI, L.SONUC, L.OK, L.DOFKABUL, L.DOFKAPAT, "
    "L.DOFDENETLEMEHAZIR, L.TEKRAR, L.SONRAKIRAPORNO, L.SONUCKODU, L.SONUCTANIMI, L.ANAHIZMETKODU, "
    "L.DETAYHIZMETKODU, L.DETAYHIZMETTANIMI, L.TEDARIKCIKODU, L.TEDARIKCITANIMI, L.DEPARTMANKODU, "
    "L.DEPARTMANTANIMI, L.DOFKAPATMASORUMLU, L.DOFKAPATMASORUMLUADISOYADI, L.LOKASYONKODU, L.GRUPKODU, "
    "L.KAYNAK, L.DOFACILMAONAYIVERENSICILNO, L.DOFACILMAONAYIVERENADISOYADI, L.DOFACILMAONAYZAMANI, "
    "L.DOFNIHAIKAPATANSICILNO, L.DOFUNIHAIKAPATANADISOYADI, L.DOFNIHAIKAPATMAZAMANI, L.DOFNIHAIKAPATILMA, "
    "L.DOFACILMAONAYI, L.DOFEKIVAR, L.DOFGRUPKODU, L.DOFGRUPTANIMI FROM SP_DUZELTICIFALIYETLISTESI L "
    "LEFT JOIN STOKKART S ON S.STOKKODU = L.STOKKODU");
} // namespace

TfrmDuzelticiTakibi::TfrmDuzelticiTakibi(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDuzelticiTakibi"));
    setWindowTitle(QStringLiteral("Düzeltici Faaliyet Takip Listesi"));
    auto* tumu = dugmeEkle(QStringLiteral("Düzeltici Faaliyet Listesi"));
    auto* kapali = dugmeEkle(QStringLiteral("Kapalı Düzeltici Faaliyet Listesi"));
    auto* acik = dugmeEkle(QStringLiteral("Açık Düzeltici Faaliyet Listesi"));
    connect(tumu, &QAction::triggered, this, [this] { goster(Tumu); });
    connect(kapali, &QAction::triggered, this, [this] { goster(Kapali); });
    connect(acik, &QAction::triggered, this, [this] { goster(Acik); });
    araVeBulEkle();
    auto* excel = dugmeEkle(QStringLiteral("Excel"), style()->standardIcon(QStyle::SP_DialogSaveButton));
    excel->setToolTip(QStringLiteral("Listeyi Excel'e Aktar"));
    connect(excel, &QAction::triggered, this, [this] {
        QString ad = QFileDialog::getSaveFileName(this, QStringLiteral("Excel'e Aktar"),
                                                  kivra::widgets::dialogFolder(),
                                                  QStringLiteral("Excel 97-2003 Çalışma Kitabı (*.xls)"));
        // An empty name means the dialog was cancelled, so nothing is written and no error is
        // shown.
        if (ad.isEmpty()) return;
        // The dialog may return a name without its suffix: "liste" becomes "liste.xls", while
        // "LISTE.XLS" stays as it is because the test ignores case.
        if (!ad.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) ad += QStringLiteral(".xls");
        if (!excelAktar(ad)) Dmo->ui().error(QStringLiteral("Excel Dosyası Oluşturulamadı..."));
    });
    // The list is the fifth report dataset.
    raporMenusu = yaziciEkle({nullptr, nullptr, nullptr, nullptr, liste()});
    // The report menu gets a function rather than a list, so the filter is read at the time of the
    // call and not once at construction.
    raporMenusu->setSatirSecimi(liste(), [this] { return gorunenSatirlar(); });

    auto* grid = izgara();
    // The order of the columns matters: the bands below claim them by count from left to right,
    // not by field name.
    grid->setColumns({{QStringLiteral("RAPORNO"), QStringLiteral("Rapor No")},
                      {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                      {QStringLiteral("FAALIYETMETNI"), QStringLiteral("Faaliyet Tanımı")},
                      {QStringLiteral("BILDIRIMMETNI"), QStringLiteral("Bildirim")},
                      {QStringLiteral("UYGUNSUZLUKNO"), QStringLiteral("Madde No")},
                      {QStringLiteral("UYGUNSUZLUKTANIMI"), QStringLiteral("Tanım")},
                      {QStringLiteral("KOKMADDENO"), QStringLiteral("Kök Madde No")},
                      {QStringLiteral("KOKTANIMI"), QStringLiteral("Kök Nedeni")},
                      {QStringLiteral("HATAKAYNAGI"), QStringLiteral("Hata Kaynağı")},
                      {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                      {QStringLiteral("MUSTERITANIMI"), QStringLiteral("Ünvanı")},
                      {QStringLiteral("ANAHIZMETKODU"), QStringLiteral("Ana Hizmet Kodu")},
                      {QStringLiteral("DETAYHIZMETKODU"), QStringLiteral("Detay Hizmet Kodu")},
                      {QStringLiteral("DETAYHIZMETTANIMI"), QStringLiteral("Detay Hizmet Tanımı")},
                      {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                      {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                      {QStringLiteral("SURECKODU"), QStringLiteral("Proses Kodu")},
                      {QStringLiteral("SURECTANIMI"), QStringLiteral("Proses Tanımı")},
                      {QStringLiteral("TESPITSICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("TESPITEDENADISOYADI"), QStringLiteral("Adı Soyadı")},
                      {QStringLiteral("TAKIPSICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("TAKIPEDENADISOYADI"), QStringLiteral("Adı Soyadı")},
                      {QStringLiteral("TERMIN"), QStringLiteral("Termin")},
                      {QStringLiteral("ACILANSICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("ACILANADISOYADI"), QStringLiteral("Adı Soyadı")},
                      {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                      {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                      {QStringLiteral("GRUPTANIMI"), QStringLiteral("Grup Tanımı")},
                      {QStringLiteral("DEPARTMANKODU"), QStringLiteral("Departman Kodu")},
                      {QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("Departman")},
                      {QStringLiteral("LOKASYONKODU"), QStringLiteral("Lokasyon")},
                      {QStringLiteral("DOFGRUPKODU"), QStringLiteral("DÖF Grup Kodu")},
                      {QStringLiteral("DOFGRUPTANIMI"), QStringLiteral("DÖF Grubu")},
                      {QStringLiteral("SONUCKODU"), QStringLiteral("Sonuç Kodu")},
                      {QStringLiteral("SONUCTANIMI"), QStringLiteral("Sonuç Tanımı")},
                      {QStringLiteral("SONUCTARIHI"), QStringLiteral("Sonuç Tarihi")},
                      {QStringLiteral("OK"), QStringLiteral("OK")},
                      {QStringLiteral("DOFKAPAT"), QStringLiteral("DOF Kapatma Tarihi")},
                      {QStringLiteral("DOFDENETLEMEHAZIR"), QStringLiteral("DOF Ok")},
                      {QStringLiteral("DOFKAPATMASORUMLU"), QStringLiteral("Kapatma Sorumlusu")},
                      {QStringLiteral("DOFKAPATMASORUMLUADISOYADI"), QStringLiteral("Adı Soyadı")},
                      {QStringLiteral("DOFEKIVAR"), QStringLiteral("EK")}});
    // Each number is how many consecutive columns the band covers, and together they cover all 42.
    // "Müşteri" with 2, for example, spans MUSTERIKODU and MUSTERITANIMI, the tenth and eleventh
    // columns. A column added, moved or removed above needs the count of its band changed too, or
    // every later caption shifts.
    grid->setBands({{QStringLiteral("Duzeltici Faliyetin"), 4},
                    {QStringLiteral("Uygunsuzluk"), 2},
                    {QStringLiteral("Kök Neden ve Hata Tanımı"), 3},
                    {QStringLiteral("Müşteri"), 2},
                    {QStringLiteral("Hizmetler"), 3},
                    {QStringLiteral("Stok"), 2},
                    {QStringLiteral("Proses"), 2},
                    {QStringLiteral("Tespit/Kayıt Eden"), 2},
                    {QStringLiteral("Takip Sorumlusu"), 3},
                    {QStringLiteral("Açılan Bölüm/Kişi"), 2},
                    {QStringLiteral("Özel Kod/Gruplar"), 8},
                    {QStringLiteral("Sonuç"), 9}});
    grid->setCheckFields(
        {QStringLiteral("OK"), QStringLiteral("DOFDENETLEMEHAZIR"), QStringLiteral("DOFEKIVAR")});
    seciciModu(false);
    grid->setEditable(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste()->setReadOnly(true);
    // The activated row number goes straight to dofAc, which uses it as a row of the dataset.
    connect(grid, &kivra::widgets::DataGrid::rowActivated, this, &TfrmDuzelticiTakibi::dofAc);
    resize(1340, 700);
}

// Runs at each showing: applies the user's rights to the report menu, then loads the full list.
void TfrmDuzelticiTakibi::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    liste()->setReadOnly(true);
    // Opened in the procedure's order (by location); the buttons order by id.
    ilk_ = true;
    // ilk_ has to be true during this call, because goster reads it while building the SQL. It is
    // cleared right afterwards so that the toolbar buttons get the ordering by ID.
    goster(Tumu);
    ilk_ = false;
    izgara()->setLayoutKey(QStringLiteral("DOFListesi"));
}

// Saves the grid's layout first, while the list is still open, then closes the dataset.
void TfrmDuzelticiTakibi::kapanirken()
{
    izgara()->saveLayout();
    liste()->close();
}

// Builds the SELECT for one view and reads it from the database. The join to STOKKART is a left
// join, so an action whose stock code has no card still appears, with an empty STOKCINSI.
void TfrmDuzelticiTakibi::goster(Gorunum g)
{
    gorunum_ = g;
    liste()->close();
    // An action whose OK is null meets neither condition, so it appears in the full list but in
    // neither the closed nor the open one.
    const QString kosul = g == Kapali ? QStringLiteral(" WHERE L.OK = 1")
                          : g == Acik ? QStringLiteral(" WHERE L.OK = 0")
                                      : QString();
    // The added pieces begin with a blank because kListe ends directly in a field name. The closed
    // list picked by its button ends in "WHERE L.OK = 1 ORDER BY L.ID"; the first read in
    // gosterilirken adds nothing at all.
    liste()->setSelectSql(kListe + kosul + (ilk_ ? QString() : QStringLiteral(" ORDER BY L.ID")));
    liste()->open();
}

// Opens the action of a dataset row in its form and brings the list up to date afterwards.
void TfrmDuzelticiTakibi::dofAc(int satir)
{
    // The negative test comes first, so setCurrentRow is not tried with such a row. If the dataset
    // cannot move there, nothing is opened.
    if (satir < 0 || !liste()->setCurrentRow(satir)) return;
    // The ID is kept before the form opens, since after the refresh the same row number may belong
    // to another action.
    const int id = liste()->value(QStringLiteral("ID")).toInt();
    auto* w = Dmo->form<TfrmDuzelticiFaaliyet>();
    // Mode 2 opens the existing action named by KayitID; both are set before the form is shown.
    w->GirisModu = 2;
    w->KayitID = id;
    yetkiyleAc(w);
    // The list is read again under its filter, at the same action.
    liste()->refresh();
    // An action closed in the form no longer meets the condition of the open list, so there may be
    // no row to return to; the result is not checked.
    liste()->locate(QStringLiteral("ID"), id);
}

// Returns false when the workbook could not be written; the Excel button turns that into its error
// message.
bool TfrmDuzelticiTakibi::excelAktar(const QString& dosya)
{
    return kivra::widgets::exportGridXls(*izgara(), dosya);
}

// Translates the rows left by the grid's filter into dataset row numbers. With five records and a
// filter that passes the second and the fifth, grid rows 0 and 1 give the list 1, 4.
std::optional<QList<int>> TfrmDuzelticiTakibi::gorunenSatirlar() const
{
    auto* filtre = izgara()->filterModel();
    // No value means "not filtered", which differs from an empty list: that one says a filter is
    // on and no row passes it. Sorting alone does not count as a filter, so it yields no value
    // either.
    if (!filtre->hasFilters()) return std::nullopt;
    QList<int> satirlar;
    for (int r = 0; r < izgara()->model()->rowCount(); ++r)
        satirlar << izgara()->dataSetRow(r);
    // The numbers stand in the order of the grid, so a sorted and filtered grid passes its own
    // order on.
    return satirlar;
}
