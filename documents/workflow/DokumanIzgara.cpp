/*
 * Shared building blocks for grid tabs: a panel that ties a grid and a navigator to one dataset, a
 * personnel pick into the current row, and a master-detail link between variations and their
 * dependent rows. The link is made in two steps: varyasyonDetayiYap() records the master on the
 * detail, and detayiAc() later reads that record to bind and open it.
 */
#include "DokumanIzgara.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/KivraForm.h"

#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

IzgaraPaneli izgaraPaneli(QWidget* parent, kivra::db::DataSet* dataSet,
                          const QList<QPair<QString, QString>>& sutunlar, const QString& baslik)
{
    IzgaraPaneli p;
    p.panel = new QWidget(parent);
    auto* layout = new QVBoxLayout(p.panel);
    layout->setContentsMargins(2, 2, 2, 2);
    if (!baslik.isEmpty()) {
        auto* etiket = new QLabel(baslik, p.panel);
        QFont f = etiket->font();
        f.setBold(true);
        etiket->setFont(f);
        layout->addWidget(etiket);
    }
    auto* ust = new QHBoxLayout;
    p.gezgin = KivraForm::kayitGezgini(p.panel, dataSet);
    ust->addWidget(p.gezgin);
    p.dugmeler = new QToolBar(p.panel);
    p.dugmeler->setToolButtonStyle(Qt::ToolButtonTextOnly);
    p.dugmeler->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    ust->addWidget(p.dugmeler);
    ust->addStretch(1);
    layout->addLayout(ust);
    p.grid = new kivra::widgets::DataGrid(p.panel);
    p.grid->setDataSet(dataSet);
    p.grid->setColumns(sutunlar);
    p.grid->setEditable(true);
    // The grid alone has a stretch factor, so it takes the extra height while the title and the
    // button row keep theirs.
    layout->addWidget(p.grid, 1);
    return p;
}

QString personelSec(kivra::db::DataSet* dataSet)
{
    // The picker is not shown unless there is a current row that can be written to; the caller
    // gets the same empty result as when nobody is picked.
    if (!dataSet->isOpen() || dataSet->isReadOnly() || dataSet->currentRow() < 0) return {};
    return TfrmPersonelListe::satiraSec(dataSet);
}

kivra::db::DataSet* varyasyonVeriKumesi(QObject* parent)
{
    auto* ds = new kivra::db::DataSet(parent);
    // The list and the single-row refresh share this text, so a refreshed row has the same
    // columns, including the two descriptions that come from the joined tables.
    const QString select = QStringLiteral(
        "SELECT V.ID, V.DOKUMANTIPI, T.ACIKLAMA AS TIPTANIM, V.DOKUMANGRUBU, G.ACIKLAMA AS GRUPTANIM "
        "FROM DOKUMANSUREC V LEFT JOIN DOKUMANTIPI T ON T.DOKUMANTIPI = V.DOKUMANTIPI "
        "LEFT JOIN DOKUMANGRUP G ON G.DOKUMANGRUP = V.DOKUMANGRUBU");
    ds->setSelectSql(select + QStringLiteral(" ORDER BY V.DOKUMANTIPI, V.DOKUMANGRUBU"));
    ds->setUpdateTable(QStringLiteral("DOKUMANSUREC"));
    ds->setRefreshSql(select + QStringLiteral(" WHERE V.ID = :ID"));
    ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOKUMANSUREC_ID"));
    return ds;
}

void varyasyonDetayiYap(kivra::db::DataSet* detay, kivra::db::DataSet* varyasyon, const QString& grupSutunu)
{
    // Stored as a plain QObject pointer, the type detayiAc() asks for; the property name must be
    // the same in both places.
    detay->setProperty("kivraVaryasyon", QVariant::fromValue<QObject*>(varyasyon));
    // The connection ends with the detail, but the captured variation dataset must stay alive as
    // long as the detail can add rows.
    QObject::connect(detay, &kivra::db::DataSet::newRecord, detay, [detay, varyasyon, grupSutunu] {
        detay->setValue(QStringLiteral("DOKUMANTIPI"), varyasyon->value(QStringLiteral("DOKUMANTIPI")));
        detay->setValue(grupSutunu, varyasyon->value(QStringLiteral("DOKUMANGRUBU")));
    });
}

void detayiAc(kivra::db::DataSet* detay)
{
    // An open detail is left alone, so this can be called each time its tab is shown.
    if (detay->isOpen()) return;
    if (auto* v = qobject_cast<kivra::db::DataSet*>(detay->property("kivraVaryasyon").value<QObject*>())) {
        detay->setMaster(v, {{QStringLiteral("DOKUMANTIPI"), QStringLiteral("DOKUMANTIPI")},
                             {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("DOKUMANGRUBU")}});
        // The parameters are set before opening so that the first load already belongs to the
        // variation selected now. A detail with no recorded master skips this and simply opens.
        detay->setParam(QStringLiteral("DOKUMANTIPI"), v->value(QStringLiteral("DOKUMANTIPI")));
        detay->setParam(QStringLiteral("DOKUMANGRUBU"), v->value(QStringLiteral("DOKUMANGRUBU")));
    }
    detay->open();
}

bool secildi(QWidget* secici)
{
    // A null pointer or a widget that is not a KivraForm gives false.
    auto* form = qobject_cast<KivraForm*>(secici);
    return form && form->SecimOK == 1;
}
