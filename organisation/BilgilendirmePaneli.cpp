/*
 * Shows the logged-in user's unread notifications in a slide-out panel and their number on its
 * tab. A full reload reopens the dataset and sets the number; a lighter count query runs on a
 * timer and when the main window is activated, and reloads the list only if the number changed
 * while the panel is open and no row is being edited. Activating a row hands the dataset to the
 * notification opener, which edits and posts that row. Timer and window filter run only between
 * the panel's show and hide events.
 */
#include "BilgilendirmePaneli.h"
#include "BildirimAcici.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QAbstractButton>
#include <QHideEvent>
#include <QShowEvent>
#include <QSqlQuery>
#include <QTimer>
#include <QToolBar>

using kivra::db::DataSet;

namespace
{
const QString kBaslik = QStringLiteral("Sistem Bilgilendirmeleri");
// The left join keeps a notification whose person has no PERSONEL row. List and refresh share this
// text, so both return the same columns.
const QString kSelect = QStringLiteral("SELECT B.*, P.ADI, P.SOYADI FROM BILGILENDIRME B "
                                       "LEFT JOIN PERSONEL P ON P.SICILNO = B.SICILNO");
} // namespace

BilgilendirmePaneli::BilgilendirmePaneli(QWidget* parent)
    : SlideOutPanel(kBaslik, parent), dtGorev_(new DataSet(this)), zamanlayici_(new QTimer(this))
{
    setObjectName(QStringLiteral("pnlBilgilendirme"));
    auto* icerik = new QWidget(this);
    auto* layout = new QVBoxLayout(icerik);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(kalinBaslik(QStringLiteral("Sistem Bilgilendirmeleri"), icerik));
    auto* bar = new QToolBar(icerik);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tumunuOku_ = bar->addAction(QStringLiteral("Tümünü Okunmuş olarak İşaretle"));
    connect(tumunuOku_, &QAction::triggered, this, &BilgilendirmePaneli::tumunuOkunmusIsaretle);
    layout->addWidget(bar);

    // The panel writes only the visit of the user's own rows; it inserts and deletes nothing.
    dtGorev_->setSelectSql(kSelect + QStringLiteral(" WHERE B.SICILNO = :SK AND B.OKU = 0 ORDER BY B.ID"));
    dtGorev_->setUpdateTable(QStringLiteral("BILGILENDIRME"), {QStringLiteral("ID")});
    // SK is the parameter yenile sets before opening; with it in the condition, a row of another
    // person is not updated.
    dtGorev_->setUpdateSql(QStringLiteral("UPDATE BILGILENDIRME SET OKU = :OKU, CLICKZAMANI = :CLICKZAMANI, "
                                          "CIKISZAMANI = :CIKISZAMANI WHERE ID = :OLD_ID AND SICILNO = :SK"));
    // Leaves out OKU = 0, unlike the list, so that a row just marked read can still be fetched
    // again.
    dtGorev_->setRefreshSql(kSelect + QStringLiteral(" WHERE B.ID = :ID AND B.SICILNO = :SK"));
    // Edit has to pass although the grid is read-only: kaynagiAc calls edit() on this dataset to
    // stamp the visit.
    dtGorev_->setGuard([](DataSet::Operation op) { return op == DataSet::Operation::Edit; });

    grid_ = new kivra::widgets::DataGrid(icerik);
    grid_->setDataSet(dtGorev_);
    grid_->setColumns({{QStringLiteral("BILGIGRUP"), QStringLiteral("Grup")},
                       {QStringLiteral("BILGI"), QStringLiteral("Bilgi Notu")},
                       {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                       {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                       {QStringLiteral("BILGIZAMANI"), QStringLiteral("Bilgilendirme Zamanı")},
                       {QStringLiteral("REVIZYONZAMANI"), QStringLiteral("Revizyon Zamanı")},
                       {QStringLiteral("REVIZYONNO"), QStringLiteral("Revizyon No")},
                       {QStringLiteral("OK"), QString()},
                       {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                       {QStringLiteral("ADI"), QStringLiteral("Adı")},
                       {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    grid_->setCheckFields({QStringLiteral("OK")});
    grid_->setEditable(false);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Counted from 0 in the list above, 8 to 10 are SICILNO, ADI and SOYADI; a column added before
    // them shifts these numbers.
    for (int c = 8; c <= 10; ++c)
        grid_->setColumnHidden(c, true);
    layout->addWidget(grid_, 1);
    connect(grid_, &kivra::widgets::DataGrid::rowActivated, this, &BilgilendirmePaneli::satirAc);

    setContent(icerik);
    connect(this, &SlideOutPanel::slidOut, this, &BilgilendirmePaneli::yenile);
    // One minute, in milliseconds; showEvent starts the timer.
    zamanlayici_->setInterval(60 * 1000);
    connect(zamanlayici_, &QTimer::timeout, this, &BilgilendirmePaneli::say);
}

// Keeps the number for say to compare with. 3 gives the title followed by (3), 0 the bare title.
void BilgilendirmePaneli::sayiyiGoster(int sayi)
{
    okunmamis_ = sayi;
    tab()->setText(sayi > 0 ? QStringLiteral("%1 (%2)").arg(kBaslik).arg(sayi) : kBaslik);
}

void BilgilendirmePaneli::say()
{
    if (!Dmo || !Dmo->pData().isOpen()) return;
    QSqlQuery q(Dmo->pData());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE SICILNO = :SK AND OKU = 0"));
    q.bindValue(QStringLiteral(":SK"), Dmo->Oturum.KullaniciSicilNo);
    // A failed count leaves the last number on the tab.
    if (!q.exec() || !q.next()) return;
    const int sayi = q.value(0).toInt();
    if (sayi == okunmamis_) return;
    // A row is in edit while kaynagiAc has its target window open, and reloading then would close
    // the dataset under it. In that case, or with the panel closed, only the tab changes.
    if (isOpen() && !dtGorev_->isEditing())
        yenile();
    else
        sayiyiGoster(sayi);
}

void BilgilendirmePaneli::yenile()
{
    dtGorev_->close();
    dtGorev_->setParam(QStringLiteral("SK"), Dmo->Oturum.KullaniciSicilNo);
    dtGorev_->open();
    // A dataset that did not open counts as 0.
    sayiyiGoster(dtGorev_->isOpen() ? dtGorev_->rowCount() : 0);
}

void BilgilendirmePaneli::tumunuOkunmusIsaretle()
{
    if (!dtGorev_->isOpen() || dtGorev_->isEmpty()) return;
    QList<int> ids;
    const int idCol = dtGorev_->fieldIndex(QStringLiteral("ID"));
    // Takes the IDs of the loaded rows, so a notification that arrived after the last load stays
    // unread.
    for (int r = 0; r < dtGorev_->rowCount(); ++r)
        ids << dtGorev_->value(r, idCol).toInt();
    QString hata;
    if (!bildirim::okunduIsaretle(Dmo->pData(), Dmo->Oturum.KullaniciSicilNo, ids, &hata))
        Dmo->ui().error(hata);
    // Runs after a failure too, so the list shows what the database holds.
    yenile();
}

void BilgilendirmePaneli::satirAc(int row)
{
    // kaynagiAc works on the dataset's current row, so the activated row must become current
    // first.
    if (row < 0 || !dtGorev_->setCurrentRow(row)) return;
    bildirim::kaynagiAc(dtGorev_, bildirim::Kutu::Panel);
}

void BilgilendirmePaneli::showEvent(QShowEvent* event)
{
    SlideOutPanel::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; the setup below is only for a show made by the program.
    if (event->spontaneous()) return;
    if (!dtGorev_->isOpen()) yenile();
    window()->installEventFilter(this);
    zamanlayici_->start();
}

bool BilgilendirmePaneli::eventFilter(QObject* watched, QEvent* event)
{
    // Back on the main window after a window of the user's: his own action may have read or made notices.
    if (watched == window() && event->type() == QEvent::WindowActivate) say();
    // The activation is only observed; the base class still decides whether the event goes on.
    return SlideOutPanel::eventFilter(watched, event);
}

void BilgilendirmePaneli::hideEvent(QHideEvent* event)
{
    SlideOutPanel::hideEvent(event);
    if (event->spontaneous()) return;
    // Rows are dropped only when the whole window is gone. If just the panel is hidden they stay
    // loaded, and the next showEvent does not query again.
    if (!window()->isVisible()) dtGorev_->close();
    zamanlayici_->stop();
    window()->removeEventFilter(this);
}
