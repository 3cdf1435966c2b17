/*
 * Takes the definition of a single new quality record, saves it and then opens the window that
 * keeps its file. Each showing starts from an empty query and appends one row, whose defaults come
 * from the newRecord handler. tamam() checks the chosen format before posting, because the format
 * decides which window opens, and passes the new record's id to that window. Closing without Tamam
 * cancels the unsaved row.
 */
#include "TfrmKaliteKaydiTanimlama.h"
#include "KartKurucu.h"
#include "KayitYardimcisi.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include "commercial/TicariServisleri.h"
#include "platform/widgets/DateBox.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using kivra::db::DataSet;

TfrmKaliteKaydiTanimlama::TfrmKaliteKaydiTanimlama(QWidget* parent)
    : KivraForm(1190, parent), dtKayit(new DataSet(this))
{
    setObjectName(QStringLiteral("frmKaliteKaydiTanimlama"));
    setWindowTitle(QStringLiteral("Kalite Kaydı Tanımlama"));
    yalnizCikistaSor();
    konumSaklanmaz(); // the quality records' own window keeps the position of their code
    araCubugu();
    dtKayit->setSelectSql(QStringLiteral("SELECT * FROM KALITEKAYDI WHERE ID = :ID"));
    dtKayit->setUpdateTable(QStringLiteral("KALITEKAYDI"), {QStringLiteral("ID")});
    dtKayit->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_KALITEKAYDI_ID"));
    // The defaults are written when the row starts, so the card shows the login's number and
    // today's date at once. The number is read-only on the card, while the date can be changed.
    connect(dtKayit, &DataSet::newRecord, this, [this] {
        dtKayit->setValue(QStringLiteral("KAYITEDENSICILNO"), Dmo->Oturum.KullaniciSicilNo);
        dtKayit->setValue(QStringLiteral("TARIH"), QDate::currentDate());
    });
    kart = new kivra::widgets::CardBinding(dtKayit, this);

    auto* kutu = new QGroupBox(QStringLiteral("Extra Dokuman Kaydı"), this);
    KartKurucu k(kutu, kart);
    k.secmeli(QStringLiteral("Dokuman Tipi"), QStringLiteral("DOKUMANTIPI"), [this] { tipSec(); });
    k.secmeli(QStringLiteral("Dokuman Grubu"), QStringLiteral("DOKUMANGRUBU"), [this] { grupSec(); });
    k.yazi(QStringLiteral("Kalite Kaydı Tanımı"), QStringLiteral("KALITEKAYDITANIMI"));
    k.tarih(QStringLiteral("Tarih"), QStringLiteral("TARIH"));
    k.yazi(QStringLiteral("Ozel Dokuman Kodu I"), QStringLiteral("OZELKODI"));
    k.yazi(QStringLiteral("Ozel Dokuman Kodu II"), QStringLiteral("OZELKODII"));
    k.secmeli(QStringLiteral("Müşteri/Tedarikçi Kodu"), QStringLiteral("MUSTERIKODU"),
              [this] { hesapSec(); });
    unvani = k.yanEtiket(QStringLiteral("Ünvanı"));
    k.yazi(QStringLiteral("Kayıt Eden Sicil No"), QStringLiteral("KAYITEDENSICILNO"))->setReadOnly(true);
    // Bound by hand because this box has to show the time as well as the date. It is read-only.
    auto* zaman = kart->bind(new kivra::widgets::DateBox(kutu), QStringLiteral("KAYITZAMANI"));
    zaman->setWithTime(true);
    zaman->setReadOnly(true);
    k.satirEkle(QStringLiteral("Kayıt Zamanı"), zaman);
    k.not_(QStringLiteral("Extra İle İlgili Açıklama"), QStringLiteral("ACIKLAMA"));
    // The number in each pair is the value kept in KAYITTIPI; tamam() branches on the same 0, 1
    // and 2.
    kayitTipi = k.secenekler(
        QStringLiteral("Kalite Kaydı Formatı..."), QStringLiteral("KAYITTIPI"),
        {{0, QStringLiteral("Ms Word")}, {1, QStringLiteral("Ms Excel")}, {2, QStringLiteral("PDF")}}, 3);
    connect(dtKayit, &DataSet::fieldChanged, this, [this](const QString& f) {
        if (f == QLatin1String("MUSTERIKODU")) unvanGoster();
    });

    govde()->addWidget(kutu);
    govde()->addWidget(KartKurucu::tamamIptal(
        this, [this] { tamam(); }, [this] { reject(); }));
    resize(820, 560);
}

void TfrmKaliteKaydiTanimlama::gosterilirken()
{
    OnayOK = 0;
    dtKayit->close();
    // The parameter of -1 is meant to match no record: the query serves only to give append() an
    // open, empty dataset.
    dtKayit->setParam(QStringLiteral("ID"), -1);
    dtKayit->open();
    dtKayit->append(); // refused (and the dialog shows nothing to save) without the insert right
    unvanGoster();
}

void TfrmKaliteKaydiTanimlama::kapanirken()
{
    // A row still being typed is cancelled, so leaving by any way other than tamam() stores
    // nothing.
    if (dtKayit->isEditing()) dtKayit->cancel();
    dtKayit->close();
}

// A blank code empties the label without a lookup, so no title from an earlier entry is left
// standing.
void TfrmKaliteKaydiTanimlama::unvanGoster()
{
    const QString kod = dtKayit->text(QStringLiteral("MUSTERIKODU")).trimmed();
    unvani->setText(kod.isEmpty() ? QString() : ticariAramalari().MusteriAdi(kod));
}

void TfrmKaliteKaydiTanimlama::tipSec()
{
    kayitlar::secileniYaz(dtKayit, kart, QStringLiteral("DOKUMANTIPI"), kayitlar::tipSec());
}

void TfrmKaliteKaydiTanimlama::grupSec()
{
    kayitlar::secileniYaz(dtKayit, kart, QStringLiteral("DOKUMANGRUBU"), kayitlar::grupListesindenSec());
}

void TfrmKaliteKaydiTanimlama::hesapSec()
{
    if (kayitlar::secileniYaz(dtKayit, kart, QStringLiteral("MUSTERIKODU"), kayitlar::hesapSec()))
        unvanGoster();
}

void TfrmKaliteKaydiTanimlama::tamam()
{
    // Covers a refused append: the dataset is then neither editing nor on a row, and there is
    // nothing to save.
    if (!dtKayit->isOpen() || (!dtKayit->isEditing() && dtKayit->currentRow() < 0)) return;
    const QVariant tip = dtKayit->value(QStringLiteral("KAYITTIPI"));
    // Null must be caught before toInt(), which turns it into 0 and would pass an unchosen format
    // off as Word.
    if (tip.isNull()) return;
    // The PDF choice ends here with a message, before the post, so no record is stored and the
    // dialog stays open.
    if (tip.toInt() == 2) {
        Dmo->Mesaj(QStringLiteral("Geliştirme Aşamasında..."));
        return;
    }
    if (!kivra::db::postAlone(dtKayit)) return;
    // The id is taken before the refresh, so it does not depend on which row is current
    // afterwards.
    const int id = dtKayit->value(QStringLiteral("ID")).toInt();
    dtKayit->refresh();
    OnayOK = 1;
    const bool word = tip.toInt() == 0;
    // The Office window keeps the file of the record (mode 10: OLEKAYITLAR under this record's id).
    const QString ofis = word ? QStringLiteral("TfrmOleWordForm") : QStringLiteral("TfrmOleForm");
    auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(ofis));
    // The window is created by name and known here only as a QDialog, so mode and id go in as
    // properties, and before it is shown. If no such dialog comes back, the record is still saved
    // and this window still accepts.
    if (w) {
        w->setProperty("GirisModu", 10);
        w->setProperty("KayitID", id);
        yetkiyleAc(w);
    }
    accept();
}
