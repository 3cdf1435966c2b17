/*
 * Builds a due list for one location and one refresher training and turns it into a training
 * request. A build goes from the rows chosen in the upper grids through an authority check and a
 * row count to a blocking open of dtListe, whose progress callback keeps the window responsive.
 * The flags sorguSuruyor_, durdur_ and kapanacak_ tie the build, the stop button and closing
 * together: during a fetch, a stop or a close only sets flags, and the build acts on them. The
 * list as filtered then feeds TfrmEgitimTalebi.
 */
#include "TfrmEgitimLokasyonBazli.h"
#include "EgitimAraclari.h"
#include "TfrmEgitimTalebi.h"

#include "platform/db/FetchProgress.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using egitim::sutun;
using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
// The layout takes icerik over as a child of the box. The grids are first created under a splitter
// or the window, so wrapping them here also moves them out of there and into the frame.
QGroupBox* kutu(const QString& baslik, QWidget* parent, QWidget* icerik)
{
    auto* k = new QGroupBox(baslik, parent);
    auto* l = new QVBoxLayout(k);
    l->addWidget(icerik);
    return k;
}
} // namespace

TfrmEgitimLokasyonBazli::TfrmEgitimLokasyonBazli(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmEgitimLokasyonBazli"));
    setWindowTitle(QStringLiteral("Lokasyon-Eğitim Bazlı Liste"));

    dtLokasyon = new DataSet(this);
    // COALESCE treats a location whose PASIF is NULL as active.
    dtLokasyon->setSelectSql(QStringLiteral("SELECT LOKASYONKODU, LOKASYONTANIMI FROM LOKASYON WHERE "
                                            "COALESCE(PASIF, 0) = 0 ORDER BY LOKASYONKODU"));
    dtLokasyon->setReadOnly(true);
    dtEgitim = new DataSet(this);
    dtEgitim->setSelectSql(
        QStringLiteral("SELECT TAZELEMEEGITIMI, EGITIMKODU, EGITIMTANIMI FROM EGITIMTANIMLARI "
                       "WHERE TAZELEMEEGITIMI = 1 ORDER BY EGITIMKODU"));
    dtEgitim->setReadOnly(true);
    // The last planned date comes with each row from the server, not by one call per row.
    dtListe = new DataSet(this);
    dtListe->setSelectSql(QStringLiteral(
        "SELECT L.LOKASYONKODU, L.SICILNO, L.ADISOYADI, L.POZISYONTANIMI, L.EGITIMKODU, L.SONEGITIMTARIHI, "
        "L.GELECEKTARIH, (SELECT S.SONPLANLAMA FROM PR_EGITIMSONPLANTARIHI(L.MAXID) S) AS SONPLANLAMA, "
        "L.KALANGUN, L.MAXID FROM SP_LOKASYONEGITIM_LISTESI(:LOKKODU, :EGKODU) L"));
    dtListe->setReadOnly(true);
    dtListe->setSilent(true); // a failed fetch is told in the window's own words
    // Runs inside dtListe->open(). processEvents lets the stop button, the timer and a close
    // request be handled while that call blocks; durdur_ is read after it, so a stop pressed at
    // this point already makes the callback return false.
    kivra::db::setFetchProgress(
        dtListe,
        [this](int n) {
            Alinan = n;
            if (ilerlemeNoktasi) ilerlemeNoktasi(n);
            QCoreApplication::processEvents();
            return !durdur_;
        },
        100);

    raporMenusu = raporMenusuEkle({dtLokasyon, dtEgitim, dtListe});
    acOlustur =
        dugmeEkle(QStringLiteral("Listeyi Oluştur..."), style()->standardIcon(QStyle::SP_BrowserReload));
    connect(acOlustur, &QAction::triggered, this, &TfrmEgitimLokasyonBazli::listeyiOlustur);
    acTalep =
        dugmeEkle(QStringLiteral("Eğitim Talebi Oluştur..."), style()->standardIcon(QStyle::SP_FileIcon));
    connect(acTalep, &QAction::triggered, this, &TfrmEgitimLokasyonBazli::talepOlustur);

    auto* ust = new QSplitter(Qt::Horizontal, this);
    lokasyonIzgara = new DataGrid(ust);
    lokasyonIzgara->setDataSet(dtLokasyon);
    lokasyonIzgara->setColumns(
        {sutun("LOKASYONKODU", "Lokasyon Kodu"), sutun("LOKASYONTANIMI", "Lokasyon Tanımı")});
    egitimIzgara = new DataGrid(ust);
    egitimIzgara->setDataSet(dtEgitim);
    egitimIzgara->setColumns({sutun("TAZELEMEEGITIMI", "Tazeleme"), sutun("EGITIMKODU", "Eğitim Kodu"),
                              sutun("EGITIMTANIMI", "Eğitim Tanımı")});
    egitimIzgara->setCheckFields({QStringLiteral("TAZELEMEEGITIMI")});
    ust->addWidget(kutu(QStringLiteral("Lokasyon Tanımları"), ust, lokasyonIzgara));
    ust->addWidget(kutu(QStringLiteral("Eğitim Tanımları"), ust, egitimIzgara));
    listeIzgara = new DataGrid(this);
    listeIzgara->setDataSet(dtListe);
    listeIzgara->setColumns(
        {sutun("LOKASYONKODU", "Lokasyon Kodu"), sutun("SICILNO", "Sicil No"),
         sutun("ADISOYADI", "Adı Soyadı"), sutun("POZISYONTANIMI", "Pozisyon Tanımı"),
         sutun("EGITIMKODU", "Eğitim Kodu"), sutun("SONEGITIMTARIHI", "Son Eğitim Tarihi"),
         sutun("GELECEKTARIH", "Gelecek Eğitim Tarihi"), sutun("SONPLANLAMA", "Son Planlanan Egitim Tarihi"),
         sutun("KALANGUN", "Eğitim için Kalan Gün")});
    for (DataGrid* g : {lokasyonIzgara, egitimIzgara, listeIzgara})
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* excel = dugmeEkle(QStringLiteral("Excel"), style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(excel, &QAction::triggered, listeIzgara, &DataGrid::exportExcelWithDialog);
    araVeBulEkle(listeIzgara);

    auto* durum = new QWidget(this);
    auto* durumDuzen = new QHBoxLayout(durum);
    durumDuzen->setContentsMargins(0, 0, 0, 0);
    lblDurum = new QLabel(durum);
    ilerleme = new QProgressBar(durum);
    lblSayi = new QLabel(durum);
    lblSure = new QLabel(durum);
    btnDurdur = new QPushButton(QStringLiteral("Sorguyu Durdur.."), durum);
    btnDurdur->setEnabled(false);
    connect(btnDurdur, &QPushButton::clicked, this, &TfrmEgitimLokasyonBazli::durdur);
    durumDuzen->addWidget(lblDurum);
    durumDuzen->addWidget(ilerleme, 1);
    durumDuzen->addWidget(lblSayi);
    durumDuzen->addWidget(lblSure);
    durumDuzen->addWidget(btnDurdur);
    zamanlayici_ = new QTimer(this);
    zamanlayici_->setInterval(1000);
    connect(zamanlayici_, &QTimer::timeout, this, &TfrmEgitimLokasyonBazli::sayaciGoster);

    auto* bolucu = new QSplitter(Qt::Vertical, this);
    bolucu->addWidget(ust);
    bolucu->addWidget(kutu(QStringLiteral("Tekrarlı Eğitimlerin Planlama Listesi"), bolucu, listeIzgara));
    bolucu->setStretchFactor(0, 1);
    bolucu->setStretchFactor(1, 2);
    govde()->addWidget(bolucu, 1);
    govde()->addWidget(durum);
    resize(1100, 680);
}

void TfrmEgitimLokasyonBazli::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    dtLokasyon->open();
    dtEgitim->open();
    lblDurum->clear();
    lblSayi->clear();
    lblSure->clear();
    ilerleme->setValue(0);
}

void TfrmEgitimLokasyonBazli::done(int result)
{
    // Closing during a fetch stops it; the window closes once the rows fetched so far are in.
    if (sorguSuruyor_) {
        // During a fetch this is reached through processEvents inside dtListe->open(), so going on
        // would close the dataset in the middle of its own fetch. The result passed in is not
        // kept; listeyiOlustur closes the window once open() has returned.
        durdur_ = true;
        kapanacak_ = true;
        return;
    }
    KivraForm::done(result);
}

void TfrmEgitimLokasyonBazli::kapanirken()
{
    durdur_ = true;
    zamanlayici_->stop();
    dtListe->close();
    dtEgitim->close();
    dtLokasyon->close();
}

void TfrmEgitimLokasyonBazli::sayaciGoster()
{
    lblSayi->setText(QStringLiteral("%1/%2").arg(Alinan).arg(Beklenen));
    // More rows than counted may arrive: with 250 expected and 300 fetched the label reads
    // 300/250, while the bar stays at its maximum of 250.
    ilerleme->setValue(qMin(Alinan, ilerleme->maximum()));
    if (Alinan >= Beklenen) {
        zamanlayici_->stop();
        lblDurum->setText(QStringLiteral("Sorgu Tamamlandı.."));
    }
}

void TfrmEgitimLokasyonBazli::listeyiOlustur()
{
    // One fetch at a time: while it runs, the window only answers the stop button.
    if (sorguSuruyor_) return;
    // The old list goes before the checks, so a refused build leaves the list empty instead of
    // showing the rows of an earlier choice.
    dtListe->close();
    Alinan = Beklenen = 0;
    const QString lok = dtLokasyon->text(QStringLiteral("LOKASYONKODU"));
    const QString egitim = dtEgitim->text(QStringLiteral("EGITIMKODU"));
    kivra::db::StoredProc yetki(dtListe->connectionName(), QStringLiteral("SP_EGITIMYETKISI"),
                                {QStringLiteral("LOK"), QStringLiteral("SIC")}, true);
    yetki.setParam(QStringLiteral("LOK"), lok);
    yetki.setParam(QStringLiteral("SIC"), Dmo->Oturum.KullaniciSicilNo);
    // Only VAR = 1 lets the build go on. The location row is tested first, so the procedure is not
    // run without one, and a failed call counts as a refusal.
    if (dtLokasyon->currentRow() < 0 || !yetki.exec() || yetki.out(QStringLiteral("VAR")).toInt() != 1) {
        Dmo->Mesaj(QStringLiteral("Yetkili Değilsiniz. İşlem İptal Edilmiştir...."));
        return;
    }
    kivra::db::StoredProc sayi(dtListe->connectionName(), QStringLiteral("KY_EGITIMPERKAYIT"),
                               {QStringLiteral("LOKKODU"), QStringLiteral("EGKODU")}, true);
    sayi.setParam(QStringLiteral("LOKKODU"), lok);
    sayi.setParam(QStringLiteral("EGKODU"), egitim);
    // The count serves only the progress display: a failed or negative count becomes 0 and the
    // list is fetched all the same.
    Beklenen = sayi.exec() ? qMax(0, sayi.out(QStringLiteral("KY")).toInt()) : 0;
    // A range of 0 to 0 would turn QProgressBar into a busy indicator, so the maximum is at least
    // 1.
    ilerleme->setRange(0, qMax(1, Beklenen));
    ilerleme->setValue(0);
    lblDurum->setText(QStringLiteral("Sorgu Çalışıyor.!."));
    // The flag is still set after an earlier stop or closing of the window; left so, it would make
    // the callback return false at its first call.
    durdur_ = false;
    btnDurdur->setEnabled(true);
    sure_.start();
    zamanlayici_->start();

    dtListe->setParam(QStringLiteral("LOKKODU"), lok);
    dtListe->setParam(QStringLiteral("EGKODU"), egitim);
    // Set before open(), because events handled during the fetch consult it. The disabled grids
    // and actions keep the chosen rows in step with the parameters and hold off a second build or
    // a request from half a list.
    sorguSuruyor_ = true;
    for (QWidget* w : {lokasyonIzgara, egitimIzgara})
        w->setEnabled(false);
    for (QAction* a : {acOlustur, acTalep})
        a->setEnabled(false);
    const bool acildi = dtListe->open();
    sorguSuruyor_ = false;
    for (QWidget* w : {lokasyonIzgara, egitimIzgara})
        w->setEnabled(true);
    for (QAction* a : {acOlustur, acTalep})
        a->setEnabled(true);
    Alinan = dtListe->rowCount();
    if (!acildi) Dmo->Mesaj(QStringLiteral("Liste Oluşturulamadı. Sorgu Tamamlanamamıştır..."));
    if (kapanacak_) {
        kapanacak_ = false;
        // Queued, so the close runs after this method has finished with its widgets; sorguSuruyor_
        // is already false by then and done() lets it through.
        QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
    }

    btnDurdur->setEnabled(false);
    zamanlayici_->stop();
    lblSayi->setText(QStringLiteral("%1/%2").arg(Alinan).arg(Beklenen));
    // Rounded to whole seconds: 2400 ms shows 2 sn, 2600 ms shows 3 sn.
    lblSure->setText(QStringLiteral("%1 sn").arg(qRound(sure_.elapsed() / 1000.0)));
    lblDurum->setText(QStringLiteral("Sorgu Tamamlandı.."));
    ilerleme->setValue(ilerleme->maximum());
}

// Walks the rows of the grid's model, not those of the dataset, so persons filtered out are left
// out and the grid's order is kept. Each grid row is mapped back to its dataset row and skipped
// when it has none; without a SICILNO field the result is empty.
QStringList TfrmEgitimLokasyonBazli::gorunenSiciller() const
{
    QStringList siciller;
    const int sutun = dtListe->fieldIndex(QStringLiteral("SICILNO"));
    if (sutun < 0) return siciller;
    for (int r = 0; r < listeIzgara->model()->rowCount(); ++r) {
        const int satir = listeIzgara->dataSetRow(r);
        if (satir >= 0) siciller << dtListe->value(satir, sutun).toString().trimmed();
    }
    return siciller;
}

void TfrmEgitimLokasyonBazli::talepOlustur()
{
    if (sorguSuruyor_) return;
    if (!dtListe->isOpen() || dtListe->isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Dikkat Eğitim Listesi Boş... İşlem İptal Edilmiştir..."));
        return;
    }
    auto* w = Dmo->form<TfrmEgitimTalebi>();
    w->GirisModu = TfrmEgitimTalebi::TekrarTalebi;
    w->KayitID = 0;
    // Location and training come from the list's own current row, since the rows chosen in the
    // upper grids may have changed after the build.
    w->LokasyonKodu = dtListe->text(QStringLiteral("LOKASYONKODU")).left(10);
    w->EgitimKodu = dtListe->text(QStringLiteral("EGITIMKODU")).left(15);
    // The request takes the listed persons as this list's filter shows them now.
    w->TekrarSiciller = gorunenSiciller();
    yetkiyleAc(w);
}
