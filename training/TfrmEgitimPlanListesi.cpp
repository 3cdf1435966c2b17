/*
 * Shows the training plans read-only in a two-level grid, with each plan's participants beneath
 * it. Participants are loaded twice: dtTum holds them all for the grid's model, while dtKatilimci
 * holds those of the current plan and goes with dtPlan to the report menu. Moving in the grid sets
 * dtPlan's current row, which the master link passes on to dtKatilimci. The datasets are opened
 * when the window is shown and closed with it.
 */
#include "TfrmEgitimPlanListesi.h"
#include "EgitimAraclari.h"

#include "platform/widgets/TwoLevelGrid.h"
#include "shell/Dmo.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QStyle>
#include <QVBoxLayout>

using egitim::sutun;
using kivra::db::DataSet;

TfrmEgitimPlanListesi::TfrmEgitimPlanListesi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmEgitimPlanListesi"));
    setWindowTitle(QStringLiteral("Eğitim Planı"));

    dtPlan = new DataSet(this);
    // EGITIMIVEREN is the full name of the person found by SICILNO, cut to 35 characters,
    // otherwise the text in EGITIMIVERECEK. Joining strings with NULL gives NULL in SQL, so a
    // person lacking ADI or SOYADI also falls back to that text.
    dtPlan->setSelectSql(QStringLiteral(
        "SELECT P.*, CAST(SUBSTRING(E.EGITIMTANIMI FROM 1 FOR 50) AS VARCHAR(50)) AS EGITIMTANIMI, "
        "COALESCE(CAST(SUBSTRING(TRIM(K.ADI) || ' ' || TRIM(K.SOYADI) FROM 1 FOR 35) AS VARCHAR(35)), "
        "P.EGITIMIVERECEK) AS EGITIMIVEREN FROM EGITIMPLANI P LEFT JOIN EGITIMTANIMLARI E ON E.EGITIMKODU = "
        "P.EGITIMKODU LEFT JOIN PERSONEL K ON K.SICILNO = P.SICILNO ORDER BY P.ID"));
    dtPlan->setReadOnly(true);
    // The left join keeps a participant whose SICILNO has no PERSONEL row; ADI and SOYADI are then
    // NULL.
    const QString katilimciSql = QStringLiteral(
        "SELECT K.*, P.ADI, P.SOYADI FROM EGITIMPERSONEL K LEFT JOIN PERSONEL P ON P.SICILNO = K.SICILNO");
    dtTum = new DataSet(this);
    dtTum->setSelectSql(katilimciSql + QStringLiteral(" ORDER BY K.EGITIMID, K.ID"));
    dtTum->setReadOnly(true);
    dtKatilimci = new DataSet(this);
    dtKatilimci->setSelectSql(katilimciSql + QStringLiteral(" WHERE K.EGITIMID = :ID ORDER BY K.ID"));
    dtKatilimci->setReadOnly(true);
    dtKatilimci->setMaster(dtPlan, {{QStringLiteral("ID"), QStringLiteral("ID")}});

    raporMenusu = yaziciEkle({dtPlan, dtKatilimci});
    auto* ara =
        dugmeEkle(QStringLiteral("Ara ve Bul"), style()->standardIcon(QStyle::SP_FileDialogContentsView));

    auto* kutu = new QGroupBox(QStringLiteral("Eğitim Planı"), this);
    auto* duzen = new QVBoxLayout(kutu);
    izgara = new kivra::widgets::TwoLevelGrid(kutu);
    model = new kivra::widgets::TwoLevelModel(dtPlan, dtTum, QStringLiteral("ID"), QStringLiteral("EGITIMID"),
                                              this);
    model->setMasterColumns({sutun("EGITIMKODU", "Egitim Kodu"), sutun("EGITIMTANIMI", "Eğitim Tanımı"),
                             sutun("EGITIMIVEREN", "Eğitimi Veren"), sutun("EGITIMYILI", "Eğitim Yılı"),
                             sutun("EGITIMBASLAMA", "Eğitim Başlama"), sutun("EGITIMBITIS", "Eğitim Bitiş"),
                             sutun("EGITIMSURE", "Süre (Saat)"), sutun("ACIKLAMA", "Açıklama"),
                             sutun("PERSONELDEGKRITERI", "Personel Değ.Kriteri"),
                             sutun("EGITMENDEGKRITERI", "Eğitmen Değ. Kriteri"), sutun("OK", "OK")});
    model->setDetailColumns({sutun("SICILNO", "Sicil No"), sutun("ADI", "Adı"), sutun("SOYADI", "Soyadı"),
                             sutun("EGITMENDEGKRITERI", "Eğitmen Değ. Kriteri"),
                             sutun("PERSONELDEGKRITERI", "Personel Değ. Kriteri"),
                             sutun("PERSONELDEGERSONUC", "Personel Değerlendirme Sonucu"),
                             sutun("EGITMENDEGERSONUC", "Eğitmen Değerlendirme Sonucu"),
                             sutun("ACIKLAMA", "Açıklama")});
    izgara->setModel(model);
    izgara->setToolTip(QStringLiteral("Personel Devam-Devamsızlık Durumu"));
    duzen->addWidget(izgara);
    govde()->addWidget(kutu, 1);
    connect(ara, &QAction::triggered, izgara, &kivra::widgets::TwoLevelGrid::showFilterDialog);
    // The current plan follows the row chosen in the grid, a plan or one of its participants.
    connect(izgara->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                // A participant's index has its plan as parent, so both kinds of row lead to a
                // plan index; one that maps to no dataset row leaves dtPlan where it is.
                const QModelIndex planSatiri = model->isMaster(i) ? i : i.parent();
                const int satir = model->dataSetRow(planSatiri);
                if (satir >= 0) dtPlan->setCurrentRow(satir);
            });
    resize(1200, 620);
}

void TfrmEgitimPlanListesi::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    dtPlan->open();
    dtTum->open();
    dtKatilimci->open();
    // The model groups dtTum's rows under those of dtPlan, so both are opened before it is
    // rebuilt.
    model->rebuild();
    izgara->reload();
}

void TfrmEgitimPlanListesi::kapanirken()
{
    // The detail closes first, because dtKatilimci hangs on dtPlan's current row.
    dtKatilimci->close();
    dtTum->close();
    dtPlan->close();
}
