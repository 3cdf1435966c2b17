/*
 * Shows customer complaints in a read-only grid and either opens the chosen one or hands back its
 * number. The constructor binds the query, columns and bands; each showing then sets the mode from
 * GirisModu, so that has to be set beforehand. Outside picker mode, activating a row makes it
 * current and sikayetAc passes its ID to the complaint window. In picker mode secimiAl copies the
 * number of the current row into MusteriSikayetNo instead.
 */
#include "TfrmMusteriSikayetListesi.h"
#include "TfrmMusteriSikayet.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

TfrmMusteriSikayetListesi::TfrmMusteriSikayetListesi(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMusteriSikayetListesi"));
    setWindowTitle(QStringLiteral("Müşteri Şikayet Listesi"));
    // The list is the fifth report dataset.
    raporMenusu = yaziciEkle({nullptr, nullptr, nullptr, nullptr, liste()});
    araVeBulEkle();
    excelEkle();
    // Besides the fields shown as columns, the result must carry ID: sikayetAc reads it although
    // the grid has no column for it.
    liste()->setSelectSql(QStringLiteral("SELECT * FROM SP_DOFMUSTERISIKAYELISTESI"));
    auto* grid = izgara();
    grid->setColumns({{QStringLiteral("KAYITSICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("KAYITEDENADISOYADI"), QStringLiteral("Adı Soyadı")},
                      {QStringLiteral("KAYITZAMANI"), QStringLiteral("Tarih")},
                      {QStringLiteral("MUSTERISIKAYETNO"), QStringLiteral("Musteri Sikayet No")},
                      {QStringLiteral("LOKASYONKODU"), QStringLiteral("Lokasyon")},
                      {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                      {QStringLiteral("STOKTANIMI"), QStringLiteral("Stok Tanımı")},
                      {QStringLiteral("URUNHIZMETTARIHI"), QStringLiteral("Tarih")},
                      {QStringLiteral("HIZMETSERINO"), QStringLiteral("Hizmet Seri No")},
                      {QStringLiteral("ANAHIZMETKODU"), QStringLiteral("Ana Hizmet Kodu")},
                      {QStringLiteral("DETAYHIZMETKODU"), QStringLiteral("Detay Hizmet Kodu")},
                      {QStringLiteral("DETAYHIZMETTANIMI"), QStringLiteral("Detay Hizme Tanımı")},
                      {QStringLiteral("MUSTERIKODU"), QStringLiteral("Musteri Kodu")},
                      {QStringLiteral("MUSTERITANIMI"), QStringLiteral("Musteri Unvani")},
                      {QStringLiteral("MUSTERIYETKILIADI"), QStringLiteral("Yetkilisi")},
                      {QStringLiteral("BILDIRMETARIHI"), QStringLiteral("Bildirim Tarihi")},
                      {QStringLiteral("YANITBEKLEMETARIHI"), QStringLiteral("Beklenen Yanıt Tarihi")},
                      {QStringLiteral("YANITLAMATARIHI"), QStringLiteral("Cevap Tarihi")},
                      {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")},
                      {QStringLiteral("DEGERLENDIRENSICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("DEGERLENDIRENADISOYADI"), QStringLiteral("Değerlendiren Adı Soyadı")},
                      {QStringLiteral("DEGERLENDIRMETARIHI"), QStringLiteral("Tarih")},
                      {QStringLiteral("YONLENDIRILENSICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("YONLENDIRILENADISOYADI"), QStringLiteral("Sorumlu Adı Soyadı")},
                      {QStringLiteral("SONUCTARIHI"), QStringLiteral("Sonuç Tarihi")},
                      {QStringLiteral("OK"), QStringLiteral("OK")}});
    // Each band spans the next columns in order, so the widths must add up to the column list:
    // 5+4+3+7+3+2+2 = 26. A column added or moved above needs the matching count changed here, or
    // the later captions sit over the wrong fields.
    grid->setBands({{QStringLiteral("Hatayı Kayıt Eden"), 5},
                    {QStringLiteral("Ürün/Hizmet"), 4},
                    {QStringLiteral("Hizmet"), 3},
                    {QStringLiteral("Müşteri"), 7},
                    {QStringLiteral("Değerlendiren"), 3},
                    {QStringLiteral("Sorumlu"), 2},
                    {QStringLiteral("Sonuç"), 2}});
    grid->setCheckFields({QStringLiteral("OK")});
    // The activation handler hands the grid's row number straight to setCurrentRow, which relies
    // on grid and dataset counting rows alike.
    grid->setSortingEnabled(false);
    // The row is made current first because sikayetAc takes the ID from the current record, not
    // from an argument.
    connect(grid, &kivra::widgets::DataGrid::rowActivated, this, [this](int row) {
        if (!seciciModda() && liste()->setCurrentRow(row)) sikayetAc();
    });
    resize(1340, 640);
}

void TfrmMusteriSikayetListesi::gosterilirken()
{
    // Cleared on each showing, so a number picked earlier is not taken for a new choice.
    MusteriSikayetNo.clear();
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    seciciModu(GirisModu == Secici);
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste()->setReadOnly(true);
    // An open list is not read again; the layout kept for the user comes back.
    if (!liste()->isOpen()) liste()->open();
    izgara()->setLayoutKey(QStringLiteral("MusteriSikayetListesi"));
}

void TfrmMusteriSikayetListesi::kapanirken()
{
    izgara()->saveLayout();
    // Closing here makes the next showing read the complaints again.
    liste()->close();
}

void TfrmMusteriSikayetListesi::secimiAl()
{
    MusteriSikayetNo = sabit(liste()->value(QStringLiteral("MUSTERISIKAYETNO")), 20);
}

void TfrmMusteriSikayetListesi::sikayetAc()
{
    if (liste()->currentRow() < 0) return;
    auto* w = Dmo->form<TfrmMusteriSikayet>();
    // Mode 2 with KayitID limits the window to this one complaint; both are set before yetkiyleAc
    // is called.
    w->GirisModu = 2;
    w->KayitID = liste()->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(w);
}
