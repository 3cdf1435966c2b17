/*
 * Shows the meetings in a list and, for the current one, a card, attendees and agenda, with dtYGG
 * as master of the two detail datasets. The right to a meeting is applied at three levels: SQL
 * conditions hold back protected data, Yetkilendirme hides the boxes, and islemeIzinVar refuses
 * operations. The last two rest on HasMeetingRight, while the SQL uses the condition from
 * gorebilirMi. All of them make an exception for the meeting just created, whose ID is kept in
 * yeniToplanti_ and passed as :YENI; both have to change together. The parameters must be set
 * before the datasets open.
 */
#include "TfrmYGG.h"
#include "TfrmPersonelListe.h"
#include "TfrmToplantiYetkilendirme.h"
#include "ToplantiKatilanlari.h"
#include "rules/ToplantiKurallari.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include "platform/widgets/DateBox.h"
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
using kivra::widgets::DataNavigator;

namespace
{
// The card's note and evaluation are read only for those who may see them.
const QString kToplantilar = QStringLiteral(
    "SELECT Y.ID, Y.TARIH, Y.BASKAN, P.ADI, P.SOYADI, Y.TOPLANTIGRUP, Y.OZELKODI, Y.OZELKODII, "
    "CASE WHEN %1 THEN Y.NOTU END AS NOTU, CASE WHEN %1 THEN Y.DEGERLENDIRME END AS DEGERLENDIRME, "
    "Y.ACIKLAMA FROM YGG Y LEFT JOIN PERSONEL P ON P.SICILNO = Y.BASKAN");
// The inner join to YGG supplies the alias Y that the visibility condition refers to. The LEFT
// JOINs keep an agenda item that has no responsible person or no known position.
const QString kGundem = QStringLiteral(
    "SELECT T.ID, T.YGGID, T.IMZAOK, T.SORUMLU, Z.POZISYONTANIMI, P.ADI, P.SOYADI, T.TARIH, T.KONU, "
    "T.ACIKLAMA, T.YAPILACAKISLEM FROM YGGTOPLANTILARI T JOIN YGG Y ON Y.ID = T.YGGID "
    "LEFT JOIN PERSONEL P ON P.SICILNO = T.SORUMLU "
    "LEFT JOIN POZISYONTANIMLARI Z ON Z.POZISYONKODU = P.POZISYONKODU");

// The condition is true for a meeting whose group the user is authorised for, or for the one
// created in this showing. It works only in statements that name YGG as Y, and they need :YENI
// set; 0 means no new meeting.
QString gorebilirMi()
{
    return QStringLiteral("(%1 OR Y.ID = :YENI)").arg(toplanti::yetkiKosulu(QStringLiteral("Y")));
}
} // namespace

TfrmYGG::TfrmYGG(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmYGG"));
    setWindowTitle(QStringLiteral("Toplantı"));
    yalnizCikistaSor();

    dtYGG = new DataSet(this);
    // arg puts the condition into both %1 places. Meetings are not filtered by it: a row without
    // the right is still listed, but its NOTU and DEGERLENDIRME come back null.
    dtYGG->setSelectSql(kToplantilar.arg(gorebilirMi()) + QStringLiteral(" ORDER BY Y.ID"));
    // The refresh repeats the condition, so rereading a single row does not bring back a note or
    // evaluation that the list held back.
    dtYGG->setRefreshSql(kToplantilar.arg(gorebilirMi()) + QStringLiteral(" WHERE Y.ID = :ID"));
    dtYGG->setUpdateTable(QStringLiteral("YGG"), {QStringLiteral("ID")});
    dtYGG->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_YGG_ID"));
    // The handler reads dtGundem, dtKatilanlar and kart_, which are assigned further down; no
    // record may be inserted before the constructor has finished. The date is taken from the
    // server, not from the clock of the workstation.
    connect(dtYGG, &DataSet::newRecord, this, [this] {
        dtYGG->setValue(QStringLiteral("TARIH"), Dmo->SunucuZamani().date());
        // The meeting being created stays open to its author while the window is shown.
        yeniToplanti_ = dtYGG->value(QStringLiteral("ID")).toInt();
        for (DataSet* ds : {dtYGG, dtGundem, dtKatilanlar})
            ds->setParam(QStringLiteral("YENI"), yeniToplanti_);
        // The default values are not the user's typing, so the card starts out as unmodified.
        kart_->setModified(false);
    });
    // Starting or leaving an insert changes the answer of HasMeetingRight even when the group
    // stays the same, so the boxes are judged again on each change of state.
    connect(dtYGG, &DataSet::stateChanged, this, [this](DataSet::State) { Yetkilendirme(); });

    dtGundem = new DataSet(this);
    // Unlike the meeting list, the agenda is filtered as a whole: without the right the query
    // returns no items at all.
    dtGundem->setSelectSql(kGundem + QStringLiteral(" WHERE T.YGGID = :YGGID AND ") + gorebilirMi() +
                           QStringLiteral(" ORDER BY T.ID"));
    dtGundem->setRefreshSql(kGundem + QStringLiteral(" WHERE T.ID = :ID"));
    dtGundem->setUpdateTable(QStringLiteral("YGGTOPLANTILARI"), {QStringLiteral("ID")});
    dtGundem->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_YGGTOPLANTILARI_ID"));
    dtGundem->setMaster(dtYGG, {{QStringLiteral("YGGID"), QStringLiteral("ID")}});
    // YGGID is not shown in the agenda grid, so a new item gets its link to the meeting here.
    connect(dtGundem, &DataSet::newRecord, this,
            [this] { dtGundem->setValue(QStringLiteral("YGGID"), dtYGG->value(QStringLiteral("ID"))); });

    // dtYGG must already exist, as it becomes the master; the attendees get the same visibility
    // condition as the agenda.
    dtKatilanlar = toplanti::katilanlarVeriSeti(this, dtYGG, gorebilirMi());

    raporMenusu = yaziciEkle({dtYGG, dtGundem});

    // Meetings on the left ("Ara ve Bul" filters them), the meeting's card and attendees on the right.
    auto* ust = new QSplitter(Qt::Horizontal, this);
    const auto toplantilar =
        gezginliIzgara(QStringLiteral("Toplantılar"), dtYGG,
                       {{QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                        {QStringLiteral("TOPLANTIGRUP"), QStringLiteral("Toplantı Grup")},
                        {QStringLiteral("ADI"), QStringLiteral("Adı")},
                        {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}},
                       ust);
    navYGG_ = toplantilar.gezgin;
    gridToplantilar_ = toplantilar.izgara;
    // Meetings are edited in the card; the list serves for finding and selecting whole rows.
    gridToplantilar_->setEditable(false);
    gridToplantilar_->setSelectionBehavior(QAbstractItemView::SelectRows);
    araVeBulEkle(gridToplantilar_);

    auto* sekmeler = new QTabWidget(ust);
    gbKart_ = new QGroupBox(QStringLiteral("Toplantı"));
    auto* form = new QGridLayout(gbKart_);
    kart_ = new kivra::widgets::CardBinding(dtYGG, this);
    // Chair and group cannot be typed: they are set through the buttons beside them, which lead to
    // baskanSec and grupSec. The chair's name fields are read-only too, since they come from
    // PERSONEL.
    auto* baskan = kart_->bind(new QLineEdit(gbKart_), QStringLiteral("BASKAN"));
    baskan->setReadOnly(true);
    auto* baskanDugme = ucNoktaDugmesi(gbKart_);
    connect(baskanDugme, &QToolButton::clicked, this, &TfrmYGG::baskanSec);
    auto* adi = kart_->bind(new QLineEdit(gbKart_), QStringLiteral("ADI"));
    adi->setReadOnly(true);
    auto* soyadi = kart_->bind(new QLineEdit(gbKart_), QStringLiteral("SOYADI"));
    soyadi->setReadOnly(true);
    auto* tarih = kart_->bind(new kivra::widgets::DateBox(gbKart_), QStringLiteral("TARIH"));
    auto* grup = kart_->bind(new QLineEdit(gbKart_), QStringLiteral("TOPLANTIGRUP"));
    grup->setReadOnly(true);
    auto* grupDugme = ucNoktaDugmesi(gbKart_);
    connect(grupDugme, &QToolButton::clicked, this, &TfrmYGG::grupSec);
    auto* ozel1 = kart_->bind(new QLineEdit(gbKart_), QStringLiteral("OZELKODI"));
    auto* ozel2 = kart_->bind(new QLineEdit(gbKart_), QStringLiteral("OZELKODII"));
    auto* notu = kart_->bind(new QLineEdit(gbKart_), QStringLiteral("NOTU"));
    auto* degerlendirme = kart_->bind(new QPlainTextEdit(gbKart_), QStringLiteral("DEGERLENDIRME"));
    auto* aciklama = kart_->bind(new QPlainTextEdit(gbKart_), QStringLiteral("ACIKLAMA"));
    int r = 0;
    // Adds one line to the card and moves r on. A field with a button takes column 1 and leaves
    // column 2 to the button; one without spans both. So the chair lands in row 0 with its button
    // in column 2, and "Adı" in row 1 across columns 1 and 2. Labels of multi-line fields are
    // aligned to the top.
    auto satir = [&](const QString& etiket, QWidget* w, QWidget* ek = nullptr) {
        form->addWidget(new QLabel(etiket, gbKart_), r, 0,
                        w->inherits("QPlainTextEdit") ? Qt::AlignTop : Qt::Alignment());
        form->addWidget(w, r, 1, 1, ek ? 1 : 2);
        if (ek) form->addWidget(ek, r, 2);
        ++r;
    };
    satir(QStringLiteral("Toplantı Başkanı"), baskan, baskanDugme);
    satir(QStringLiteral("Adı"), adi);
    satir(QStringLiteral("Soyadı"), soyadi);
    satir(QStringLiteral("Toplantı Tarihi"), tarih);
    satir(QStringLiteral("Toplantı Grup"), grup, grupDugme);
    satir(QStringLiteral("Özel Kod"), ozel1);
    satir(QStringLiteral("Özel Kod"), ozel2);
    satir(QStringLiteral("Not"), notu);
    satir(QStringLiteral("Değerlendirme"), degerlendirme);
    satir(QStringLiteral("Açıklama"), aciklama);
    form->setColumnStretch(1, 1);
    sekmeler->addTab(toplanti::sekmeSayfasi(gbKart_), QStringLiteral("Toplantı"));

    const auto katilan = toplanti::katilanKutusu(QStringLiteral("Toplantıya Katılanlar..."), dtKatilanlar,
                                                 [this] { return katilanSec(); });
    gbKatilanlar_ = katilan.kutu;
    navKatilanlar_ = katilan.gezgin;
    gridKatilanlar_ = katilan.izgara;
    sekmeler->addTab(toplanti::sekmeSayfasi(gbKatilanlar_), QStringLiteral("Toplantıya Katılanlar"));
    ust->setStretchFactor(0, 2);
    ust->setStretchFactor(1, 3);

    const auto gundem =
        gezginliIzgara(QStringLiteral("Toplantı Gündemi ve Toplantı Sonuçları"), dtGundem,
                       {{QStringLiteral("IMZAOK"), QStringLiteral("İmza")},
                        {QStringLiteral("SORUMLU"), QStringLiteral("Sorumlu")},
                        {QStringLiteral("POZISYONTANIMI"), QStringLiteral("Pozisyon Tanımı")},
                        {QStringLiteral("ADI"), QStringLiteral("Adı")},
                        {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                        {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                        {QStringLiteral("KONU"), QStringLiteral("Konu")},
                        {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                        {QStringLiteral("YAPILACAKISLEM"), QStringLiteral("Yapılan Yapılacak İşlemler")}},
                       this);
    gbGundem_ = gundem.kutu;
    navGundem_ = gundem.gezgin;
    gridGundem_ = gundem.izgara;
    gridGundem_->setCheckFields({QStringLiteral("IMZAOK")});
    // IMZAOK is displayed as a check mark but cannot be changed in this grid; the other three
    // fields are joined from the personnel and position tables.
    gridGundem_->setReadOnlyFields({QStringLiteral("IMZAOK"), QStringLiteral("POZISYONTANIMI"),
                                    QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    // Delegates are attached by field name here, so they do not depend on the order of the
    // columns.
    gridGundem_->setFieldDelegate(QStringLiteral("SORUMLU"),
                                  new kivra::widgets::EllipsisDelegate(
                                      [this](const QModelIndex&) { return sorumluSec(); }, gridGundem_));
    // Long text is edited through metinDuzenle, not in the cell. The index counts rows of the
    // grid, so dataSetRow turns it into the row of the dataset first.
    gridGundem_->setFieldDelegate(QStringLiteral("ACIKLAMA"),
                                  new kivra::widgets::ActionDelegate(
                                      [this](const QModelIndex& i) {
                                          metinDuzenle(this, dtGundem, gridGundem_->dataSetRow(i.row()),
                                                       QStringLiteral("ACIKLAMA"),
                                                       QStringLiteral("Açıklama"));
                                      },
                                      gridGundem_));
    gridGundem_->setFieldDelegate(QStringLiteral("YAPILACAKISLEM"),
                                  new kivra::widgets::ActionDelegate(
                                      [this](const QModelIndex& i) {
                                          metinDuzenle(this, dtGundem, gridGundem_->dataSetRow(i.row()),
                                                       QStringLiteral("YAPILACAKISLEM"),
                                                       QStringLiteral("Yapılan Yapılacak İşlemler"));
                                      },
                                      gridGundem_));

    auto* dikey = new QSplitter(Qt::Vertical, this);
    dikey->addWidget(ust);
    dikey->addWidget(gbGundem_);
    dikey->setStretchFactor(0, 3);
    dikey->setStretchFactor(1, 2);
    govde()->addWidget(dikey, 1);

    // Visibility follows every change of the current meeting and every navigator action; connected
    // after the navigators, so it has the last word on their delete and edit buttons.
    for (auto sinyal : {&DataSet::currentRowChanged, &DataSet::rowValuesChanged})
        connect(dtYGG, sinyal, this, [this](int) { Yetkilendirme(); });
    // A reload can put another meeting, or none, in the current place, so the right is judged
    // again.
    connect(dtYGG, &DataSet::rowsReset, this, &TfrmYGG::Yetkilendirme);
    resize(1180, 760);
}

void TfrmYGG::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // Ends the author's exception from an earlier showing: a meeting created then is from now on
    // open only through the right to its group.
    yeniToplanti_ = 0;
    // All three statements contain the visibility condition, so the parameters go to all three
    // datasets before the first one opens.
    for (DataSet* ds : {dtYGG, dtGundem, dtKatilanlar}) {
        ds->setParam(QStringLiteral("SNO"), Dmo->Oturum.KullaniciSicilNo);
        ds->setParam(QStringLiteral("YENI"), 0);
    }
    dtYGG->open();
    // A meeting that is not there is said so; the window stays open on the first meeting. The entry
    // fields serve this opening only.
    if (GirisModu == 2 && !dtYGG->locate(QStringLiteral("ID"), KayitID))
        Dmo->Mesaj(QStringLiteral("Dikkat Aradığınız Toplantı Kayıdı Bulunamamıştır..."));
    GirisModu = 0;
    KayitID = 0;
    // The details open after the meeting has been located, so they load for the requested meeting
    // and not first for the top one.
    dtGundem->open();
    dtKatilanlar->open();
    // Sets the boxes once more when everything is open, whatever signals the steps above have
    // sent.
    Yetkilendirme();
}

void TfrmYGG::kapanirken()
{
    // Details close before their master, the reverse of the opening order.
    dtKatilanlar->close();
    dtGundem->close();
    dtYGG->close();
}

bool TfrmYGG::HasMeetingRight() const
{
    // A meeting being typed may not have a group yet, so the lookup by group could not answer for
    // it; this test has to come first.
    if (dtYGG->state() == DataSet::Insert) return true;
    // With an empty list there is no meeting to be entitled to, and the boxes stay hidden.
    if (dtYGG->currentRow() < 0) return false;
    // With yeniToplanti_ 57, the meeting with ID 57 is open without a lookup, while 56 goes on to
    // the group check. The test against 0 matters because a null ID also converts to 0 and would
    // otherwise match.
    if (yeniToplanti_ != 0 && dtYGG->value(QStringLiteral("ID")).toInt() == yeniToplanti_) return true;
    return toplanti::HasMeetingRight(Dmo->pData(), dtYGG->text(QStringLiteral("TOPLANTIGRUP")),
                                     Dmo->Oturum.KullaniciSicilNo);
}

void TfrmYGG::Yetkilendirme()
{
    const bool yetkili = HasMeetingRight();
    gbKart_->setVisible(yetkili);
    gbGundem_->setVisible(yetkili);
    gbKatilanlar_->setVisible(yetkili);
    // The buttons are only switched off here, never on. With the right, they keep the state the
    // navigator gave them, which also depends on other things than this right.
    if (!yetkili) {
        navYGG_->action(DataNavigator::Delete)->setEnabled(false);
        navYGG_->action(DataNavigator::Edit)->setEnabled(false);
    }
}

bool TfrmYGG::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // Creating a meeting is exempt because HasMeetingRight judges the current meeting, which may
    // belong to a group the user has no right to. New agenda items and attendees are not exempt.
    const bool yeniToplanti = dataSet == dtYGG && operation == DataSet::Operation::Insert;
    // Changing or deleting a meeting, its agenda or its attendees needs the meeting's group right.
    if (!yeniToplanti && !HasMeetingRight()) return false;
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet != dtYGG && operation == DataSet::Operation::Insert) {
        // Items and attendees never hang on an unsaved meeting: it is posted first.
        if (!ustKayitHazir(dtYGG, QStringLiteral("Önce Toplantıyı Kaydediniz..."))) return false;
    }
    if (dataSet == dtYGG && operation == DataSet::Operation::Insert) {
        // The agenda and attendee rows being typed are saved together before a new meeting starts.
        if (!kivra::db::inUnit(dtYGG->connectionName(), [this] {
                return kivra::db::postAlone(dtGundem) && kivra::db::postAlone(dtKatilanlar);
            }))
            return false;
    }
    return true;
}

void TfrmYGG::baskanSec()
{
    // Without a current row there is nothing to change, unless a record is being typed, which
    // counts even when currentRow is negative.
    if (dtYGG->isReadOnly() || (dtYGG->currentRow() < 0 && !dtYGG->isEditing())) return;
    // An empty answer means no choice and leaves the card as it was. A chosen chair did not come
    // from typing in the card, so the card is marked as modified by hand.
    if (!TfrmPersonelListe::satiraSec(dtYGG, QStringLiteral("BASKAN")).isEmpty()) kart_->setModified(true);
}

void TfrmYGG::grupSec()
{
    if (dtYGG->isReadOnly() || (dtYGG->currentRow() < 0 && !dtYGG->isEditing())) return;
    auto* gruplar = Dmo->form<TfrmToplantiYetkilendirme>();
    // The mode must be set before the window opens, since it decides there between picker and
    // maintenance.
    gruplar->GirisModu = TfrmToplantiYetkilendirme::Secici;
    yetkiyleAc(gruplar);
    if (gruplar->SecimOK != 1) return;
    // The meeting goes into edit only after a group has been chosen, so a cancelled picker leaves
    // it as it was. If the edit is refused, the choice is dropped.
    if (!dtYGG->isEditing() && !dtYGG->edit()) return;
    dtYGG->setValue(QStringLiteral("TOPLANTIGRUP"), gruplar->ToplantiGrup);
    kart_->setModified(true);
}

QString TfrmYGG::sorumluSec()
{
    // Returns an empty string, without opening the picker, when no item is current or the agenda
    // is read-only.
    if (dtGundem->currentRow() < 0 || dtGundem->isReadOnly()) return {};
    return TfrmPersonelListe::satiraSec(dtGundem, QStringLiteral("SORUMLU"));
}

QString TfrmYGG::katilanSec()
{
    return toplanti::katilanSec(dtKatilanlar);
}
