/*
 * Edits training plans, their participants and the evaluation results on two tabs. dtPlan is the
 * master; dtKatilimci follows its current row, while dtDevam reads the same participant table for
 * all plans at once and feeds the two-level attendance grid. Signals reopen one participant view
 * when the other is stored, and dtDevam also when a plan changes, so the two stay alike. Pickers
 * behind the "..." cells put the choice into the dataset and return a single choice as the cell's
 * text. A participant can be added only once its plan is stored.
 */
#include "TfrmEgitimPlani.h"
#include "EgitimAraclari.h"
#include "TfrmEgitimLokasyonBazli.h"
#include "TfrmEgitimTanimlari.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "platform/widgets/TwoLevelGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using egitim::sutun;
using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
// Two grids can stand on one dataset: dtPlan and dtKatilimci each feed a grid on both tabs, so
// those grids work on the same rows and the same pending edit.
DataGrid* izgara(QWidget* parent, DataSet* veri, const QList<QPair<QString, QString>>& sutunlar)
{
    auto* g = new DataGrid(parent);
    g->setDataSet(veri);
    g->setColumns(sutunlar);
    return g;
}

// ust may be null, which leaves alt alone in the box; with both, alt takes the spare height.
QGroupBox* kutu(const QString& baslik, QWidget* parent, QWidget* ust, QWidget* alt)
{
    auto* k = new QGroupBox(baslik, parent);
    auto* l = new QVBoxLayout(k);
    if (ust) l->addWidget(ust);
    l->addWidget(alt, 1);
    return k;
}
} // namespace

TfrmEgitimPlani::TfrmEgitimPlani(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmEgitimPlani"));
    setWindowTitle(QStringLiteral("Eğitim Planlama"));
    yalnizCikistaSor();

    // Select and refresh share this text so that a row read again carries the same columns.
    // EGITIMTANIMI and ADISOYADI come from joined tables, not from the plan's own row, which is
    // why planIzgara makes them read-only.
    const QString planSql = QStringLiteral(
        "SELECT P.*, CAST(SUBSTRING(E.EGITIMTANIMI FROM 1 FOR 50) AS VARCHAR(50)) AS EGITIMTANIMI, "
        "CAST(SUBSTRING(TRIM(K.ADI) || ' ' || TRIM(K.SOYADI) FROM 1 FOR 35) AS VARCHAR(35)) AS ADISOYADI "
        "FROM EGITIMPLANI P LEFT JOIN EGITIMTANIMLARI E ON E.EGITIMKODU = P.EGITIMKODU "
        "LEFT JOIN PERSONEL K ON K.SICILNO = P.SICILNO");
    dtPlan = new DataSet(this);
    dtPlan->setSelectSql(planSql + QStringLiteral(" ORDER BY P.ID"));
    dtPlan->setRefreshSql(planSql + QStringLiteral(" WHERE P.ID = :ID"));
    dtPlan->setUpdateTable(QStringLiteral("EGITIMPLANI"), {QStringLiteral("ID")});
    dtPlan->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_EGITIMPLANI_ID"));
    connect(dtPlan, &DataSet::newRecord, this, [this] {
        // A new plan starts with the year of Dmo->SunucuZamani() and with OK at 0, so the check
        // box column has a definite value instead of NULL.
        dtPlan->setValue(QStringLiteral("EGITIMYILI"), Dmo->SunucuZamani().date().year());
        dtPlan->setValue(QStringLiteral("OK"), 0);
    });

    const QString katilimciSql = QStringLiteral(
        "SELECT K.*, P.ADI, P.SOYADI FROM EGITIMPERSONEL K LEFT JOIN PERSONEL P ON P.SICILNO = K.SICILNO");
    dtKatilimci = new DataSet(this);
    dtKatilimci->setSelectSql(katilimciSql + QStringLiteral(" WHERE K.EGITIMID = :ID ORDER BY K.ID"));
    dtKatilimci->setRefreshSql(katilimciSql + QStringLiteral(" WHERE K.ID = :ID"));
    dtKatilimci->setUpdateTable(QStringLiteral("EGITIMPERSONEL"), {QStringLiteral("ID")});
    dtKatilimci->setMaster(dtPlan, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtKatilimci, &DataSet::newRecord, this, [this] {
        // The row is tied to the plan through EGITIMID and takes over its two criteria as they
        // stand now. This is a copy: changing the plan's criteria later does not alter
        // participants already entered, and the second tab can change them per person.
        dtKatilimci->setValue(QStringLiteral("EGITIMID"), dtPlan->value(QStringLiteral("ID")));
        dtKatilimci->setValue(QStringLiteral("EGITMENDEGKRITERI"),
                              dtPlan->value(QStringLiteral("EGITMENDEGKRITERI")));
        dtKatilimci->setValue(QStringLiteral("PERSONELDEGKRITERI"),
                              dtPlan->value(QStringLiteral("PERSONELDEGKRITERI")));
    });

    // Every plan's participants, shown as rows under their plan.
    dtDevam = new DataSet(this);
    dtDevam->setSelectSql(katilimciSql + QStringLiteral(" ORDER BY K.EGITIMID, K.ID"));
    dtDevam->setRefreshSql(katilimciSql + QStringLiteral(" WHERE K.ID = :ID"));
    dtDevam->setUpdateTable(QStringLiteral("EGITIMPERSONEL"), {QStringLiteral("ID")});
    // Both views of the participants show what the other stored.
    const auto yenile = [](DataSet* ds) {
        if (ds->isOpen() && !ds->isEditing()) ds->open();
    };
    connect(dtDevam, &DataSet::posted, this, [this, yenile] { yenile(dtKatilimci); });
    // dtDevam's rows stand under the plans in the attendance grid, so changes to dtPlan count here
    // as well as those to dtKatilimci.
    for (DataSet* ds : {dtKatilimci, dtPlan})
        for (auto sinyal : {&DataSet::posted, &DataSet::postUndone})
            connect(ds, sinyal, this, [this, yenile] { yenile(dtDevam); });
    for (DataSet* ds : {dtKatilimci, dtPlan})
        connect(ds, &DataSet::rowRemoved, this, [this, yenile] { yenile(dtDevam); });

    dtKriter = new DataSet(this);
    dtKriter->setSelectSql(QStringLiteral("SELECT KRITER FROM EGITIMDEGKRITERI ORDER BY KRITER"));
    dtKriter->setReadOnly(true);
    dtSonuc = new DataSet(this);
    dtSonuc->setSelectSql(QStringLiteral("SELECT ID, SONUCTANIMI FROM EGITIMSONUCLARI ORDER BY ID"));
    dtSonuc->setReadOnly(true);
    // KRITER is named for both fields of the lookup, so the text shown is also the text stored.
    auto kriterListesi = [this](DataGrid* g, const char* alan) {
        g->setFieldDelegate(QString::fromLatin1(alan),
                            new kivra::widgets::LookupComboDelegate(dtKriter, QStringLiteral("KRITER"),
                                                                    QStringLiteral("KRITER"), g));
    };
    // Like the criteria, a result is stored as its SONUCTANIMI text, not as its ID; renaming a
    // result in EGITIMSONUCLARI leaves rows already evaluated unchanged.
    auto sonucListesi = [this](DataGrid* g, const char* alan) {
        g->setFieldDelegate(QString::fromLatin1(alan),
                            new kivra::widgets::LookupComboDelegate(dtSonuc, QStringLiteral("SONUCTANIMI"),
                                                                    QStringLiteral("SONUCTANIMI"), g));
    };
    // Wraps a picker without parameters for a "..." cell. The clicked index is ignored, because
    // the pickers work on the current row of their dataset.
    auto elips = [](DataGrid* g, const char* alan, std::function<QString()> secici) {
        g->setFieldDelegate(
            QString::fromLatin1(alan),
            new kivra::widgets::EllipsisDelegate([secici](const QModelIndex&) { return secici(); }, g));
    };

    raporMenusu = yaziciEkle({dtPlan, dtKatilimci});
    tazelemeDugmesi = dugmeEkle(QStringLiteral("Tazeleme Eğitimleri..."));
    connect(tazelemeDugmesi, &QAction::triggered, this,
            [] { yetkiyleAc(Dmo->form<TfrmEgitimLokasyonBazli>()); });

    planGezgini = kayitGezgini(this, dtPlan);
    govde()->addWidget(planGezgini);
    sayfalar = new QTabWidget(this);

    // Tab "Eğitim Planı".
    auto* planSayfasi = new QWidget(sayfalar);
    auto* planDuzen = new QHBoxLayout(planSayfasi);
    auto* sol = new QSplitter(Qt::Vertical, planSayfasi);
    planIzgara = izgara(sol, dtPlan,
                        {sutun("EGITIMKODU", "Egitim Kodu"), sutun("EGITIMTANIMI", "Eğitim Tanımı"),
                         sutun("SICILNO", "Sicil No"), sutun("ADISOYADI", "Adı Soyadı"),
                         sutun("EGITIMIVERECEK", "veya / Eğitimi Veren Firma"),
                         sutun("EGITIMYILI", "Eğitim Yılı"), sutun("EGITIMBASLAMA", "Eğitim Başlama"),
                         sutun("EGITIMBITIS", "Eğitim Bitiş"), sutun("EGITIMSURE", "Süre (Saat)"),
                         sutun("ACIKLAMA", "Açıklama"), sutun("PERSONELDEGKRITERI", "Personel Değ.Kriteri"),
                         sutun("EGITMENDEGKRITERI", "Eğitmen Değ. Kriteri"), sutun("OK", "OK")});
    planIzgara->setEditable(true);
    planIzgara->setCheckFields({QStringLiteral("OK")});
    planIzgara->setReadOnlyFields({QStringLiteral("EGITIMTANIMI"), QStringLiteral("ADISOYADI")});
    elips(planIzgara, "EGITIMKODU", [this] { return egitimSec(); });
    elips(planIzgara, "SICILNO", [this] { return egitmenSec(); });
    kriterListesi(planIzgara, "PERSONELDEGKRITERI");
    kriterListesi(planIzgara, "EGITMENDEGKRITERI");
    egitim::notAlani(planIzgara, QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"));
    // Matches dtPlan's ID with dtDevam's EGITIMID to put each participant under its plan.
    // dtKatilimci would not do here, as it holds only the current plan's rows.
    devamModeli = new kivra::widgets::TwoLevelModel(dtPlan, dtDevam, QStringLiteral("ID"),
                                                    QStringLiteral("EGITIMID"), this);
    devamModeli->setMasterColumns({sutun("EGITIMKODU", "Egitim Kodu"), sutun("EGITIMTANIMI", "Eğitim Tanımı"),
                                   sutun("EGITIMBASLAMA", "Eğitim Başlama"),
                                   sutun("EGITIMBITIS", "Eğitim Bitiş")});
    devamModeli->setDetailColumns(
        {sutun("SICILNO", "Sicil No"), sutun("ADI", "Adı"), sutun("SOYADI", "Soyadı"),
         sutun("EGITMENDEGKRITERI", "Eğitmen Değ. Kriteri"),
         sutun("PERSONELDEGKRITERI", "Personel Değ. Kriteri"),
         sutun("PERSONELDEGERSONUC", "Personel Değerlendirme Sonucu"),
         sutun("EGITMENDEGERSONUC", "Eğitmen Değerlendirme Sonucu"), sutun("ACIKLAMA", "Açıklama")});
    // ADI and SOYADI are left out because they come from PERSONEL through the join; the criteria
    // are edited per person on the second tab.
    devamModeli->setEditableFields({QStringLiteral("SICILNO"), QStringLiteral("PERSONELDEGERSONUC"),
                                    QStringLiteral("EGITMENDEGERSONUC"), QStringLiteral("ACIKLAMA")});
    devamIzgara = new kivra::widgets::TwoLevelGrid(sol);
    devamIzgara->setModel(devamModeli);
    // Column 0 is Sicil No among the detail columns, so this number must follow if their order
    // changes. The picker gets dtDevam, the dataset this grid shows, not dtKatilimci.
    devamIzgara->setItemDelegateForColumn(
        0, new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return katilimciSec(dtDevam); },
                                                devamIzgara));
    // Every plan shows its participants; the plan chosen in either grid is the same.
    connect(devamModeli, &QAbstractItemModel::modelReset, devamIzgara, [this] {
        // A model reset collapses the tree, so it is expanded again each time; the columns are
        // sized afterwards so that the participant rows count in the widths.
        devamIzgara->expandAll();
        for (int c = 0; c < devamModeli->columnCount(); ++c)
            devamIzgara->resizeColumnToContents(c);
    });
    sol->addWidget(kutu(QStringLiteral("Eğitim Planı"), sol, nullptr, planIzgara));
    sol->addWidget(kutu(QStringLiteral("Personel Devam-Devamsızlık Durumu"), sol, nullptr, devamIzgara));
    sol->setStretchFactor(0, 3);
    sol->setStretchFactor(1, 2);
    katilanGezgini = kayitGezgini(planSayfasi, dtKatilimci);
    katilanIzgara = izgara(planSayfasi, dtKatilimci,
                           {sutun("SICILNO", "Sicil No"), sutun("ADI", "Adı"), sutun("SOYADI", "Soyadı")});
    katilanIzgara->setEditable(true);
    katilanIzgara->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    // Here the picker may bring several persons at once, unlike in the attendance grid, where one
    // person replaces the one on the row.
    elips(katilanIzgara, "SICILNO", [this] { return katilimcilarSec(); });
    planDuzen->addWidget(sol, 3);
    auto* katilanlar = kutu(QStringLiteral("Eğitime Katılanlar"), planSayfasi, katilanGezgini, katilanIzgara);
    planDuzen->addWidget(katilanlar, 1);
    sayfalar->addTab(planSayfasi, QStringLiteral("Eğitim Planı"));

    // Tab "Değerlendirme".
    auto* degerSayfasi = new QSplitter(Qt::Vertical, sayfalar);
    degerPlanIzgara =
        izgara(degerSayfasi, dtPlan,
               {sutun("EGITIMKODU", "Egitim Kodu"), sutun("EGITIMTANIMI", "Eğitim Tanımı"),
                sutun("EGITIMIVERECEK", "Eğitimi Veren"), sutun("EGITIMYILI", "Eğitim Yılı"),
                sutun("EGITIMBASLAMA", "Eğitim Başlama"), sutun("EGITIMBITIS", "Eğitim Bitiş"),
                sutun("EGITIMSURE", "Süre (Saat)"), sutun("ACIKLAMA", "Açıklama"), sutun("OK", "OK")});
    // Unlike planIzgara, this grid is not switched to editing; it serves to choose the plan whose
    // participants are evaluated below.
    degerPlanIzgara->setCheckFields({QStringLiteral("OK")});
    degerPlanIzgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    degerlendirmeIzgara =
        izgara(degerSayfasi, dtKatilimci,
               {sutun("SICILNO", "Sicil No"), sutun("ADI", "Adı"), sutun("SOYADI", "Soyadı"),
                sutun("EGITMENDEGKRITERI", "Eğitmen Değerlendirme Kriteri"),
                sutun("EGITMENDEGERSONUC", "Eğitmen Değerlendirme Sonucu"),
                sutun("PERSONELDEGKRITERI", "Personel Değerlendirme Kriteri"),
                sutun("PERSONELDEGERSONUC", "Personel Değerlendirme Sonucu"), sutun("ACIKLAMA", "Açıklama")});
    degerlendirmeIzgara->setEditable(true);
    degerlendirmeIzgara->setReadOnlyFields(
        {QStringLiteral("SICILNO"), QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    kriterListesi(degerlendirmeIzgara, "EGITMENDEGKRITERI");
    kriterListesi(degerlendirmeIzgara, "PERSONELDEGKRITERI");
    sonucListesi(degerlendirmeIzgara, "EGITMENDEGERSONUC");
    sonucListesi(degerlendirmeIzgara, "PERSONELDEGERSONUC");
    egitim::notAlani(degerlendirmeIzgara, QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"));
    degerSayfasi->addWidget(
        kutu(QStringLiteral("Eğitime Katılan Personel"), degerSayfasi, nullptr, degerPlanIzgara));
    degerSayfasi->addWidget(
        kutu(QStringLiteral("Eğitime Katılan Personel ve Eğitimi Veren Kişinin Değerlendirilmesi"),
             degerSayfasi, nullptr, degerlendirmeIzgara));
    sayfalar->addTab(degerSayfasi, QStringLiteral("Değerlendirme"));

    araVeBulEkle(planIzgara);
    govde()->addWidget(sayfalar, 1);
    resize(1280, 700);
}

void TfrmEgitimPlani::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // The master opens first, since dtKatilimci takes its :ID from the plan's current row.
    dtPlan->open();
    dtKatilimci->open();
    dtDevam->open();
    dtKriter->open();
    dtSonuc->open();
    sayfalar->setCurrentIndex(0);
}

void TfrmEgitimPlani::kapanirken()
{
    dtDevam->close();
    dtKatilimci->close();
    dtPlan->close();
    dtKriter->close();
    dtSonuc->close();
}

bool TfrmEgitimPlani::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // A refusal by KivraForm stands. The plan rule below is added only for inserts into
    // dtKatilimci, so editing or deleting a participant does not make this method store the plan.
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // A participant hangs on a stored plan: a plan being edited is stored first; when that is refused
    // no participant row is begun.
    if (dataSet == dtKatilimci && operation == DataSet::Operation::Insert) return ustKayitHazir(dtPlan);
    return true;
}

// The picker runs first and the plan is put into edit only afterwards, so leaving it without a
// choice does not touch the row. An empty result means no plan row, no choice or a refused edit;
// otherwise the first 15 characters of the code are both written and returned.
QString TfrmEgitimPlani::egitimSec()
{
    if (dtPlan->currentRow() < 0) return {};
    auto* w = Dmo->form<TfrmEgitimTanimlari>();
    w->GirisModu = TfrmEgitimTanimlari::Secici;
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    if (!dtPlan->isEditing() && !dtPlan->edit()) return {};
    const QString kod = w->EgitimKodu.left(15);
    dtPlan->setValue(QStringLiteral("EGITIMKODU"), kod);
    return kod;
}

QString TfrmEgitimPlani::egitmenSec()
{
    if (dtPlan->currentRow() < 0) return {};
    return TfrmPersonelListe::satiraSec(dtPlan);
}

// Serves a participant row that already exists: the chosen person replaces its SICILNO, and
// without a current row the picker is not opened at all.
QString TfrmEgitimPlani::katilimciSec(DataSet* katilimcilar)
{
    if (katilimcilar->currentRow() < 0) return {};
    const TfrmPersonelListe* picker = egitim::personelSec(false);
    if (!picker) return {};
    if (!katilimcilar->isEditing() && !katilimcilar->edit()) return {};
    katilimcilar->setValue(QStringLiteral("SICILNO"), picker->SicilNo);
    return picker->SicilNo;
}

// With CB1 checked, the chosen persons become new rows and the return value stays empty, since no
// single cell text applies. A row still being edited is stored first; when that fails it is
// cancelled and none of the persons are added. Otherwise one person goes on the current row,
// replacing its SICILNO, or on a fresh row when there is none, and the number is returned.
QString TfrmEgitimPlani::katilimcilarSec()
{
    const TfrmPersonelListe* picker = egitim::personelSec(true);
    QString tek;
    if (picker && picker->CB1->isChecked()) {
        // One participant row of the current plan per selected person, all or none.
        if (!kivra::db::postAlone(dtKatilimci))
            dtKatilimci->cancel();
        else
            egitim::sicilleriEkle(dtKatilimci, egitim::secilenSiciller(*picker));
    } else if (picker && (dtKatilimci->currentRow() >= 0 || dtKatilimci->append()) &&
               (dtKatilimci->isEditing() || dtKatilimci->edit())) {
        dtKatilimci->setValue(QStringLiteral("SICILNO"), picker->SicilNo);
        tek = picker->SicilNo;
    }
    // Picked or not: pending changes are stored and the participants read again.
    if (dtKatilimci->isEditing()) kivra::db::postAlone(dtKatilimci);
    // Reading again also brings ADI and SOYADI from the join for the numbers just stored.
    dtKatilimci->refresh();
    return tek;
}
