/*
 * Provides the attendee list of a meeting as reusable pieces: the dataset, the box with its grid
 * and navigator, the choice of a person, and a tab page to hold a box. The caller creates the
 * dataset first, hands it to katilanKutusu, and passes in the function that the "Sicil No" button
 * runs.
 */
#include "ToplantiKatilanlari.h"
#include "TfrmPersonelListe.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace toplanti
{
// gorunurluk is a bare SQL condition that may refer to the meeting as Y, the alias joined below.
// Parameters it contains have to be set by the caller before opening.
DataSet* katilanlarVeriSeti(QObject* sahip, DataSet* dtYGG, const QString& gorunurluk)
{
    static const QString kKatilanlar = QStringLiteral(
        "SELECT K.ID, K.YGGID, K.SICILNO, P.ADI, P.SOYADI, K.ACIKLAMA FROM TOPLANTIKATILANLAR K "
        "JOIN YGG Y ON Y.ID = K.YGGID LEFT JOIN PERSONEL P ON P.SICILNO = K.SICILNO");
    auto* ds = new DataSet(sahip);
    ds->setSelectSql(kKatilanlar + QStringLiteral(" WHERE K.YGGID = :YGGID AND ") + gorunurluk +
                     QStringLiteral(" ORDER BY K.ID"));
    ds->setRefreshSql(kKatilanlar + QStringLiteral(" WHERE K.ID = :ID"));
    ds->setUpdateTable(QStringLiteral("TOPLANTIKATILANLAR"), {QStringLiteral("ID")});
    ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TOPLANTIKATILANLAR_ID"));
    ds->setMaster(dtYGG, {{QStringLiteral("YGGID"), QStringLiteral("ID")}});
    // The new row takes its meeting from the master, as YGGID is not a grid column. With ds as
    // context, the connection ends together with the dataset.
    QObject::connect(ds, &DataSet::newRecord, ds, [ds, dtYGG] {
        ds->setValue(QStringLiteral("YGGID"), dtYGG->value(QStringLiteral("ID")));
    });
    return ds;
}

KatilanKutusu katilanKutusu(const QString& baslik, DataSet* dtKatilanlar, std::function<QString()> sec)
{
    const auto katilan = gezginliIzgara(baslik, dtKatilanlar,
                                        {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                         {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                         {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                                         {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    auto* izgara = katilan.izgara;
    izgara->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    // The delegate keeps its own copy of sec, so whatever sec captures must live as long as the
    // grid.
    izgara->setFieldDelegate(QStringLiteral("SICILNO"),
                             new kivra::widgets::EllipsisDelegate(
                                 [sec = std::move(sec)](const QModelIndex&) { return sec(); }, izgara));
    return katilan;
}

QString katilanSec(DataSet* dtKatilanlar)
{
    if (dtKatilanlar->currentRow() < 0 || dtKatilanlar->isReadOnly()) return {};
    return TfrmPersonelListe::satiraSec(dtKatilanlar);
}

QWidget* sekmeSayfasi(QWidget* kutu)
{
    // The tab widget shows and hides its pages itself. With the box inside a page of its own, the
    // box can be hidden without interfering with that. The page has no parent until addTab takes
    // it over.
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(kutu);
    return w;
}
} // namespace toplanti
