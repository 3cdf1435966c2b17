/*
 * Shows the signed-in user's rows of SONKULLANILAN, newest visit first, and opens the window a row
 * stands for. The constructor ties a read-only dataset to the grid, and gosterilirken supplies the
 * user's number and runs the query. An activated row goes to CiftTik, which closes this window and
 * hands the form code to Dmo. The toolbar button deletes the rows in the table itself and then
 * rereads the list.
 */
#include "TfrmSonKullanilan.h"
#include "Dmo.h"

#include "platform/db/FbStatement.h"
#include "platform/widgets/DataGrid.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

TfrmSonKullanilan::TfrmSonKullanilan(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmSonKullanilan"));
    setWindowTitle(QStringLiteral("Son Kullanılanlar"));
    yetkiDenetimiYok();
    konumSaklanmaz();

    dtSonKullanilan = new kivra::db::DataSet(this);
    // ID breaks ties between visits with an equal ZAMAN, so their order stays fixed.
    dtSonKullanilan->setSelectSql(
        QStringLiteral("SELECT ID, FORMID, TANIM, ZAMAN, SICILNO FROM SONKULLANILAN WHERE SICILNO = :SN "
                       "ORDER BY ZAMAN DESC, ID DESC"));
    dtSonKullanilan->setReadOnly(true);

    temizle_ = dugmeEkle(QStringLiteral("Son Kullanılan Listesini Temizle"),
                         style()->standardIcon(QStyle::SP_DialogResetButton));
    connect(temizle_, &QAction::triggered, this, &TfrmSonKullanilan::Temizle);

    auto* box = new QGroupBox(QStringLiteral("Son Ziyaret Yerleri"), this);
    auto* l = new QVBoxLayout(box);
    grid_ = new kivra::widgets::DataGrid(box);
    grid_->setDataSet(dtSonKullanilan);
    grid_->setColumns({{QStringLiteral("TANIM"), QStringLiteral("Son Ziyaret Edilen ")},
                       {QStringLiteral("ZAMAN"), QStringLiteral("Ziyaret Zamanı")}});
    grid_->setEditable(false);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(grid_, &kivra::widgets::DataGrid::rowActivated, this, &TfrmSonKullanilan::CiftTik);
    l->addWidget(grid_);
    govde()->addWidget(box, 1);
    resize(520, 440);
}

void TfrmSonKullanilan::gosterilirken()
{
    // Closed first, so that the query runs again with the current user's number and picks up
    // visits added since.
    dtSonKullanilan->close();
    dtSonKullanilan->setParam(QStringLiteral("SN"), Dmo->Oturum.KullaniciSicilNo);
    dtSonKullanilan->open();
}

void TfrmSonKullanilan::Temizle()
{
    // A list closed by a click on the bare window area counts as empty here too, and nothing is
    // deleted.
    if (!dtSonKullanilan->isOpen() || dtSonKullanilan->isEmpty()) {
        Dmo->ui().error(QStringLiteral("Son Kullanılan Listesi Boş..."));
        return;
    }
    // Only the user's own rows, all at once.
    QString hata;
    // The dataset is read-only, so a separate statement deletes the rows and the grid learns of it
    // through refresh(). On failure the list stays as shown.
    if (!kivra::db::execInUnit(QStringLiteral("pData"),
                               QStringLiteral("DELETE FROM SONKULLANILAN WHERE SICILNO = ?"),
                               {Dmo->Oturum.KullaniciSicilNo}, &hata)) {
        Dmo->ui().error(hata);
        return;
    }
    dtSonKullanilan->refresh();
}

void TfrmSonKullanilan::CiftTik(int row)
{
    if (row < 0 || !dtSonKullanilan->setCurrentRow(row)) return;
    // FORMID is read while its row is still current, before the window closes.
    const int kod = dtSonKullanilan->value(QStringLiteral("FORMID")).toInt();
    close();
    Dmo->FormAc(kod);
}

void TfrmSonKullanilan::mousePressEvent(QMouseEvent* event)
{
    // A click on the bare window area empties the list until the next showing.
    if (childAt(event->position().toPoint()) == nullptr) dtSonKullanilan->close();
    KivraForm::mousePressEvent(event);
}
