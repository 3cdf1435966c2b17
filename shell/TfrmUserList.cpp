/*
 * Lists the user accounts and hands the activated one to the caller through four public fields.
 * sec copies the row into the fields and then reports the pick; a caller tests SecimOK before it
 * reads them.
 */
#include "TfrmUserList.h"

#include "platform/widgets/DataGrid.h"

#include <QAction>
#include <QStyle>
#include <QVBoxLayout>

TfrmUserList::TfrmUserList(QWidget* parent) : KivraForm(0, parent)
{
    setWindowTitle(QStringLiteral("Kullanıcı Listesi"));
    yetkiDenetimiYok();
    konumSaklanmaz();
    resize(520, 420);

    dtKullanicilar_ = new kivra::db::DataSet(this);
    // The LEFT JOIN keeps accounts without a personnel record in the list, with empty names.
    // KULLANICIADI has no column in the grid but is needed by sec.
    dtKullanicilar_->setSelectSql(
        QStringLiteral("SELECT U.SICILNO, P.ADI, P.SOYADI, U.KULLANICIADI FROM KIVRAUSERS U "
                       "LEFT JOIN PERSONEL P ON P.SICILNO = U.SICILNO ORDER BY U.SICILNO"));
    dtKullanicilar_->setReadOnly(true);

    grid_ = new kivra::widgets::DataGrid(this);
    grid_->setDataSet(dtKullanicilar_);
    grid_->setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                       {QStringLiteral("ADI"), QStringLiteral("Adı")},
                       {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    govde()->addWidget(grid_);
    connect(grid_, &kivra::widgets::DataGrid::rowActivated, this, &TfrmUserList::sec);

    araVeBulEkle(grid_);
}

void TfrmUserList::gosterilirken()
{
    dtKullanicilar_->open();
}

void TfrmUserList::sec(int row)
{
    // A row that can't be made current leaves the earlier result untouched.
    if (!dtKullanicilar_->setCurrentRow(row)) return;
    // Each text is cut to the width noted beside its field in the header.
    Adi = dtKullanicilar_->text(QStringLiteral("ADI")).left(20);
    Soyadi = dtKullanicilar_->text(QStringLiteral("SOYADI")).left(25);
    SicilNo = dtKullanicilar_->text(QStringLiteral("SICILNO")).left(15);
    KullaniciAdi = dtKullanicilar_->text(QStringLiteral("KULLANICIADI")).left(30);
    secimTamam();
}
