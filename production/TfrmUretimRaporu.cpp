/*
 * Lists productions in an upper grid and the materials of the selected one in a lower grid, both
 * read-only. dtUretimler is the master and dtMalzemeler follows its current row, so the lower grid
 * needs no loading code of its own. The datasets are opened when the window is shown and closed
 * when it closes, master first on the way up and detail first on the way down. A double click goes
 * through uretimiAc, which works on the current row of dtUretimler.
 */
#include "TfrmUretimRaporu.h"
#include "TfrmUretimler.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QGroupBox>
#include <QSplitter>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

TfrmUretimRaporu::TfrmUretimRaporu(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmUretimRaporu"));
    setWindowTitle(QStringLiteral("Üretim Raporları"));
    dtUretimler = new DataSet(this);
    // ID is selected though no grid column shows it: it links the materials to their production
    // and tells uretimiAc which record to open. The LEFT JOIN keeps a production whose URUNKODU
    // has no stock card; its URUNTANIMI is then null.
    dtUretimler->setSelectSql(QStringLiteral(
        "SELECT U.ID, U.SIPARISNO, U.LOTNO, U.TARIH, U.URUNKODU, S.STOKCINSI AS URUNTANIMI, U.GRUPKODU, "
        "U.BIRIM, "
        "U.BASLAMA, U.BITIS, U.MIKTAR, U.VARDIYANO, U.HATALIMIKTAR, U.DEPOKODU, U.BRUTSURE, U.NETSURE, "
        "U.MOLA, "
        "U.DURUSSURE, U.OZELKOD, U.OZELKODII, U.EVRAKNO FROM URETIM U LEFT JOIN STOKKART S ON S.STOKKODU = "
        "U.URUNKODU ORDER BY U.ID"));
    dtUretimler->setReadOnly(true);
    dtMalzemeler = new DataSet(this);
    dtMalzemeler->setSelectSql(QStringLiteral(
        "SELECT M.STOKKODU, S.STOKCINSI, M.GRUPKODU, M.BIRIM, M.MIKTAR, M.OZELKOD, M.BIRIMMALIYET, "
        "M.LOTNO, M.TARIH, M.PARABIRIMI, M.EVRAKNO FROM URETIMMALZEMELERI M LEFT JOIN STOKKART S "
        "ON S.STOKKODU = M.STOKKODU WHERE M.URETIMID = :ID ORDER BY M.ID"));
    dtMalzemeler->setReadOnly(true);
    // The pair names the detail parameter first and the master field second, so :ID above takes
    // the ID of the current production. With the cursor on production 12 the query reads the rows
    // with URETIMID = 12.
    dtMalzemeler->setMaster(dtUretimler, {{QStringLiteral("ID"), QStringLiteral("ID")}});

    auto* bolme = new QSplitter(Qt::Vertical, this);
    auto* ust = new QGroupBox(QStringLiteral("Üretimler"), bolme);
    gridUretimler = new DataGrid(ust);
    gridUretimler->setDataSet(dtUretimler);
    gridUretimler->setColumns({{QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No")},
                               {QStringLiteral("LOTNO"), QStringLiteral("Batch No")},
                               {QStringLiteral("TARIH"), QStringLiteral("Üretim Tarihi")},
                               {QStringLiteral("URUNKODU"), QStringLiteral("Ürün Kodu")},
                               {QStringLiteral("URUNTANIMI"), QStringLiteral("Ürün Tanımı")},
                               {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                               {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                               {QStringLiteral("BASLAMA"), QStringLiteral("Başlama")},
                               {QStringLiteral("BITIS"), QStringLiteral("Bitiş")},
                               {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                               {QStringLiteral("VARDIYANO"), QStringLiteral("Vardiya")},
                               {QStringLiteral("HATALIMIKTAR"), QStringLiteral("Hatalı Miktar")},
                               {QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                               {QStringLiteral("BRUTSURE"), QStringLiteral("Brüt Süre(dak)")},
                               {QStringLiteral("NETSURE"), QStringLiteral("Net Süre(dak)")},
                               {QStringLiteral("MOLA"), QStringLiteral("Mola")},
                               {QStringLiteral("DURUSSURE"), QStringLiteral("Duruş Süre")},
                               {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
                               {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                               {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")}});
    gridUretimler->setEditable(false);
    gridUretimler->setLayoutKey(QStringLiteral("UretimRaporu/Uretimler"));
    (new QVBoxLayout(ust))->addWidget(gridUretimler);
    // A negative row leaves the cursor where it is. Any other row is made current first, because
    // uretimiAc takes its ID from the current row and not from an argument.
    connect(gridUretimler, &DataGrid::rowActivated, this, [this](int satir) {
        if (satir >= 0) dtUretimler->setCurrentRow(satir);
        uretimiAc();
    });
    auto* alt = new QGroupBox(QStringLiteral("Kullanılacak Malzemeler"), bolme);
    gridMalzemeler = new DataGrid(alt);
    gridMalzemeler->setDataSet(dtMalzemeler);
    gridMalzemeler->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                                {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
                                {QStringLiteral("BIRIMMALIYET"), QStringLiteral("Birim Maliyet")},
                                {QStringLiteral("LOTNO"), QStringLiteral("Batch No")},
                                {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                                {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")}});
    gridMalzemeler->setEditable(false);
    gridMalzemeler->setLayoutKey(QStringLiteral("UretimRaporu/Malzemeler"));
    (new QVBoxLayout(alt))->addWidget(gridMalzemeler);
    // Index 0 is ust and index 1 is alt, since a splitter numbers its children in the order they
    // are created.
    bolme->setStretchFactor(0, 3);
    bolme->setStretchFactor(1, 2);
    govde()->addWidget(bolme, 1);
    araVeBulEkle(gridUretimler);
    raporMenusuEkle({dtUretimler, dtMalzemeler});
    resize(1200, 680);
}

void TfrmUretimRaporu::gosterilirken()
{
    // Closing first makes open read the list afresh if it was still open. The materials come
    // second because their query needs the ID of a current production.
    dtUretimler->close();
    dtUretimler->open();
    dtMalzemeler->open();
}

void TfrmUretimRaporu::kapanirken()
{
    // Both layouts go under the keys given in the constructor. The detail is then closed before
    // the master it depends on.
    gridUretimler->saveLayout();
    gridMalzemeler->saveLayout();
    dtMalzemeler->close();
    dtUretimler->close();
}

void TfrmUretimRaporu::uretimiAc()
{
    // With an empty list there is no current row and so no ID to pass on.
    if (dtUretimler->currentRow() < 0) return;
    auto* w = Dmo->form<TfrmUretimler>();
    // Mode and record are set before yetkiyleAc, so the window already has them when it opens.
    w->GirisModu = TfrmUretimler::Goster;
    w->KayitID = dtUretimler->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(w);
    dtUretimler->refresh();
}
