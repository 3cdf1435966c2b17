/*
 * Adds the steps of a material plan as three tabs to a window's tab widget. patlat explodes the
 * demands into a stored plan and keeps its number in planId_. toplamlariHesapla then reads stock
 * into durum_ and reopens the totals, and yariMamulDahilEt passes those totals on to work out the
 * needs with semi-finished goods included. raporlaraGec opens the report window on the same plan.
 * A planId_ of 0 means there is no plan, and the steps after patlat then do nothing; durum_ feeds
 * the calculated columns of both total grids.
 */
#include "MalzemePlaniSekmeleri.h"

#include "TfrmMalzemeRaporu.h"

#include "commercial/TfrmStokTedarikci.h"
#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "production/rules/ReceteDeposu.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/KivraForm.h"
#include "shell/PencereAcici.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
namespace uretim = kivra::uretim;

// The grid must already have its dataset, because it is fetched here. durum is kept as a pointer
// and read each time a cell is calculated, so it must outlive the grid's model, and newly read
// stock needs no new setup.
void ihtiyacNetSutunlari(DataGrid* izgara, const uretim::StokDurumu* durum, const QString& netAlani,
                         IhtiyacNetKurali kural)
{
    DataSet* ds = izgara->dataSet();
    auto* model = izgara->dataModel();
    // The field index is looked up on each call because the datasets are still closed when the
    // columns are set up.
    const auto kod = [ds](int row) {
        return ds->value(row, ds->fieldIndex(QStringLiteral("STOKKODU"))).toString();
    };
    model->setCalculatedField(QStringLiteral("STOKBAKIYE"),
                              [=](int row) -> QVariant { return durum->stokMiktari(kod(row)); });
    model->setCalculatedField(QStringLiteral("BEKLEYEN"),
                              [=](int row) -> QVariant { return durum->bekleyenMiktar(kod(row)); });
    model->setCalculatedField(netAlani, [=](int row) -> QVariant {
        const QString k = kod(row);
        const double miktar = ds->value(row, ds->fieldIndex(QStringLiteral("MIKTAR"))).toDouble();
        // With only stock counted, a need of 100 and a stock of 30 give 70, while a stock of 130
        // gives 0 and not -30. The other rule below also takes awaited purchases into account.
        if (kural == IhtiyacNetKurali::YalnizStok) return std::max(0.0, miktar - durum->stokMiktari(k));
        return uretim::pozitifse(
            uretim::acilacakMiktar(miktar, durum->stokMiktari(k), durum->bekleyenMiktar(k)));
    });
}

namespace
{

// The button is made without a parent. Its row already belongs to a tab page, so adding it to the
// row makes the page its owner.
QPushButton* malzemePlaniDugmesi(const QString& metin, QHBoxLayout* satir)
{
    auto* d = new QPushButton(metin);
    satir->addWidget(d);
    return d;
}

// A tab with a grid over `ds` and a row of buttons under it.
QHBoxLayout* malzemePlaniSekmesi(QTabWidget* sekmeler, const QString& baslik, DataGrid* izgara)
{
    // The page has no parent until addTab hands it to the tab widget. The button row joins the
    // page's layout before it is returned, so buttons added later end up on the page.
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    d->addWidget(izgara, 1);
    auto* dugmeler = new QHBoxLayout;
    d->addLayout(dugmeler);
    sekmeler->addTab(w, baslik);
    return dugmeler;
}

} // namespace

// The datasets are children of the window, as is this object, so they live as long as the window
// does. The demand source is only stored here and is called on each run of patlat.
MalzemePlaniSekmeleri::MalzemePlaniSekmeleri(KivraForm* pencere, QTabWidget* sekmeler, TalepKaynagi talepler)
    : QObject(pencere), pencere_(pencere), sekmeler_(sekmeler), talepler_(std::move(talepler))
{
    // One column list serves both the rows of a plan and a single row by ID, so both queries
    // return the same fields. The left joins keep a line whose supplier is still empty or whose
    // stock card is absent.
    const QString detay = QStringLiteral("SELECT D.ID, D.ANAPLANID, D.STOKKODU, K.STOKCINSI, D.MIKTAR, "
                                         "D.TEDARIKCIKODU, C.UNVANI AS TEDARIKCIADI, "
                                         "D.TIP, D.KADEME FROM PLANDETAY D LEFT JOIN STOKKART K ON "
                                         "K.STOKKODU = D.STOKKODU LEFT JOIN CARIKART C ON "
                                         "C.HESAPKODU = D.TEDARIKCIKODU");
    dtPlanDetay =
        ekipman::tabloVerisi(pencere,
                             detay + QStringLiteral(" WHERE D.ANAPLANID = :PLAN ORDER BY "
                                                    "D.STOKKODU, D.ID"),
                             QStringLiteral("PLANDETAY"), detay + QStringLiteral(" WHERE D.ID = :ID"));
    dtPlanDetay->setObjectName(QStringLiteral("dtPlanDetay"));
    dtPlanToplam = new DataSet(pencere);
    dtPlanToplam->setObjectName(QStringLiteral("dtPlanToplam"));
    // The procedure needs the plan number, so this dataset, like dtPlanYm, can be opened only
    // after patlat has set PLAN.
    dtPlanToplam->setSelectSql(QStringLiteral("SELECT P.TIP, P.STOKKODU, K.STOKCINSI, P.MIKTAR FROM "
                                              "SP_PLANMALZEMEIHTIYAC(:PLAN) P LEFT JOIN STOKKART K "
                                              "ON K.STOKKODU = P.STOKKODU"));
    dtPlanToplam->setReadOnly(true);
    dtPlanYm = new DataSet(pencere);
    dtPlanYm->setObjectName(QStringLiteral("dtPlanYm"));
    dtPlanYm->setSelectSql(
        QStringLiteral("SELECT P.STOKKODU, K.STOKCINSI, P.MIKTAR FROM SP_PLANYMDAHIL(:PLAN) P "
                       "LEFT JOIN STOKKART K ON K.STOKKODU = P.STOKKODU"));
    dtPlanYm->setReadOnly(true);

    // Taken before any tab is added, so it is the index of the first one. If the widget already
    // holds 2 tabs, these three become 2, 3 and 4, and the buttons reach the next step by counting
    // from here.
    ilkSekme = sekmeler->count();
    gridDetay = new DataGrid;
    gridDetay->setDataSet(dtPlanDetay);
    gridDetay->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                           {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                           {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                           {QStringLiteral("TEDARIKCIKODU"), QStringLiteral("Tedarikçi Kodu")},
                           {QStringLiteral("TEDARIKCIADI"), QStringLiteral("Tedarikçi Adı")},
                           {QStringLiteral("TIP"), QStringLiteral("Tip")},
                           {QStringLiteral("KADEME"), QStringLiteral("Kademe")}});
    gridDetay->setEditable(true);
    // These are all the columns but TEDARIKCIKODU, so the supplier code is the one cell that can
    // be edited.
    gridDetay->setReadOnlyFields({QStringLiteral("STOKKODU"), QStringLiteral("STOKCINSI"),
                                  QStringLiteral("MIKTAR"), QStringLiteral("TEDARIKCIADI"),
                                  QStringLiteral("TIP"), QStringLiteral("KADEME")});
    // The supplier columns are shown on demand.
    gridDetay->setColumnHidden(3, true);
    // Columns count from 0 in the order given to setColumns: 3 is TEDARIKCIKODU and 4 is
    // TEDARIKCIADI. Both calls must follow any change in that order.
    gridDetay->setColumnHidden(4, true);
    // tedarikciSec writes the choice into the row itself, and the cell then takes the row's
    // present text. After a cancelled choice that is the old code.
    ekipman::hucreSecici(gridDetay, QStringLiteral("TEDARIKCIKODU"), [this] {
        tedarikciSec();
        return dtPlanDetay->text(QStringLiteral("TEDARIKCIKODU"));
    });
    auto* d2 = malzemePlaniSekmesi(sekmeler, QStringLiteral("Malzeme İhtiyaçları"), gridDetay);
    connect(malzemePlaniDugmesi(QStringLiteral("Malzeme ve Yarı Mamul İhtiyaçlarını Hesapla..."), d2),
            &QPushButton::clicked, this, &MalzemePlaniSekmeleri::patlat);
    d2->addStretch(1);
    connect(malzemePlaniDugmesi(QStringLiteral("Sonraki Adıma Geç"), d2), &QPushButton::clicked, this,
            [this] {
                // The tab changes even when there is no plan; toplamlariHesapla then returns at
                // once and the list stays closed.
                sekmeler_->setCurrentIndex(ilkSekme + 1);
                toplamlariHesapla();
            });

    gridToplam = new DataGrid;
    gridToplam->setDataSet(dtPlanToplam);
    // The address of durum_ stays valid because sifirla and stokDurumuOku write into the same
    // member instead of replacing the object.
    ihtiyacNetSutunlari(gridToplam, &durum_, QStringLiteral("ACILACAKMIKTAR"),
                        IhtiyacNetKurali::StokVeBekleyen);
    gridToplam->setColumns(
        {{QStringLiteral("TIP"), QStringLiteral("Tip")},
         {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
         {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
         {QStringLiteral("MIKTAR"), QStringLiteral("Sipariş için Gereken Miktar")},
         {QStringLiteral("STOKBAKIYE"), QStringLiteral("Stokdaki Bakiye Miktar")},
         {QStringLiteral("BEKLEYEN"), QStringLiteral("Satınalma Siparişi Açılmış Miktar")},
         {QStringLiteral("ACILACAKMIKTAR"),
          QStringLiteral("Açılması Gereken Satınalma Sipariş Miktarı/Üretilecek Yarı Mamul Miktarı")}});
    auto* d3 = malzemePlaniSekmesi(sekmeler, QStringLiteral("Kumulatif Malzeme ve Yarı Mamul İhtiyaçları"),
                                   gridToplam);
    connect(malzemePlaniDugmesi(QStringLiteral("Kümülatif Malzeme İhtiyaçları"), d3), &QPushButton::clicked,
            this, &MalzemePlaniSekmeleri::toplamlariHesapla);
    d3->addStretch(1);
    connect(malzemePlaniDugmesi(QStringLiteral("Sonraki Adıma Geç"), d3), &QPushButton::clicked, this,
            [this] {
                // The step works from the open totals list, so after a failed or skipped totals
                // run it returns without calculating.
                sekmeler_->setCurrentIndex(ilkSekme + 2);
                yariMamulDahilEt();
            });

    gridYm = new DataGrid;
    gridYm->setDataSet(dtPlanYm);
    ihtiyacNetSutunlari(gridYm, &durum_, QStringLiteral("IHTIYACMIKTARI"), IhtiyacNetKurali::StokVeBekleyen);
    gridYm->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                        {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                        {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                        {QStringLiteral("STOKBAKIYE"), QStringLiteral("Stok Miktarı")},
                        {QStringLiteral("BEKLEYEN"), QStringLiteral("Satın Almada Bekleyen Miktar")},
                        {QStringLiteral("IHTIYACMIKTARI"), QStringLiteral("İhtiyaç Miktarı")}});
    auto* d4 = malzemePlaniSekmesi(
        sekmeler, QStringLiteral("Kümülatif Malzeme İhtiyaçları(Yarı Mamulller Dahil)"), gridYm);
    connect(
        malzemePlaniDugmesi(QStringLiteral("Yarı mamullerdeki malzeme ihtiyaçlarınıda dahil ederek Malzeme "
                                           "İhtiyaçlarını Hesapla"),
                            d4),
        &QPushButton::clicked, this, &MalzemePlaniSekmeleri::yariMamulDahilEt);
    d4->addStretch(1);
    raporDugmesi =
        malzemePlaniDugmesi(QStringLiteral("Satınalma Siparişlerini Açmak için Sonraki Adıma Geç"), d4);
    connect(raporDugmesi, &QPushButton::clicked, this, &MalzemePlaniSekmeleri::raporlaraGec);
}

// Forgets the plan and the stock figures, so the later steps return at once until patlat has made
// a new plan.
void MalzemePlaniSekmeleri::sifirla()
{
    planId_ = 0;
    durum_ = uretim::StokDurumu{};
    kapat();
}

// Closes the lists but keeps planId_ and the PLAN parameters, unlike sifirla, so the steps can
// still go on with the same plan.
void MalzemePlaniSekmeleri::kapat()
{
    for (DataSet* ds : {dtPlanYm, dtPlanToplam, dtPlanDetay})
        ds->close();
}

// The demands, the insert right, the recipe book and the writing of the plan are taken in turn,
// and a failure at any of them leaves before planId_ changes. The previous plan and its lists then
// stay as they were.
void MalzemePlaniSekmeleri::patlat()
{
    const auto talepler = talepler_();
    if (!talepler) return;
    // The rows are written by malzemePlaniOlustur and not through the dataset, so the insert right
    // has to be asked for explicitly.
    if (!pencere_->allowDataSetOperation(dtPlanDetay, int(DataSet::Operation::Insert))) return;
    uretim::ReceteKitabi kitap;
    QString hata;
    if (!uretim::receteKitabiYukle(QStringLiteral("pData"), kitap, &hata)) {
        Dmo->ui().error(hata);
        return;
    }
    const uretim::IhtiyacYazimi y =
        uretim::malzemePlaniOlustur(QStringLiteral("pData"), Dmo->Oturum.KullaniciSicilNo, kitap, *talepler);
    if (!y.tamam) {
        Dmo->ui().error(y.hata);
        return;
    }
    planId_ = y.planId;
    // All three lists move to the new plan but only the detail is reopened. The other two stay
    // closed until their own step runs, so totals of the previous plan are not shown beside the
    // new detail.
    for (DataSet* ds : {dtPlanDetay, dtPlanToplam, dtPlanYm}) {
        ds->close();
        ds->setParam(QStringLiteral("PLAN"), planId_);
    }
    dtPlanDetay->open();
    // What the explosion met and left is told once, after the run.
    const QString uyari =
        uretim::ihtiyacUyariMetni(y.patlatma, QSettings().value(QStringLiteral("DestekAdresi")).toString());
    if (!uyari.isEmpty()) {
        // The first line becomes the message and the rest its detail: "a\nb\nc" gives "a" and
        // "b\nc". Without a line break satir is -1, and left(-1) returns the whole text.
        const qsizetype satir = uyari.indexOf(QLatin1Char('\n'));
        Dmo->Mesaj(uyari.left(satir), satir < 0 ? QString() : uyari.mid(satir + 1));
    }
}

// Stock is read before the list is reopened, so the calculated columns work with the new figures
// as soon as the rows appear. If the reading fails, the list is not reopened.
void MalzemePlaniSekmeleri::toplamlariHesapla()
{
    if (planId_ == 0) return;
    QString hata;
    if (!uretim::stokDurumuOku(QStringLiteral("pData"), durum_, &hata)) {
        Dmo->ui().error(hata);
        return;
    }
    dtPlanToplam->close();
    dtPlanToplam->open();
}

// Needs a plan and an open totals list, since its input is the rows of dtPlanToplam and not a new
// query.
void MalzemePlaniSekmeleri::yariMamulDahilEt()
{
    if (planId_ == 0 || !dtPlanToplam->isOpen()) return;
    if (!pencere_->allowDataSetOperation(dtPlanYm, int(DataSet::Operation::Insert))) return;
    std::vector<uretim::PlanToplami> toplamlar;
    toplamlar.reserve(size_t(dtPlanToplam->rowCount()));
    // The indexes are looked up once, as they do not change while the rows are walked.
    const int tip = dtPlanToplam->fieldIndex(QStringLiteral("TIP"));
    const int kod = dtPlanToplam->fieldIndex(QStringLiteral("STOKKODU"));
    const int miktar = dtPlanToplam->fieldIndex(QStringLiteral("MIKTAR"));
    for (int r = 0; r < dtPlanToplam->rowCount(); ++r) {
        uretim::PlanToplami t;
        t.tip = dtPlanToplam->value(r, tip).toString();
        t.stokKodu = dtPlanToplam->value(r, kod).toString();
        t.miktar = dtPlanToplam->value(r, miktar).toDouble();
        // Stock and awaited amounts come from the last toplamlariHesapla and are not read again,
        // so the calculation uses the same figures as the totals tab.
        t.stok = durum_.stokMiktari(t.stokKodu);
        t.bekleyen = durum_.bekleyenMiktar(t.stokKodu);
        toplamlar.push_back(std::move(t));
    }
    // The recipe book is loaded again for this run, so recipe changes made since patlat are taken
    // in.
    uretim::ReceteKitabi kitap;
    QString hata;
    // The || skips the calculation when the book could not be loaded, and hata then holds that
    // error. The full namespace is needed because the plain name would find this member function
    // instead of the free one.
    if (!uretim::receteKitabiYukle(QStringLiteral("pData"), kitap, &hata) ||
        !kivra::uretim::yariMamulDahilEt(QStringLiteral("pData"), kitap, planId_, toplamlar, &hata)) {
        Dmo->ui().error(hata);
        return;
    }
    dtPlanYm->close();
    dtPlanYm->open();
}

void MalzemePlaniSekmeleri::raporlaraGec()
{
    if (planId_ == 0) return;
    // A closed list is skipped, since the user may come here without having run the last step.
    for (DataSet* ds : {dtPlanDetay, dtPlanYm})
        if (ds->isOpen()) ds->refresh();
    // The mode and plan number must be set before yetkiyleAc opens the window.
    auto* w = Dmo->form<TfrmMalzemeRaporu>();
    w->GirisModu = 1;
    w->KayitID = planId_;
    yetkiyleAc(w);
}

// Works on the current detail row and returns without a change when there is none or when no
// supplier was picked.
void MalzemePlaniSekmeleri::tedarikciSec()
{
    if (dtPlanDetay->currentRow() < 0) return;
    const QString tedarikci = TfrmStokTedarikci::sec(dtPlanDetay->text(QStringLiteral("STOKKODU")));
    if (tedarikci.isEmpty()) return;
    // The row is posted at once, and only if the write succeeded, so a picked supplier does not
    // wait in an open edit.
    if (ekipman::satiraYaz(dtPlanDetay, {{QStringLiteral("TEDARIKCIKODU"), tedarikci}}))
        kivra::db::postAlone(dtPlanDetay);
}
