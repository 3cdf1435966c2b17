/*
 * Edits two linked tables: the groups of a record kind above, and below them the roles allowed to
 * fill the selected group. The constructor builds both datasets and grids from the Tanim it is
 * given, so the same window serves different table pairs. Showing sets the write mode of the
 * groups, attaches the navigators and opens the groups before their rights; closing runs in
 * reverse. Whether groups may be changed hangs on grupUreteci, which the generator, the write
 * mode, the grid and the permission check consult alike.
 */
#include "KayitParametrePenceresi.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

using kivra::db::DataSet;

KayitParametrePenceresi::KayitParametrePenceresi(const Tanim& tanim, QWidget* parent)
    : KivraForm(tanim.formKodu, parent), tanim_(tanim)
{
    setWindowTitle(QString::fromUtf8(tanim.baslik));
    araCubugu(); // "Yardım..." and "Çıkış..."
    const QString grup = QLatin1String(tanim.grupTablosu);
    const QString yetki = QLatin1String(tanim.yetkiTablosu);

    dtGruplar = new DataSet(this);
    dtGruplar->setSelectSql(
        QStringLiteral("SELECT ID, ITEMNO, GRUPTANIMI FROM %1 ORDER BY ITEMNO, ID").arg(grup));
    dtGruplar->setUpdateTable(grup, {QStringLiteral("ID")});
    if (tanim.grupUreteci) dtGruplar->setGenerator(QStringLiteral("ID"), QLatin1String(tanim.grupUreteci));

    dtYetkiler = new DataSet(this);
    dtYetkiler->setSelectSql(
        QStringLiteral("SELECT ID, GRUPID, ITEMNO, YETKITANIMI FROM %1 WHERE GRUPID = :GRUP ORDER BY ID")
            .arg(yetki));
    dtYetkiler->setUpdateTable(yetki, {QStringLiteral("ID")});
    dtYetkiler->setGenerator(QStringLiteral("ID"), QLatin1String(tanim.yetkiUreteci));
    // Links the parameter GRUP to the master's ID: moving to the group with ID 7 reads the rights
    // with GRUPID = 7. The parameter filters the reading, so a new row still needs its GRUPID from
    // the handler below.
    dtYetkiler->setMaster(dtGruplar, {{QStringLiteral("GRUP"), QStringLiteral("ID")}});
    connect(dtYetkiler, &DataSet::newRecord, this, [this] {
        dtYetkiler->setValue(QStringLiteral("GRUPID"), dtGruplar->value(QStringLiteral("ID")));
    });
    // The item number follows the chosen role, on every road the text changes; a text outside the list
    // leaves none, and the database refuses the row.
    connect(dtYetkiler, &DataSet::fieldChanged, this, [this](const QString& alan) {
        // Leaves at once for other fields, so the ITEMNO written below does not start the rule
        // again.
        if (alan.compare(QLatin1String("YETKITANIMI"), Qt::CaseInsensitive) != 0) return;
        const int no = bolum::rolNo(tanim_.tur, dtYetkiler->text(QStringLiteral("YETKITANIMI")));
        dtYetkiler->setValue(QStringLiteral("ITEMNO"), no > 0 ? QVariant(no) : QVariant());
    });

    const auto ust = gezginliIzgara(QStringLiteral("Kayıt Grupları"), dtGruplar,
                                    {{QStringLiteral("ITEMNO"), QStringLiteral("Item No")},
                                     {QStringLiteral("GRUPTANIMI"), QString::fromUtf8(tanim.grupSutunu)}},
                                    this, 1);
    navGruplar_ = ust.gezgin;
    gridGruplar_ = ust.izgara;
    gridGruplar_->setReadOnlyFields({QStringLiteral("ITEMNO")});
    const auto alt = gezginliIzgara(QStringLiteral("Yetkiler"), dtYetkiler,
                                    {{QStringLiteral("ITEMNO"), QStringLiteral("Item No")},
                                     {QStringLiteral("YETKITANIMI"), QStringLiteral("Yetki Tanımı")}},
                                    this, 1);
    navYetkiler_ = alt.gezgin;
    gridYetkiler_ = alt.izgara;
    gridYetkiler_->setReadOnlyFields({QStringLiteral("ITEMNO")});
    // The choices come from the same record kind that rolNo searches, so a text picked here is one
    // the item number can be found for.
    gridYetkiler_->setFieldDelegate(
        QStringLiteral("YETKITANIMI"),
        new kivra::widgets::ChoiceDelegate(bolum::rolMetinleri(tanim.tur), gridYetkiler_));
    govde()->addWidget(ust.kutu, 1);
    govde()->addWidget(alt.kutu, 1);
    resize(760, 620);
}

void KayitParametrePenceresi::gosterilirken()
{
    if (tanim_.grupUreteci)
        TDmo::Yazilabilir(dtGruplar);
    else
        TDmo::SaltOkunur(dtGruplar);
    gridGruplar_->setEditable(tanim_.grupUreteci != nullptr);
    navGruplar_->setDataSet(dtGruplar);
    navYetkiler_->setDataSet(dtYetkiler);
    dtGruplar->open();
    dtYetkiler->open();
}

void KayitParametrePenceresi::kapanirken()
{
    dtYetkiler->close();
    dtGruplar->close();
}

bool KayitParametrePenceresi::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // Fixed groups are refused before the base class is asked, whatever the user's rights are.
    if (dataSet == dtGruplar && !tanim_.grupUreteci) return false;
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet == dtYetkiler && operation == DataSet::Operation::Insert)
        return ustKayitHazir(dtGruplar, QStringLiteral("Önce Bir Kayıt Grubu Seçiniz..."));
    return true;
}
