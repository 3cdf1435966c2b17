/*
 * Maintains the products forecast for a year with their weekly quantities, and draws stored weekly
 * rows as two matrices. The year in seYil selects the products, and the week list follows the
 * current product. The weeks and the material requirement are both produced by the rules unit on
 * the database, so edits are posted before each calculation and the result is reread after it. The
 * matrices read the database with their own statements when their tab is opened, and the material
 * matrix is also redrawn after its calculation.
 */
#include "TfrmOngoruPlan.h"
#include "HaftalikMatris.h"
#include "MaliyetParcalari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "production/rules/OngoruPlani.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

TfrmOngoruPlan::TfrmOngoruPlan(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmOngoruPlan"));
    setWindowTitle(QStringLiteral("Haftalık Öngörü Planı"));
    // The same column list serves the query by year and the query by ID, so both return the same
    // fields.
    const QString urunSql = QStringLiteral("SELECT P.ID, P.STOKKODU, S.STOKCINSI, P.BIRIM, P.YIL, "
                                           "P.MUSTERIKODU FROM ONGORUPLAN P LEFT JOIN STOKKART "
                                           "S ON S.STOKKODU = P.STOKKODU");
    dtUrunler =
        ekipman::tabloVerisi(this, urunSql + QStringLiteral(" WHERE P.YIL = :YIL ORDER BY P.ID"),
                             QStringLiteral("ONGORUPLAN"), urunSql + QStringLiteral(" WHERE P.ID = :ID"));
    const QString haftaSql = QStringLiteral(
        "SELECT ID, PLANID, HAFTA, BASTARIH, BITTARIH, MIKTAR, BIRIM, YIL FROM ONGORUPLANDETAY");
    dtHaftalar =
        ekipman::tabloVerisi(this, haftaSql + QStringLiteral(" WHERE PLANID = :PLAN ORDER BY BASTARIH"),
                             QStringLiteral("ONGORUPLANDETAY"), haftaSql + QStringLiteral(" WHERE ID = :ID"));
    // Binds :PLAN to the ID of the current product, so the weeks follow the selection.
    dtHaftalar->setMaster(dtUrunler, {{QStringLiteral("PLAN"), QStringLiteral("ID")}});
    // A new product gets the year on screen; with another year the list's own condition on YIL
    // would leave it out at the next load. seYil is created further down, which is fine because
    // the lambda runs only when a record is added.
    connect(dtUrunler, &DataSet::newRecord, this,
            [this] { dtUrunler->setValue(QStringLiteral("YIL"), seYil->value()); });
    connect(dtHaftalar, &DataSet::newRecord, this, [this] {
        dtHaftalar->setValue(QStringLiteral("PLANID"), dtUrunler->value(QStringLiteral("ID")));
        dtHaftalar->setValue(QStringLiteral("YIL"), seYil->value());
        dtHaftalar->setValue(QStringLiteral("BIRIM"), dtUrunler->value(QStringLiteral("BIRIM")));
    });
    rapor_ = raporMenusuEkle({dtUrunler, dtHaftalar});

    auto* yilSatiri = new QHBoxLayout;
    seYil = new QSpinBox(this);
    // Set before the signal is connected: raising the minimum moves the spin box from 0 to 2000,
    // which would otherwise start yilDegisti() during construction.
    seYil->setRange(2000, 2100);
    yilSatiri->addWidget(new QLabel(QStringLiteral("Yıl"), this));
    yilSatiri->addWidget(seYil);
    yilSatiri->addStretch(1);
    govde()->addLayout(yilSatiri);
    connect(seYil, &QSpinBox::valueChanged, this, &TfrmOngoruPlan::yilDegisti);

    sayfalar = new QTabWidget(this);
    auto* bolme = new QSplitter(Qt::Horizontal);
    const auto urunler = gezginliIzgara(QStringLiteral("Ürünler"), dtUrunler,
                                        {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                         {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                         {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                         {QStringLiteral("YIL"), QStringLiteral("Yıl")}},
                                        bolme, 1);
    silmeSorusu(urunler.gezgin);
    gridUrunler = urunler.izgara;
    gridUrunler->setEditable(true);
    araVeBulEkle(gridUrunler);
    // STOKCINSI belongs to the joined stock card and YIL comes from the spin box, so neither is
    // typed here.
    gridUrunler->setReadOnlyFields({QStringLiteral("STOKCINSI"), QStringLiteral("YIL")});
    // Returns the code found in the row after the selection; if the user cancels, that is the code
    // that was there before.
    ekipman::hucreSecici(gridUrunler, QStringLiteral("STOKKODU"), [this] {
        urunSec();
        return dtUrunler->text(QStringLiteral("STOKKODU"));
    });
    auto* haftaKutusu = new QGroupBox(QStringLiteral("Planlanan Miktarlar"), bolme);
    auto* hl = new QVBoxLayout(haftaKutusu);
    gridHaftalar = new DataGrid(haftaKutusu);
    gridHaftalar->setDataSet(dtHaftalar);
    gridHaftalar->setColumns({{QStringLiteral("HAFTA"), QStringLiteral("Hafta")},
                              {QStringLiteral("BASTARIH"), QStringLiteral("Başlama")},
                              {QStringLiteral("BITTARIH"), QStringLiteral("Bitiş")},
                              {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                              {QStringLiteral("BIRIM"), QStringLiteral("Birim")}});
    gridHaftalar->setEditable(true);
    // Leaves MIKTAR as the one column that can be edited.
    gridHaftalar->setReadOnlyFields({QStringLiteral("HAFTA"), QStringLiteral("BASTARIH"),
                                     QStringLiteral("BITTARIH"), QStringLiteral("BIRIM")});
    hl->addWidget(gridHaftalar, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), haftaKutusu);
    connect(ok, &QPushButton::clicked, this, &TfrmOngoruPlan::haftalariOlustur);
    auto* okSatiri = new QHBoxLayout;
    okSatiri->addStretch(1);
    okSatiri->addWidget(ok);
    hl->addLayout(okSatiri);
    bolme->setStretchFactor(0, 3);
    bolme->setStretchFactor(1, 2);
    sayfalar->addTab(bolme, QStringLiteral("Öngörü Üretim Planı"));

    // The number of headings must agree with the number of labels in each value: two here, filled
    // by planMatrisiniAc(), and one for the material matrix.
    planMatrisi = new HaftalikMatris(QStringLiteral("Üretim Planı"),
                                     {QStringLiteral("Stok Kodu"), QStringLiteral("Stok Cinsi")});
    sayfalar->addTab(planMatrisi, QStringLiteral("Öngörü Plan Matrisi"));

    auto* malzeme = new QWidget;
    auto* ml = new QVBoxLayout(malzeme);
    auto* hesapla = new QPushButton(QStringLiteral("Öngörü Malzeme İhtiyaç Matrisini Hesapla"), malzeme);
    connect(hesapla, &QPushButton::clicked, this, &TfrmOngoruPlan::malzemeIhtiyaciniHesapla);
    auto* hs = new QHBoxLayout;
    hs->addWidget(hesapla);
    hs->addStretch(1);
    ml->addLayout(hs);
    malzemeMatrisi = new HaftalikMatris(QStringLiteral("Öngörü Malzeme İhtiyaç Matrisi"),
                                        {QStringLiteral("Stok Kodu")}, malzeme);
    ml->addWidget(malzemeMatrisi, 1);
    sayfalar->addTab(malzeme, QStringLiteral("Öngörü Malzeme İhtiyaç Matrisi"));
    connect(sayfalar, &QTabWidget::currentChanged, this, [this](int i) {
        // The numbers are tab positions and depend on the order of the addTab() calls above.
        // Loading here means a matrix is read each time its tab is entered.
        if (i == 1) planMatrisiniAc();
        if (i == 2) malzemeMatrisiniAc();
    });
    govde()->addWidget(sayfalar, 1);
    resize(1100, 660);
}

void TfrmOngoruPlan::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    sayfalar->setCurrentIndex(0);
    // Without the blocker a changed year would load the lists through the signal and again through
    // the call below. The call itself is needed because an unchanged year sends no signal. The
    // year comes from the server's clock, not the workstation's.
    const QSignalBlocker b(seYil);
    seYil->setValue(Dmo->SunucuZamani().date().year());
    yilDegisti();
}

void TfrmOngoruPlan::kapanirken()
{
    // The weeks are closed before the products they depend on.
    dtHaftalar->close();
    dtUrunler->close();
}

void TfrmOngoruPlan::yilDegisti()
{
    // An edited product is posted before the list changes to another year; if that fails, the
    // lists are not reloaded.
    if (dtUrunler->isEditing() && !kivra::db::postAlone(dtUrunler)) return;
    dtUrunler->setParam(QStringLiteral("YIL"), seYil->value());
    dtUrunler->open();
    dtHaftalar->open();
}

bool TfrmOngoruPlan::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // A refusal by the base class is final; the rule below can only narrow what it allows.
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // Week rows are made by "OK" only.
    if (dataSet == dtHaftalar) return operation == DataSet::Operation::Edit;
    return true;
}

void TfrmOngoruPlan::urunSec()
{
    const UrunSecimi u = receteliUrunSec(dtUrunler->text(QStringLiteral("STOKKODU")));
    if (!u.secildi) return;
    // The code and unit are written together, and the name follows only if that succeeded.
    // STOKCINSI is not a column of ONGORUPLAN; setting it shows the new name in the grid without a
    // reread.
    if (ekipman::satiraYaz(dtUrunler,
                           {{QStringLiteral("STOKKODU"), u.kod}, {QStringLiteral("BIRIM"), u.birim}}))
        dtUrunler->setValue(QStringLiteral("STOKCINSI"), u.cinsi);
}

void TfrmOngoruPlan::haftalariOlustur()
{
    // The product has to be stored first, since its week rows refer to it by ID.
    if (dtUrunler->isEditing() && !kivra::db::postAlone(dtUrunler)) return;
    // No current row and an empty ID both give 0, which the next line rejects. The right asked for
    // is that of editing the product, because islemeIzinVar() allows nothing but editing on the
    // weeks.
    const int id = dtUrunler->currentRow() < 0 ? 0 : dtUrunler->value(QStringLiteral("ID")).toInt();
    if (id <= 0 || !islemeIzinVar(dtUrunler, DataSet::Operation::Edit)) return;
    QString hata;
    // A negative result means failure; the weeks are reread in either case.
    if (kivra::uretim::ongoruHaftalariniYaz(QStringLiteral("pData"), id, seYil->value(), &hata) < 0)
        Dmo->ui().error(hata);
    dtHaftalar->refresh();
}

void TfrmOngoruPlan::planMatrisiniAc()
{
    // The statement below reads the tables and not the grids, so a value still being edited would
    // be missing from the matrix unless posted.
    if (dtHaftalar->isEditing()) kivra::db::postAlone(dtHaftalar);
    if (dtUrunler->isEditing()) kivra::db::postAlone(dtUrunler);
    dtUrunler->refresh();
    QList<HaftalikMatris::Deger> d;
    // The inner join leaves out products without weeks; the left join keeps a product without a
    // stock card, with an empty name.
    kivra::db::FbStatement s(
        QStringLiteral("pData"),
        QStringLiteral("SELECT P.STOKKODU, S.STOKCINSI, D.BASTARIH, D.BITTARIH, D.MIKTAR "
                       "FROM ONGORUPLANDETAY D JOIN ONGORUPLAN P ON P.ID = D.PLANID LEFT "
                       "JOIN STOKKART S ON S.STOKKODU = P.STOKKODU"),
        kivra::db::Access::ReadOnly);
    s.fetchAll({}, [&](QVector<QVariant>&& r) {
        // Fields are taken by position, so their order here must follow the select list: two
        // labels, start, end, quantity.
        d.append({{r[0].toString(), r[1].toString()}, r[2].toDate(), r[3].toDate(), r[4].toDouble()});
    });
    planMatrisi->doldur(d);
}

// Only draws rows that are already stored; opening the tab calculates nothing.
void TfrmOngoruPlan::malzemeMatrisiniAc()
{
    QList<HaftalikMatris::Deger> d;
    kivra::db::FbStatement s(QStringLiteral("pData"),
                             QStringLiteral("SELECT STOKKODU, BASLAMA, BITIS, MIKTAR FROM ONGORUPLANMALZEME"),
                             kivra::db::Access::ReadOnly);
    s.fetchAll({}, [&](QVector<QVariant>&& r) {
        d.append({{r[0].toString()}, r[1].toDate(), r[2].toDate(), r[3].toDouble()});
    });
    malzemeMatrisi->doldur(d);
}

void TfrmOngoruPlan::malzemeIhtiyaciniHesapla()
{
    // The calculation requires the right to add products, not just to see them.
    if (!islemeIzinVar(dtUrunler, DataSet::Operation::Insert)) return;
    // The calculation works on stored quantities, so an edited week is posted first, and a failed
    // post stops it.
    if (dtHaftalar->isEditing() && !kivra::db::postAlone(dtHaftalar)) return;
    QString hata;
    if (kivra::uretim::ongoruIhtiyaciniHesapla(QStringLiteral("pData"), seYil->value(), &hata) < 0)
        Dmo->ui().error(hata);
    // Runs after an error as well, so the matrix shows what is stored.
    malzemeMatrisiniAc();
}
