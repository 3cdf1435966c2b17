/*
 * Edits or picks from two linked lists, groups and the definitions that belong to the current
 * group. The definitions follow the group through a master link on ID, and a definition still
 * being typed has to be saved before the group can change. GirisModu is read at each showing and
 * decides whether the form edits or only hands back a group id.
 */
#include "TfrmTeknikOzellik.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using kivra::db::DataSet;

TfrmTeknikOzellik::TfrmTeknikOzellik(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTeknikOzellik"));
    setWindowTitle(QStringLiteral("Teknik Özellik"));
    araVeBulEkle();
    gezginEkle();
    liste()->setSelectSql(QStringLiteral("SELECT ID, TEKNIKGRUP FROM TEKNIKGRUP ORDER BY ID"));
    liste()->setUpdateTable(QStringLiteral("TEKNIKGRUP"), {QStringLiteral("ID")});
    liste()->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TEKNIKGRUP_ID"));
    izgara()->setColumns({{QStringLiteral("TEKNIKGRUP"), QStringLiteral("Teknik Grup")}});

    dtTanim = new DataSet(this);
    dtTanim->setSelectSql(QStringLiteral(
        "SELECT ID, TEKNIKTANIM, TEKNIKGRUPID FROM TEKNIKTANIM WHERE TEKNIKGRUPID = :ID ORDER BY ID"));
    dtTanim->setUpdateTable(QStringLiteral("TEKNIKTANIM"), {QStringLiteral("ID")});
    dtTanim->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TEKNIKTANIM_ID"));
    dtTanim->setMaster(liste(), {{QStringLiteral("ID"), QStringLiteral("ID")}});
    // The link only filters what is read; a new definition has to be given its group's ID here or
    // it would not belong to the group on screen.
    connect(dtTanim, &DataSet::newRecord, this, [this] {
        dtTanim->setValue(QStringLiteral("TEKNIKGRUPID"), liste()->value(QStringLiteral("ID")));
    });
    // Definitions being typed are saved before another group is shown.
    liste()->setBeforeMove([this] { return !dtTanim->isEditing() || kivra::db::postAlone(dtTanim); });

    auto tanimlar =
        gezginliIzgara(QStringLiteral("Teknik Tanımlar"), dtTanim,
                       {{QStringLiteral("TEKNIKTANIM"), QStringLiteral("Teknik Tanım")}}, this, 1);
    tanimIzgarasi = tanimlar.izgara;
    tanimGezgini_ = tanimlar.gezgin;
    silmeSorusu(tanimGezgini_);
    // The groups (the list's own grid) beside their definitions.
    auto* yan = new QHBoxLayout;
    auto* gruplar = new QGroupBox(QStringLiteral("Teknik Gruplar"), this);
    auto* g = new QVBoxLayout(gruplar);
    // Taking the last widget first and inserting at position 0 keeps the order: A, B, C go in as
    // C, then B above it, then A. Counting down also keeps the remaining indexes valid while items
    // are removed. Only the grid takes the spare height.
    for (int i = govde()->count() - 1; i >= 0; --i) {
        QWidget* w = govde()->itemAt(i)->widget();
        if (!w) continue;
        govde()->removeWidget(w);
        g->insertWidget(0, w, w == izgara() ? 1 : 0);
    }
    yan->addWidget(gruplar, 1);
    yan->addWidget(tanimlar.kutu, 1);
    govde()->addLayout(yan, 1);
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int) {
        if (!seciciModda()) SecimOK = 1;
    });
    resize(820, 520);
}

void TfrmTeknikOzellik::gosterilirken()
{
    // The results of an earlier showing are cleared, so a closed picker cannot report an old
    // choice.
    SecimOK = 0;
    TeknikGrupID = 0;
    const bool secici = GirisModu == 2;
    seciciModu(secici);
    if (secici)
        TDmo::SaltOkunur(dtTanim);
    else
        TDmo::Yazilabilir(dtTanim);
    tanimIzgarasi->setEditable(!secici);
    tanimGezgini_->setDataSet(dtTanim);
    // The master opens before its detail, which needs the current ID; closing goes the other way
    // round.
    liste()->open();
    dtTanim->open();
}

void TfrmTeknikOzellik::kapanirken()
{
    dtTanim->close();
    liste()->close();
}

void TfrmTeknikOzellik::secimiAl()
{
    TeknikGrupID = liste()->value(QStringLiteral("ID")).toInt();
}

// The general rule decides first. A new definition also needs a group that ustKayitHazir accepts,
// because newRecord copies that group's ID.
bool TfrmTeknikOzellik::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraListeForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet == dtTanim && operation == DataSet::Operation::Insert) return ustKayitHazir(liste());
    return true;
}
