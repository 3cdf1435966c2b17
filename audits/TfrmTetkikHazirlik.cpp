/*
 * Builds the audit preparation window: a read-only list of plans on top and, below it, tabs with
 * the selected plan's detail rows, report, checklist, actions and attachments. The detail datasets
 * take the current plan's ID as their PLANID parameter, and those made by detay also stamp it on
 * new rows, so moving in the plan list decides what the tabs show and where rows are stored. The
 * constructor must create the datasets before the grids, bindings and report menu that use them.
 * gosterilirken opens the main group, sekmeAcildi opens or re-reads the rest by tab, and
 * kapanirken closes them. Transfers and pickers open another window, read its results afterwards
 * and then write through a dataset or straight to the database.
 */
#include "TfrmTetkikHazirlik.h"
#include "DenetimSecimleri.h"
#include "TfrmDenetimKapsami.h"
#include "TfrmTetkikBolumceSoru.h"
#include "TfrmTetkikDOFu.h"
#include "rules/DenetimKurallari.h"

#include "platform/db/TransactionScope.h"
#include "platform/pdf/PdfAttachmentPane.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

using denetim::kutu;
using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
// The %1 is a table alias: with "P" this becomes CAST(TRIM(P.ADI) || ' ' || TRIM(P.SOYADI) AS
// VARCHAR(36)). In SQL a null part makes the whole concatenation null, so a row whose person is
// not found by the LEFT JOIN shows no name.
const QString kAd = QStringLiteral("CAST(TRIM(%1.ADI) || ' ' || TRIM(%1.SOYADI) AS VARCHAR(36))");

// The %1 takes the name expression built for alias S, the responsible person. The LEFT JOINs keep
// a plan in the list even when its group, type, department or person code has no match; an inner
// join would hide such a plan and its details with it.
const QString kPlanlar = QStringLiteral(
    "SELECT P.ID, P.TETKIKANAGRUPKODU, G.GRUPTANIMI, P.LOKASYONKODU, P.TETKIKTIPKODU, T.TETKIKTIPTANIMI, "
    "P.TETKIKKDEPARTMANKODU, D.DEPARTMANTANIMI, P.SORUMLUSICILNO, %1 AS SORUMLUADISOYADI, P.TETKIKTARIHI, "
    "P.TETKIKBITIS, P.GERCEKLESENTARIH, P.GERCEKLESME, P.OK FROM TETKIKPLANI P "
    "LEFT JOIN TETKIKANAGRUP G ON G.GRUPKODU = P.TETKIKANAGRUPKODU "
    "LEFT JOIN TETKIKTIPTANIMLARI T ON T.TETKIKTIPKODU = P.TETKIKTIPKODU "
    "LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = P.TETKIKKDEPARTMANKODU "
    "LEFT JOIN PERSONEL S ON S.SICILNO = P.SORUMLUSICILNO ORDER BY P.ID");

// A dataset of one plan's rows of a table, guarded by the window, a new row taking the plan.
DataSet* detay(QObject* sahip, DataSet* planlar, const QString& tablo, const QString& bag,
               const QString& secim, const QString& sira = QStringLiteral("ID"))
{
    // The dataset is a child of the owner, which deletes it. kapanirken also finds the datasets
    // through this parent link, so one made without it would stay open when the window closes.
    auto* ds = new DataSet(sahip);
    // The three parts are filled in by one arg call: select text, link column, sort order. For the
    // scope rows this ends in WHERE TETKIKID = :PLANID ORDER BY KAPSAMI, MADDENO, ID. Selects with
    // a join must pass a qualified sort column such as G.ID, as the default ID could be ambiguous
    // there.
    ds->setSelectSql(QStringLiteral("%1 WHERE %2 = :PLANID ORDER BY %3").arg(secim, bag, sira));
    ds->setUpdateTable(tablo, {QStringLiteral("ID")});
    // The pair feeds the :PLANID parameter from the ID of the current plan. The name on the left
    // must match the parameter in the select above.
    ds->setMaster(planlar, {{QStringLiteral("PLANID"), QStringLiteral("ID")}});
    // The plan ID is read when the row is created, not when the dataset is built, so the row
    // belongs to the plan selected at that moment. Without this stamp the new row would not match
    // the WHERE clause and would vanish at the next read.
    QObject::connect(ds, &DataSet::newRecord, sahip,
                     [ds, planlar, bag] { ds->setValue(bag, planlar->value(QStringLiteral("ID"))); });
    return ds;
}

// The grid has no parent here; the layout, box or splitter it is put in takes ownership. Columns
// are pairs of field name and heading. A grid that cannot be edited selects whole rows, since
// single cells have no use there.
DataGrid* izgara(DataSet* ds, const QList<QPair<QString, QString>>& sutunlar, bool duzenlenir = true)
{
    auto* g = new DataGrid;
    g->setDataSet(ds);
    g->setColumns(sutunlar);
    g->setEditable(duzenlenir);
    if (!duzenlenir) g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}
} // namespace

// Works in a fixed order: datasets, plan grid and report menu, tabs, then signal connections. No
// dataset is opened here; that waits for gosterilirken.
TfrmTetkikHazirlik::TfrmTetkikHazirlik(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTetkikHazirlik"));
    setWindowTitle(QStringLiteral("Denetim Hazırlıkları"));
    yalnizCikistaSor();

    dtPlanlar = new DataSet(this);
    dtPlanlar->setSelectSql(kPlanlar.arg(kAd.arg(QStringLiteral("S"))));
    // The plans are a selection list in this window. islemeIzinVar refuses each operation on a
    // read-only dataset, so plans cannot be added, changed or deleted from here.
    dtPlanlar->setReadOnly(true);

    dtDetayPlan =
        detay(this, dtPlanlar, QStringLiteral("TETKIKDETAYPLANI"), QStringLiteral("TETKIKPLANID"),
              QStringLiteral("SELECT * FROM TETKIKDETAYPLANI"), QStringLiteral("TARIH, BASLAMASAATI, ID"));
    dtKapsam =
        detay(this, dtPlanlar, QStringLiteral("DENETIMINKAPSAMI"), QStringLiteral("TETKIKID"),
              QStringLiteral("SELECT * FROM DENETIMINKAPSAMI"), QStringLiteral("KAPSAMI, MADDENO, ID"));
    // PERSONEL is joined twice, as H for the preparer and O for the approver, so both names can
    // stand in one row beside the report's own columns.
    const QString raporSecim =
        QStringLiteral(
            "SELECT R.*, %1 AS HAZIRLAYANADI, %2 AS ONAYLAYANADI FROM TETKIKDETAYRAPORU R LEFT JOIN PERSONEL "
            "H ON "
            "H.SICILNO = R.HAZIRLAYANSICILNO LEFT JOIN PERSONEL O ON O.SICILNO = R.ONAYLAYANSICILNO")
            .arg(kAd.arg(QStringLiteral("H")), kAd.arg(QStringLiteral("O")));
    dtRapor = detay(this, dtPlanlar, QStringLiteral("TETKIKDETAYRAPORU"), QStringLiteral("TETKIKID"),
                    raporSecim, QStringLiteral("R.ID"));
    // Reads one report row again by its key, with the same joins as the list. kayitEt and
    // denetimTamamlandi call refresh after saving, and this text must return the same columns as
    // raporSecim for the row to stay complete.
    dtRapor->setRefreshSql(raporSecim + QStringLiteral(" WHERE R.ID = :ID"));
    dtGerceklesme = detay(this, dtPlanlar, QStringLiteral("TETKIKGERCEKLESME"), QStringLiteral("TETKIKID"),
                          QStringLiteral("SELECT * FROM TETKIKGERCEKLESME"));
    dtKayitlar = detay(this, dtPlanlar, QStringLiteral("TETKIKAKSYITLARI"), QStringLiteral("TETKIKID"),
                       QStringLiteral("SELECT * FROM TETKIKAKSYITLARI"));
    dtGucluYonler = detay(this, dtPlanlar, QStringLiteral("TETKIKGUCLUYONLER"), QStringLiteral("TETKIKID"),
                          QStringLiteral("SELECT * FROM TETKIKGUCLUYONLER"));
    dtUygunsuzluklar =
        detay(this, dtPlanlar, QStringLiteral("TETKIKUYGUNSUZLUKLARI"), QStringLiteral("TETKIKID"),
              QStringLiteral("SELECT * FROM TETKIKUYGUNSUZLUKLARI"));
    dtBolumler = detay(this, dtPlanlar, QStringLiteral("DENETIMBOLUMLERI"), QStringLiteral("TETKIKID"),
                       QStringLiteral("SELECT * FROM DENETIMBOLUMLERI"));
    dtGorusulenler =
        detay(this, dtPlanlar, QStringLiteral("DENETIMGORUSULENLER"), QStringLiteral("TETKIKID"),
              QStringLiteral("SELECT G.*, %1 AS ADISOYADI FROM DENETIMGORUSULENLER G LEFT JOIN PERSONEL "
                             "P ON P.SICILNO = G.SICILNO")
                  .arg(kAd.arg(QStringLiteral("P"))),
              QStringLiteral("G.ID"));
    dtDagitim =
        detay(this, dtPlanlar, QStringLiteral("DENETIMRAPORDAGITIM"), QStringLiteral("TETKIKID"),
              QStringLiteral("SELECT G.*, %1 AS ADISOYADI FROM DENETIMRAPORDAGITIM G LEFT JOIN PERSONEL P "
                             "ON P.SICILNO = G.SICILNO")
                  .arg(kAd.arg(QStringLiteral("P"))),
              QStringLiteral("G.ID"));
    dtEkip = detay(
        this, dtPlanlar, QStringLiteral("TETKIKCILER"), QStringLiteral("TETKIKPLANID"),
        QStringLiteral("SELECT C.*, %1 AS ADISOYADI FROM TETKIKCILER C LEFT JOIN PERSONEL P ON P.SICILNO "
                       "= C.SICILNO")
            .arg(kAd.arg(QStringLiteral("P"))),
        QStringLiteral("C.ID"));
    // The team is shown but not edited here, which is why it is missing from the generator loop
    // below and its grid gets no navigator.
    dtEkip->setReadOnly(true);
    // The link column of this table is BOLUMIX, and it holds the plan's ID: for plan 12 the
    // questions are the rows with BOLUMIX = 12. soruIleIlgiliDofAc relies on that value.
    dtSorular =
        detay(this, dtPlanlar, QStringLiteral("TETKIKBOLUMBAZINDASORULAR"), QStringLiteral("BOLUMIX"),
              QStringLiteral("SELECT * FROM TETKIKBOLUMBAZINDASORULAR"), QStringLiteral("SORUNO, ID"));
    // Adds to the handler that detay has connected: that one writes the plan ID into BOLUMIX, this
    // one copies the plan's department code into BOLUM. Qt runs them in the order they were
    // connected.
    connect(dtSorular, &DataSet::newRecord, this, [this] {
        dtSorular->setValue(QStringLiteral("BOLUM"),
                            dtPlanlar->value(QStringLiteral("TETKIKKDEPARTMANKODU")));
    });
    dtDOFlar = new DataSet(this);
    // Not made by detay, because actions are only listed here: it needs no update table, generator
    // or new-row handler. Rows are added through the action window opened by soruIleIlgiliDofAc.
    dtDOFlar->setSelectSql(
        QStringLiteral("SELECT * FROM TETKIKDOF WHERE TETKIKID = :PLANID ORDER BY BOLUMIX, ID"));
    dtDOFlar->setMaster(dtPlanlar, {{QStringLiteral("PLANID"), QStringLiteral("ID")}});
    dtDOFlar->setReadOnly(true);
    dtEkler = detay(this, dtPlanlar, QStringLiteral("TETKIKDETAYEKLERI"), QStringLiteral("TETKIKID"),
                    QStringLiteral("SELECT * FROM TETKIKDETAYEKLERI"));
    // Has no master, as the assessment codes are the same for each plan. It feeds the choice list
    // of the SONUC column in the checklist.
    dtDegerlendirme = new DataSet(this);
    dtDegerlendirme->setSelectSql(QStringLiteral(
        "SELECT DEGERLENDIRMEKODU, DEGERLENDIRMETANIMI FROM TETKIKDEGERLENDIRME ORDER BY DEGERLENDIRMEKODU"));
    dtDegerlendirme->setReadOnly(true);
    for (DataSet* ds : {dtDetayPlan, dtKapsam, dtRapor, dtGerceklesme, dtKayitlar, dtGucluYonler,
                        dtUygunsuzluklar, dtBolumler, dtGorusulenler, dtDagitim, dtSorular, dtEkler})
        ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TETKIKDETAY_ID"));
    // dtSorular is in the loop above too and has already been given the shared generator there, so
    // this call has to come after the loop for its own generator to be the last one set.
    dtSorular->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TETKIKBOLUMSORULAR_ID"));
    bos1_ = new DataSet(this);
    bos2_ = new DataSet(this);
    for (DataSet* ds : {bos1_, bos2_}) {
        // RDB$DATABASE is Firebird's one-row system table, and WHERE 1 = 0 drops that row. The
        // result is an open dataset with a column but no rows, which fills the last two places of
        // the report list.
        ds->setSelectSql(QStringLiteral("SELECT 1 AS BOS FROM RDB$DATABASE WHERE 1 = 0"));
        ds->setReadOnly(true);
    }

    // Plans.
    gridPlanlar_ = izgara(dtPlanlar,
                          {{QStringLiteral("TETKIKANAGRUPKODU"), QStringLiteral("Ana Grup Kodu")},
                           {QStringLiteral("GRUPTANIMI"), QStringLiteral("Ana Grup Tanımı")},
                           {QStringLiteral("LOKASYONKODU"), QStringLiteral("Lokasyon")},
                           {QStringLiteral("TETKIKTIPKODU"), QStringLiteral("Tetkik Tip Kodu")},
                           {QStringLiteral("TETKIKTIPTANIMI"), QStringLiteral("Tetkik Tip Tanımı")},
                           {QStringLiteral("TETKIKKDEPARTMANKODU"), QStringLiteral("Departman Kodu")},
                           {QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("Departman Tanımı")},
                           {QStringLiteral("SORUMLUADISOYADI"), QStringLiteral("Sorumlu")},
                           {QStringLiteral("TETKIKTARIHI"), QStringLiteral("Ön Görü Tetkik Tarihi")},
                           {QStringLiteral("TETKIKBITIS"), QStringLiteral("Öngörü Tetkik Bitiş Tarihi")},
                           {QStringLiteral("GERCEKLESENTARIH"), QStringLiteral("Gerçekleşen Tetkik Tarihi")},
                           {QStringLiteral("GERCEKLESME"), QStringLiteral("Gerçekleşme")},
                           {QStringLiteral("OK"), QStringLiteral("OK")}},
                          false);
    gridPlanlar_->setCheckFields({QStringLiteral("GERCEKLESME"), QStringLiteral("OK")});
    // "Ara ve Bul" filters the plans.
    araVeBulEkle(gridPlanlar_);
    // Must come after the datasets are created, since raporVerileri hands over their pointers.
    // Data and names are matched by position.
    raporMenusu = raporMenusuEkle(raporVerileri(), raporAdlari());

    // sekmeAcildi and gosterilirken compare the tab index with constants such as Raporlar and
    // Sorular, so the order of the addTab calls on this widget must agree with those constants. A
    // tab inserted in the middle would make the wrong datasets open.
    sekmeler_ = new QTabWidget(this);

    // Detailed plan and scope.
    auto* kapsamDugme = new QPushButton(QStringLiteral("Kapsam Tanımlarından Aktar..."));
    connect(kapsamDugme, &QPushButton::clicked, this, &TfrmTetkikHazirlik::kapsamAktar);
    auto* detayIzgara =
        izgara(dtDetayPlan, {{QStringLiteral("TARIH"), QStringLiteral("Denetim Tarihi")},
                             {QStringLiteral("BASLAMASAATI"), QStringLiteral("Başlama Saati")},
                             {QStringLiteral("BITISSAATI"), QStringLiteral("Bitiş Saati")},
                             {QStringLiteral("DENETMENLER"), QStringLiteral("Denetmenler")},
                             {QStringLiteral("BOLUM"), QStringLiteral("Bölüm")},
                             {QStringLiteral("MADDELER"), QStringLiteral("Denetim Maddeleri")},
                             {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    auto* kapsamIzgara = izgara(dtKapsam, {{QStringLiteral("KAPSAMI"), QStringLiteral("Kapsamı")},
                                           {QStringLiteral("MADDENO"), QStringLiteral("Madde No")},
                                           {QStringLiteral("MADDEDETAYI"), QStringLiteral("Madde Detayı")}});
    auto* detaySayfa = new QSplitter(Qt::Vertical);
    detaySayfa->addWidget(
        kutu(QStringLiteral("Detay Denetim Planı"), kayitGezgini(this, dtDetayPlan), detayIzgara));
    auto* kapsamUst = new QWidget;
    auto* kapsamUstDuzen = new QHBoxLayout(kapsamUst);
    kapsamUstDuzen->setContentsMargins(0, 0, 0, 0);
    kapsamUstDuzen->addWidget(kayitGezgini(this, dtKapsam));
    kapsamUstDuzen->addWidget(kapsamDugme);
    kapsamUstDuzen->addStretch(1);
    detaySayfa->addWidget(kutu(QStringLiteral("Detay Denetim Kapsamı"), kapsamUst, kapsamIzgara));
    sekmeler_->addTab(detaySayfa, QStringLiteral("Denetim Detay Planı"));

    // Summary report.
    kart_ = new kivra::widgets::CardBinding(dtRapor, this);
    auto* raporSayfa = new QWidget;
    auto* raporDuzen = new QVBoxLayout(raporSayfa);
    auto* raporUst = new QHBoxLayout;
    auto* kaydet = new QPushButton(QStringLiteral("Kayıt Et"));
    auto* tamam = new QPushButton(QStringLiteral("Denetim Tamamlandı"));
    connect(kaydet, &QPushButton::clicked, this, &TfrmTetkikHazirlik::kayitEt);
    connect(tamam, &QPushButton::clicked, this, &TfrmTetkikHazirlik::denetimTamamlandi);
    raporUst->addWidget(kaydet);
    raporUst->addWidget(tamam);
    raporUst->addStretch(1);
    raporDuzen->addLayout(raporUst);
    auto* ic = new QTabWidget;
    auto* genel = new QWidget;
    auto* form = new QGridLayout(genel);
    // Adds one line to the form: label, field and up to two extra widgets in columns 0 to 3. An
    // empty QGridLayout already reports one row, so the first call lands in row 1 and row 0 stays
    // empty without taking space; the next calls use rows 2, 3 and so on.
    auto satir = [form](const QString& etiket, QWidget* w, QWidget* ek = nullptr, QWidget* ek2 = nullptr) {
        const int r = form->rowCount();
        // A text box is tall, so its label is held at the top instead of being centred beside it.
        form->addWidget(new QLabel(etiket), r, 0,
                        w->inherits("QPlainTextEdit") ? Qt::AlignTop : Qt::Alignment());
        form->addWidget(w, r, 1);
        if (ek) form->addWidget(ek, r, 2);
        if (ek2) form->addWidget(ek2, r, 3);
    };
    auto* denetimNo = new QLineEdit;
    denetimNo->setReadOnly(true);
    kart_->bind(denetimNo, QStringLiteral("DENETIMNO"));
    auto* sure = kart_->bind(new QSpinBox, QStringLiteral("DENETIMSURESI"));
    // A Qt spin box stops at 99 by default. With this range a stored duration of 120 days can be
    // shown; without it the box would hold it at 99.
    sure->setRange(0, 999);
    auto* ok = new QCheckBox(QStringLiteral("Denetim OK"));
    // The user cannot tick this by hand. denetimTamamlandi sets the field after checking the
    // questions, and the box follows the dataset through the binding.
    ok->setEnabled(false);
    kart_->bind(ok, QStringLiteral("DENETIMOK"));
    auto ucNokta = [this](void (TfrmTetkikHazirlik::*f)()) {
        auto* b = ucNoktaDugmesi(nullptr);
        connect(b, &QToolButton::clicked, this, f);
        return b;
    };
    // Makes a bound box the user can read but not type in. The person fields use it, so number and
    // name are filled together by the picker button and cannot drift apart.
    auto salt = [this](const QString& alan) {
        auto* e = new QLineEdit;
        e->setReadOnly(true);
        kart_->bind(e, alan);
        return e;
    };
    satir(QStringLiteral("Denetim No"), denetimNo);
    satir(QStringLiteral("Denetim Süresi(gün)"), sure);
    satir(QStringLiteral("Denetim Gerçekleşme Tarihi"),
          kart_->bind(new kivra::widgets::DateBox, QStringLiteral("DENTIMTARIHI")));
    satir(QStringLiteral("Denetim Bitiş Tarihi"),
          kart_->bind(new kivra::widgets::DateBox, QStringLiteral("DENETIMBITISTARIHI")));
    satir(QStringLiteral("Rapor Tarıihi"),
          kart_->bind(new kivra::widgets::DateBox, QStringLiteral("RAPORHAZIRLAMATARIHI")));
    satir(QString(), ok);
    satir(QStringLiteral("Hazırlayan"), salt(QStringLiteral("HAZIRLAYANSICILNO")),
          ucNokta(&TfrmTetkikHazirlik::hazirlayanSec), salt(QStringLiteral("HAZIRLAYANADI")));
    satir(QStringLiteral("Onaylayan"), salt(QStringLiteral("ONAYLAYANSICILNO")),
          ucNokta(&TfrmTetkikHazirlik::onaylayanSec), salt(QStringLiteral("ONAYLAYANADI")));
    satir(QStringLiteral("Açıklamalar"), kart_->bind(new QPlainTextEdit, QStringLiteral("ACIKLAMALAR")));
    form->setColumnStretch(3, 1);
    ic->addTab(genel, QStringLiteral("Denetim. 1"));
    // Captures by reference, which holds because the lambda is called only while the constructor
    // runs. The order of the memo, kanit and addTab calls matters: it gives the tab order, and the
    // titles carry running numbers from 1 to 12.
    auto memo = [&](const QString& alan, const QString& baslik) {
        ic->addTab(kart_->bind(new QPlainTextEdit, alan), baslik);
    };
    // An evidence list: its text and picture rows, "Veriyi Kaydet..." posts the current one.
    auto kanit = [&](DataSet* ds, const QString& metinAlani, const QString& resimAlani, const QString& baslik,
                     const QString& kutuBasligi) {
        auto* sayfa = new QWidget;
        auto* l = new QHBoxLayout(sayfa);
        auto* g = izgara(ds, {{metinAlani, QStringLiteral("Tanımı")}});
        auto* sol = new QVBoxLayout;
        sol->addWidget(kayitGezgini(this, ds));
        sol->addWidget(g, 1);
        l->addLayout(sol, 2);
        // Each evidence list needs its own binding, because the picture belongs to the current row
        // of ds, while kart_ is tied to the report row.
        auto* resimKart = new kivra::widgets::CardBinding(ds, this);
        auto* resim = new QLabel;
        resim->setMinimumSize(260, 200);
        resim->setAlignment(Qt::AlignCenter);
        resim->setFrameShape(QFrame::StyledPanel);
        resimKart->bind(resim, resimAlani);
        auto* yukle = new QPushButton(QStringLiteral("Resim Yükle..."));
        auto* kaydetDugme = new QPushButton(QStringLiteral("Veriyi Kaydet..."));
        // This slot runs long after kanit has returned, so ds and the field name are captured by
        // value. Capturing by reference, as the enclosing lambda does, would leave it reading dead
        // variables.
        connect(yukle, &QPushButton::clicked, this, [ds, resimAlani, this] {
            // The row is taken into edit before the file dialog opens, so a refusal comes before
            // the user has spent time choosing a picture.
            if (!denetim::duzenlemeyeAl(ds)) return;
            const QString yol =
                QFileDialog::getOpenFileName(this, QStringLiteral("Resim Seç"), QString(),
                                             QStringLiteral("Resim (*.jpg *.jpeg *.png *.bmp)"));
            QFile f(yol);
            // A cancelled dialog gives an empty path. In that case, or when the file cannot be
            // opened, the stored picture is left as it was. Otherwise the file's bytes go into the
            // field unchanged and wait for the row to be posted.
            if (yol.isEmpty() || !f.open(QIODevice::ReadOnly)) return;
            ds->setValue(resimAlani, f.readAll());
        });
        // Posts just this evidence row, and only if it is being edited. With ds as the context
        // object the connection ends when the dataset is destroyed.
        connect(kaydetDugme, &QPushButton::clicked, ds, [ds] {
            if (ds->isEditing()) kivra::db::postAlone(ds);
        });
        auto* sag = new QVBoxLayout;
        sag->addWidget(kutu(kutuBasligi, nullptr, resim), 1);
        sag->addWidget(yukle);
        sag->addWidget(kaydetDugme);
        l->addLayout(sag, 1);
        ic->addTab(sayfa, baslik);
    };
    memo(QStringLiteral("AMAC"), QStringLiteral("Amaç. 2"));
    memo(QStringLiteral("KAPSAM"), QStringLiteral("Kapsam. 3"));
    memo(QStringLiteral("REFERANSLAR"), QStringLiteral("Referans Dokuman. 4"));
    kanit(dtGerceklesme, QStringLiteral("GERCEKLESMEDETAYI"), QStringLiteral("GERCEKLESMEKANITI"),
          QStringLiteral("Gerçekleşme. 5"), QStringLiteral("Denetim Gerçekleşmesi İle İlgili Kanıtlar"));
    kanit(dtKayitlar, QStringLiteral("KAYITTANIMI"), QStringLiteral("KAYITKANITI"),
          QStringLiteral("Kayıtlar. 6"), QStringLiteral("Denetim Kayıtları İle İlgili Kanıtlar"));
    memo(QStringLiteral("ONCEKIUYGUNSUZLUKLAR"), QStringLiteral("Önceki Denetim. 7"));
    auto* tavsiye = new QWidget;
    auto* tavsiyeDuzen = new QVBoxLayout(tavsiye);
    tavsiyeDuzen->addWidget(kutu(QStringLiteral("İyileştirmeye Açık Alanlar"), nullptr,
                                 kart_->bind(new QPlainTextEdit, QStringLiteral("IYLESTIRMELER"))));
    tavsiyeDuzen->addWidget(kutu(QStringLiteral("Tavsiyeler"), nullptr,
                                 kart_->bind(new QPlainTextEdit, QStringLiteral("TAVSIYELER"))));
    ic->addTab(tavsiye, QStringLiteral("Tavsiyeler. 8"));
    kanit(dtGucluYonler, QStringLiteral("GUCLUYONTANIMI"), QStringLiteral("GUCLUYONKANITI"),
          QStringLiteral("Güçlü Yönler. 9"), QStringLiteral("Güçlü Yönler İle İlgili Kanıtlar"));
    kanit(dtUygunsuzluklar, QStringLiteral("UYGUNSUZLUKTANIMI"), QStringLiteral("UYGUNSUZLUKKANITI"),
          QStringLiteral("Uygunsuzluklar. 10"),
          QStringLiteral("Denetim Uygunsuzlukları İle İlgili Kanıtlar (.jpeg formatında)"));
    memo(QStringLiteral("ONLEYICIFAALIYETLER"), QStringLiteral("Önleyici Faaliyetler. 11"));
    memo(QStringLiteral("GELISTIRILMESIONERILENLER"), QStringLiteral("Geliştirilmesi Önerilen. 12"));
    raporDuzen->addWidget(ic, 1);
    sekmeler_->addTab(raporSayfa, QStringLiteral("Denetim Raporları"));

    // About the audit.
    auto* hakkinda = new QWidget;
    auto* hDuzen = new QGridLayout(hakkinda);
    auto* bolumIzgara = izgara(dtBolumler, {{QStringLiteral("BOLUMTANIMI"), QStringLiteral("Bölüm Tanımı")},
                                            {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    auto* gorusulenIzgara =
        izgara(dtGorusulenler, {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                {QStringLiteral("ADISOYADI"), QStringLiteral("Adı Soyadı")},
                                {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    // The name comes from the join with PERSONEL and is not typed; kisiSec fills it together with
    // the number.
    gorusulenIzgara->setReadOnlyFields({QStringLiteral("ADISOYADI")});
    // The button in the cell runs gorusulenSec, which writes the person into the row itself and
    // returns the number for the cell. An empty return tells that no person was taken.
    gorusulenIzgara->setFieldDelegate(
        QStringLiteral("SICILNO"),
        new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return gorusulenSec(); },
                                             gorusulenIzgara));
    auto* ekipIzgara = izgara(dtEkip,
                              {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                               {QStringLiteral("ADISOYADI"), QStringLiteral("Adı Soyadı")},
                               {QStringLiteral("GOREVI"), QStringLiteral("Görevi")}},
                              false);
    auto* dagitimIzgara =
        izgara(dtDagitim, {{QStringLiteral("ONLINEDAGITIM"), QStringLiteral("Online Dağıtım")},
                           {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                           {QStringLiteral("ADISOYADI"), QStringLiteral("Adı Soyadı")},
                           {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    dagitimIzgara->setCheckFields({QStringLiteral("ONLINEDAGITIM")});
    dagitimIzgara->setReadOnlyFields({QStringLiteral("ADISOYADI")});
    dagitimIzgara->setFieldDelegate(QStringLiteral("SICILNO"),
                                    new kivra::widgets::EllipsisDelegate(
                                        [this](const QModelIndex&) { return dagitimSec(); }, dagitimIzgara));
    hDuzen->addWidget(
        kutu(QStringLiteral("Denetlenen Bölümler"), kayitGezgini(this, dtBolumler), bolumIzgara), 0, 0);
    hDuzen->addWidget(
        kutu(QStringLiteral("Görüşülen Kişiler"), kayitGezgini(this, dtGorusulenler), gorusulenIzgara), 0, 1);
    hDuzen->addWidget(kutu(QStringLiteral("Denetim Ekibi"), nullptr, ekipIzgara), 1, 0);
    hDuzen->addWidget(kutu(QStringLiteral("Dağıtım"), kayitGezgini(this, dtDagitim), dagitimIzgara), 1, 1);
    sekmeler_->addTab(hakkinda, QStringLiteral("Denetim Hakkında..."));

    // Checklist.
    gridSorular_ = izgara(dtSorular, {{QStringLiteral("STANDARTMADDESI"), QStringLiteral("Standart Maddesi")},
                                      {QStringLiteral("STANDARTTANIMI"), QStringLiteral("Standart Tanımı")},
                                      {QStringLiteral("SORUNO"), QStringLiteral("Soru No")},
                                      {QStringLiteral("SORU"), QStringLiteral("Soru")},
                                      {QStringLiteral("UYGUN"), QStringLiteral("OK / Uygun")},
                                      {QStringLiteral("GOZLEM"), QStringLiteral("Gözlem")},
                                      {QStringLiteral("TAVSIYE"), QStringLiteral("Tavisye")},
                                      {QStringLiteral("DOF"), QStringLiteral("DÖF Faaliyeti")},
                                      {QStringLiteral("SONUC"), QStringLiteral("Değerlendirme Sonucu")},
                                      {QStringLiteral("SORUNOTU"), QStringLiteral("Soru Notu")},
                                      {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    gridSorular_->setCheckFields({QStringLiteral("UYGUN"), QStringLiteral("GOZLEM"),
                                  QStringLiteral("TAVSIYE"), QStringLiteral("DOF")});
    // The flag shows that an action exists for the question, so it is not ticked by hand. It is
    // read from the database again after the action window closes.
    gridSorular_->setReadOnlyFields({QStringLiteral("DOF")});
    gridSorular_->setFieldDelegate(
        QStringLiteral("STANDARTMADDESI"),
        new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return standartMaddesiSec(); },
                                             gridSorular_));
    gridSorular_->setFieldDelegate(
        QStringLiteral("SONUC"),
        new kivra::widgets::LookupComboDelegate(dtDegerlendirme, QStringLiteral("DEGERLENDIRMEKODU"),
                                                QStringLiteral("DEGERLENDIRMETANIMI"), gridSorular_));
    // A question with an action cannot be marked compliant until the action is deleted.
    connect(dtSorular, &DataSet::fieldChanged, this, [this](const QString& alan) {
        // setValue below changes the same field again; the flag makes that nested call return at
        // once. Ticking a question that has an action thus gives one reset and one message instead
        // of a loop. The field name is compared in upper case, so its spelling in the signal does
        // not matter.
        if (uygunsuzlukDuzeltiliyor_ || alan.toUpper() != QLatin1String("UYGUN")) return;
        // A null flag converts to 0, so a question without an action passes here and keeps the
        // value the user gave.
        if (dtSorular->value(QStringLiteral("DOF")).toInt() != 1) return;
        uygunsuzlukDuzeltiliyor_ = true;
        dtSorular->setValue(QStringLiteral("UYGUN"), 0);
        uygunsuzlukDuzeltiliyor_ = false;
        Dmo->Mesaj(QStringLiteral(
            "Bu soru ile ilgili DÖF açılmış. Lütfen Öncelikle DÖF Silerek tekrar deneyiniz..."));
    });
    auto* aktar = new QPushButton(QStringLiteral("Bölüm Soruları Aktar"));
    auto* dofAc = new QPushButton(QStringLiteral("Soru ile ilgili DÖF Aç"));
    connect(aktar, &QPushButton::clicked, this, &TfrmTetkikHazirlik::bolumSorulariAktar);
    connect(dofAc, &QPushButton::clicked, this, &TfrmTetkikHazirlik::soruIleIlgiliDofAc);
    auto* soruUst = new QWidget;
    auto* soruUstDuzen = new QHBoxLayout(soruUst);
    soruUstDuzen->setContentsMargins(0, 0, 0, 0);
    soruUstDuzen->addWidget(kayitGezgini(this, dtSorular));
    soruUstDuzen->addWidget(aktar);
    soruUstDuzen->addWidget(dofAc);
    soruUstDuzen->addStretch(1);
    sekmeler_->addTab(kutu(QStringLiteral("Tetkik Esnasında Bölüme/Departmana Sorulacak Tetkik Soruları"),
                           soruUst, gridSorular_),
                      QStringLiteral("Tetkik Sorular"));

    // Actions raised in this audit.
    auto* dofIzgara =
        izgara(dtDOFlar,
               {{QStringLiteral("RAPORNO"), QStringLiteral("Rapor No")},
                {QStringLiteral("SURECGRUPKODU"), QStringLiteral("Süreç Grup Kodu")},
                {QStringLiteral("SURECKODU"), QStringLiteral("Süreç Kodu")},
                {QStringLiteral("PROSESKODU"), QStringLiteral("Proses Kodu")},
                {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
                {QStringLiteral("ONGORUKAPANMATARIHI"), QStringLiteral("Öngörü Kapanma Tarihi")},
                {QStringLiteral("KAPATILMATARIHI"), QStringLiteral("Kapatılma Tarihi")},
                {QStringLiteral("TAKIPTERMIN"), QStringLiteral("Takip Termin Tarihi")},
                {QStringLiteral("OK"), QStringLiteral("OK")}},
               false);
    dofIzgara->setCheckFields({QStringLiteral("OK")});
    sekmeler_->addTab(kutu(QStringLiteral("Açılan Uygunsuzluklar"), nullptr, dofIzgara),
                      QStringLiteral("Açılan Uygunsuzluklar"));

    // Attachments.
    auto* ekSayfa = new QWidget;
    auto* ekDuzen = new QVBoxLayout(ekSayfa);
    auto* ekAc = new QPushButton(QStringLiteral("Ekleri Dosyalarını Aç..."));
    connect(ekAc, &QPushButton::clicked, this, &TfrmTetkikHazirlik::ekleriAc);
    ekPane_ = new kivra::pdf::PdfAttachmentPane(dtEkler, QStringLiteral("EKTANIMI"), QStringLiteral("EK"));
    // The pane reports errors and opens dialogs through these two hooks, which pass them on to the
    // user interface held by Dmo, like the messages elsewhere in this window.
    ekPane_->showError = [](const QString& m) { Dmo->ui().error(m); };
    ekPane_->showDialog = [](QDialog* d) { return Dmo->ui().showModal(d); };
    silmeSorusu(ekPane_->navigator());
    ekDuzen->addWidget(ekAc, 0, Qt::AlignLeft);
    ekDuzen->addWidget(ekPane_, 1);
    sekmeler_->addTab(ekSayfa, QStringLiteral("Denetim Rapor Ekleri"));

    auto* bolme = new QSplitter(Qt::Vertical, this);
    bolme->addWidget(kutu(QStringLiteral("Denetim Planları"), nullptr, gridPlanlar_));
    bolme->addWidget(sekmeler_);
    // Extra height is shared one part to the plans and three parts to the tabs when the window
    // grows.
    bolme->setStretchFactor(0, 1);
    bolme->setStretchFactor(1, 3);
    govde()->addWidget(bolme, 1);

    // Connected after the tabs are in place: QTabWidget emits currentChanged when its first tab is
    // added, and sekmeAcildi would otherwise run during construction.
    connect(sekmeler_, &QTabWidget::currentChanged, this, &TfrmTetkikHazirlik::sekmeAcildi);
    // Moving to another plan while the report tab is in front brings no tab change, so the new
    // plan's draft has to be prepared from here. On other tabs this waits until sekmeAcildi is
    // called for the report tab.
    connect(dtPlanlar, &DataSet::currentRowChanged, this, [this](int) {
        if (sekmeler_->currentIndex() == Raporlar) raporSatiriHazirla();
    });
    resize(1280, 860);
}

// The order is a contract with raporAdlari: entry n here is shown under name n there, for example
// dtKapsam and "Denetim Kapsamı" in tenth place. Add, move or remove entries in both lists
// together; each has 16 now.
QList<DataSet*> TfrmTetkikHazirlik::raporVerileri() const
{
    return {dtPlanlar,     dtDetayPlan,   dtRapor,   dtDOFlar, dtBolumler,       dtGorusulenler,
            dtEkip,        dtDagitim,     dtSorular, dtKapsam, dtUygunsuzluklar, dtKayitlar,
            dtGucluYonler, dtGerceklesme, bos1_,     bos2_};
}

// Names for the datasets of raporVerileri, in the same order. The last two share one name because
// both stand for the empty datasets.
QStringList TfrmTetkikHazirlik::raporAdlari() const
{
    return {QStringLiteral("Denetim Plani"),       QStringLiteral("Detay Denetim Plani"),
            QStringLiteral("Denetim Ozet Raporu"), QStringLiteral("Acilan Uygunsuzluklar(DOF)"),
            QStringLiteral("DenetlenenBolumler"),  QStringLiteral("Dentimde Gorusulenler"),
            QStringLiteral("Denetleme Ekibi"),     QStringLiteral("Online Dagitim"),
            QStringLiteral("Denetimdeki Sorular"), QStringLiteral("Denetim Kapsamı"),
            QStringLiteral("Uygunsuzluklar"),      QStringLiteral("Kayitlar"),
            QStringLiteral("GucluYonler"),         QStringLiteral("Denetim Gerceklesmesi"),
            QStringLiteral("Bos Data."),           QStringLiteral("Bos Data.")};
}

// Runs when the window is shown and brings it to the same starting point: fresh flags, open
// datasets and the report tab in front.
void TfrmTetkikHazirlik::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // kapanirken has closed the datasets behind these flags. If the flags stayed true from an
    // earlier showing, sekmeAcildi would skip the opening and the tabs would stay empty.
    hakkindaAcik_ = false;
    sorularAcik_ = false;
    // dtPlanlar comes first because the others take their PLANID from its current row. The team,
    // department, interview, distribution and question datasets are left to sekmeAcildi, and the
    // attachments to ekleriAc.
    for (DataSet* ds : {dtPlanlar, dtRapor, dtDetayPlan, dtKapsam, dtDOFlar, dtDegerlendirme, dtGerceklesme,
                        dtKayitlar, dtGucluYonler, dtUygunsuzluklar, bos1_, bos2_})
        ds->open();
    // Qt gives no signal when the report tab is already in front, and gives one when it is not.
    // Blocking it and calling sekmeAcildi by hand makes the handler run exactly once in both
    // cases.
    sekmeler_->blockSignals(true);
    sekmeler_->setCurrentIndex(Raporlar);
    sekmeler_->blockSignals(false);
    sekmeAcildi(Raporlar);
}

void TfrmTetkikHazirlik::kapanirken()
{
    // Finds the datasets by parent instead of by name, so a new one created with this window as
    // parent is closed without a change here.
    for (DataSet* ds : findChildren<DataSet*>())
        ds->close();
}

// Gives 0 when no plan is selected. The other methods use 0 as "no plan" and stop before opening a
// window or writing rows.
int TfrmTetkikHazirlik::planId() const
{
    return dtPlanlar->currentRow() >= 0 ? dtPlanlar->value(QStringLiteral("ID")).toInt() : 0;
}

// Does the work a tab needs when it comes to the front. The tabs under default need none: the
// datasets of the detailed plan are opened by gosterilirken, and attachments are loaded by their
// button.
void TfrmTetkikHazirlik::sekmeAcildi(int sekme)
{
    switch (sekme) {
    case Raporlar:
        raporSatiriHazirla();
        break;
    case Hakkinda:
        // Opened on the first visit and then left open until the window closes. A later change of
        // plan reaches these datasets through their master link, so they need no second opening.
        if (!hakkindaAcik_) {
            for (DataSet* ds : {dtEkip, dtBolumler, dtGorusulenler, dtDagitim})
                ds->open();
            hakkindaAcik_ = true;
        }
        break;
    case Sorular:
        if (!sorularAcik_) {
            dtSorular->open();
            sorularAcik_ = true;
        }
        break;
    case Uygunsuzluklar:
        // Actions are written by another window, so an open dataset would not know of them.
        // Closing and opening reads the list again on each visit.
        dtDOFlar->close();
        dtDOFlar->open();
        break;
    default:
        break;
    }
}

// Called on tab and plan changes, so it must do nothing when there is nothing to do. The isOpen
// test covers calls that come while gosterilirken is still opening datasets, and the editing test
// keeps a second draft from being started over one that is not stored yet.
void TfrmTetkikHazirlik::raporSatiriHazirla()
{
    // A plan without a summary report gets one; the database gives its number when it is stored.
    if (planId() == 0 || !dtRapor->isOpen() || !dtRapor->isEmpty() || dtRapor->isEditing()) return;
    if (!dtRapor->append()) return;
    // Keeps at most 20 characters: a number of 23 characters loses its last three, a shorter one
    // is unchanged.
    dtRapor->setValue(QStringLiteral("DENETIMNO"), Dmo->OtomatikNo(105).left(20));
    // Filling in the number is not a change made by the user, so a draft nobody has touched should
    // not count as modified. hazirlayanSec and onaylayanSec set the mark the other way.
    kart_->setModified(false);
}

// Adds two rules before the general permission check: read-only datasets refuse each operation,
// and no row may be inserted without a plan, as detay would have no plan ID to give it.
bool TfrmTetkikHazirlik::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (dataSet->isReadOnly()) return false;
    if (operation == DataSet::Operation::Insert && planId() == 0) return false;
    return KivraForm::islemeIzinVar(dataSet, operation);
}

// Lets the user pick a scope and copies its rows into the current plan. The picker's results are
// read right after yetkiyleAc, so this relies on the call returning after the window is done.
void TfrmTetkikHazirlik::kapsamAktar()
{
    if (planId() == 0) return;
    auto* w = Dmo->form<TfrmDenetimKapsami>();
    w->GirisModu = TfrmDenetimKapsami::Secici;
    yetkiyleAc(w);
    if (w->SecimOK != 1 || w->Kapsami.trimmed().isEmpty()) return;
    // The rows are written directly over the connection and not appended to dtKapsam, so the
    // insert permission has to be asked for explicitly. The base version is enough, because the
    // plan was checked at the top.
    if (!KivraForm::islemeIzinVar(dtKapsam, DataSet::Operation::Insert)) return;
    // The namespace is required: inside this class the bare name means this method, which takes no
    // arguments.
    if (!denetim::kapsamAktar(dtKapsam->connectionName(), w->Kapsami, planId())) return;
    // The dataset has not seen the rows added behind it; opening it again loads them.
    dtKapsam->close();
    dtKapsam->open();
}

void TfrmTetkikHazirlik::kayitEt()
{
    if (!kivra::db::postAlone(dtRapor)) return;
    // Brings back the row as the database now holds it, with the joined names. It runs only after
    // a successful post, so a rejected report keeps the user's input on screen.
    dtRapor->refresh();
}

// Marks the audit as completed only if its questions have been assessed. The outcome is stored in
// both cases: with open questions the user gets the message and DENETIMOK is saved as 0, even if
// it was 1 before.
void TfrmTetkikHazirlik::denetimTamamlandi()
{
    if (planId() == 0) return;
    // A plan may still lack its report row here, so the draft is created first; there must be a
    // row to carry the flag.
    if (dtRapor->isEmpty() && !dtRapor->isEditing()) raporSatiriHazirla();
    if (!denetim::duzenlemeyeAl(dtRapor)) return;
    if (denetim::tumSorularDegerlendirildi(dtRapor->connectionName(), planId())) {
        dtRapor->setValue(QStringLiteral("DENETIMOK"), 1);
    } else {
        Dmo->Mesaj(
            QStringLiteral("Dikkat Tetkik için Hazırlanmış Tüm Soruların Kontrol Edilmediği Görülmektedir. "
                           "Denetim Kapatılamaz..."));
        dtRapor->setValue(QStringLiteral("DENETIMOK"), 0);
    }
    if (!kivra::db::postAlone(dtRapor)) return;
    dtRapor->refresh();
}

// Copies the question list of the plan's department into the checklist of the plan. The copy is
// done in the database, and the dataset is then opened again to show it.
void TfrmTetkikHazirlik::bolumSorulariAktar()
{
    if (dtPlanlar->isEmpty() || planId() == 0) return;
    if (!dtSorular->isOpen()) dtSorular->open();
    // A question still being edited is stored first, because the dataset is closed and reopened
    // below. If storing fails, the transfer does not start.
    if (!kivra::db::postAlone(dtSorular)) return;
    if (!KivraForm::islemeIzinVar(dtSorular, DataSet::Operation::Insert)) return;
    // False covers two cases that the message names together: the questions were already
    // transferred, or the department has no list. The dataset is left as it is then.
    if (!denetim::bolumSorulariniAktar(dtSorular->connectionName(), planId(),
                                       dtPlanlar->text(QStringLiteral("TETKIKKDEPARTMANKODU")))) {
        Dmo->Mesaj(QStringLiteral(
            "Daha Önceden Bölüm Soruları Aktarılmış veya Bölüm Bazında Soru Listesi Tanımlanmamış"));
        return;
    }
    dtSorular->close();
    dtSorular->open();
}

void TfrmTetkikHazirlik::soruIleIlgiliDofAc()
{
    if (!dtSorular->isOpen() || dtSorular->isEmpty()) return;
    // Stores the question before the action window opens, so that the action refers to a row that
    // exists with its final ID.
    if (!kivra::db::postAlone(dtSorular)) return;
    if (dtSorular->currentRow() < 0) return;
    // Kept in a local because the refresh below may move the current row; locate then uses it to
    // return to the same question.
    const int soru = dtSorular->value(QStringLiteral("ID")).toInt();
    auto* w = Dmo->form<TfrmTetkikDOFu>();
    w->GirisModu = 1;
    w->KayitID = 0;
    // BOLUMIX of a question is the plan's ID through the master link, so BolumIX and TetkikID get
    // the same number here: for plan 12 both are 12.
    w->BolumIX = dtSorular->value(QStringLiteral("BOLUMIX")).toInt();
    w->SoruID = soru;
    w->TetkikID = planId();
    yetkiyleAc(w);
    // The question's action flag is what the actions say now; the row is read again.
    dtSorular->refresh();
    dtSorular->locate(QStringLiteral("ID"), soru);
}

void TfrmTetkikHazirlik::ekleriAc()
{
    if (planId() == 0) return;
    // Closing first makes a repeated press read the list again. The dataset must be open before
    // showCurrent asks the pane for its current attachment.
    dtEkler->close();
    dtEkler->open();
    ekPane_->showCurrent();
}

// Called by the button in the STANDARTMADDESI cell. Fills the question's other fields as well as
// the cell, and returns an empty string if the user picked nothing or the row could not be edited.
QString TfrmTetkikHazirlik::standartMaddesiSec()
{
    if (dtSorular->isReadOnly() || planId() == 0) return {};
    auto* w = Dmo->form<TfrmTetkikBolumceSoru>();
    w->Bolum = dtPlanlar->text(QStringLiteral("TETKIKKDEPARTMANKODU"));
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    // A row already in edit is used as it is. Otherwise the current row is put into edit, or a new
    // one is appended if the list has none. The picker has closed by then, so a cancel leaves the
    // checklist untouched.
    if (!dtSorular->isEditing() && !(dtSorular->currentRow() >= 0 ? dtSorular->edit() : dtSorular->append()))
        return {};
    // The clause is cut to 66 characters and the title to 20. The return value is cut in the same
    // way, so the cell and the row agree: a clause of 70 characters is 66 long in both.
    dtSorular->setValue(QStringLiteral("STANDARTMADDESI"), w->StandartMaddesi.left(66));
    dtSorular->setValue(QStringLiteral("STANDARTTANIMI"), w->StandartTanimi.left(20));
    dtSorular->setValue(QStringLiteral("SORU"), w->Soru);
    dtSorular->setValue(QStringLiteral("SORUNOTU"), w->SoruNotu);
    return w->StandartMaddesi.left(66);
}

// Shared by the four person pickers: alan receives the personnel number and adAlani the name. The
// result is the number, or empty if nothing was written, which the callers use to tell the two
// apart.
QString TfrmTetkikHazirlik::kisiSec(DataSet* ds, const QString& alan, const QString& adAlani)
{
    if (ds->isReadOnly()) return {};
    const auto s = denetim::personel();
    // The tests run from left to right, so the row is taken into edit only after a person was
    // chosen. A cancelled choice changes nothing.
    if (!s.secildi || !denetim::duzenlemeyeAl(ds)) return {};
    ds->setValue(alan, s.kod);
    // The name normally comes from the join, which is not run until the next read. Writing it here
    // shows the right person beside the number at once.
    ds->setValue(adAlani, s.ikinci);
    return s.kod;
}

QString TfrmTetkikHazirlik::gorusulenSec()
{
    return kisiSec(dtGorusulenler, QStringLiteral("SICILNO"), QStringLiteral("ADISOYADI"));
}

QString TfrmTetkikHazirlik::dagitimSec()
{
    return kisiSec(dtDagitim, QStringLiteral("SICILNO"), QStringLiteral("ADISOYADI"));
}

// The picker writes to the dataset and not through the boxes of the card, so the card is told of
// the change by hand, and only when a person was really taken.
void TfrmTetkikHazirlik::hazirlayanSec()
{
    if (!kisiSec(dtRapor, QStringLiteral("HAZIRLAYANSICILNO"), QStringLiteral("HAZIRLAYANADI")).isEmpty())
        kart_->setModified(true);
}

void TfrmTetkikHazirlik::onaylayanSec()
{
    if (!kisiSec(dtRapor, QStringLiteral("ONAYLAYANSICILNO"), QStringLiteral("ONAYLAYANADI")).isEmpty())
        kart_->setModified(true);
}
