/*
 * Maintains the labour resources and their hourly cost, or offers them for picking, depending on
 * GirisModu. The caller sets GirisModu and CagiranFormKodu before showing the window, because
 * gosterilirken reads both to choose the mode and to load the rights that islemeIzinVar later
 * checks.
 */
#include "TfrmIKATanimlari.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"

TfrmIKATanimlari::TfrmIKATanimlari(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmIKATanimlari"));
    setWindowTitle(QStringLiteral("IKA Tanımları"));
    konumSaklanmaz();
    gezgin_ = gezginEkle();
    liste()->setSelectSql(
        QStringLiteral("SELECT KAYNAKKODU, KAYNAKTANIMI, IKAMALIYET FROM IKATANIMLARI ORDER BY KAYNAKKODU"));
    liste()->setUpdateTable(QStringLiteral("IKATANIMLARI"), {QStringLiteral("KAYNAKKODU")});
    izgara()->setColumns({{QStringLiteral("KAYNAKKODU"), QStringLiteral("IKA Kodu")},
                          {QStringLiteral("KAYNAKTANIMI"), QStringLiteral("IKA Tanımı")},
                          {QStringLiteral("IKAMALIYET"), QStringLiteral("Maliyet (Saat)")}});
    resize(560, 460);
}

void TfrmIKATanimlari::gosterilirken()
{
    // Read again at each showing, since another window may be the caller this time. Without a
    // caller code a default Yetki is used.
    cagiranYetkisi_ = CagiranFormKodu > 0 ? Dmo->TemelYetkiOku(CagiranFormKodu) : Yetki{};
    seciciModu(GirisModu == Secici);
    // The navigator, with which records are changed, appears in maintenance mode only.
    gezgin_->setVisible(GirisModu == Bakim);
    liste()->open();
}

void TfrmIKATanimlari::secimiAl()
{
    KaynakKodu = sabit(liste()->value(QStringLiteral("KAYNAKKODU")), 21);
}

bool TfrmIKATanimlari::islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation)
{
    switch (operation) {
    case kivra::db::DataSet::Operation::Insert:
        return Dmo->Ekleme(dataSet, cagiranYetkisi_.EKLE);
    case kivra::db::DataSet::Operation::Edit:
        return Dmo->Duzeltme(dataSet, cagiranYetkisi_.DUZELT);
    case kivra::db::DataSet::Operation::Delete:
        return Dmo->Silme(dataSet, cagiranYetkisi_.SIL);
    }
    // An operation outside the three cases is refused.
    return false;
}
