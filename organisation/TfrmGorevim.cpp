/*
 * Shows the signed-in user his own notifications, lets him tick them done and opens what a row
 * refers to. The drop-down entries and each showing of the window both go through
 * ApplyInboxFilter, which settles a pending edit and then reopens the list with the chosen query
 * and the user's sicil number. Opening a row passes the list to bildirim::kaynagiAc with
 * damgaliyor_ raised, and islemeIzinVar reads that flag to let the visit be written. The update,
 * delete and refresh statements name SICILNO beside the ID, so another person's row is not
 * matched.
 */
#include "TfrmGorevim.h"
#include "BildirimAcici.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QLocale>
#include <QMenu>
#include <QToolButton>

using kivra::db::DataSet;

TfrmGorevim::TfrmGorevim(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmGorevim"));
    setWindowTitle(QStringLiteral("İş ve Görevlerim"));
    raporMenusu = yaziciEkle();
    araVeBulEkle();

    auto* gezgin = gezginEkle();
    // Notifications are posted by the system, never typed in here.
    gezgin->action(kivra::widgets::DataNavigator::Insert)->setVisible(false);
    gorevlerim_ = new QToolButton(gezgin);
    gorevlerim_->setText(QStringLiteral("Görevlerim"));
    gorevlerim_->setPopupMode(QToolButton::InstantPopup);
    gorevlerim_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(gorevlerim_);
    const auto& suzgecler = bildirim::suzgecler();
    // The lambda takes i by value, and the same number picks the caption here and the query in
    // ApplyInboxFilter. The order of suzgecler() therefore has to agree with that of
    // suzgecSorgusu().
    for (int i = 0; i < suzgecler.size(); ++i)
        menu->addAction(suzgecler[i].baslik, this, [this, i] { ApplyInboxFilter(i); });
    gorevlerim_->setMenu(menu);
    gezgin->addSeparator();
    gezgin->addWidget(gorevlerim_);
    govde()->insertWidget(0, kalinBaslik(QStringLiteral("Görevlerimin Listesi"), this));

    auto* ds = liste();
    // Query 0 matches the starting value of suzgec_; ApplyInboxFilter sets the text again before
    // the list is opened.
    ds->setSelectSql(bildirim::suzgecSorgusu(0));
    ds->setUpdateTable(QStringLiteral("BILGILENDIRME"), {QStringLiteral("ID")});
    // The done flag and the visit are all this window changes, and only on the user's own rows.
    ds->setUpdateSql(
        QStringLiteral("UPDATE BILGILENDIRME SET OK = :OK, OKU = :OKU, CLICKZAMANI = :CLICKZAMANI, "
                       "CIKISZAMANI = :CIKISZAMANI WHERE ID = :OLD_ID AND SICILNO = :SSNN"));
    ds->setDeleteSql(QStringLiteral("DELETE FROM BILGILENDIRME WHERE ID = :OLD_ID AND SICILNO = :SSNN"));
    ds->setRefreshSql(QStringLiteral("SELECT B.*, P.ADI, P.SOYADI FROM BILGILENDIRME B LEFT JOIN PERSONEL P "
                                     "ON P.SICILNO = B.SICILNO WHERE B.ID = :ID AND B.SICILNO = :SSNN"));

    auto* grid = izgara();
    // SURE is worked out for each row from its two times. The Turkish locale writes a decimal
    // comma, so a visit of 90 seconds reads "1,50".
    grid->dataModel()->setCalculatedField(QStringLiteral("SURE"), [ds](int row) -> QVariant {
        const QDateTime klik = ds->value(row, ds->fieldIndex(QStringLiteral("CLICKZAMANI"))).toDateTime();
        const QDateTime cikis = ds->value(row, ds->fieldIndex(QStringLiteral("CIKISZAMANI"))).toDateTime();
        return QLocale(QLocale::Turkish, QLocale::Turkey).toString(sure(klik, cikis), 'f', 2);
    });
    grid->setColumns({{QStringLiteral("BILGIGRUP"), QStringLiteral("Grup")},
                      {QStringLiteral("BILGI"), QStringLiteral("Bilgi Notu")},
                      {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                      {QStringLiteral("TARIH"), QStringLiteral("Görev Tarihi")},
                      {QStringLiteral("BILGIZAMANI"), QStringLiteral("Bilgi Zamanı")},
                      {QStringLiteral("CLICKZAMANI"), QStringLiteral("Giriş Zamanı")},
                      {QStringLiteral("CIKISZAMANI"), QStringLiteral("Çıkış Zamanı")},
                      {QStringLiteral("SURE"), QStringLiteral("Süre (Dak.)")},
                      {QStringLiteral("OKU"), QStringLiteral("Oku")},
                      {QStringLiteral("OK"), QStringLiteral("OK")},
                      {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("ADI"), QStringLiteral("Adı")},
                      {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    grid->setCheckFields({QStringLiteral("OKU"), QStringLiteral("OK")});
    // Of the columns above only OK is left open to typing. The visit times and OKU are locked in
    // the grid although the UPDATE writes them, because they change through the opening of a row.
    grid->setReadOnlyFields({QStringLiteral("BILGIGRUP"), QStringLiteral("BILGI"), QStringLiteral("ACIKLAMA"),
                             QStringLiteral("TARIH"), QStringLiteral("BILGIZAMANI"),
                             QStringLiteral("CLICKZAMANI"), QStringLiteral("CIKISZAMANI"),
                             QStringLiteral("SURE"), QStringLiteral("OKU"), QStringLiteral("SICILNO"),
                             QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    connect(grid, &kivra::widgets::DataGrid::rowActivated, this, &TfrmGorevim::satirAc);
    resize(1180, 560);
}

// The sign is dropped, so the order of the two times does not matter: 10:00:00 and 10:01:30 give
// 90 seconds, hence 1.5. A row lacking either time gives 0, the same as a visit of no length.
double TfrmGorevim::sure(const QDateTime& klik, const QDateTime& cikis)
{
    if (!klik.isValid() || !cikis.isValid()) return 0;
    return double(qAbs(klik.secsTo(cikis))) / 60.0;
}

void TfrmGorevim::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    seciciModu(false);
    // Uses the filter chosen last, not filter 0, so a window shown again keeps its view and
    // rereads the rows.
    ApplyInboxFilter(suzgec_);
}

void TfrmGorevim::kapanirken()
{
    liste()->close();
}

// A number outside the list is ignored. When the pending row cannot be posted, the method leaves
// before suzgec_ changes, so suzgec() still describes the rows on screen.
void TfrmGorevim::ApplyInboxFilter(int suzgec)
{
    if (suzgec < 0 || suzgec >= bildirim::suzgecler().size()) return;
    auto* ds = liste();
    if (!kivra::db::postAlone(ds)) return;
    suzgec_ = suzgec;
    ds->close();
    ds->setSelectSql(bildirim::suzgecSorgusu(suzgec));
    ds->setParam(QStringLiteral("SSNN"), Dmo->Oturum.KullaniciSicilNo);
    ds->open();
}

void TfrmGorevim::satirAc(int row)
{
    auto* ds = liste();
    if (row < 0) return;
    // The pending edit has to be posted before the current row moves; if that fails, the row is
    // not opened.
    if (!kivra::db::postAlone(ds)) return;
    if (!ds->setCurrentRow(row)) return;
    // A recipient is never refused his own notice: stamping the visit needs no change right here.
    damgaliyor_ = true;
    bildirim::kaynagiAc(ds, bildirim::Kutu::Gorevim);
    damgaliyor_ = false;
}

// Insert is refused whatever rights the user has. The exception for stamping covers only an Edit
// of this list while satirAc is running; other requests are left to the base class.
bool TfrmGorevim::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (operation == DataSet::Operation::Insert) return false;
    if (damgaliyor_ && operation == DataSet::Operation::Edit && dataSet == liste()) return true;
    return KivraListeForm::islemeIzinVar(dataSet, operation);
}
