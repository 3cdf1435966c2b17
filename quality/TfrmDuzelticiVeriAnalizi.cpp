/*
 * Analyses corrective and preventive actions by counting how often each cause, customer, process,
 * person and so on occurs, and shows every count as a grid beside a bar chart. A table of
 * ParetoTanimi entries describes the pages, and the constructor builds a dataset, a grid and a
 * chart from each entry. A page's button calls sonuclariGoster, which binds the shared date range
 * and opens the dataset; the dataset's signals then make grafigiCiz redraw the chart. The first
 * tab is a plain list of the actions, read by its own button without regard to the date range.
 */
#include "TfrmDuzelticiVeriAnalizi.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"
#include "shell/TfrmTarihlik.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <algorithm>

using kivra::db::DataSet;

namespace
{
// Holds everything that differs between the Pareto pages, so one loop can build them and one
// function can draw them. The entries are filled by position, so the order of these fields must
// match the table below. In each entry exactly one of sayfa and altSayfa is set and the other is
// nullptr; the constructor tests the pointer to choose the tab widget.
struct ParetoTanimi {
    const char* sayfa;     // page caption ("" for the pages under "Diğer Paretolar")
    const char* altSayfa;  // caption under "Diğer Paretolar"
    const char* grup;      // data group caption
    const char* sorgu;     // the count with the names, over :GT and :CT
    const char* sayiAlani; // the count column
    QList<QPair<QString, QString>> sutunlar;
    const char* eksen;  // the chart's category axis
    const char* etiket; // the field that labels a bar
    bool yuzde;         // bars marked with their share
};

// The names come in the same read: a join per code, never a lookup per row.
const ParetoTanimi& paretoTanimi(int s)
{
    // Shared by the count columns that carry this caption.
    static const QString sayi = QStringLiteral("Tekrar Sayısı");
    // The position in this list is the page number used for veriler_, izgaralar_ and grafikler_,
    // so an entry's place must agree with the Sayfa values. The names come by left join, which
    // keeps a code without a master record and leaves its name empty. The service page takes its
    // name from a subquery with FIRST 1 instead, because a detail code found under several main
    // services would otherwise repeat its row and be counted more than once in the total.
    static const QList<ParetoTanimi> t{
        {"Kök Pareto",
         nullptr,
         "Kök Neden Pareto Analiz Verileri",
         "SELECT P.KOKNOTANIMI, P.KOKSAYISI, K.KOKTANIMI FROM SP_DOF_KOK(:GT, :CT) P LEFT JOIN DOFKOKTANIM K "
         "ON "
         "K.KOKNO = P.KOKNOTANIMI",
         "KOKSAYISI",
         {{QStringLiteral("KOKNOTANIMI"), QStringLiteral("Kök Kodu")},
          {QStringLiteral("KOKSAYISI"), sayi},
          {QStringLiteral("KOKTANIMI"), QStringLiteral("Kök Nedeni")}},
         "Kök Nedenleri",
         "KOKTANIMI",
         true},
        {"Uygunsuzluk Pareto",
         nullptr,
         "Uygunsuzluk Pareto Analiz Verileri",
         "SELECT P.UYGUNSUZLUKTANIMI, P.UYGUNSUZLUKNOSAYISI, U.UYGUNSUZLUKTANIMI AS TANIM FROM "
         "SP_DOF_UYG(:GT, "
         ":CT) P LEFT JOIN DOFUYGUNSUZLUKTANIM U ON U.UYGUNSUZLUKNO = P.UYGUNSUZLUKTANIMI",
         "UYGUNSUZLUKNOSAYISI",
         {{QStringLiteral("UYGUNSUZLUKTANIMI"), QStringLiteral("Uygunsuzluk Kodu")},
          {QStringLiteral("UYGUNSUZLUKNOSAYISI"), sayi},
          {QStringLiteral("TANIM"), QStringLiteral("Uygunsuzluk Tanımı")}},
         "Uygunsuzluk Tanımları",
         "UYGUNSUZLUKTANIMI",
         true},
        {"Proses Pareto",
         nullptr,
         "Proses Pareto Analiz Verileri",
         "SELECT P.SUREC, P.SSAYI, S.SURECTANIMI FROM SP_DOF_SUREC(:GT, :CT) P LEFT JOIN SURECTANIMLARI S ON "
         "S.SURECKODU = P.SUREC",
         "SSAYI",
         {{QStringLiteral("SUREC"), QStringLiteral("Proses Kodu")},
          {QStringLiteral("SSAYI"), sayi},
          {QStringLiteral("SURECTANIMI"), QStringLiteral("Proses Tanımı")}},
         "Proses Tanımları",
         "SURECTANIMI",
         true},
        {"Müşeri",
         nullptr,
         "Müşteri Pareto Analiz Verileri",
         "SELECT P.MKOD, P.MSAYI, C.UNVANI FROM SP_DOF_MUSTERI(:GT, :CT) P LEFT JOIN CARIKART C ON "
         "C.HESAPKODU "
         "= P.MKOD",
         "MSAYI",
         {{QStringLiteral("MKOD"), QStringLiteral("Müşteri Kodu")},
          {QStringLiteral("MSAYI"), sayi},
          {QStringLiteral("UNVANI"), QStringLiteral("Müşteri Unvanı")}},
         "Müşteri Tanımları",
         "UNVANI",
         true},
        {"Stok Cinsi Pareto",
         nullptr,
         "Stok Pareto Analiz Verileri",
         "SELECT P.STOKKODUTANIMI, P.STOKSAYISI, S.STOKCINSI FROM SP_DOF_STOK(:GT, :CT) P LEFT JOIN STOKKART "
         "S "
         "ON S.STOKKODU = P.STOKKODUTANIMI",
         "STOKSAYISI",
         {{QStringLiteral("STOKKODUTANIMI"), QStringLiteral("Stok Kodu")},
          {QStringLiteral("STOKSAYISI"), QStringLiteral("Tekrar Sayisi")},
          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")}},
         "Stok Cinsileri",
         "STOKKODUTANIMI",
         true},
        {"Hizmet Pareto",
         nullptr,
         "Hizmet Pareto Analiz Verileri",
         "SELECT P.HIZMET, (SELECT FIRST 1 H.DETAYHIZMETTANIMI FROM HIZMETDETAY H WHERE H.DETAYHIZMETKODU = "
         "P.HIZMET ORDER BY H.ANAHIZMETKODU) AS HIZMETTANIMI, P.HSAYI FROM SP_DOF_HIZMET(:GT, :CT) P",
         "HSAYI",
         {{QStringLiteral("HIZMET"), QStringLiteral("Detay Hizmet Kodu")},
          {QStringLiteral("HIZMETTANIMI"), QStringLiteral("Hizmet Tanımı")},
          {QStringLiteral("HSAYI"), sayi}},
         "Hizmet Kodları",
         "HIZMETTANIMI",
         true},
        {nullptr,
         "DÖF Açılan",
         "DÖF Açılan Pareto Analiz Verileri",
         "SELECT P.TSICIL, P.TSAYI, K.ADI, K.SOYADI FROM SP_DOF_ACILAN(:GT, :CT) P LEFT JOIN PERSONEL K ON "
         "K.SICILNO = P.TSICIL",
         "TSAYI",
         {{QStringLiteral("TSICIL"), QStringLiteral("Sicil No")},
          {QStringLiteral("TSAYI"), sayi},
          {QStringLiteral("ADI"), QStringLiteral("Adı")},
          {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}},
         "DÖF Açılan",
         "TSICIL",
         true},
        {nullptr,
         "Tespit Eden",
         "DÖF Tespit Eden Analiz Verileri",
         "SELECT P.SSICIL, P.SSAYI, K.ADI, K.SOYADI FROM SP_DOF_TESPIT(:GT, :CT) P LEFT JOIN PERSONEL K ON "
         "K.SICILNO = P.SSICIL",
         "SSAYI",
         {{QStringLiteral("SSICIL"), QStringLiteral("Sicil No")},
          {QStringLiteral("SSAYI"), sayi},
          {QStringLiteral("ADI"), QStringLiteral("Adı")},
          {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}},
         "DÖF Tespit Eden",
         "SSICIL",
         true},
        {nullptr,
         "Takip Eden",
         "DÖF Takip Eden Personel Verileri",
         "SELECT P.TSICIL, P.TSAYI, K.ADI, K.SOYADI FROM SP_DOF_TAKIP(:GT, :CT) P LEFT JOIN PERSONEL K ON "
         "K.SICILNO = P.TSICIL",
         "TSAYI",
         {{QStringLiteral("TSICIL"), QStringLiteral("Sicil No")},
          {QStringLiteral("TSAYI"), sayi},
          {QStringLiteral("ADI"), QStringLiteral("Adı")},
          {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}},
         "DÖF Takip Eden",
         "TSICIL",
         false},
    };
    // s must be from 0 to 8, the positions of the nine entries. The list is static, so the
    // returned reference stays valid after the call.
    return t[s];
}

// Takes no date parameters, so it lists every action in the table. The left join keeps those
// without a matching department. In both IIF texts any value other than 1, null included, falls to
// the second text.
const QString kVeriler = QStringLiteral(
    "SELECT D.ID, D.RAPORNO, D.TARIH, CAST(IIF(D.FAALIYETTANIMI = 1, 'Önleyici', 'Düzeltici') AS "
    "VARCHAR(10)) AS FAALIYET, "
    "CAST(IIF(D.HATABILDIRIMI = 1, 'Müşteri', 'İşletme') AS VARCHAR(10)) AS BILDIRIM, D.UYGUNSUZLUKNO, "
    "D.KOKMADDENO, "
    "D.HATAKAYNAGI, "
    "D.DEPARTMANKODU, P.DEPARTMANTANIMI, D.MUSTERIKODU, D.SURECKODU, D.STOKKODU, D.OZELKODI, D.OZELKODII, "
    "D.TERMIN, D.SONUCTARIHI, D.SONUC, D.SONUCKODU FROM DOFALIYETLER D LEFT JOIN DEPARTMAN P ON "
    "P.DEPARTMANKODU = D.DEPARTMANKODU ORDER BY D.ID");
} // namespace

// Builds the datasets, the report menu and all the tabs, but reads nothing; each dataset waits for
// its button.
TfrmDuzelticiVeriAnalizi::TfrmDuzelticiVeriAnalizi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDuzelticiVeriAnalizi"));
    setWindowTitle(QStringLiteral("Düzeltici ve Önleyici Faaliyetler Veri Analizi"));

    dtVeriler = new DataSet(this);
    dtVeriler->setSelectSql(kVeriler);
    dtVeriler->setReadOnly(true);
    // The datasets must exist before the report menu below receives their pointers; the grids and
    // charts are attached to them in the later loop.
    for (int s = 0; s < SayfaSayisi; ++s) {
        veriler_[s] = new DataSet(this);
        // The query keeps its :GT and :CT placeholders until sonuclariGoster fills them.
        veriler_[s]->setSelectSql(QString::fromUtf8(paretoTanimi(s).sorgu));
        veriler_[s]->setReadOnly(true);
    }
    raporMenusu = yaziciEkle({});
    // Datasets and captions are matched by position, sixteen of each: the list, the nine analyses
    // and six empty places. The order is not that of the tabs: the customer analysis comes fourth
    // here, while its tab stands after the process tab. A change in one list has to be made at the
    // same place in the other.
    raporMenusu->setVeriKumeleri(
        {dtVeriler, veriler_[Kok], veriler_[Uygunsuzluk], veriler_[Musteri], veriler_[Stok], veriler_[Proses],
         veriler_[Hizmet], veriler_[Tespit], veriler_[Takip], veriler_[Acilan], nullptr, nullptr, nullptr,
         nullptr, nullptr, nullptr},
        {QStringLiteral("DÖF Listesi"), QStringLiteral("Kök Analizi"), QStringLiteral("Ugunsuzluk Analizi"),
         QStringLiteral("Müşteri Analizi"), QStringLiteral("Stok Analizi"), QStringLiteral("Proses Analizi"),
         QStringLiteral("Hizmet Analizi"), QStringLiteral("Tespit Persone Eden Analizi"),
         QStringLiteral("Takip Eden Personel Analizi"), QStringLiteral("Açılan Personel Analizi"),
         QStringLiteral("Boş Data"), QStringLiteral("Boş Data"), QString(), QString(), QString(), QString()});
    auto* aralik = dugmeEkle(QString(), style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    aralik->setToolTip(QStringLiteral("Tarih Aralığı"));
    connect(aralik, &QAction::triggered, this, &TfrmDuzelticiVeriAnalizi::tarihAraligi);

    sayfalar_ = new QTabWidget(this);
    auto* veriSayfasi = new QWidget;
    auto* vl = new QVBoxLayout(veriSayfasi);
    auto* veriKutusu = new QGroupBox(QStringLiteral("Veriler"));
    auto* vk = new QVBoxLayout(veriKutusu);
    auto* goster = new QPushButton(QStringLiteral("Veriler Göster..."));
    connect(goster, &QPushButton::clicked, this, &TfrmDuzelticiVeriAnalizi::verileriGoster);
    vk->addWidget(goster, 0, Qt::AlignLeft);
    auto* veriIzgara = new kivra::widgets::DataGrid;
    veriIzgara->setDataSet(dtVeriler);
    veriIzgara->setColumns({{QStringLiteral("RAPORNO"), QStringLiteral("Rapor No")},
                            {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                            {QStringLiteral("FAALIYET"), QStringLiteral("Faaliyet Tanımı")},
                            {QStringLiteral("BILDIRIM"), QStringLiteral("Hata Bildirimi")},
                            {QStringLiteral("UYGUNSUZLUKNO"), QStringLiteral("Uygunsuzluk No")},
                            {QStringLiteral("KOKMADDENO"), QStringLiteral("Kök No")},
                            {QStringLiteral("HATAKAYNAGI"), QStringLiteral("Hata Kaynağı")},
                            {QStringLiteral("DEPARTMANKODU"), QStringLiteral("Departman Kodu")},
                            {QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("Departman")},
                            {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                            {QStringLiteral("SURECKODU"), QStringLiteral("Süreç Kodu")},
                            {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                            {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                            {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                            {QStringLiteral("TERMIN"), QStringLiteral("Termin")},
                            {QStringLiteral("SONUCTARIHI"), QStringLiteral("Sonuç Tarihi")},
                            {QStringLiteral("SONUC"), QStringLiteral("Sonuç")},
                            {QStringLiteral("SONUCKODU"), QStringLiteral("Sonuç Kodu")}});
    veriIzgara->setEditable(false);
    vk->addWidget(veriIzgara, 1);
    vl->addWidget(veriKutusu);
    sayfalar_->addTab(veriSayfasi, QStringLiteral("Veriler"));

    auto* diger = new QTabWidget;
    // Builds one page per table entry: the button on top, and under it the data grid and the chart
    // side by side.
    for (int s = 0; s < SayfaSayisi; ++s) {
        const ParetoTanimi& t = paretoTanimi(s);
        auto* sayfa = new QWidget;
        auto* l = new QVBoxLayout(sayfa);
        auto* dugme = new QPushButton(QStringLiteral("Sonuçları Göster"));
        // s is captured by value, since the loop has long ended by the time the button is clicked.
        connect(dugme, &QPushButton::clicked, this, [this, s] { sonuclariGoster(Sayfa(s)); });
        l->addWidget(dugme, 0, Qt::AlignLeft);
        auto* bolen = new QSplitter(Qt::Horizontal);
        auto* veriKutu = new QGroupBox(QString::fromUtf8(t.grup));
        auto* vkl = new QVBoxLayout(veriKutu);
        izgaralar_[s] = new kivra::widgets::DataGrid;
        izgaralar_[s]->setDataSet(veriler_[s]);
        izgaralar_[s]->setColumns(t.sutunlar);
        izgaralar_[s]->setEditable(false);
        vkl->addWidget(izgaralar_[s]);
        auto* grafikKutu = new QGroupBox(QStringLiteral("Grafik"));
        auto* gkl = new QVBoxLayout(grafikKutu);
        grafikler_[s] = new QChart;
        // The single bar set has an empty name, so a legend would have nothing to tell.
        grafikler_[s]->legend()->hide();
        grafikler_[s]->setAnimationOptions(QChart::NoAnimation);
        // The view takes the chart into its scene and owns it from then on; grafikler_ keeps a
        // plain pointer for redrawing.
        auto* gorunum = new QChartView(grafikler_[s]);
        gorunum->setRenderHint(QPainter::Antialiasing);
        gkl->addWidget(gorunum);
        bolen->addWidget(veriKutu);
        bolen->addWidget(grafikKutu);
        bolen->setStretchFactor(0, 1);
        bolen->setStretchFactor(1, 2);
        // The starting widths have the same 1 to 2 ratio as the stretch factors, so the chart
        // keeps its larger share when the window grows.
        bolen->setSizes({420, 840});
        l->addWidget(bolen, 1);
        if (t.sayfa)
            sayfalar_->addTab(sayfa, QString::fromUtf8(t.sayfa));
        else
            diger->addTab(sayfa, QString::fromUtf8(t.altSayfa));
        // These two connections are what draws the charts; no button calls grafigiCiz itself. New
        // rows redraw the chart, and closing the dataset clears it, so a chart does not outlive
        // the rows it was made from.
        connect(veriler_[s], &DataSet::rowsReset, this, [this, s] { grafigiCiz(Sayfa(s)); });
        connect(veriler_[s], &DataSet::closed, this, [this, s] { grafigiCiz(Sayfa(s)); });
    }
    // Added after the loop so that it stands behind the pages with a tab of their own.
    sayfalar_->addTab(diger, QStringLiteral("Diğer Paretolar"));
    govde()->addWidget(sayfalar_, 1);
    resize(1300, 720);
}

// Resets the range to the whole current year at each showing, so a range picked earlier is not
// carried over.
void TfrmDuzelticiVeriAnalizi::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // The year comes from the server's clock, so a wrong date on the workstation does not move the
    // range.
    const int yil = Dmo->SunucuZamani().date().year();
    BaslangicTarihi = QDateTime(QDate(yil, 1, 1), QTime(0, 0));
    // The end is the last millisecond of 31 December, which makes the range include that whole
    // day.
    BitisTarihi = QDateTime(QDate(yil, 12, 31), QTime(23, 59, 59, 999));
    sayfalar_->setCurrentIndex(0);
}

// Closing the analysis datasets also empties their charts through the closed signal.
void TfrmDuzelticiVeriAnalizi::kapanirken()
{
    dtVeriler->close();
    for (DataSet* ds : veriler_)
        ds->close();
}

// Lets the user pick another range. It only stores the two dates: pages already on screen keep
// their old figures until their button is pressed again.
void TfrmDuzelticiVeriAnalizi::tarihAraligi()
{
    auto* t = Dmo->form<TfrmTarihlik>();
    yetkiyleAc(t);
    // Any result but 1 leaves the current range untouched.
    if (t->OnayOK != 1) return;
    BaslangicTarihi = t->BaslangicTarihi;
    BitisTarihi = t->BitisTarihi;
}

// Closing first makes a second click read the table again instead of keeping the rows already
// loaded.
void TfrmDuzelticiVeriAnalizi::verileriGoster()
{
    dtVeriler->close();
    dtVeriler->open();
}

// Runs one page's count over the current range. The dataset is closed before its parameters
// change, and opening it fills the grid and leads to the new chart.
void TfrmDuzelticiVeriAnalizi::sonuclariGoster(Sayfa s)
{
    DataSet* ds = veriler_[s];
    ds->close();
    // Compared by day: the procedures take dates.
    ds->setParam(QStringLiteral("GT"), BaslangicTarihi.date());
    // Only the day is passed on, so an end of 31 December 23:59:59.999 becomes 31 December.
    ds->setParam(QStringLiteral("CT"), BitisTarihi.date());
    ds->open();
}

// Draws one page's chart from scratch out of the rows in its dataset. It can be called at any
// time, since a closed or empty dataset simply leaves the chart blank.
void TfrmDuzelticiVeriAnalizi::grafigiCiz(Sayfa s)
{
    QChart* g = grafikler_[s];
    // Removes and deletes the old series together with its bar set.
    g->removeAllSeries();
    // removeAxis hands the axis back to the caller, so it has to be deleted here or every redraw
    // would leave two behind. axes() returns a copy of the list, so removing while looping is
    // harmless.
    for (QAbstractAxis* e : g->axes())
        g->removeAxis(e), delete e;
    DataSet* ds = veriler_[s];
    // The old drawing is already gone at this point, so returning leaves an empty chart. The rest
    // relies on at least one row, as cubuklar.last() needs one.
    if (!ds->isOpen() || ds->rowCount() == 0) return;
    const ParetoTanimi& t = paretoTanimi(s);
    // The columns are looked up once here and then read by number in the loop.
    const int sayiSutunu = ds->fieldIndex(QLatin1String(t.sayiAlani));
    const int etiketSutunu = ds->fieldIndex(QLatin1String(t.etiket));
    // Count and label are kept as a pair so that the sort moves them together: counts 5, 2, 3 end
    // up as 2, 3, 5, each with its own label. The sort is stable, so equal counts stay in the
    // order of the query.
    QList<QPair<int, QString>> cubuklar;
    int toplam = 0;
    for (int r = 0; r < ds->rowCount(); ++r) {
        // A null count reads as 0.
        const int n = ds->value(r, sayiSutunu).toInt();
        cubuklar << qMakePair(n, ds->value(r, etiketSutunu).toString().trimmed());
        toplam += n;
    }
    // The bars stand in ascending order of their counts.
    std::stable_sort(cubuklar.begin(), cubuklar.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto* set = new QBarSet(QString());
    QStringList etiketler;
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    for (const auto& [n, etiket] : cubuklar) {
        *set << n;
        // With counts 2, 3 and 5 the total is 10, and the labels end in "%20,0", "%30,0" and
        // "%50,0", with the Turkish decimal comma. The 100.0 keeps the division from dropping its
        // fraction, and the test on toplam avoids dividing by zero when every count is 0.
        QString e = t.yuzde && toplam > 0
                        ? etiket + QStringLiteral(" %") + tr.toString(100.0 * n / toplam, 'f', 1)
                        : etiket;
        // A category axis keeps one bar per text: equal texts are told apart by a trailing blank.
        while (etiketler.contains(e))
            e += QLatin1Char(' ');
        // Two codes without a name and with the same share would both read " %20,0"; the second
        // gets one blank at its end, a third would get two. Without this the axis would have fewer
        // categories than there are bars, and later bars would stand over the wrong text.
        etiketler << e;
    }
    auto* seri = new QBarSeries;
    seri->append(set);
    seri->setLabelsVisible(true);
    g->addSeries(seri);
    auto* x = new QBarCategoryAxis;
    // Bars and categories are matched by position, so both were filled in the same loop.
    x->append(etiketler);
    x->setTitleText(QString::fromUtf8(t.eksen));
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("Tekrar Sayısı"));
    y->setLabelFormat(QStringLiteral("%d"));
    // Whole counts on whole ticks.
    const int enBuyuk = qMax(1, cubuklar.last().first);
    y->setRange(0, enBuyuk);
    // Up to 10 there is one tick per whole number: a highest count of 7 gives the range 0 to 7
    // with 8 ticks. Above that so many ticks would crowd the axis, so Qt chooses round steps and
    // widens the range to fit them.
    if (enBuyuk <= 10)
        y->setTickCount(enBuyuk + 1);
    else
        y->applyNiceNumbers();
    g->addAxis(x, Qt::AlignBottom);
    g->addAxis(y, Qt::AlignLeft);
    // A series can be attached only to an axis of the same chart, so the series and both axes are
    // added to the chart before this.
    seri->attachAxis(x);
    seri->attachAxis(y);
}
