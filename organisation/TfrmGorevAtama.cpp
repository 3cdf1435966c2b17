/*
 * Maintains jobs and the people assigned to them: dtIsler feeds the job list and the card, and
 * dtUyeler follows its current row to show that job's members. Edits in one set depend on the
 * other: a job must be saved before members are added, and a pending member is saved before the
 * job changes or another job becomes current. New rows get their defaults from yeniIs and yeniUye,
 * the latter copying from the current job. Members are added one at a time in the grid or as a
 * whole personnel group in one transaction.
 */
#include "TfrmGorevAtama.h"
#include "TfrmPersonelGrup.h"
#include "TfrmPersonelListe.h"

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
#include <QToolButton>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
using kivra::widgets::DataNavigator;

namespace
{
// Both selects stop before WHERE and ORDER BY so that the list and refresh queries can share them.
// ADI and SOYADI are looked up in PERSONEL, and the LEFT JOIN keeps rows whose SICILNO matches
// nobody.
const QString kIsler =
    QStringLiteral("SELECT I.*, P.ADI, P.SOYADI FROM ISLER I LEFT JOIN PERSONEL P ON P.SICILNO = I.SICILNO");
const QString kUyeler = QStringLiteral(
    "SELECT D.*, P.ADI, P.SOYADI FROM ISDETAYLARI D LEFT JOIN PERSONEL P ON P.SICILNO = D.SICILNO");
} // namespace

TfrmGorevAtama::TfrmGorevAtama(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmGorevAtama"));
    setWindowTitle(QStringLiteral("İş Atama"));
    yalnizCikistaSor(); // "Çıkış..." asks about unsaved rows; closing otherwise drops them

    dtIsler = new DataSet(this);
    dtIsler->setSelectSql(kIsler + QStringLiteral(" ORDER BY I.ID"));
    dtIsler->setUpdateTable(QStringLiteral("ISLER"), {QStringLiteral("ID")});
    // The single-row query repeats the join; without it a job read again would lose the assigner's
    // name.
    dtIsler->setRefreshSql(kIsler + QStringLiteral(" WHERE I.ID = :ID"));
    dtIsler->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_ISLER_ID"));
    connect(dtIsler, &DataSet::newRecord, this, &TfrmGorevAtama::yeniIs);

    dtUyeler = new DataSet(this);
    dtUyeler->setSelectSql(kUyeler + QStringLiteral(" WHERE D.ISID = :ISID ORDER BY D.ID"));
    dtUyeler->setUpdateTable(QStringLiteral("ISDETAYLARI"), {QStringLiteral("ID")});
    dtUyeler->setRefreshSql(kUyeler + QStringLiteral(" WHERE D.ID = :ID"));
    dtUyeler->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_ISDETAYLARI_ID"));
    // Moving to another job saves the member being edited first: connected before the members follow
    // the job, so it runs while they still hold the row.
    connect(dtIsler, &DataSet::currentRowChanged, this, [this] {
        // The row is posted only if it is being edited and was really changed; merely entering a
        // row causes no write.
        if (dtUyeler->isEditing() && dtUyeler->isModified()) kivra::db::postAlone(dtUyeler);
    });
    // The current job's ID becomes the :ISID parameter of the member query: with job 12 current,
    // the grid holds the rows where D.ISID = 12.
    dtUyeler->setMaster(dtIsler, {{QStringLiteral("ISID"), QStringLiteral("ID")}});
    connect(dtUyeler, &DataSet::newRecord, this, &TfrmGorevAtama::yeniUye);

    raporMenusu = yaziciEkle({dtIsler, dtUyeler});

    // The job list on the left, "Ara ve Bul" filters it; the card of the current job on the right.
    auto* bolucu = new QSplitter(Qt::Horizontal, this);
    const auto isler = gezginliIzgara(QStringLiteral("İşler"), dtIsler,
                                      {{QStringLiteral("ISKODU"), QStringLiteral("iş No")},
                                       {QStringLiteral("ISTANIMI"), QStringLiteral("iş Tanımı")},
                                       {QStringLiteral("TARIH"), QStringLiteral("Tarih")}},
                                      bolucu);
    navIsler_ = isler.gezgin;
    gridIsler_ = isler.izgara;
    // Jobs are edited on the card, which is bound to the same dataset; the grid only chooses the
    // current one.
    gridIsler_->setEditable(false);
    gridIsler_->setSelectionBehavior(QAbstractItemView::SelectRows);
    araVeBulEkle(gridIsler_);

    auto* kartKutu = new QGroupBox(QStringLiteral("İşin Tanımı"), bolucu);
    auto* form = new QGridLayout(kartKutu);
    kart_ = new kivra::widgets::CardBinding(dtIsler, this);
    // The number comes from the series when the job is saved; what shows before is a preview.
    isNo_ = kart_->bind(new QLineEdit(kartKutu), QStringLiteral("ISKODU"));
    isNo_->setReadOnly(true);
    auto* tanim = kart_->bind(new QLineEdit(kartKutu), QStringLiteral("ISTANIMI"));
    auto* grup = kart_->bind(new QLineEdit(kartKutu), QStringLiteral("GRUPKODU"));
    grup->setReadOnly(true);
    auto* grupSec = ucNoktaDugmesi(kartKutu);
    connect(grupSec, &QToolButton::clicked, this, &TfrmGorevAtama::grupSec);
    // Who assigns the job is the logged-in user, written when the job is created.
    auto* sicil = kart_->bind(new QLineEdit(kartKutu), QStringLiteral("SICILNO"));
    sicil->setReadOnly(true);
    sicilSec_ = ucNoktaDugmesi(kartKutu);
    // The button stays in place but disabled, and its tooltip tells the user why the assigner
    // cannot be picked.
    sicilSec_->setEnabled(false);
    sicilSec_->setToolTip(QStringLiteral("İşi Atayan Oturumdaki Kullanıcıdır"));
    auto* adi = kart_->bind(new QLineEdit(kartKutu), QStringLiteral("ADI"));
    adi->setReadOnly(true);
    auto* soyadi = kart_->bind(new QLineEdit(kartKutu), QStringLiteral("SOYADI"));
    soyadi->setReadOnly(true);
    auto tarihKutusu = [&](const char* alan) {
        auto* d = kart_->bind(new kivra::widgets::DateBox(kartKutu), QLatin1String(alan));
        return d;
    };
    auto* tarih = tarihKutusu("TARIH");
    auto* baslama = tarihKutusu("BASLAMA");
    auto* bitis = tarihKutusu("BITIS");
    auto* aciklama = kart_->bind(new QPlainTextEdit(kartKutu), QStringLiteral("ACIKLAMA"));
    int r = 0;
    // Adds one labelled row and moves r on. A field alone spans columns 1 and 2; with a button it
    // keeps column 1 and the button takes column 2. The nine calls below use rows 0 to 8, which
    // leaves r at 9 for the description.
    auto satir = [&](const QString& etiket, QWidget* w, QWidget* ek = nullptr) {
        form->addWidget(new QLabel(etiket, kartKutu), r, 0);
        form->addWidget(w, r, 1, 1, ek ? 1 : 2);
        if (ek) form->addWidget(ek, r, 2);
        ++r;
    };
    satir(QStringLiteral("iş No"), isNo_);
    satir(QStringLiteral("iş Tanımı"), tanim);
    satir(QStringLiteral("Grup Kodu"), grup, grupSec);
    satir(QStringLiteral("Sicil No"), sicil, sicilSec_);
    satir(QStringLiteral("Adı"), adi);
    satir(QStringLiteral("Soyadı"), soyadi);
    satir(QStringLiteral("Tarih"), tarih);
    satir(QStringLiteral("Başlama Zamanı"), baslama);
    satir(QStringLiteral("Bitiş Zamanı"), bitis);
    form->addWidget(new QLabel(QStringLiteral("Açıklama"), kartKutu), r, 0, Qt::AlignTop);
    form->addWidget(aciklama, r, 1, 1, 2);
    form->setColumnStretch(1, 1);
    bolucu->setStretchFactor(0, 2);
    bolucu->setStretchFactor(1, 3);

    auto* uyeKutu = new QGroupBox(QStringLiteral("İş Ekip Lideri ve Üyeleri"), this);
    auto* uyeDuzen = new QVBoxLayout(uyeKutu);
    auto* uyeBar = new QHBoxLayout;
    navUyeler_ = KivraForm::kayitGezgini(uyeKutu, dtUyeler);
    auto* aktar = new QPushButton(QStringLiteral("Personel Gruplarından Aktar..."), uyeKutu);
    aktar->setObjectName(QStringLiteral("btnGruptanAktar"));
    connect(aktar, &QPushButton::clicked, this, &TfrmGorevAtama::gruptanAktar);
    uyeBar->addWidget(navUyeler_, 1);
    uyeBar->addWidget(aktar);
    gridUyeler_ = new DataGrid(uyeKutu);
    gridUyeler_->setDataSet(dtUyeler);
    gridUyeler_->setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                             {QStringLiteral("ADI"), QStringLiteral("Adı")},
                             {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                             {QStringLiteral("ISLEM"), QStringLiteral("Yapılan\\Yapılacak  İşlem")},
                             {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                             {QStringLiteral("GRUP"), QStringLiteral("Grup")},
                             {QStringLiteral("BASLAMA"), QStringLiteral("Baslama Zamanı")},
                             {QStringLiteral("BITIS"), QStringLiteral("Bitiş Zamanı")}});
    gridUyeler_->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    // Delegates are attached by position in the setColumns list above: 0 is SICILNO and 4 is
    // ACIKLAMA. Reordering the columns means changing these numbers too.
    gridUyeler_->setItemDelegateForColumn(
        0,
        new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return uyeSec(); }, gridUyeler_));
    gridUyeler_->setItemDelegateForColumn(
        4, new kivra::widgets::ActionDelegate(
               [this](const QModelIndex& index) {
                   // The grid's row number is translated to the dataset's row first, since the
                   // text editor works on the dataset and the two numberings need not agree.
                   metinDuzenle(this, dtUyeler, gridUyeler_->dataSetRow(index.row()),
                                QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"));
               },
               gridUyeler_));
    uyeDuzen->addLayout(uyeBar);
    uyeDuzen->addWidget(gridUyeler_);

    auto* dikey = new QSplitter(Qt::Vertical, this);
    dikey->addWidget(bolucu);
    dikey->addWidget(uyeKutu);
    govde()->addWidget(dikey, 1);
    resize(1180, 720);
}

void TfrmGorevAtama::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    dtIsler->open();
    // The job is located before the members open, so their first query already runs for the
    // requested job. KayitID must be set before the window is shown.
    if (GirisModu == 2 && !dtIsler->locate(QStringLiteral("ID"), KayitID)) {
        // A job that is not there is said so, never shown as another one.
        Dmo->Mesaj(QStringLiteral("Dikkat Aradığınız İş Kaydı Bulunamamıştır..."));
        // Closing is queued because the window is still in the middle of being shown; it happens
        // once control is back in the event loop.
        QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
    }
    dtUyeler->open();
}

void TfrmGorevAtama::kapanirken()
{
    // The members close before the jobs they follow, the reverse of the opening order, so they do
    // not react to their master going away.
    dtUyeler->close();
    dtIsler->close();
}

bool TfrmGorevAtama::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // The base class decides first; the rules below can only narrow what it allows.
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet == dtUyeler && operation == DataSet::Operation::Insert) {
        // A member never hangs on an unsaved job.
        if (!ustKayitHazir(dtIsler, QStringLiteral("Önce İşi Kaydediniz..."))) return false;
    }
    // Whatever is about to happen to the jobs, a member still being edited is posted first, and if
    // that post is refused the job's operation is refused too. Otherwise the job could move on
    // while its member row is left behind.
    if (dataSet == dtIsler && !kivra::db::postAlone(dtUyeler)) return false;
    return true;
}

void TfrmGorevAtama::yeniIs()
{
    dtIsler->setValue(QStringLiteral("ISKODU"), Dmo->OtomatikNo(10));
    const QDate bugun = QDate::currentDate();
    // The three dates start as today, so a job entered on 5 May begins and ends on 5 May until the
    // user changes it.
    dtIsler->setValue(QStringLiteral("TARIH"), bugun);
    dtIsler->setValue(QStringLiteral("BASLAMA"), bugun);
    dtIsler->setValue(QStringLiteral("BITIS"), bugun);
    dtIsler->setValue(QStringLiteral("SICILNO"), Dmo->Oturum.KullaniciSicilNo);
    // The name columns are filled by the join only when a row is read from the database, so they
    // are set by hand here for the card to show the assigner before the first save.
    const AdSoyad ad = Dmo->AdSoyadi(Dmo->Oturum.KullaniciSicilNo);
    dtIsler->setValue(QStringLiteral("ADI"), ad.Adi);
    dtIsler->setValue(QStringLiteral("SOYADI"), ad.Soyadi);
    // Clears the card's modified mark, so that the defaults just written do not count as the
    // user's changes.
    kart_->setModified(false);
}

void TfrmGorevAtama::yeniUye()
{
    // Inserts are refused until the job is saved, so both the ID and the final job number exist
    // when they are copied here.
    dtUyeler->setValue(QStringLiteral("ISID"), dtIsler->value(QStringLiteral("ID")));
    dtUyeler->setValue(QStringLiteral("ISKODU"), dtIsler->value(QStringLiteral("ISKODU")));
    // The member starts with the job's own period, group and assigner. These are copies: changing
    // the job later does not alter them through this code. SICILNO, the member's own number, is
    // left for the picker or the group transfer.
    dtUyeler->setValue(QStringLiteral("BASLAMA"), dtIsler->value(QStringLiteral("BASLAMA")));
    dtUyeler->setValue(QStringLiteral("BITIS"), dtIsler->value(QStringLiteral("BITIS")));
    dtUyeler->setValue(QStringLiteral("GOREVLENDIRMETARIHI"), dtIsler->value(QStringLiteral("TARIH")));
    dtUyeler->setValue(QStringLiteral("GRUP"), dtIsler->value(QStringLiteral("GRUPKODU")));
    dtUyeler->setValue(QStringLiteral("GOREVSICILNO"), dtIsler->value(QStringLiteral("SICILNO")));
}

void TfrmGorevAtama::grupSec()
{
    // A new job in editing is accepted even when there is no current row.
    if (dtIsler->currentRow() < 0 && !dtIsler->isEditing()) return;
    // The code list window is created by its class name and driven through Qt properties, so this
    // file needs neither its header nor its type. The property names must match that window's
    // exactly, as a wrong one would be noticed only at run time.
    auto* liste = qobject_cast<QDialog*>(Dmo->formlar().instance(QStringLiteral("TfrmDuzelticiServis")));
    if (!liste) return; // the code lists are not in this program
    liste->setProperty("GirisModu", 99);
    yetkiyleAc(liste);
    if (liste->property("SecimOK").toInt() != 1) return;
    const QString kod = liste->property("SecilenDeger").toString().trimmed();
    if (kod.isEmpty()) return;
    // The job goes into editing only once a code was really chosen, so a cancelled pick leaves it
    // untouched. A job already in editing is used as it is.
    if (!dtIsler->isEditing() && !dtIsler->edit()) return;
    dtIsler->setValue(QStringLiteral("GRUPKODU"), kod);
}

QString TfrmGorevAtama::uyeSec()
{
    if (dtUyeler->currentRow() < 0 || dtUyeler->isReadOnly()) return {};
    return TfrmPersonelListe::satiraSec(dtUyeler);
}

void TfrmGorevAtama::gruptanAktar()
{
    // The job is saved before anything is picked, because every member row needs its ID and
    // inserts are refused without it.
    if (!kivra::db::postAlone(dtIsler)) return;
    if (dtIsler->currentRow() < 0 || dtUyeler->isReadOnly()) return;
    auto* gruplar = Dmo->form<TfrmPersonelGrup>();
    gruplar->GirisModu = TfrmPersonelGrup::Secici;
    yetkiyleAc(gruplar);
    if (gruplar->SecimOK != 1) return;
    const QString grup = gruplar->GrupKodu.trimmed();
    QSqlQuery q(Dmo->pData());
    q.prepare(QStringLiteral("SELECT SICILNO FROM PERSONELGRUPLARI WHERE GRUP = :G ORDER BY ID"));
    q.bindValue(QStringLiteral(":G"), grup);
    if (!q.exec()) return;
    QStringList uyeler;
    // All numbers are read before the first insert, so the loop below does not depend on an open
    // query. They keep the group's ID order.
    while (q.next())
        uyeler << q.value(0).toString().trimmed();
    if (uyeler.isEmpty()) return;
    // A member the user was still editing is saved outside the transaction, so giving up the group
    // does not take that row with it.
    if (!kivra::db::postAlone(dtUyeler)) return;
    {
        // The whole group or nobody: a refused member gives up the members added before it.
        kivra::db::TransactionScope birim(dtUyeler->connectionName());
        bool tamam = true;
        for (const QString& sicil : uyeler) {
            // yeniUye fills in the job's fields on the new row, which leaves just the person to
            // set here.
            tamam = dtUyeler->append();
            if (!tamam) break;
            dtUyeler->setValue(QStringLiteral("SICILNO"), sicil);
            tamam = kivra::db::postAlone(dtUyeler);
            if (!tamam) {
                // The refused row is still in editing and must be dropped before the refresh
                // below.
                dtUyeler->cancel();
                break;
            }
        }
        // Leaving the block without a commit rolls the unit back. In a group of three whose second
        // member is refused, the first is already posted, the loop stops, the third is never tried
        // and none of them remains.
        if (tamam) birim.commit();
    }
    // The list shows what the database holds now (nothing of a unit that was given up).
    dtUyeler->refresh();
}
