/*
 * Edits or shows one process record with its lists, on a tab control whose first page is the
 * header and whose other pages hold the list grids. The index of surec::listeler() joins a list's
 * description, its dataset in listeler and its grid in izgaralar_, so the three must stay in the
 * same order. The constructor builds these parts; gosterilirken applies the mode, opens the data
 * and appends or finds the row. Pickers write codes into the current row. In the end tamam posts
 * the header and then the lists as one unit, while cikis asks before it drops pending edits.
 */
#include "TfrmSurecTanimla.h"
#include "TfrmDepartmanlar.h"
#include "TfrmHedefTanimlari.h"
#include "TfrmSurecSec.h"
#include "TfrmSurecTanimlari.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"
#include "shell/YetkiServisi.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
// A line edit with a "..." button at its end.
QLineEdit* ucNoktali(QWidget* parent, const std::function<void()>& secici)
{
    // The edit owns the action and is also the context of the connection, so both end with it. The
    // connection keeps its own copy of secici, so a temporary lambda may be passed.
    auto* e = new QLineEdit(parent);
    auto* a = e->addAction(e->style()->standardIcon(QStyle::SP_FileDialogContentsView),
                           QLineEdit::TrailingPosition);
    a->setToolTip(QStringLiteral("..."));
    QObject::connect(a, &QAction::triggered, e, secici);
    return e;
}
} // namespace

// The order of the steps counts: dtSurec must exist before listeVerisi receives it, and the grids
// must be in izgaralar_ before listeSayfasi looks them up by index.
TfrmSurecTanimla::TfrmSurecTanimla(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSurecTanimla"));
    setWindowTitle(QStringLiteral("Süreç Tanımı"));
    yalnizCikistaSor();

    dtSurec = new DataSet(this);
    dtSurec->setObjectName(QStringLiteral("dtSurec"));
    // Both statements start from the same base select, so a refreshed row has the same columns as
    // a row of the full list; only the tail differs.
    dtSurec->setSelectSql(surec::surecSql() + QStringLiteral(" ORDER BY S.ID"));
    dtSurec->setRefreshSql(surec::surecSql() + QStringLiteral(" WHERE S.ID = :ID"));
    dtSurec->setUpdateTable(QStringLiteral("SURECLER"), {QStringLiteral("ID")});
    dtSurec->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SURECLER_ID"));
    for (const SurecListesi& l : surec::listeler())
        listeler << surec::listeVerisi(l, dtSurec, true, this);

    // mid(0, Hedefler) takes the lists whose index is below Hedefler, so the goals stay out of the
    // report. A list placed after the goals would stay out too.
    QList<DataSet*> rapor{dtSurec};
    rapor += listeler.mid(0, surec::Hedefler);
    yazici_ = yaziciEkle(rapor);
    ok_ = dugmeEkle(QStringLiteral("OK"), style()->standardIcon(QStyle::SP_DialogApplyButton));
    connect(ok_, &QAction::triggered, this, &TfrmSurecTanimla::tamam);

    sayfalar_ = new QTabWidget(this);
    // Header page.
    auto* baslik = new QWidget(sayfalar_);
    auto* kutu = new QGroupBox(QStringLiteral("Süreç"), baslik);
    auto* form = new QFormLayout(kutu);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(8);
    kod_ = new QLineEdit(kutu);
    grupKodu_ = ucNoktali(kutu, [this] { surecGrubuSec(); });
    grupTanimi_ = new QLabel(kutu);
    ad_ = new QLineEdit(kutu);
    grup_ = ucNoktali(kutu, [this] { dokumanGrubuSec(); });
    tip_ = ucNoktali(kutu, [this] { dokumanTipiSec(); });
    yayin_ = new kivra::widgets::DateBox(kutu);
    revNo_ = new QSpinBox(kutu);
    // A QSpinBox stops at 99 by default; without this range a higher revision number would be
    // clamped.
    revNo_->setRange(0, 9999);
    revTarihi_ = new kivra::widgets::DateBox(kutu);
    aciklama_ = new QPlainTextEdit(kutu);
    zemin_ = new QToolButton(kutu);
    zemin_->setFixedSize(48, 22);
    zemin_->setStyleSheet(QStringLiteral("background: white;"));
    auto* grupSatiri = new QHBoxLayout;
    grupSatiri->addWidget(grupKodu_, 1);
    grupSatiri->addWidget(new QLabel(QStringLiteral("Süreç Grup Tanımı"), kutu));
    grupSatiri->addWidget(grupTanimi_, 2);
    form->addRow(QStringLiteral("Süreç Kodu"), kod_);
    form->addRow(QStringLiteral("Süreç Grup Kodu"), grupSatiri);
    form->addRow(QStringLiteral("Süreç Dokuman Tanımı"), ad_);
    form->addRow(QStringLiteral("Dokuman Grubu"), grup_);
    form->addRow(QStringLiteral("Dokuman Tipi"), tip_);
    form->addRow(QStringLiteral("Yayın Tarihi"), yayin_);
    form->addRow(QStringLiteral("Revizyon No"), revNo_);
    form->addRow(QStringLiteral("Revizyon Tarihi"), revTarihi_);
    form->addRow(QStringLiteral("Açıklama"), aciklama_);
    form->addRow(QStringLiteral("Zemin Rengi"), zemin_);
    auto* bl = new QVBoxLayout(baslik);
    bl->addWidget(kutu);
    sayfalar_->addTab(baslik, QStringLiteral("Süreçler"));

    // The card ties each widget to one column of the current header row. The pickers below write
    // to the dataset and not to these widgets.
    kart_ = new kivra::widgets::CardBinding(dtSurec, this);
    kart_->bind(kod_, QStringLiteral("SURECKODU"));
    kart_->bind(grupKodu_, QStringLiteral("SURECGRUPKODU"));
    kart_->bind(grupTanimi_, QStringLiteral("SURECGRUPTANIMI"));
    kart_->bind(ad_, QStringLiteral("DOKUMANADI"));
    kart_->bind(grup_, QStringLiteral("DOKUMANGRUBU"));
    kart_->bind(tip_, QStringLiteral("DOKUMANTIPI"));
    kart_->bind(yayin_, QStringLiteral("YAYINTARIHI"));
    kart_->bind(revNo_, QStringLiteral("REVIZYONNO"));
    kart_->bind(revTarihi_, QStringLiteral("REVIZYONTARIHI"));
    kart_->bind(aciklama_, QStringLiteral("ACIKLAMA"));

    // Lists.
    const auto& ll = surec::listeler();
    for (int i = 0; i < ll.size(); ++i) {
        auto* grid = new DataGrid(this);
        grid->setObjectName(QStringLiteral("grid") + ll[i].tablo);
        grid->setDataSet(listeler[i]);
        grid->setColumns(ll[i].sutunlar);
        // These columns describe a person or a code and are not typed in the grid. The list's own
        // definition column joins them when it has one.
        QStringList salt{QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("SICILNO"), QStringLiteral("ADI"),
                         QStringLiteral("SOYADI"), QStringLiteral("DOKUMANTANIMI")};
        if (!ll[i].tanimAlani.isEmpty()) salt << ll[i].tanimAlani;
        grid->setReadOnlyFields(salt);
        // The list number and the field name are captured by value, because the delegate calls
        // back long after this loop has ended. It receives the code that listeKoduSec returns,
        // which is empty when nothing was picked.
        auto ucNokta = [this, grid, i](const QString& alan) {
            grid->setFieldDelegate(
                alan, new kivra::widgets::EllipsisDelegate(
                          [this, i, alan](const QModelIndex&) { return listeKoduSec(i, alan); }, grid));
        };
        if (!ll[i].departmanAlani.isEmpty()) ucNokta(ll[i].departmanAlani);
        if (!ll[i].kodAlani.isEmpty()) ucNokta(ll[i].kodAlani);
        if (ll[i].dokumanSecilir) ucNokta(QStringLiteral("DOKUMANKODU"));
        izgaralar_ << grid;
    }
    sayfalar_->addTab(listeSayfasi({surec::Sorumlular, surec::GozdenGecirme}),
                      QStringLiteral("Süreç Sorumlusu"));
    sayfalar_->addTab(listeSayfasi({surec::Girdiler, surec::Faaliyetler, surec::Ciktilar}),
                      QStringLiteral("Girdi-Faliyet-Çıktı"));
    sayfalar_->addTab(listeSayfasi({surec::IlgiliProsesler, surec::KontrolKriterleri}),
                      QStringLiteral("İlgili Prosesler-Kontrol Kriterleri"));
    sayfalar_->addTab(listeSayfasi({surec::PerformansKriterleri, surec::Dokumanlar}),
                      QStringLiteral("Performans Kriterleri-İlgil Dokumanlar"));
    sayfalar_->addTab(listeSayfasi({surec::Kaynaklar, surec::KritikNoktalar}),
                      QStringLiteral("Kaynaklar-Kritik Noktalar"));
    sayfalar_->addTab(listeSayfasi({surec::Hedefler}), QStringLiteral("Süreç Hefefleri"));
    govde()->addWidget(sayfalar_, 1);

    // Leaving the header stores it first, so that the rows of a new process refer to a stored process.
    connect(sayfalar_, &QTabWidget::currentChanged, this, [this](int sayfa) {
        // Going back to page 0 raises currentChanged again, and the flag makes the handler ignore
        // that nested call. A move between two list pages also comes through here, but costs
        // nothing when the header is not in edit.
        if (sayfaDegisiyor_ || sayfa == 0) return;
        if (!basligiKaydet()) {
            sayfaDegisiyor_ = true;
            sayfalar_->setCurrentIndex(0);
            sayfaDegisiyor_ = false;
        }
    });
    resize(1100, 660);
}

// Stacks the given lists in one vertical splitter, each in a box with its navigator above its
// grid. Every index in liste must already have a dataset and a grid.
QWidget* TfrmSurecTanimla::listeSayfasi(const QList<int>& liste)
{
    auto* bolucu = new QSplitter(Qt::Vertical, sayfalar_);
    for (int i : liste) {
        // A QSplitter takes in a child created with it as parent, so the box needs no addWidget
        // call.
        auto* kutu = new QGroupBox(surec::listeler()[i].baslik, bolucu);
        auto* lay = new QVBoxLayout(kutu);
        lay->addWidget(kayitGezgini(kutu, listeler[i]));
        lay->addWidget(izgaralar_[i], 1);
    }
    return bolucu;
}

bool TfrmSurecTanimla::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // Show mode writes nothing; the other modes write under the rights of process design.
    if (GirisModu == Goster) return false;
    // tasarim_ is read in gosterilirken, so a change of rights takes effect at the next showing
    // and not at the next write. Header and lists are judged by the same rights.
    return Dmo->yetkiler().izinVar(tasarim_, dataSet, operation);
}

// Prepares the window for the mode in GirisModu, which the opener must set beforehand, along with
// KayitID for the edit and show modes.
void TfrmSurecTanimla::gosterilirken()
{
    tasarim_ = Dmo->YetkiOku(YetkiKodu);
    Dmo->YetkiMenu(yazici_, YetkiKodu);
    // The flag keeps the page handler from trying to store a header while the window is being set
    // up.
    sayfaDegisiyor_ = true;
    sayfalar_->setCurrentIndex(0);
    sayfaDegisiyor_ = false;
    const bool goster = GirisModu == Goster;
    // The mode is applied to the dataset, the card, the grids and the navigators in both
    // directions, so that a showing for edit after one in show mode enables them again.
    dtSurec->setReadOnly(goster);
    kart_->setReadOnly(goster);
    for (int i = 0; i < listeler.size(); ++i) {
        listeler[i]->setReadOnly(goster);
        izgaralar_[i]->setEditable(!goster);
        izgaralar_[i]->setSelectionBehavior(goster ? QAbstractItemView::SelectRows
                                                   : QAbstractItemView::SelectItems);
    }
    // The navigators are kept in no field; findChildren finds them by type at any depth below the
    // window.
    for (auto* nav : findChildren<kivra::widgets::DataNavigator*>())
        nav->setEnabled(!goster);
    ok_->setEnabled(!goster);
    // When the header cannot be opened, the lists stay untouched and no row is appended or
    // searched.
    if (!dtSurec->open()) return;
    for (auto* ds : listeler)
        ds->open();
    if (GirisModu == Yeni) {
        // The call is queued, so reject runs from the event loop after this method has returned,
        // and not in the middle of the showing.
        if (!dtSurec->append()) QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    if (!dtSurec->locate(QStringLiteral("ID"), KayitID)) {
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
    }
}

// Returns true when the header was stored or was not in edit at all, so it can be called at every
// page change. With tazele the stored row is read again by its ID; tamam passes false because it
// closes the window next.
bool TfrmSurecTanimla::basligiKaydet(bool tazele)
{
    if (!dtSurec->isEditing()) return true;
    if (!kivra::db::postAlone(dtSurec))
        return false; // the database's message was shown; the header stays in edit
    if (tazele) dtSurec->refresh();
    return true;
}

// Puts the current row into edit unless it already is. The result is false for a read-only set,
// for no current row and when edit() refuses, and the caller must then write nothing.
bool TfrmSurecTanimla::satirHazir(DataSet* ds)
{
    if (ds->isReadOnly() || ds->currentRow() < 0) return false;
    return ds->isEditing() || ds->edit();
}

// The row is checked before the picker opens, so that nobody picks a code that has no row to go
// to. satirHazir comes after the SecimOK test, so a cancelled pick does not put the header into
// edit.
void TfrmSurecTanimla::surecGrubuSec()
{
    if (dtSurec->isReadOnly() || dtSurec->currentRow() < 0) return;
    auto* p = Dmo->form<TfrmSurecTanimlari>();
    p->GirisModu = TfrmSurecTanimlari::Secici;
    yetkiyleAc(p);
    if (p->SecimOK != 1 || !satirHazir(dtSurec)) return;
    dtSurec->setValue(QStringLiteral("SURECGRUPKODU"), p->SurecKodu);
    // The definition is written together with the code, so that the label beside the code shows
    // the new group before the header is stored.
    dtSurec->setValue(QStringLiteral("SURECGRUPTANIMI"), Dmo->SurecGrupTanimi(p->SurecKodu));
    // The value went straight into the dataset, so the card is marked by hand; cikis reads this
    // mark to decide whether to ask.
    kart_->setModified(true);
}

// The picker is fetched by its class name and its result is read as the Qt property DokumanTipi,
// so this code depends on those two strings and the compiler checks neither.
void TfrmSurecTanimla::dokumanTipiSec()
{
    if (dtSurec->isReadOnly() || dtSurec->currentRow() < 0) return;
    auto* p = qobject_cast<KivraForm*>(Dmo->formlar().instance(QStringLiteral("TfrmDokumanGrup")));
    if (!p) return;
    p->GirisModu = 11;
    yetkiyleAc(p);
    // The list itself keeps its last pick; only a pick made now is taken.
    if (p->SecimOK != 1 || !satirHazir(dtSurec)) return;
    dtSurec->setValue(QStringLiteral("DOKUMANTIPI"), p->property("DokumanTipi"));
    kart_->setModified(true);
}

// Works like dokumanTipiSec with another pair of strings: DOKUMANGRUBU is filled from
// TfrmDokumanTip, and DOKUMANTIPI from TfrmDokumanGrup.
void TfrmSurecTanimla::dokumanGrubuSec()
{
    if (dtSurec->isReadOnly() || dtSurec->currentRow() < 0) return;
    auto* p = qobject_cast<KivraForm*>(Dmo->formlar().instance(QStringLiteral("TfrmDokumanTip")));
    if (!p) return;
    p->GirisModu = 11;
    yetkiyleAc(p);
    if (p->SecimOK != 1 || !satirHazir(dtSurec)) return;
    dtSurec->setValue(QStringLiteral("DOKUMANGRUBU"), p->property("DokumanGrup"));
    kart_->setModified(true);
}

// Opens the picker that fits the cell, writes the picked code to the field alan of the current row
// and returns it. An empty result means that nothing was written.
QString TfrmSurecTanimla::listeKoduSec(int liste, const QString& alan)
{
    // value() gives a null pointer for an index outside the list, so this check also protects the
    // indexed access to surec::listeler() that follows.
    DataSet* ds = listeler.value(liste);
    if (!ds || ds->isReadOnly() || ds->currentRow() < 0) return {};
    const SurecListesi& l = surec::listeler()[liste];
    QString kod;
    // The field is tested before the list, so a department or document cell opens its own picker
    // whichever list it is in. Only the remaining code cells depend on the list number.
    if (alan == l.departmanAlani) {
        auto* p = Dmo->form<TfrmDepartmanlar>();
        p->GirisModu = TfrmDepartmanlar::Secici;
        yetkiyleAc(p);
        if (p->SecimOK != 1) return {};
        kod = p->DepartmanKodu;
    } else if (alan == QLatin1String("DOKUMANKODU")) {
        auto* p = qobject_cast<KivraForm*>(Dmo->formlar().instance(QStringLiteral("TfrmBagla")));
        if (!p) return {};
        p->GirisModu = 1;
        yetkiyleAc(p);
        if (p->SecimOK != 1) return {};
        kod = p->property("DokumanKodu").toString();
    } else if (liste == surec::Hedefler) {
        auto* p = Dmo->form<TfrmHedefTanimlari>();
        p->GirisModu = TfrmHedefTanimlari::Secici;
        yetkiyleAc(p);
        if (p->SecimOK != 1) return {};
        kod = p->HedefKodu;
    } else {
        auto* p = Dmo->form<TfrmSurecSec>();
        // The list's secimTuru selects the vocabulary: a list with secimTuru 3 opens the picker
        // with GirisModu 3.
        p->GirisModu = l.secimTuru;
        yetkiyleAc(p);
        if (p->SecimOK != 1) return {};
        kod = p->SecilenKod;
    }
    // An empty code counts as no pick. The row goes into edit only here, so a cancelled picker
    // leaves it as it was.
    if (kod.isEmpty() || !satirHazir(ds)) return {};
    ds->setValue(alan, kod);
    return kod;
}

// Returns true only after everything was posted and the window was closed. In show mode it does
// nothing and returns false.
bool TfrmSurecTanimla::tamam()
{
    if (GirisModu == Goster) return false;
    // The header and the rows still being edited in the lists (the goals included) are one unit.
    bool baslikKaydedildi = false;
    const bool kaydedildi = kivra::db::inUnit(QStringLiteral("pData"), [&] {
        // The assignment inside the condition records how the header step ended. After a failure
        // the window turns to page 0 only if the header was the cause; a refused list row leaves
        // the current page open. The header goes first because rows of a new process refer to it.
        if (!(baslikKaydedildi = basligiKaydet(false))) return false;
        for (auto* ds : listeler)
            if (!kivra::db::postAlone(ds)) return false;
        return true;
    });
    if (!kaydedildi) {
        if (!baslikKaydedildi) sayfalar_->setCurrentIndex(0);
        return false;
    }
    // The changes are stored now, so the card must no longer count as modified.
    kart_->setModified(false);
    close();
    return true;
}

// A new process brings up the question even when nothing was typed. In the other modes it appears
// only for pending changes, and any answer but Yes keeps the window open.
void TfrmSurecTanimla::cikis()
{
    if (GirisModu == Yeni) {
        if (Dmo->ui().question(QStringLiteral("Değişiklikler Kayıt Edilmeden Devam Edilsin mi ....?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        close();
        return;
    }
    bool degisti = kart_->isModified() || (dtSurec->isEditing() && dtSurec->isModified());
    // Every list counts, the goals too: nothing typed is dropped without the question.
    for (DataSet* ds : std::as_const(listeler)) {
        // An inserted row counts even when it is still blank, while a row in edit counts only once
        // a value has changed. A row that was merely put into edit therefore brings up no
        // question.
        if (ds->state() == DataSet::Insert || (ds->state() == DataSet::Edit && ds->isModified()))
            degisti = true;
    }
    if (degisti &&
        Dmo->ui().question(QStringLiteral("Süreçte Yapılan Değişiklikler İptal Edilecektir. Devam "
                                          "Edilsin mi ?..."),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    close();
}
