/*
 * Edits product types on the left and the process steps of the current type on the right. The step
 * query, the key of a new step and the permission to insert one all depend on the type row that is
 * current.
 */
#include "TfrmPlanListe.h"
#include "UretimVerileri.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QSplitter>

using kivra::db::DataSet;

TfrmPlanListe::TfrmPlanListe(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPlanListe"));
    setWindowTitle(QStringLiteral("Ürün Tiplerine Göre Proses Tanımları"));
    dtTipler = urunTipleriListesi(this);
    // Equal step numbers fall back to ID, which keeps the order stable: steps numbered 10, 20, 20
    // with IDs 7, 9, 8 are listed as 7, 8, 9.
    dtProsesler =
        ekipman::tabloVerisi(this,
                             QStringLiteral("SELECT ID, SIRANO, PROSES, URUNTIPID FROM URUNTIPPROSESLERI "
                                            "WHERE URUNTIPID = :TIP ORDER BY SIRANO, ID"),
                             QStringLiteral("URUNTIPPROSESLERI"));
    dtProsesler->setMaster(dtTipler, {{QStringLiteral("TIP"), QStringLiteral("ID")}});
    // A step saved without URUNTIPID would match no type and so appear under none of them.
    connect(dtProsesler, &DataSet::newRecord, this, [this] {
        dtProsesler->setValue(QStringLiteral("URUNTIPID"), dtTipler->value(QStringLiteral("ID")));
    });
    // A step is saved after its type.
    dtProsesler->setValidator([this] { return !dtTipler->isEditing() || kivra::db::postAlone(dtTipler); });
    rapor_ = raporMenusuEkle({dtTipler, dtProsesler});

    auto* bolme = new QSplitter(Qt::Horizontal, this);
    auto* sol = new QGroupBox(QStringLiteral("Ürün Grup Tanımları"), bolme);
    auto* solDuzen = new QVBoxLayout(sol);
    const auto tipler = gezginliIzgara(QStringLiteral("Ürün Tip Tanımları"), dtTipler,
                                       {{QStringLiteral("URUNTIPI"), QStringLiteral("Ürün Tipi")}}, sol, 1);
    solDuzen->addWidget(tipler.kutu, 1);
    const auto prosesler = gezginliIzgara(QStringLiteral("Proses Tanımları"), dtProsesler,
                                          {{QStringLiteral("SIRANO"), QStringLiteral("Proses Sıra No")},
                                           {QStringLiteral("PROSES"), QStringLiteral("Proses Tanımı")}},
                                          bolme, 1);
    tipler.izgara->setEditable(true);
    prosesler.izgara->setEditable(true);
    araVeBulEkle(prosesler.izgara);
    bolme->setStretchFactor(0, 2);
    bolme->setStretchFactor(1, 3);
    govde()->addWidget(bolme, 1);
    resize(900, 560);
}

// Types open first because the step query takes its TIP parameter from the current type. Closing
// runs the other way round.
void TfrmPlanListe::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    dtTipler->open();
    dtProsesler->open();
}

void TfrmPlanListe::kapanirken()
{
    dtProsesler->close();
    dtTipler->close();
}

// The base class decides on rights first. Beyond that, just the insertion of a step is restricted,
// as it needs a type to belong to; edits and deletions pass on the base's answer.
bool TfrmPlanListe::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet == dtProsesler && operation == DataSet::Operation::Insert)
        return ustKayitHazir(dtTipler, QStringLiteral("Önce Bir Ürün Tipi Seçiniz..."));
    return true;
}
