/*
 * Shows positions with their required qualifications as a two-level, read-only tree and offers the
 * same data to the report menu. Two DataSets read the matrix: dtMatris holds all its rows for the
 * tree, while dtSecili follows the current position for the report. Moving in the tree moves
 * dtPozisyon, and dtSecili follows as its detail. The model is rebuilt after the DataSets are
 * opened.
 */
#include "TfrmEgitimKalifikasyonKarsilatirma.h"

#include "platform/widgets/TwoLevelGrid.h"
#include "shell/Dmo.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QStyle>
#include <QVBoxLayout>

using kivra::db::DataSet;

TfrmEgitimKalifikasyonKarsilatirma::TfrmEgitimKalifikasyonKarsilatirma(QWidget* parent)
    : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmEgitimKalifikasyonKarsilatirma"));
    setWindowTitle(QStringLiteral("Eğitim Matrisi Kalfikasyon Karşılaştırma ve Yazdırma"));
    dtPozisyon = new DataSet(this);
    // The LEFT JOIN keeps vacant positions, whose name columns are then null.
    dtPozisyon->setSelectSql(QStringLiteral("SELECT O.ID, O.NAME AS POZISYONTANIMI, O.SICILNO, P.ADI, "
                                            "P.SOYADI FROM ORGANIGRAM O LEFT JOIN PERSONEL P "
                                            "ON P.SICILNO = O.SICILNO ORDER BY O.ID"));
    dtPozisyon->setReadOnly(true);
    // Shared by both matrix queries, so the tree and the report show the same columns.
    const QString matrisSql = QStringLiteral(
        "SELECT M.ORGID, M.KALIFIKASYONKODU, A.KALIFIKASYONTANIMI, M.KARISLIYOR FROM EGITIMKALIFIKEMATRIS M "
        "LEFT JOIN EGITIMKALIFIKASYONALANLARI A ON A.KALIFIKASYONKODU = M.KALIFIKASYONKODU");
    dtMatris = new DataSet(this);
    dtMatris->setSelectSql(matrisSql + QStringLiteral(" ORDER BY M.ORGID, M.ID"));
    dtMatris->setReadOnly(true);
    dtSecili = new DataSet(this);
    dtSecili->setSelectSql(matrisSql + QStringLiteral(" WHERE M.ORGID = :ID ORDER BY M.ID"));
    dtSecili->setReadOnly(true);
    // The ID of the current position fills :ID, which the query compares with M.ORGID.
    dtSecili->setMaster(dtPozisyon, {{QStringLiteral("ID"), QStringLiteral("ID")}});

    raporMenusu = raporMenusuEkle({dtPozisyon, dtSecili});
    auto* ara =
        dugmeEkle(QStringLiteral("Ara ve Bul"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* ac = dugmeEkle(QStringLiteral("Tümünü Aç"), style()->standardIcon(QStyle::SP_ArrowDown));
    auto* kapat = dugmeEkle(QStringLiteral("Tümünü Kapat"), style()->standardIcon(QStyle::SP_ArrowUp));

    auto* kutu = new QGroupBox(QStringLiteral("Eğitim Matris Kalfikasyon Karşılaştırması"), this);
    auto* duzen = new QVBoxLayout(kutu);
    izgara = new kivra::widgets::TwoLevelGrid(kutu);
    // Rows are matched by value: a matrix row with ORGID 12 goes under the position with ID 12.
    model = new kivra::widgets::TwoLevelModel(dtPozisyon, dtMatris, QStringLiteral("ID"),
                                              QStringLiteral("ORGID"), this);
    model->setMasterColumns({{QStringLiteral("POZISYONTANIMI"), QStringLiteral("Pozisyon Tanımı")},
                             {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                             {QStringLiteral("ADI"), QStringLiteral("Adı")},
                             {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    model->setDetailColumns({{QStringLiteral("KALIFIKASYONKODU"), QStringLiteral("Kalifikasyon Kodu")},
                             {QStringLiteral("KALIFIKASYONTANIMI"), QStringLiteral("Kalifikasyon Tanımı")},
                             {QStringLiteral("KARISLIYOR"), QStringLiteral("Karşılama Durumu")}});
    model->setCheckFields({QStringLiteral("KARISLIYOR")});
    izgara->setModel(model);
    duzen->addWidget(izgara);
    govde()->addWidget(kutu, 1);
    connect(ara, &QAction::triggered, izgara, &kivra::widgets::TwoLevelGrid::showFilterDialog);
    connect(ac, &QAction::triggered, izgara, &QTreeView::expandAll);
    connect(kapat, &QAction::triggered, izgara, &QTreeView::collapseAll);
    // Has to come after setModel, because a Qt view gets a new selection model with each model and
    // a connection to the earlier one would not see these changes.
    connect(izgara->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                // A qualification row is traced to its parent, so clicking either level selects
                // the position. The row is translated by the model, as tree rows need not be
                // DataSet rows.
                const int satir = model->dataSetRow(model->isMaster(i) ? i : i.parent());
                // A negative row means there is no position behind the index; the current one is
                // then kept.
                if (satir >= 0) dtPozisyon->setCurrentRow(satir);
            });
    resize(900, 600);
}

void TfrmEgitimKalifikasyonKarsilatirma::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // The master is opened before dtSecili, which takes its parameter from it.
    dtPozisyon->open();
    dtMatris->open();
    dtSecili->open();
    // The model groups the rows of both DataSets, so it is rebuilt once they are open and before
    // the grid is reloaded.
    model->rebuild();
    izgara->reload();
}

void TfrmEgitimKalifikasyonKarsilatirma::kapanirken()
{
    // Closed in reverse, details before the master, so that dtSecili does not follow a master that
    // is going away.
    dtSecili->close();
    dtMatris->close();
    dtPozisyon->close();
}
