/*
 * Shows the recipe tree with four cost columns that are calculated and not stored. The dataset
 * supplies the nodes, a cost cache held by the form supplies the figures, and the model joins the
 * two by node ID whenever a cell is painted. Saving a node makes the cache stale and repaints the
 * tree, which brings the new figures in. On showing, the cache is emptied and asked once, so that
 * a failed calculation is reported a single time.
 */
#include "TfrmReceteListesiTarvo.h"
#include "AgacGorunumu.h"

#include "platform/db/DataTreeModel.h"
#include "platform/widgets/GridEditors.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QLocale>
#include <QTreeView>
#include <array>

using kivra::db::DataSet;

namespace
{
// The tree with the cost columns filled from the roll-up.
class ReceteFiyatAgacModeli : public kivra::db::DataTreeModel
{
public:
    // The cache is borrowed from the form and not owned, so it must outlive any use of the model.
    ReceteFiyatAgacModeli(DataSet* ds, kivra::uretim::AgacMaliyetOnbellegi* maliyetler, QObject* parent)
        : kivra::db::DataTreeModel(ds, QStringLiteral("ID"), QStringLiteral("PARENTID"), parent),
          maliyetler_(maliyetler)
    {
    }
    // Must equal the position of the first cost column in setColumns below, and the array in
    // data() must keep the order of those columns.
    static constexpr int IlkMaliyet = 6;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The stock columns, and roles such as fonts or colours, are left to the base model, so
        // the index taken further down cannot fall below 0.
        if (!index.isValid() || index.column() < IlkMaliyet ||
            (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole))
            return kivra::db::DataTreeModel::data(index, role);
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
        const int id =
            dataSet()->value(dataSetRow(index), dataSet()->fieldIndex(QStringLiteral("ID"))).toInt();
        const auto m = maliyetler_->maliyet(id);
        // Column 6 gives index 0, the highest cost; column 7 gives index 1, the lowest; columns 8
        // and 9 give the labour cost and the cumulative one.
        const double v =
            std::array{m.maksimum, m.minimum, m.iscilik, m.birikimliIscilik}[index.column() - IlkMaliyet];
        // Editors and code get the raw number, the screen gets Turkish text with three decimals:
        // 1234.5 is shown as 1.234,500.
        return role == Qt::EditRole ? QVariant(v) : QVariant(QLocale(QLocale::Turkish).toString(v, 'f', 3));
    }

private:
    kivra::uretim::AgacMaliyetOnbellegi* maliyetler_;
};
} // namespace

TfrmReceteListesiTarvo::TfrmReceteListesiTarvo(QWidget* parent)
    : KivraForm(FormKodu, parent), maliyetler(QStringLiteral("pData"))
{
    setObjectName(QStringLiteral("frmReceteListesiTarvo"));
    setWindowTitle(QStringLiteral("Fiyat Listesi"));
    konumSaklanmaz();
    girisSerbest(this);

    // The four NULL casts only create typed fields for the cost columns to bind to; their values
    // come from the model. The select and the single-row refresh share this text so that both
    // return the same fields.
    const QString dugumler = QStringLiteral(
        "SELECT T.ID, T.PARENTID, T.STOKKODU, S.STOKCINSI, S.BIRIM, T.MIKTAR, T.TIP, T.KADEME, "
        "CAST(NULL AS DOUBLE PRECISION) AS MAXBIRIMMALIYET, CAST(NULL AS DOUBLE PRECISION) AS "
        "MINBIRIMMALIYET, "
        "CAST(NULL AS DOUBLE PRECISION) AS ISCILIKMALIYET, CAST(NULL AS DOUBLE PRECISION) AS "
        "BIRIKIMLIISCILIK "
        "FROM URETIMTARVO T LEFT JOIN STOKKART S ON S.STOKKODU = T.STOKKODU ");
    dtAgac = new DataSet(this);
    dtAgac->setSelectSql(dugumler + QStringLiteral("ORDER BY T.ID"));
    dtAgac->setRefreshSql(dugumler + QStringLiteral("WHERE T.ID = :ID"));
    dtAgac->setUpdateTable(QStringLiteral("URETIMTARVO"), {QStringLiteral("ID")});
    // A changed node changes the figures of the nodes above it: all are computed again when next shown.
    connect(dtAgac, &DataSet::posted, this, [this] {
        maliyetler.gecersizKil();
        // The view keeps painted cells until told otherwise. The repaint makes it ask for every
        // visible figure again, including those of nodes that were not edited.
        agac->viewport()->update();
    });

    agac = new QTreeView(this);
    auto* model = new ReceteFiyatAgacModeli(dtAgac, &maliyetler, agac);
    model->setColumns(
        {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
         {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
         {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
         {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
         {QStringLiteral("TIP"), QStringLiteral("Tip")},
         {QStringLiteral("KADEME"), QStringLiteral("Kademe")},
         {QStringLiteral("MAXBIRIMMALIYET"), QStringLiteral("Max. Birim Maliyet (Ted.Fiyat Listesi)")},
         {QStringLiteral("MINBIRIMMALIYET"), QStringLiteral("Min. Birim Maliyet (Ted.Fiyat Listesi)")},
         {QStringLiteral("ISCILIKMALIYET"), QStringLiteral("İşçilik Maliyet")},
         {QStringLiteral("BIRIKIMLIISCILIK"), QStringLiteral("Birikimli İşçilik Maliyet")}});
    // A new code or quantity is what changes the costs; the remaining columns are closed.
    model->setEditableFields({QStringLiteral("STOKKODU"), QStringLiteral("MIKTAR")});
    agacGorunumuKur(agac, model,
                    {{QStringLiteral("Stok Tanımları"), 0, 1},
                     {QStringLiteral("Kullanım Miktarları"), 2, 5},
                     {QStringLiteral("Birim Maliyet"), 6, 9}});
    agac->setItemDelegateForColumn(
        0,
        new kivra::widgets::EllipsisDelegate(
            [this](const QModelIndex&) { return ekipman::stokSec(dtAgac->text(QStringLiteral("STOKKODU"))); },
            agac));
    govde()->addWidget(agac, 1);
    resize(1300, 640);
}

void TfrmReceteListesiTarvo::gosterilirken()
{
    // Prices may have changed while the window was closed, so figures from an earlier show are not
    // reused.
    maliyetler.gecersizKil();
    dtAgac->open();
    bool tamam = true;
    // The figure returned for 0 is not used. The call is made for its success flag, which data()
    // does not ask for when it paints.
    maliyetler.maliyet(0, &tamam);
    if (!tamam) Dmo->Mesaj(maliyetler.hata());
}

void TfrmReceteListesiTarvo::kapanirken()
{
    dtAgac->close();
}
