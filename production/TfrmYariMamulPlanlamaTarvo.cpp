/*
 * Plans semi-finished items day by day against a working calendar. A new row in dtPlan passes
 * planHazirMi() before it is saved and planZamanla() after it, the two being linked by yeniPlan_;
 * the scheduling rules then supply the plan's days, operations and resources, which the detail
 * datasets show for the current plan. A stored plan is not edited, and of its details only the
 * person assigned to a resource can be changed. Production of a day is entered in another window,
 * after which plan and days are reread.
 */
#include "TfrmYariMamulPlanlamaTarvo.h"
#include "TfrmUretimPlanlama.h"
#include "TfrmUretimTarvo.h"

#include "commercial/TicariServisleri.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "production/rules/GunPlaniDeposu.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/PersonelSecimi.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{

// The inner select exists so that the outer one can use TOPURETIM by name for the completion rate:
// 30 produced of 120 planned gives 30 * 100 / 120 = 25. A quantity of 0 gives null instead of a
// division by zero. Conditions added later must use the alias X.
const char* const ymPlanSecimi =
    "SELECT X.*, IIF(X.MIKTAR = 0, NULL, ROUND(X.TOPURETIM * 100 / X.MIKTAR)) AS TAMAMLANMA FROM ("
    "SELECT P.ID, P.STOKKODU, S.STOKCINSI, P.BIRIM, P.STOKMIKTARI, P.MIKTAR, P.BASLAMA, P.BITIS, P.URETIM, "
    "(SELECT TOPURETIM FROM PR_PLANURETIMITOPLAMI(P.ID)) AS TOPURETIM, P.ZAMAN, P.SIPARISMIKTARI "
    "FROM YARIMAMULPLANLAMATARVO P LEFT JOIN STOKKART S ON S.STOKKODU = P.STOKKODU) X";

// A read-only detail of the current plan.
DataSet* ymPlanDetayi(QObject* parent, DataSet* plan, const QString& select)
{
    // No update table is set, so these rows are for display only. The select passed in has to
    // contain :YMID, which is filled with the ID of the current plan.
    auto* ds = new DataSet(parent);
    ds->setSelectSql(select);
    ds->setReadOnly(true);
    ds->setMaster(plan, {{QStringLiteral("YMID"), QStringLiteral("ID")}});
    return ds;
}

} // namespace

TfrmYariMamulPlanlamaTarvo::TfrmYariMamulPlanlamaTarvo(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmYariMamulPlanlamaTarvo"));
    setWindowTitle(QStringLiteral("Yarı Mamul Planlama İşlemi"));
    degisiklikSorusu(QStringLiteral("Kayıtlarda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?"));

    const QString planSql = QString::fromLatin1(ymPlanSecimi);
    // SECIM -1 lists every plan, 0 or 1 only those whose URETIM has that value; a plan with a null
    // URETIM therefore appears under -1 alone. The second select reads the same columns for a
    // single ID.
    dtPlan = ekipman::tabloVerisi(
        this, planSql + QStringLiteral(" WHERE :SECIM = -1 OR X.URETIM = :SECIM ORDER BY X.ID"),
        QStringLiteral("YARIMAMULPLANLAMATARVO"), planSql + QStringLiteral(" WHERE X.ID = :ID"));
    dtPlan->setParam(QStringLiteral("SECIM"), -1);
    // The validator can refuse the row before it is written; the posted signal comes after the
    // write. Scheduling needs both, because it has to test first and needs the stored plan's ID
    // afterwards.
    dtPlan->setValidator([this] { return planHazirMi(); });
    connect(dtPlan, &DataSet::posted, this, &TfrmYariMamulPlanlamaTarvo::planZamanla);
    connect(dtPlan, &DataSet::fieldChanged, this, [this](const QString& alan) {
        // Only a new row is completed from the stock card. The values written here carry other
        // field names and so do not set the handler off again.
        if (alan != QStringLiteral("STOKKODU") || dtPlan->state() != DataSet::Insert) return;
        const QString kod = dtPlan->text(QStringLiteral("STOKKODU"));
        dtPlan->setValue(QStringLiteral("STOKCINSI"), ticariAramalari().StokCinsi(kod));
        dtPlan->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(kod));
        dtPlan->setValue(QStringLiteral("STOKMIKTARI"), ticariAramalari().StokBakiye(kod));
    });

    dtGun = ymPlanDetayi(this, dtPlan,
                         QStringLiteral("SELECT ID, YMID, BASLAMA, BITIS, MIKTAR, NETSURE, MOLA, URET, "
                                        "URETIMMIKTARI, DURUSTOPLAMI FROM YARPLANGUN WHERE YMID = :YMID "
                                        "ORDER BY BASLAMA, ID"));
    dtOperasyon = ymPlanDetayi(
        this, dtPlan,
        QStringLiteral("SELECT O.ID, O.OPERASYONKODU, T.OPERASYONTANIMI, O.MIKTAR, O.OPERASYONSURESI FROM "
                       "OPERLISTEPLAN O LEFT JOIN OPERASYONTANIM T ON T.OPERASYONKODU = O.OPERASYONKODU "
                       "WHERE O.YMID = :YMID ORDER BY O.ID"));
    dtMakina =
        ymPlanDetayi(this, dtPlan,
                     QStringLiteral("SELECT M.ID, M.MAKINAKODU, B.MAKINATANIMI FROM OPERMAKPLAN M LEFT "
                                    "JOIN BAKIMMAKINALARI B ON B.MAKINAKODU = M.MAKINAKODU WHERE M.YMID = "
                                    ":YMID ORDER BY M.ID"));
    const QString ikaSql =
        QStringLiteral("SELECT I.ID, I.YMID, I.KAYNAKKODU, K.KAYNAKTANIMI, I.SICILNO, P.ADI, P.SOYADI FROM "
                       "OPERIKAPLAN I LEFT JOIN IKATANIMLARI K ON K.KAYNAKKODU = I.KAYNAKKODU LEFT JOIN "
                       "PERSONEL P ON P.SICILNO = I.SICILNO");
    // Unlike the other details this one can be written, which is why it names its table. Only
    // columns of OPERIKAPLAN can be stored; resource and person names come from the joins and are
    // there to be read.
    dtIka = ekipman::tabloVerisi(this, ikaSql + QStringLiteral(" WHERE I.YMID = :YMID ORDER BY I.ID"),
                                 QStringLiteral("OPERIKAPLAN"), ikaSql + QStringLiteral(" WHERE I.ID = :ID"));
    dtIka->setMaster(dtPlan, {{QStringLiteral("YMID"), QStringLiteral("ID")}});

    dtTakvim = new DataSet(this);
    dtTakvim->setSelectSql(QStringLiteral(
        "SELECT HAFTAGUNU, GUN, BASLAMA, BITIS, TATIL FROM CALISMAGUNLERI ORDER BY HAFTAGUNU"));
    // The calendar has one row for each weekday and is keyed by HAFTAGUNU, as its select brings no
    // ID.
    dtTakvim->setUpdateTable(QStringLiteral("CALISMAGUNLERI"), {QStringLiteral("HAFTAGUNU")});
    dtMola = ekipman::tabloVerisi(
        this, QStringLiteral("SELECT ID, BASLAMA, BITIS, ACIKLAMA FROM DINLENMESAATLERI ORDER BY BASLAMA"),
        QStringLiteral("DINLENMESAATLERI"));

    rapor_ = raporMenusuEkle({dtPlan, dtGun});
    auto* raporDugmesi = dugmeEkle(QStringLiteral("Planlama Raporu"));
    auto* raporlar = new QMenu(this);
    // The number beside each title is the SECIM value that planlamaRaporu() puts into the plan
    // query.
    for (const auto& [baslik, secim] :
         {std::pair{"Tüm Planlama Raporu", -1}, std::pair{"Üretimi Gerçekleştirilmi Planlama Raporu", 1},
          std::pair{"Üretilmemiş Planlama Raporu", 0}}) {
        // A plain copy for the lambda, since a name from a structured binding cannot be captured
        // in C++17.
        const int s = secim;
        connect(raporlar->addAction(QString::fromUtf8(baslik)), &QAction::triggered, this,
                [this, s] { planlamaRaporu(s); });
    }
    raporDugmesi->setMenu(raporlar);
    // The action opens the menu at the pointer as well, so a click on the button itself leads to
    // the same three reports.
    connect(raporDugmesi, &QAction::triggered, this, [raporlar] { raporlar->popup(QCursor::pos()); });

    auto* sekmeler = new QTabWidget(this);
    auto* bolme = new QSplitter(Qt::Vertical);
    const auto plan =
        gezginliIzgara(QStringLiteral("Yarı Mamul Planları"), dtPlan,
                       {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                        {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                        {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                        {QStringLiteral("STOKMIKTARI"), QStringLiteral("Planlama Zamanı Stok Miktarı")},
                        {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                        {QStringLiteral("BASLAMA"), QStringLiteral("Başlama")},
                        {QStringLiteral("BITIS"), QStringLiteral("Bitiş")},
                        {QStringLiteral("URETIM"), QStringLiteral("Üretim?")},
                        {QStringLiteral("TOPURETIM"), QStringLiteral("Üretim Miktarı")},
                        {QStringLiteral("TAMAMLANMA"), QStringLiteral("Tamamlanma Oranı")},
                        {QStringLiteral("ZAMAN"), QStringLiteral("İşlem Zaman")}},
                       bolme, 1);
    silmeSorusu(plan.gezgin);
    gridPlan = plan.izgara;
    gridPlan->setEditable(true);
    gridPlan->setCheckFields({QStringLiteral("URETIM")});
    // What remains open is the item, its quantity and the start, the three values scheduling works
    // from. The end is set by scheduling, and the production figures are calculated by the query.
    gridPlan->setReadOnlyFields({QStringLiteral("STOKCINSI"), QStringLiteral("BIRIM"),
                                 QStringLiteral("STOKMIKTARI"), QStringLiteral("BITIS"),
                                 QStringLiteral("URETIM"), QStringLiteral("TOPURETIM"),
                                 QStringLiteral("TAMAMLANMA"), QStringLiteral("ZAMAN")});
    // stokSec() writes into dtPlan itself; the cell then receives whatever the field holds, which
    // is the old code when nothing was chosen.
    ekipman::hucreSecici(gridPlan, QStringLiteral("STOKKODU"), [this] {
        stokSec();
        return dtPlan->text(QStringLiteral("STOKKODU"));
    });

    auto* detaylar = new QTabWidget(bolme);
    auto* gunSayfasi = new QWidget;
    auto* gunDuzen = new QVBoxLayout(gunSayfasi);
    gridGun = new DataGrid(gunSayfasi);
    gridGun->setDataSet(dtGun);
    gridGun->setColumns(
        {{QStringLiteral("BASLAMA"), QStringLiteral("Başlama")},
         {QStringLiteral("BITIS"), QStringLiteral("Bitiş")},
         {QStringLiteral("MIKTAR"), QStringLiteral("Planlanan Miktar")},
         {QStringLiteral("NETSURE"), QStringLiteral("Net Süre (Dakika)")},
         {QStringLiteral("MOLA"), QStringLiteral("Mola (Dakika)")},
         {QStringLiteral("URET"), QStringLiteral("Üretim ?")},
         {QStringLiteral("URETIMMIKTARI"), QStringLiteral("Gerçekleşen Üretim Miktarı")},
         {QStringLiteral("DURUSTOPLAMI"), QStringLiteral("Üretimdeki Duruşlar Toplamı (Gün)")}});
    gridGun->setCheckFields({QStringLiteral("URET")});
    gridGun->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(gridGun, &DataGrid::rowActivated, this, [this] { gunUretiminiAc(); });
    lblGunToplami = new QLabel(gunSayfasi);
    gunDuzen->addWidget(gridGun, 1);
    gunDuzen->addWidget(lblGunToplami);
    detaylar->addTab(gunSayfasi, QStringLiteral("Gün Bazında Planlama"));
    // The label is plain text and does not follow the data by itself, so the sums are made again
    // whenever the days are opened or their rows are replaced.
    connect(dtGun, &DataSet::rowsReset, this, &TfrmYariMamulPlanlamaTarvo::gunToplamlari);
    connect(dtGun, &DataSet::opened, this, &TfrmYariMamulPlanlamaTarvo::gunToplamlari);

    auto* gridOperasyon = new DataGrid;
    gridOperasyon->setDataSet(dtOperasyon);
    gridOperasyon->setColumns({{QStringLiteral("OPERASYONKODU"), QStringLiteral("Operasyon Kodu")},
                               {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("Operasyon Tanımı")},
                               {QStringLiteral("MIKTAR"), QStringLiteral("Operasyon Saatlik Kapasite")},
                               {QStringLiteral("OPERASYONSURESI"), QStringLiteral("Operasyon Süresi")}});
    detaylar->addTab(gridOperasyon, QStringLiteral("Operasyonlar"));
    auto* gridMakina = new DataGrid;
    gridMakina->setDataSet(dtMakina);
    gridMakina->setColumns({{QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
                            {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")}});
    detaylar->addTab(gridMakina, QStringLiteral("Makina Kaynağı"));
    auto* gridIka = new DataGrid;
    gridIka->setDataSet(dtIka);
    gridIka->setColumns({{QStringLiteral("KAYNAKKODU"), QStringLiteral("Kaynak Kodu")},
                         {QStringLiteral("KAYNAKTANIMI"), QStringLiteral("Kaynak Tanımı")},
                         {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                         {QStringLiteral("ADI"), QStringLiteral("Adı")},
                         {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    gridIka->setEditable(true);
    // Only the registry number can be entered; the names beside it follow from the person, as
    // sicilSec() shows.
    gridIka->setReadOnlyFields({QStringLiteral("KAYNAKKODU"), QStringLiteral("KAYNAKTANIMI"),
                                QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    ekipman::hucreSecici(gridIka, QStringLiteral("SICILNO"), [this] {
        sicilSec();
        return dtIka->text(QStringLiteral("SICILNO"));
    });
    detaylar->addTab(gridIka, QStringLiteral("IKA Kaynağı"));
    bolme->setStretchFactor(0, 3);
    bolme->setStretchFactor(1, 2);
    sekmeler->addTab(bolme, QStringLiteral("Yarı Mamul Planlama"));

    // The working calendar: hours of each weekday and the daily breaks.
    auto* takvimSayfasi = new QSplitter(Qt::Horizontal);
    auto* takvimKutusu = new QGroupBox(QStringLiteral("Çalışma Günleri"), takvimSayfasi);
    auto* takvimDuzen = new QVBoxLayout(takvimKutusu);
    auto* gridTakvim = new DataGrid(takvimKutusu);
    gridTakvim->setDataSet(dtTakvim);
    gridTakvim->setColumns({{QStringLiteral("GUN"), QStringLiteral("Gün")},
                            {QStringLiteral("BASLAMA"), QStringLiteral("Başlama")},
                            {QStringLiteral("BITIS"), QStringLiteral("Bitiş")},
                            {QStringLiteral("TATIL"), QStringLiteral("Tatil")}});
    gridTakvim->setEditable(true);
    gridTakvim->setCheckFields({QStringLiteral("TATIL")});
    gridTakvim->setReadOnlyFields({QStringLiteral("GUN")});
    takvimDuzen->addWidget(gridTakvim, 1);
    // The breaks get a navigator, as their rows may be added and deleted, while the weekdays above
    // are a fixed set in a bare grid.
    const auto mola = gezginliIzgara(QStringLiteral("Dinlenme Saatleri"), dtMola,
                                     {{QStringLiteral("BASLAMA"), QStringLiteral("Başlama")},
                                      {QStringLiteral("BITIS"), QStringLiteral("Bitiş")},
                                      {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                     takvimSayfasi, 1);
    silmeSorusu(mola.gezgin);
    mola.izgara->setEditable(true);
    sekmeler->addTab(takvimSayfasi, QStringLiteral("Çalışma Takvimi"));

    araVeBulEkle(gridPlan);
    govde()->addWidget(sekmeler, 1);
    resize(1280, 700);
}

void TfrmYariMamulPlanlamaTarvo::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    // dtPlan opens first because the four details take their parameter from its current row;
    // kapanirken() closes in the opposite order.
    for (DataSet* ds : {dtPlan, dtGun, dtOperasyon, dtMakina, dtIka, dtTakvim, dtMola})
        ds->open();
}

void TfrmYariMamulPlanlamaTarvo::kapanirken()
{
    for (DataSet* ds : {dtMola, dtTakvim, dtIka, dtMakina, dtOperasyon, dtGun, dtPlan})
        ds->close();
}

bool TfrmYariMamulPlanlamaTarvo::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    using Op = DataSet::Operation;
    // Operations, resources and weekdays come with the plan and the calendar: none is added or removed.
    if ((dataSet == dtIka || dataSet == dtTakvim) && operation != Op::Edit) return false;
    // A stored plan stays as it was saved, because its days and resources were worked out from its
    // item, quantity and start. Inserting and deleting are left to the base class below.
    if (dataSet == dtPlan && operation == Op::Edit) {
        Dmo->Mesaj(QStringLiteral("Değişiklik Yapamassınız..."));
        return false;
    }
    return KivraForm::islemeIzinVar(dataSet, operation);
}

void TfrmYariMamulPlanlamaTarvo::stokSec()
{
    // An item can be chosen only while a new row is being entered. On a stored plan the user is
    // told so; with no row at all the method ends silently.
    if (dtPlan->state() != DataSet::Insert) {
        if (dtPlan->currentRow() >= 0) Dmo->Mesaj(QStringLiteral("Değişiklik Yapamassınız..."));
        return;
    }
    // The item and its quantity come from a planning run's semi-finished requirement: the run list opens
    // the run's requirement view, which reports the chosen row.
    auto* liste = Dmo->formlar().instance(QStringLiteral("TfrmSatinAlmaPlanlamaListe"));
    if (!liste) return;
    yetkiyleAc(qobject_cast<KivraForm*>(liste));
    // existing() only looks for a requirement view already created during the run list's visit. If
    // there is none, or its SecimOK is not 1, nothing was chosen.
    auto* w =
        qobject_cast<TfrmUretimPlanlama*>(Dmo->formlar().existing(QStringLiteral("TfrmUretimPlanlama")));
    if (!w || w->SecimOK != 1) return;
    // The view can outlive this call, so the mark is taken back once used; otherwise the next
    // visit that ends without a choice would repeat this one.
    w->SecimOK = 0;
    // Setting the code starts the field handler, which adds description, unit and balance; the
    // quantity is the one required in the chosen row.
    dtPlan->setValue(QStringLiteral("STOKKODU"), w->StokKodu.left(30));
    dtPlan->setValue(QStringLiteral("MIKTAR"), w->Miktar);
}

void TfrmYariMamulPlanlamaTarvo::sicilSec()
{
    if (dtIka->currentRow() < 0) return;
    const PersonelSecimi p = personelSec();
    if (!p.secildi) return;
    // The names are set only when the number was accepted. They belong to the joined PERSONEL
    // table, and without these two lines the row would go on showing the previous person until the
    // next reading.
    if (ekipman::satiraYaz(dtIka, {{QStringLiteral("SICILNO"), p.SicilNo}})) {
        dtIka->setValue(QStringLiteral("ADI"), p.Adi);
        dtIka->setValue(QStringLiteral("SOYADI"), p.Soyadi);
    }
}

// A new plan is saved only when it can be scheduled; the message says why not and the row stays.
bool TfrmYariMamulPlanlamaTarvo::planHazirMi()
{
    // Noted while the state still says Insert, because after the write planZamanla() could no
    // longer tell a new plan from a changed one.
    yeniPlan_ = dtPlan->state() == DataSet::Insert;
    const QString kod = dtPlan->text(QStringLiteral("STOKKODU"));
    const double miktar = dtPlan->value(QStringLiteral("MIKTAR")).toDouble();
    const QDateTime baslama = dtPlan->value(QStringLiteral("BASLAMA")).toDateTime();
    // Missing values are refused by the database with its own messages.
    if (!yeniPlan_ || kod.isEmpty() || !(miktar > 0) || !baslama.isValid()) return true;
    // A trial run: the prepared result is dropped and only success or failure counts. The real
    // scheduling follows in planZamanla(), from the stored row.
    kivra::uretim::GunPlaniHazirligi hazirlik;
    QString hata;
    if (kivra::uretim::yariMamulPlaniHazirla(QStringLiteral("pData"), kod, miktar, baslama, hazirlik, &hata))
        return true;
    // The refused row must not count as pending. As it stays in Insert, the next attempt to save
    // sets the flag again.
    yeniPlan_ = false;
    Dmo->Mesaj(hata);
    return false;
}

// Right after a new plan is written, in its unit of work: its operations, resources and days.
void TfrmYariMamulPlanlamaTarvo::planZamanla()
{
    if (!yeniPlan_) return;
    // Cleared before the work starts, so one save leads to one scheduling attempt, whether it
    // succeeds or not.
    yeniPlan_ = false;
    QString hata;
    // Works from the ID of the stored plan, which is why it waits for the posted signal. On
    // failure the message is shown and no reload is queued.
    if (!kivra::uretim::yariMamulPlaniniZamanla(QStringLiteral("pData"),
                                                dtPlan->value(QStringLiteral("ID")).toInt(), &hata)) {
        Dmo->ui().error(hata);
        return;
    }
    // The plan's end and the details follow once the unit has committed.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The call runs later from the event loop, and the user may have begun another row by
            // then; reading the list again would disturb it, so the reload is left out.
            if (dtPlan->isEditing()) return;
            // The plan comes first, because it brings the calculated end and is the master of the
            // four details read after it.
            dtPlan->refresh();
            for (DataSet* ds : {dtGun, dtOperasyon, dtMakina, dtIka})
                ds->refresh();
        },
        Qt::QueuedConnection);
}

// Adds up the days currently loaded. Two days with 480 and 240 net minutes and breaks of 60 and 30
// show 720 and 90; a null counts as 0, and a plan without days shows zeros. The stoppage column is
// not summed, as it is in days and not in minutes.
void TfrmYariMamulPlanlamaTarvo::gunToplamlari()
{
    double net = 0, mola = 0, plan = 0, uretim = 0;
    for (int r = 0; r < dtGun->rowCount(); ++r) {
        net += dtGun->value(r, dtGun->fieldIndex(QStringLiteral("NETSURE"))).toDouble();
        mola += dtGun->value(r, dtGun->fieldIndex(QStringLiteral("MOLA"))).toDouble();
        plan += dtGun->value(r, dtGun->fieldIndex(QStringLiteral("MIKTAR"))).toDouble();
        uretim += dtGun->value(r, dtGun->fieldIndex(QStringLiteral("URETIMMIKTARI"))).toDouble();
    }
    lblGunToplami->setText(
        QStringLiteral("Net Süre: %1 dk    Mola: %2 dk    Planlanan Miktar: %3    Gerçekleşen "
                       "Üretim Miktarı: %4")
            .arg(net)
            .arg(mola)
            .arg(plan)
            .arg(uretim));
}

void TfrmYariMamulPlanlamaTarvo::gunUretiminiAc()
{
    if (dtGun->currentRow() < 0) return;
    auto* w = Dmo->form<TfrmUretimTarvo>();
    // Mode and record ID are handed over before the window opens, so that it starts on the day
    // chosen in the grid.
    w->GirisModu = 1;
    w->KayitID = dtGun->value(QStringLiteral("ID")).toInt();
    yetkiyleAc(w);
    // Read back from the window after its visit and not from the grid, so the grid returns to the
    // day the window ended on.
    const int gun = w->KayitID;
    // The plan is reread along with the days because its produced quantity and completion rate
    // come from production entries.
    dtPlan->refresh();
    dtGun->refresh();
    dtGun->locate(QStringLiteral("ID"), gun);
}

void TfrmYariMamulPlanlamaTarvo::planlamaRaporu(int uretim)
{
    // A row still being edited has to be saved before the list is read again; if saving is
    // refused, there is no report.
    if (dtPlan->isEditing() && !kivra::db::postAlone(dtPlan)) return;
    // The report prints dtPlan itself, so the choice filters the list on show too: 1 gives the
    // produced plans, 0 those not produced, -1 all. The parameter takes effect with the refresh,
    // which must therefore come before the report runs.
    dtPlan->setParam(QStringLiteral("SECIM"), uretim);
    dtPlan->refresh();
    rapor_->calistir(1);
}
