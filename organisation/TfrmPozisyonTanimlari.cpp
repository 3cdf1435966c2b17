/*
 * Edits the position table in a grid, or offers the same rows as a picker, depending on GirisModu
 * at the time of showing. The list joins in the names of the department and duty groups, while
 * three read-only lookup sets fill the drop-downs for the group codes. When a department or duty
 * code changes, the fieldChanged handler copies the matching name into the row, so the grid need
 * not wait for a refresh from the database. In picker mode secimiAl leaves the chosen code in
 * PozisyonKodu.
 */
#include "TfrmPozisyonTanimlari.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"

namespace
{
// Ends without WHERE or ORDER BY because the constructor appends one or the other. The left joins
// keep positions whose group code is empty or unknown; their names then come back null.
const QString kSelect =
    QStringLiteral("SELECT P.*, B.BOLUMTANIMI AS BOLUMGRUPTANIMI, G.GOREVGRUPTANIMI FROM POZISYONTANIMLARI P "
                   "LEFT JOIN ORGBOLUMTANIMLARI B ON B.BOLUMKODU = P.BOLUMGRUPKODU "
                   "LEFT JOIN PERSONELGOREVGRUP G ON G.GOREVGRUPKODU = P.GOREVGRUPKODU");

// Read-only source for a drop-down, owned by the given parent. It is returned unopened;
// gosterilirken opens it.
kivra::db::DataSet* kodListesi(QObject* parent, const QString& select)
{
    auto* ds = new kivra::db::DataSet(parent);
    ds->setSelectSql(select);
    TDmo::SaltOkunur(ds);
    return ds;
}
} // namespace

TfrmPozisyonTanimlari::TfrmPozisyonTanimlari(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPozisyonTanimlari"));
    setWindowTitle(QStringLiteral("Pozisyon Tanımları"));
    konumSaklanmaz();
    degisiklikSorusu(QStringLiteral("Pozisyon Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?"));
    araVeBulEkle();
    excelEkle();
    gezginEkle();

    auto* ds = liste();
    ds->setSelectSql(kSelect + QStringLiteral(" ORDER BY P.POZISYONKODU"));
    // Only this table is written, although the select also returns names from two joined ones.
    ds->setUpdateTable(QStringLiteral("POZISYONTANIMLARI"));
    // Uses the same joins as the list, so a refreshed row brings its group names along.
    ds->setRefreshSql(kSelect + QStringLiteral(" WHERE P.POZISYONKODU = :POZISYONKODU"));

    dtUnvanGrup =
        kodListesi(this, QStringLiteral("SELECT GRUPKODU, GRUPTANIMI FROM UNVANGRUP ORDER BY GRUPKODU"));
    dtBolumGrup = kodListesi(
        this, QStringLiteral("SELECT BOLUMKODU, BOLUMTANIMI FROM ORGBOLUMTANIMLARI ORDER BY BOLUMKODU"));
    dtGorevGrup = kodListesi(
        this, QStringLiteral(
                  "SELECT GOREVGRUPKODU, GOREVGRUPTANIMI FROM PERSONELGOREVGRUP ORDER BY GOREVGRUPKODU"));

    auto* grid = izgara();
    grid->setColumns({{QStringLiteral("PASIF"), QStringLiteral("Pasif")},
                      {QStringLiteral("POZISYONKODU"), QStringLiteral("Pozisyon Kodu")},
                      {QStringLiteral("POZISYONTANIMI"), QStringLiteral("Pozisyon Tanımı")},
                      {QStringLiteral("BOLUMGRUPKODU"), QStringLiteral("Bölüm Grup Kodu")},
                      {QStringLiteral("BOLUMGRUPTANIMI"), QStringLiteral("Bölüm Grup Tanımı")},
                      {QStringLiteral("GOREVGRUPKODU"), QStringLiteral("Görev Grup Kodu")},
                      {QStringLiteral("GOREVGRUPTANIMI"), QStringLiteral("Görev Grup Tanımı")},
                      {QStringLiteral("UNVANGRUPKODU"), QStringLiteral("Ünvan Grup Kodu")},
                      {QStringLiteral("BIRIM"), QStringLiteral("Birim")}});
    grid->setCheckFields({QStringLiteral("PASIF")});
    // These names belong to other tables and follow from the codes, so they are changed by
    // choosing a code.
    grid->setReadOnlyFields({QStringLiteral("BOLUMGRUPTANIMI"), QStringLiteral("GOREVGRUPTANIMI")});
    // bolum and gorev are kept in variables because the handler below asks them for names. The
    // title group has no name column in the grid, so its delegate needs none.
    auto* bolum = new kivra::widgets::LookupComboDelegate(dtBolumGrup, QStringLiteral("BOLUMKODU"),
                                                          QStringLiteral("BOLUMTANIMI"), grid);
    auto* gorev = new kivra::widgets::LookupComboDelegate(dtGorevGrup, QStringLiteral("GOREVGRUPKODU"),
                                                          QStringLiteral("GOREVGRUPTANIMI"), grid);
    grid->setFieldDelegate(QStringLiteral("BOLUMGRUPKODU"), bolum);
    grid->setFieldDelegate(QStringLiteral("GOREVGRUPKODU"), gorev);
    grid->setFieldDelegate(QStringLiteral("UNVANGRUPKODU"),
                           new kivra::widgets::LookupComboDelegate(dtUnvanGrup, QStringLiteral("GRUPKODU"),
                                                                   QStringLiteral("GRUPTANIMI"), grid));
    // The names beside a chosen code follow at once.
    connect(ds, &kivra::db::DataSet::fieldChanged, this, [ds, bolum, gorev](const QString& field) {
        // If BOLUMGRUPKODU becomes "B1" and the lookup calls that "Kalite", BOLUMGRUPTANIMI is set
        // to "Kalite". Setting a name field matches neither branch, so the handler does not feed
        // itself.
        if (field == QLatin1String("BOLUMGRUPKODU"))
            ds->setValue(QStringLiteral("BOLUMGRUPTANIMI"), bolum->name(ds->text(field)));
        else if (field == QLatin1String("GOREVGRUPKODU"))
            ds->setValue(QStringLiteral("GOREVGRUPTANIMI"), gorev->name(ds->text(field)));
    });
    resize(1000, 520);
}

// GirisModu must be set before showing. The lookups are opened here with the list, so the
// drop-downs start from the groups as they are now.
void TfrmPozisyonTanimlari::gosterilirken()
{
    seciciModu(GirisModu == Secici);
    liste()->open();
    dtUnvanGrup->open();
    dtBolumGrup->open();
    dtGorevGrup->open();
}

void TfrmPozisyonTanimlari::secimiAl()
{
    PozisyonKodu = sabit(liste()->value(QStringLiteral("POZISYONKODU")), 15);
}
