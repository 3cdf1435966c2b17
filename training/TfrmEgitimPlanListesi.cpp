#include "TfrmEgitimPlanListesi.h"

#include "platform/widgets/TwoLevelGrid.h"
#include "shell/Dmo.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QStyle>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{
QPair<QString, QString> s(const char* f, const char* c)
{
    return qMakePair(QString::fromLatin1(f), QString::fromUtf8(c));
}
} // namespace

TfrmEgitimPlanListesi::TfrmEgitimPlanListesi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmEgitimPlanListesi"));
    setWindowTitle(QStringLiteral("Eğitim Planı"));

    dtPlan = new DataSet(this);
    dtPlan->setSelectSql(QStringLiteral(
        "SELECT P.*, CAST(SUBSTRING(E.EGITIMTANIMI FROM 1 FOR 50) AS VARCHAR(50)) AS EGITIMTANIMI, "
        "COALESCE(CAST(SUBSTRING(TRIM(K.ADI) || ' ' || TRIM(K.SOYADI) FROM 1 FOR 35) AS VARCHAR(35)), "
        "P.EGITIMIVERECEK) AS EGITIMIVEREN FROM EGITIMPLANI P LEFT JOIN EGITIMTANIMLARI E ON E.EGITIMKODU = "
        "P.EGITIMKODU LEFT JOIN PERSONEL K ON K.SICILNO = P.SICILNO ORDER BY P.ID"));
    dtPlan->setReadOnly(true);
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
    model->setMasterColumns({s("EGITIMKODU", "Egitim Kodu"), s("EGITIMTANIMI", "Eğitim Tanımı"),
                             s("EGITIMIVEREN", "Eğitimi Veren"), s("EGITIMYILI", "Eğitim Yılı"),
                             s("EGITIMBASLAMA", "Eğitim Başlama"), s("EGITIMBITIS", "Eğitim Bitiş"),
                             s("EGITIMSURE", "Süre (Saat)"), s("ACIKLAMA", "Açıklama"),
                             s("PERSONELDEGKRITERI", "Personel Değ.Kriteri"),
                             s("EGITMENDEGKRITERI", "Eğitmen Değ. Kriteri"), s("OK", "OK")});
    model->setDetailColumns(
        {s("SICILNO", "Sicil No"), s("ADI", "Adı"), s("SOYADI", "Soyadı"),
         s("EGITMENDEGKRITERI", "Eğitmen Değ. Kriteri"), s("PERSONELDEGKRITERI", "Personel Değ. Kriteri"),
         s("PERSONELDEGERSONUC", "Personel Değerlendirme Sonucu"),
         s("EGITMENDEGERSONUC", "Eğitmen Değerlendirme Sonucu"), s("ACIKLAMA", "Açıklama")});
    izgara->setModel(model);
    izgara->setToolTip(QStringLiteral("Personel Devam-Devamsızlık Durumu"));
    duzen->addWidget(izgara);
    govde()->addWidget(kutu, 1);
    connect(ara, &QAction::triggered, izgara, &kivra::widgets::TwoLevelGrid::showFilterDialog);
    // The current plan follows the row chosen in the grid, a plan or one of its participants.
    connect(izgara->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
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
    model->rebuild();
    izgara->reload();
}

void TfrmEgitimPlanListesi::kapanirken()
{
    dtKatilimci->close();
    dtTum->close();
    dtPlan->close();
}
