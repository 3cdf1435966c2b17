/*
 * Lists the surveys read-only in an upper grid and shows the answers of the current one below it.
 * The list drives everything: a row change in dtAnketler runs anketDegisti, which hands the
 * survey's ID and type flag to the answers panel. Activating a row opens that survey in its own
 * window, after which the list is read again and the answers are reloaded. Both parts are filled
 * when the window is shown and closed when it goes away.
 */
#include "TfrmAnketSonuclari.h"
#include "AnketCevaplari.h"
#include "TfrmMusteriAnketi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QGroupBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;

TfrmAnketSonuclari::TfrmAnketSonuclari(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmAnketSonuclari"));
    setWindowTitle(QStringLiteral("Toplu Anket Sonuçları"));

    dtAnketler = new DataSet(this);
    // The left joins keep a survey whose customer or group has no matching row. Its MUSTERIADI or
    // EVETHAYIR is then null, and a null type reads as 0 in anketDegisti.
    dtAnketler->setSelectSql(QStringLiteral(
        "SELECT A.ID, G.EVETHAYIR, A.ANKETGRUPKODU, A.LOKASYONKODU, A.MUSTERIKODU, C.UNVANI AS MUSTERIADI, "
        "A.TARIH, A.TCKIMLIKNO, A.KULLANICIADI, A.KULLANICISOYADI, A.TELEFONMAIL, A.OZELKOD "
        "FROM ANKETMUSTERI A LEFT JOIN CARIKART C ON C.HESAPKODU = A.MUSTERIKODU "
        "LEFT JOIN ANKETGRUPLARI G ON G.GRUPKODU = A.ANKETGRUPKODU ORDER BY A.ID"));
    dtAnketler->setReadOnly(true);
    connect(dtAnketler, &DataSet::currentRowChanged, this, &TfrmAnketSonuclari::anketDegisti);

    auto* ayirici = new QSplitter(Qt::Vertical, this);
    auto* kutu = new QGroupBox(QStringLiteral("Anketler"), ayirici);
    auto* kl = new QVBoxLayout(kutu);
    izgara = new kivra::widgets::DataGrid(kutu);
    izgara->setDataSet(dtAnketler);
    izgara->setColumns({{QStringLiteral("EVETHAYIR"), QStringLiteral("Anket Tipi")},
                        {QStringLiteral("ANKETGRUPKODU"), QStringLiteral("Anket Grup Kodu")},
                        {QStringLiteral("LOKASYONKODU"), QStringLiteral("Lokasyon Kodu")},
                        {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                        {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri")},
                        {QStringLiteral("TARIH"), QStringLiteral("Anket Tarihi")},
                        {QStringLiteral("TCKIMLIKNO"), QStringLiteral("TC Kimlik No")},
                        {QStringLiteral("KULLANICIADI"), QStringLiteral("Kullanıcı Adı")},
                        {QStringLiteral("KULLANICISOYADI"), QStringLiteral("Kullanıcı Soyadı")},
                        {QStringLiteral("TELEFONMAIL"), QStringLiteral("Telefon/Mail")},
                        {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")}});
    izgara->setCheckFields({QStringLiteral("EVETHAYIR")});
    izgara->setEditable(false);
    izgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    izgara->setLayoutKey(QStringLiteral("AnketSonuclari"));
    // The activated row is made current first because anketAc reads its ID from the current row;
    // if the move is refused, nothing opens.
    connect(izgara, &kivra::widgets::DataGrid::rowActivated, this, [this](int row) {
        if (dtAnketler->setCurrentRow(row)) anketAc();
    });
    kl->addWidget(izgara);

    auto* sekmeler = new QTabWidget(ayirici);
    auto* sayfa = new QGroupBox(QStringLiteral("Anket Sonuçları"));
    auto* sl = new QVBoxLayout(sayfa);
    cevaplar = new AnketCevaplari(QStringLiteral("Soru"), false, sayfa);
    sl->addWidget(cevaplar);
    sekmeler->addTab(sayfa, QStringLiteral("Anket Değerlendirme"));
    ayirici->setStretchFactor(0, 1);
    ayirici->setStretchFactor(1, 1);
    govde()->addWidget(ayirici, 1);

    araVeBulEkle(izgara);
    raporMenusuEkle({dtAnketler, cevaplar->dtPuan});
    resize(1200, 700);
}

void TfrmAnketSonuclari::gosterilirken()
{
    dtAnketler->open();
    // Called explicitly so that the answers are loaded, or emptied for an empty list, without
    // relying on a row change signal from the open.
    anketDegisti();
}

void TfrmAnketSonuclari::kapanirken()
{
    cevaplar->kapat();
    dtAnketler->close();
}

void TfrmAnketSonuclari::anketDegisti()
{
    // With no current row a null ID is passed instead of a survey. EVETHAYIR becomes true only for
    // 1; 0 and null both give false.
    cevaplar->ac(dtAnketler->currentRow() < 0 ? QVariant() : dtAnketler->value(QStringLiteral("ID")),
                 dtAnketler->value(QStringLiteral("EVETHAYIR")).toInt() == 1);
}

void TfrmAnketSonuclari::anketAc()
{
    if (dtAnketler->currentRow() < 0) return;
    auto* w = Dmo->form<TfrmMusteriAnketi>();
    // The mode and the record ID are set before yetkiyleAc, so the survey window has them when it
    // is shown.
    w->GirisModu = 2;
    w->KayitID = dtAnketler->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(w);
    // The ID is kept before the refresh because rereading the list can change which row is
    // current; locate then returns to the same survey.
    const QVariant id = dtAnketler->value(QStringLiteral("ID"));
    dtAnketler->refresh();
    dtAnketler->locate(QStringLiteral("ID"), id);
    // The survey may have been edited while its row stayed the same, so the answers are reloaded
    // even without a row change.
    anketDegisti();
}
