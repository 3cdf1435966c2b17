/*
 * Shows the planning runs in a read-only grid and opens the chosen one in another window. The
 * query is opened when the window is shown and closed when it goes. Activating a row runs
 * calismayiAc, which hands the run's ID to planlamaPenceresiAc; that finds the target by name,
 * fills its entry fields and opens it through the rights check. The calismaAcildi hook follows
 * only when this succeeded.
 */
#include "PlanlamaCalismalari.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QGroupBox>
#include <QVBoxLayout>

PlanlamaCalismalari::PlanlamaCalismalari(QWidget* parent) : KivraForm(0, parent)
{
    setWindowTitle(QStringLiteral("Satınala ve Yarımamul İhtiyaç Planlama"));
    araCubugu();
    dtCalismalar = new kivra::db::DataSet(this);
    // The left join keeps a run whose SICILNO has no PERSONEL row; its name columns are then null.
    dtCalismalar->setSelectSql(
        QStringLiteral("SELECT S.ID, S.ZAMAN, S.SICILNO, P.ADI, P.SOYADI FROM SATPLANLAMA S LEFT "
                       "JOIN PERSONEL P ON P.SICILNO = S.SICILNO ORDER BY S.ID"));
    dtCalismalar->setReadOnly(true);
    auto* kutu = new QGroupBox(QStringLiteral("Satınala ve Yarımamul İhtiyaç Planlama"), this);
    auto* l = new QVBoxLayout(kutu);
    gridCalismalar = new kivra::widgets::DataGrid(kutu);
    gridCalismalar->setDataSet(dtCalismalar);
    gridCalismalar->setColumns({{QStringLiteral("ZAMAN"), QStringLiteral("Planlama Zamanı")},
                                {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    gridCalismalar->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(gridCalismalar, &kivra::widgets::DataGrid::rowActivated, this, [this] {
        if (calismayiAc()) calismaAcildi();
    });
    l->addWidget(gridCalismalar, 1);
    govde()->addWidget(kutu, 1);
    resize(640, 480);
}

void PlanlamaCalismalari::gosterilirken()
{
    dtCalismalar->open();
    // The query sorts by ID, so the last record is the run with the highest ID.
    dtCalismalar->last();
}

void PlanlamaCalismalari::kapanirken()
{
    dtCalismalar->close();
}

bool PlanlamaCalismalari::planlamaPenceresiAc(const QString& sinif, int girisModu, int kayitId)
{
    // The cast gives null for a window of another type as well as for none, and both end in the
    // message.
    auto* w = qobject_cast<KivraForm*>(Dmo->formlar().instance(sinif));
    if (!w) {
        Dmo->Mesaj(QStringLiteral("Satınalma ve Yarı Mamul İhtiyaç Hesaplama Pencereleri Henüz Kullanıma "
                                  "Açılmamıştır..."));
        return false;
    }
    // The entry fields are set before the window is opened, so they are in place when it is shown.
    w->GirisModu = girisModu;
    w->KayitID = kayitId;
    return yetkiyleAc(w) != PencereReddedildi;
}

bool PlanlamaCalismalari::calismayiAc()
{
    // An empty list has no current row; the call then returns false without a message.
    if (dtCalismalar->currentRow() < 0) return false;
    return planlamaPenceresiAc(QStringLiteral("TfrmUretimPlanlama"), 0,
                               dtCalismalar->value(QStringLiteral("ID")).toInt());
}
