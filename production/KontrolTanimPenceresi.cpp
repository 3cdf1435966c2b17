/*
 * Builds a three-level editor from a Tanim: product types, the groups of the current type and the
 * items of the current group. The table, key and generator names come from the Tanim, so one class
 * serves several sets of criteria tables. Each lower dataset takes its query parameter from the
 * one above, copies that key into new records and has its parent posted first. Inserts are refused
 * while the parent record is not ready. Datasets open from the top level down and close in
 * reverse.
 */
#include "KontrolTanimPenceresi.h"
#include "UretimVerileri.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QSplitter>

using kivra::db::DataSet;

// tanim_ copies the struct but not the texts its const char* members point to; after construction
// only formKodu is read from it here.
KontrolTanimPenceresi::KontrolTanimPenceresi(const Tanim& tanim, QWidget* parent)
    : KivraForm(tanim.formKodu, parent), tanim_(tanim)
{
    setObjectName(QString::fromLatin1(tanim.ad));
    setWindowTitle(QString::fromUtf8(tanim.baslik));
    if (!tanim.konumSakla) konumSaklanmaz();
    const QString grup = QString::fromLatin1(tanim.grupTablosu);
    const QString detay = QString::fromLatin1(tanim.detayTablosu);
    const QString anahtar = QString::fromLatin1(tanim.detayAnahtari);

    dtTipler = urunTipleriListesi(this);
    dtGruplar = new DataSet(this);
    dtGruplar->setSelectSql(
        QStringLiteral("SELECT ID, URUNID, KONTROLGRUBU, GRUPKODU, GRUPTANIMI, URUNTIPI FROM %1 "
                       "WHERE URUNTIPI = :URUNTIPI ORDER BY ID")
            .arg(grup));
    dtGruplar->setUpdateTable(grup, {QStringLiteral("ID")});
    dtGruplar->setGenerator(QStringLiteral("ID"), QString::fromLatin1(tanim.grupUreteci));
    // Each pair is the query parameter and the master field that feeds it.
    dtGruplar->setMaster(dtTipler, {{QStringLiteral("URUNTIPI"), QStringLiteral("URUNTIPI")}});
    // The select filters on URUNTIPI, so a new group without its type would not come back under
    // that type when the list is read again.
    connect(dtGruplar, &DataSet::newRecord, this, [this] {
        dtGruplar->setValue(QStringLiteral("URUNTIPI"), dtTipler->value(QStringLiteral("URUNTIPI")));
    });
    dtDetaylar = new DataSet(this);
    // The two-argument arg() fills both uses of %2 at once, so the key column that is selected is
    // also the one filtered on.
    dtDetaylar->setSelectSql(
        QStringLiteral("SELECT ID, %2, DETAYKODU, DETAYTANIMI FROM %1 WHERE %2 = :GRUP ORDER BY ID")
            .arg(detay, anahtar));
    dtDetaylar->setUpdateTable(detay, {QStringLiteral("ID")});
    dtDetaylar->setGenerator(QStringLiteral("ID"), QString::fromLatin1(tanim.detayUreteci));
    dtDetaylar->setMaster(dtGruplar, {{QStringLiteral("GRUP"), QStringLiteral("ID")}});
    // anahtar is captured by value because the handler runs long after the constructor's local has
    // gone.
    connect(dtDetaylar, &DataSet::newRecord, this,
            [this, anahtar] { dtDetaylar->setValue(anahtar, dtGruplar->value(QStringLiteral("ID"))); });
    // A group is saved after its type, an item after its type and group.
    dtGruplar->setValidator([this] { return !dtTipler->isEditing() || kivra::db::postAlone(dtTipler); });
    // The && chain posts the type before the group and stops at the first post that fails, so an
    // item is not saved under an unsaved parent. A parent that is not being edited counts as
    // ready.
    dtDetaylar->setValidator([this] {
        return (!dtTipler->isEditing() || kivra::db::postAlone(dtTipler)) &&
               (!dtGruplar->isEditing() || kivra::db::postAlone(dtGruplar));
    });

    rapor_ = raporMenusuEkle({dtTipler, dtGruplar, dtDetaylar});

    auto* bolme = new QSplitter(Qt::Horizontal, this);
    const auto tipler = gezginliIzgara(QStringLiteral("Ürün Tip Tanımları"), dtTipler,
                                       {{QStringLiteral("URUNTIPI"), QStringLiteral("Ürün Tipi")}}, bolme, 1);
    gridTipler_ = tipler.izgara;
    auto* sag = new QSplitter(Qt::Vertical, bolme);
    const auto gruplar =
        gezginliIzgara(QString::fromUtf8(tanim.grupBasligi), dtGruplar,
                       {{QStringLiteral("KONTROLGRUBU"), QString::fromUtf8(tanim.grupSutunu)},
                        {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                        {QStringLiteral("GRUPTANIMI"), QStringLiteral("Grup Tanımı")}},
                       sag, 1);
    const auto detaylar = gezginliIzgara(QString::fromUtf8(tanim.detayBasligi), dtDetaylar,
                                         {{QStringLiteral("DETAYKODU"), QStringLiteral("Detay Kodu")},
                                          {QStringLiteral("DETAYTANIMI"), QStringLiteral("Detay Tanımı")}},
                                         sag, 1);
    for (auto* g : {tipler.izgara, gruplar.izgara, detaylar.izgara})
        g->setEditable(true);
    araVeBulEkle(gruplar.izgara);
    bolme->setStretchFactor(0, 1);
    bolme->setStretchFactor(1, 3);
    govde()->addWidget(bolme, 1);
    resize(1100, 620);
}

void KontrolTanimPenceresi::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, tanim_.formKodu);
    dtTipler->open();
    dtGruplar->open();
    dtDetaylar->open();
}

void KontrolTanimPenceresi::kapanirken()
{
    // Children close before their masters, the reverse of opening.
    dtDetaylar->close();
    dtGruplar->close();
    dtTipler->close();
}

bool KontrolTanimPenceresi::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // The form's own permission rule comes first, and the parent checks below can only narrow it.
    // They concern inserts alone, since an existing row already has its parent.
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (operation != DataSet::Operation::Insert) return true;
    if (dataSet == dtGruplar) return ustKayitHazir(dtTipler, QStringLiteral("Önce Bir Ürün Tipi Seçiniz..."));
    // An item needs both levels, and the type is checked first because the group itself depends on
    // it.
    if (dataSet == dtDetaylar)
        return ustKayitHazir(dtTipler) &&
               ustKayitHazir(dtGruplar, QStringLiteral("Önce Bir Kontrol Grubu Seçiniz..."));
    return true;
}
