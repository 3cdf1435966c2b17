/*
 * Maintains five code tables on tabs, or lends the window out as a picker for a process parameter.
 * The constructor collects grids and navigators in izgaralar_ and gezginler_, and gosterilirken()
 * walks these lists to switch everything between editing and picking according to GirisModu.
 * Locations are a read-only master whose current row decides which responsibles are shown. In
 * picker mode an activated row leads to sec(), which stores ParametreKodu and finishes the
 * selection.
 */
#include "TfrmProsesParametre.h"
#include "EkipmanParcalari.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
// Makes an editable data set for a table whose code column is also its key. With PROSPARAMS the
// text becomes "SELECT PARAMETREKODU, PARAMETRETANIMI FROM PROSPARAMS ORDER BY PARAMETREKODU". No
// generator is set, as the user types the code. The names go into the SQL as plain text, so pass
// only fixed identifiers.
DataSet* kodTablosu(QObject* parent, const QString& tablo, const QString& anahtar, const QString& alanlar)
{
    auto* ds = new DataSet(parent);
    ds->setSelectSql(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(alanlar, tablo, anahtar));
    ds->setUpdateTable(tablo, {anahtar});
    return ds;
}
} // namespace

TfrmProsesParametre::TfrmProsesParametre(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmProsesParametre"));
    setWindowTitle(QStringLiteral("Proses Parametre Tanımları"));

    dtParametre = kodTablosu(this, QStringLiteral("PROSPARAMS"), QStringLiteral("PARAMETREKODU"),
                             QStringLiteral("PARAMETREKODU, PARAMETRETANIMI"));
    dtMaliyetGrup = kodTablosu(this, QStringLiteral("BAKIMMALIYETGRUPTANIM"), QStringLiteral("GRUPKODU"),
                               QStringLiteral("GRUPKODU, GRUPTANIMI"));
    dtPeriyot = kodTablosu(this, QStringLiteral("BAKIMPERIYOTLARI"), QStringLiteral("PERIYOTKODU"),
                           QStringLiteral("PERIYOTKODU, PERIYOTTANIMI, SURE"));
    dtBakimGrup = kodTablosu(this, QStringLiteral("BAKIMGRUPTANIMLARI"), QStringLiteral("BAKIMKODU"),
                             QStringLiteral("BAKIMKODU, BAKIMTANIMI"));
    dtLokasyon = new DataSet(this);
    dtLokasyon->setSelectSql(
        QStringLiteral("SELECT ID, LOKASYONKODU, LOKASYONTANIMI FROM LOKASYON ORDER BY LOKASYONKODU"));
    // Locations serve as the master here and stay read-only in both modes.
    dtLokasyon->setReadOnly(true);
    // Shared by the two queries below: one lists the responsibles of a location, the other fetches
    // a single row by S.ID with the same joined names. Keeping one text ensures both return the
    // same columns.
    const QString sorumlu =
        QStringLiteral("SELECT S.ID, S.LOKASYONKODU, S.SICILNO, P.ADI, P.SOYADI FROM "
                       "BAKIMLOKASYONSORUMLU S LEFT JOIN PERSONEL P ON P.SICILNO = S.SICILNO");
    dtLokasyonSorumlu = ekipman::tabloVerisi(
        this, sorumlu + QStringLiteral(" WHERE S.LOKASYONKODU = :LOKASYONKODU ORDER BY S.ID"),
        QStringLiteral("BAKIMLOKASYONSORUMLU"), sorumlu + QStringLiteral(" WHERE S.ID = :ID"));
    // The link runs over LOKASYONKODU, not the location's ID, because that is the column the
    // responsibles table stores.
    dtLokasyonSorumlu->setMaster(dtLokasyon,
                                 {{QStringLiteral("LOKASYONKODU"), QStringLiteral("LOKASYONKODU")}});
    // Without the code of the current location a new row would fall outside the filter above.
    connect(dtLokasyonSorumlu, &DataSet::newRecord, this, [this] {
        dtLokasyonSorumlu->setValue(QStringLiteral("LOKASYONKODU"),
                                    dtLokasyon->value(QStringLiteral("LOKASYONKODU")));
    });

    rapor_ = raporMenusuEkle({dtParametre, dtLokasyonSorumlu, dtMaliyetGrup, dtPeriyot, dtBakimGrup});
    sayfalar_ = new QTabWidget(this);
    // Adds one tab with a grid and its navigator and registers both for the mode switch in
    // gosterilirken(). Tabs appear in the order of the calls.
    const auto sayfa = [this](DataSet* ds, const ekipman::Sutunlar& sutunlar, const QString& baslik) {
        auto* s = new QWidget;
        auto* l = new QVBoxLayout(s);
        const auto k = gezginliIzgara(QString(), ds, sutunlar, s, 1);
        // The title is empty, so the frame is flattened as well.
        k.kutu->setFlat(true);
        l->addWidget(k.kutu);
        izgaralar_ << k.izgara;
        gezginler_ << k.gezgin;
        sayfalar_->addTab(s, baslik);
        return k.izgara;
    };
    // Must stay the first page: gosterilirken() opens the window on index 0, and this table
    // supplies the value a pick returns.
    sayfa(dtParametre,
          {{QStringLiteral("PARAMETREKODU"), QStringLiteral("Parametre Kodu")},
           {QStringLiteral("PARAMETRETANIMI"), QStringLiteral("Parametre Tanımı")}},
          QStringLiteral("Proses Parametreleri"));
    {
        // Built by hand instead of through sayfa(), since it holds two grids side by side and the
        // location grid has no navigator.
        auto* s = new QWidget;
        auto* l = new QHBoxLayout(s);
        auto* lokKutu = new QGroupBox(QStringLiteral("Lokasyonlar"), s);
        auto* ll = new QVBoxLayout(lokKutu);
        auto* lok = new DataGrid(lokKutu);
        lok->setDataSet(dtLokasyon);
        lok->setColumns({{QStringLiteral("LOKASYONKODU"), QStringLiteral("Lokasyon Kodu")},
                         {QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Lokasyon Tanımı")}});
        lok->setEditable(false);
        lok->setSelectionBehavior(QAbstractItemView::SelectRows);
        ll->addWidget(lok);
        l->addWidget(lokKutu, 1);
        const auto k = gezginliIzgara(QStringLiteral("Bakım Sorumluları"), dtLokasyonSorumlu,
                                      {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                       {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                       {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}},
                                      s, 1);
        // The names come from PERSONEL through the join; choosing a SICILNO is what determines
        // them.
        k.izgara->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
        ekipman::hucreSecici(k.izgara, QStringLiteral("SICILNO"),
                             [this] { return TfrmPersonelListe::satiraSec(dtLokasyonSorumlu); });
        l->addWidget(k.kutu, 1);
        // The location grid is registered too, so it gets its selection behaviour and activation
        // from the common loops, although it is not editable.
        izgaralar_ << lok << k.izgara;
        gezginler_ << k.gezgin;
        sayfalar_->addTab(s, QStringLiteral("Lokasyon Bakım Sorumluları"));
    }
    sayfa(dtMaliyetGrup,
          {{QStringLiteral("GRUPKODU"), QStringLiteral("Maliyet Grup Kodu")},
           {QStringLiteral("GRUPTANIMI"), QStringLiteral("Maliyet Grup Tanımı")}},
          QStringLiteral("Bakım Maliyet Grupları"));
    sayfa(dtPeriyot,
          {{QStringLiteral("PERIYOTKODU"), QStringLiteral("Periyod Kodu")},
           {QStringLiteral("PERIYOTTANIMI"), QStringLiteral("Periyod Tanımı")},
           {QStringLiteral("SURE"), QStringLiteral("Periyod Süre (gün)")}},
          QStringLiteral("Bakım Periyotları"));
    sayfa(dtBakimGrup,
          {{QStringLiteral("BAKIMKODU"), QStringLiteral("Bakım Kodu")},
           {QStringLiteral("BAKIMTANIMI"), QStringLiteral("Bakım Tanımı")}},
          QStringLiteral("Bakım Grup Tanımları"));
    // Connected once, after the last page has been added, so that no grid is missed. The
    // connection also exists in edit mode, where sec() returns at once.
    for (DataGrid* g : izgaralar_)
        connect(g, &DataGrid::rowActivated, this, [this] { sec(); });
    govde()->addWidget(sayfalar_, 1);
    resize(820, 560);
}

// The data sets that gosterilirken() makes writable in edit mode. dtLokasyon is left out on
// purpose of that switch; adding a data set here opens it for editing.
QList<DataSet*> TfrmProsesParametre::yazilanlar() const
{
    return {dtParametre, dtLokasyonSorumlu, dtMaliyetGrup, dtPeriyot, dtBakimGrup};
}

// The mode is applied at every showing rather than in the constructor, so one instance can serve
// for editing and later for picking.
void TfrmProsesParametre::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    // Clears the previous answer, so a caller does not take an old code for a new pick after a
    // cancel.
    SecimOK = 0;
    ParametreKodu.clear();
    // Every GirisModu value other than Secici counts as editing.
    const bool duzenle = GirisModu != Secici;
    for (DataSet* ds : yazilanlar())
        ds->setReadOnly(!duzenle);
    for (DataGrid* g : izgaralar_) {
        // In edit mode the location grid gets false and whole-row selection, the others true and
        // single cells. In picker mode all of them are read-only and select rows.
        g->setEditable(duzenle && g->dataSet() != dtLokasyon);
        g->setSelectionBehavior(duzenle && g->dataSet() != dtLokasyon ? QAbstractItemView::SelectItems
                                                                      : QAbstractItemView::SelectRows);
    }
    for (auto* n : gezginler_) {
        n->setVisible(duzenle);
        // Each navigator is given its own data set again after the read-only flags above have been
        // changed, so the order of these loops matters.
        n->setDataSet(n->dataSet());
    }
    // dtLokasyon comes before dtLokasyonSorumlu, which needs its current row for :LOKASYONKODU.
    for (DataSet* ds : {dtParametre, dtLokasyon, dtLokasyonSorumlu, dtMaliyetGrup, dtPeriyot, dtBakimGrup})
        ds->open();
    sayfalar_->setCurrentIndex(0);
}

void TfrmProsesParametre::kapanirken()
{
    for (DataSet* ds : {dtLokasyonSorumlu, dtLokasyon, dtParametre, dtMaliyetGrup, dtPeriyot, dtBakimGrup})
        ds->close();
}

// Refuses every operation in picker mode, on top of the read-only flags. In edit mode a new
// responsible also needs a current location, whose code the newRecord handler copies. What passes
// both tests is still subject to the base class's rights.
bool TfrmProsesParametre::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (GirisModu == Secici) return false;
    if (dataSet == dtLokasyonSorumlu && operation == DataSet::Operation::Insert &&
        !ustKayitHazir(dtLokasyon, QStringLiteral("Önce Bir Lokasyon Seçiniz...")))
        return false;
    return KivraForm::islemeIzinVar(dataSet, operation);
}

void TfrmProsesParametre::sec()
{
    // Whatever grid was clicked, the pick is the current process parameter.
    if (GirisModu != Secici || dtParametre->currentRow() < 0) return;
    // The code is trimmed before it is cut to 11 characters, so leading blanks do not use up the
    // length. It has to be stored before secimTamam() reports the pick. With an empty parameter
    // table the check above has already returned.
    ParametreKodu = dtParametre->text(QStringLiteral("PARAMETREKODU")).trimmed().left(11);
    secimTamam();
}
