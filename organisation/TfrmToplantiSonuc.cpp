/*
 * Shows the meetings in an upper list and, for the current one, its agenda items and attendees on
 * tabs below. dtYGG leads: when its current row changes or its rows are reset, Yetkilendirme shows
 * or hides both detail boxes according to HasMeetingRight. The same check stands before opening a
 * meeting in TfrmYGG and before each write. The detail queries carry a rights condition of their
 * own, so hiding the boxes is not the only barrier.
 */
#include "TfrmToplantiSonuc.h"
#include "TfrmYGG.h"
#include "ToplantiKatilanlari.h"
#include "rules/ToplantiKurallari.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QSplitter>
#include <QTabWidget>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
using kivra::widgets::DataNavigator;

namespace
{
// The left join keeps a meeting whose chairman has no row in PERSONEL; only the name stays blank.
// No rights condition applies here, so the list shows all meetings and the check comes with the
// details.
const QString kToplantilar = QStringLiteral(
    "SELECT Y.ID, Y.TOPLANTIGRUP, Y.TARIH, Y.BASKAN, P.ADI, P.SOYADI, Y.ACIKLAMA, Y.OZELKODI, Y.OZELKODII "
    "FROM YGG Y LEFT JOIN PERSONEL P ON P.SICILNO = Y.BASKAN ORDER BY Y.ID");
// Agenda items and attendees are read only for the meetings the user is authorised for.
const QString kGundem = QStringLiteral(
    "SELECT T.ID, T.YGGID, T.SORUMLU, P.ADI, P.SOYADI, T.TARIH, T.KONU, T.ACIKLAMA, T.YAPILACAKISLEM "
    "FROM YGGTOPLANTILARI T JOIN YGG Y ON Y.ID = T.YGGID LEFT JOIN PERSONEL P ON P.SICILNO = T.SORUMLU "
    "WHERE T.YGGID = :YGGID AND %1 ORDER BY T.ID");
} // namespace

TfrmToplantiSonuc::TfrmToplantiSonuc(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmToplantiSonuc"));
    setWindowTitle(QStringLiteral("YGG Toplantı Sonucları"));

    dtYGG = new DataSet(this);
    dtYGG->setSelectSql(kToplantilar);
    TDmo::SaltOkunur(dtYGG);

    dtGundem = new DataSet(this);
    // The rights condition replaces %1 and tests the alias Y, which is why kGundem joins YGG
    // although it selects nothing from it.
    dtGundem->setSelectSql(kGundem.arg(toplanti::yetkiKosulu(QStringLiteral("Y"))));
    // The parameter YGGID follows the ID of the current meeting, so the agenda changes with the
    // row in the upper list.
    dtGundem->setMaster(dtYGG, {{QStringLiteral("YGGID"), QStringLiteral("ID")}});
    TDmo::SaltOkunur(dtGundem);

    // Unlike the two sets above, the attendees are not set to read-only here; their writes are
    // decided in islemeIzinVar.
    dtKatilanlar = toplanti::katilanlarVeriSeti(this, dtYGG, toplanti::yetkiKosulu(QStringLiteral("Y")));

    raporMenusu = yaziciEkle({dtYGG, dtGundem});

    auto* liste = new QGroupBox(QStringLiteral("Toplantı Listesi"), this);
    auto* listeDuzen = new QVBoxLayout(liste);
    gridToplantilar_ = new DataGrid(liste);
    gridToplantilar_->setDataSet(dtYGG);
    gridToplantilar_->setColumns({{QStringLiteral("TOPLANTIGRUP"), QStringLiteral("Toplantı Grup")},
                                  {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                                  {QStringLiteral("BASKAN"), QStringLiteral("Başkan")},
                                  {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                  {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                                  {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                                  {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
                                  {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")}});
    gridToplantilar_->setEditable(false);
    gridToplantilar_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The activated row is made current first, because toplantiAc works on the current row. If the
    // move fails, nothing is opened.
    connect(gridToplantilar_, &DataGrid::rowActivated, this, [this](int row) {
        if (row >= 0 && dtYGG->setCurrentRow(row)) toplantiAc();
    });
    listeDuzen->addWidget(gridToplantilar_);
    araVeBulEkle(gridToplantilar_);

    auto* sekmeler = new QTabWidget(this);
    gbGundem_ = new QGroupBox(QStringLiteral("Toplantı Sonuçları"));
    auto* gunDuzen = new QVBoxLayout(gbGundem_);
    gridGundem_ = new DataGrid(gbGundem_);
    gridGundem_->setDataSet(dtGundem);
    gridGundem_->setColumns({{QStringLiteral("SORUMLU"), QStringLiteral("Sorumlu")},
                             {QStringLiteral("ADI"), QStringLiteral("Adı")},
                             {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                             {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                             {QStringLiteral("KONU"), QStringLiteral("Konu")},
                             {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                             {QStringLiteral("YAPILACAKISLEM"), QStringLiteral("Yapılacak İşlemler")}});
    gridGundem_->setEditable(false);
    gunDuzen->addWidget(gridGundem_);
    sekmeler->addTab(toplanti::sekmeSayfasi(gbGundem_), QStringLiteral("Toplantı Sonuçları"));

    const auto katilan = toplanti::katilanKutusu(QStringLiteral("Toplantıya Katılanlar"), dtKatilanlar,
                                                 [this] { return katilanSec(); });
    gbKatilanlar_ = katilan.kutu;
    navKatilanlar_ = katilan.gezgin;
    gridKatilanlar_ = katilan.izgara;
    sekmeler->addTab(toplanti::sekmeSayfasi(gbKatilanlar_), QStringLiteral("Toplantıya Katılanlar"));

    auto* dikey = new QSplitter(Qt::Vertical, this);
    dikey->addWidget(liste);
    dikey->addWidget(sekmeler);
    govde()->addWidget(dikey, 1);

    // These connections come after both boxes exist, since Yetkilendirme uses them. rowsReset is
    // needed as well: after a reload the row number can still be 0 while another meeting stands
    // there.
    connect(dtYGG, &DataSet::currentRowChanged, this, [this](int) { Yetkilendirme(); });
    connect(dtYGG, &DataSet::rowsReset, this, &TfrmToplantiSonuc::Yetkilendirme);
    resize(1000, 680);
}

void TfrmToplantiSonuc::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // SNO carries the user's registry number into the detail queries and must be set before they
    // are opened.
    for (DataSet* ds : {dtGundem, dtKatilanlar})
        ds->setParam(QStringLiteral("SNO"), Dmo->Oturum.KullaniciSicilNo);
    // The master opens before its details, and kapanirken closes them in the reverse order.
    dtYGG->open();
    dtGundem->open();
    dtKatilanlar->open();
    // Sets the boxes once more by a direct call, so that their state is right even if opening
    // raised no row signal, as may happen with an empty list.
    Yetkilendirme();
}

void TfrmToplantiSonuc::kapanirken()
{
    dtKatilanlar->close();
    dtGundem->close();
    dtYGG->close();
}

// The right depends on the meeting's group and the user's registry number. Without a current row
// the result is false, and the group is not read at all.
bool TfrmToplantiSonuc::HasMeetingRight() const
{
    return dtYGG->currentRow() >= 0 &&
           toplanti::HasMeetingRight(Dmo->pData(), dtYGG->text(QStringLiteral("TOPLANTIGRUP")),
                                     Dmo->Oturum.KullaniciSicilNo);
}

// With no meeting selected both boxes are hidden, because HasMeetingRight is false then.
void TfrmToplantiSonuc::Yetkilendirme()
{
    const bool yetkili = HasMeetingRight();
    gbGundem_->setVisible(yetkili);
    gbKatilanlar_->setVisible(yetkili);
}

bool TfrmToplantiSonuc::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // Attendees are written under the rights of this window, and only for an authorised meeting.
    if (!HasMeetingRight()) return false;
    // Both checks must agree: the right to the meeting comes first, and the base class then
    // decides by the rights of the window.
    return KivraForm::islemeIzinVar(dataSet, operation);
}

// Opens the current meeting in its own window. A user without the right gets a message instead.
void TfrmToplantiSonuc::toplantiAc()
{
    if (dtYGG->currentRow() < 0) return;
    if (!HasMeetingRight()) {
        Dmo->Mesaj(QStringLiteral("Toplantı Detaylarını Görmek İçin Yetkiniz Yok..."));
        return;
    }
    // The ID is copied before the other window opens, because the refresh below may move the
    // current row; locate then uses it to return to the same meeting.
    const int id = dtYGG->value(QStringLiteral("ID")).toInt();
    auto* ygg = Dmo->form<TfrmYGG>();
    // Mode and record must be set before yetkiyleAc, which shows the window.
    ygg->GirisModu = 2;
    ygg->KayitID = id;
    yetkiyleAc(ygg);
    // What the meeting window changed shows here at once.
    dtYGG->refresh();
    dtYGG->locate(QStringLiteral("ID"), id);
}

// The attendee box calls this through the lambda given to katilanKutusu; the picked code goes back
// to it unchanged.
QString TfrmToplantiSonuc::katilanSec()
{
    return toplanti::katilanSec(dtKatilanlar);
}
