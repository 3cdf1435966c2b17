/*
 * Records customer surveys, with the header row in dtAnket and the answers in cevaplar, which
 * holds one data set for scores and one for yes/no answers. Moving to another survey reopens the
 * answers by its ID, and the EVETHAYIR flag of its group decides which kind is shown. New answer
 * rows copy their keys from the header, so a header being typed in is saved first. sorulariAktar
 * fills an empty answer list through a stored procedure and then reads it again.
 */
#include "TfrmMusteriAnketi.h"
#include "AnketCevaplari.h"
#include "KaliteSecimleri.h"
#include "Secimler.h"

#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QToolButton>

using kivra::db::DataSet;

TfrmMusteriAnketi::TfrmMusteriAnketi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMusteriAnketi"));
    setWindowTitle(QStringLiteral("Müşteri Anketi"));
    degisiklikSorusu(QStringLiteral("Kayıtlarda Değişiklik Oldu. Değişiklikler Kayıt Edilsin mi...?"));

    dtAnket = new DataSet(this);
    // The LEFT JOINs keep a survey in the list even when its customer, recorder or group has no
    // matching row; the joined names are then null. Saving writes to ANKETMUSTERI only, found by
    // ID.
    dtAnket->setSelectSql(
        QStringLiteral("SELECT A.*, C.UNVANI AS MUSTERIADI, P.ADI AS KAYITADI, P.SOYADI AS KAYITSOYADI, "
                       "G.EVETHAYIR FROM ANKETMUSTERI A LEFT JOIN CARIKART C ON C.HESAPKODU = A.MUSTERIKODU "
                       "LEFT JOIN PERSONEL P ON P.SICILNO = A.KAYITSICILNO LEFT JOIN ANKETGRUPLARI G ON "
                       "G.GRUPKODU = A.ANKETGRUPKODU ORDER BY A.ID"));
    dtAnket->setUpdateTable(QStringLiteral("ANKETMUSTERI"), {QStringLiteral("ID")});
    dtAnket->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_ANKETMUSTERI_ID"));
    // The joined name fields get their values only when a row is read, so a new row has them
    // filled by hand for the card to show. The server time is read once, so TARIH and KAYITZAMANI
    // cannot fall on different days around midnight.
    connect(dtAnket, &DataSet::newRecord, this, [this] {
        const QDateTime simdi = Dmo->SunucuZamani();
        const QString sicil = Dmo->Oturum.KullaniciSicilNo;
        const AdSoyad kisi = Dmo->AdSoyadi(sicil);
        dtAnket->setValue(QStringLiteral("KAYITSICILNO"), sicil);
        dtAnket->setValue(QStringLiteral("KAYITADI"), kisi.Adi);
        dtAnket->setValue(QStringLiteral("KAYITSOYADI"), kisi.Soyadi);
        dtAnket->setValue(QStringLiteral("TARIH"), simdi.date());
        dtAnket->setValue(QStringLiteral("KAYITZAMANI"), simdi);
    });
    // Who recorded the survey and when stay as they were written.
    dtAnket->setValidator([this] {
        // An edited row passes through untouched. A new row gets the number of the session's user
        // once more as it is saved, whatever the field held until then.
        if (dtAnket->state() == DataSet::Edit) return true;
        dtAnket->setValue(QStringLiteral("KAYITSICILNO"), Dmo->Oturum.KullaniciSicilNo);
        return true;
    });
    dtGruplar_ = new DataSet(this);
    // In SQL a null operand makes the whole || result null, so without COALESCE a group with no
    // name would have an empty entry in the combo box. With it, code "A1" without a name reads "A1
    // - ".
    dtGruplar_->setSelectSql(
        QStringLiteral("SELECT GRUPKODU, TRIM(GRUPKODU) || ' - ' || COALESCE(GRUPTANIMI, "
                       "'') AS AD FROM ANKETGRUPLARI ORDER BY GRUPKODU"));
    dtGruplar_->setReadOnly(true);

    cevaplar = new AnketCevaplari(QStringLiteral("Anket Soruları"), true, this);
    // Both answer sets get the same handlers, since either can be the one on show. When the survey
    // is not being edited the move goes ahead at once; otherwise it depends on postAlone, so a
    // failed save also stops the answer row.
    for (DataSet* ds : {cevaplar->dtPuan, cevaplar->dtEvetHayir}) {
        // A survey being typed in is saved before an answer row is added or the answers are read.
        ds->setBeforeMove([this] { return !dtAnket->isEditing() || kivra::db::postAlone(dtAnket); });
        // These values are copied once, when the answer row is created. ANKETID ties the row to
        // its survey.
        connect(ds, &DataSet::newRecord, this, [this, ds] {
            ds->setValue(QStringLiteral("ANKETID"), dtAnket->value(QStringLiteral("ID")));
            ds->setValue(QStringLiteral("TARIH"), dtAnket->value(QStringLiteral("TARIH")));
            ds->setValue(QStringLiteral("ANKETGRUPKODU"), dtAnket->value(QStringLiteral("ANKETGRUPKODU")));
        });
    }
    connect(dtAnket, &DataSet::currentRowChanged, this, &TfrmMusteriAnketi::anketDegisti);
    // Customer and group can be chosen only while the survey is new. The group decides the kind of
    // answers and is copied into each new answer row, so changing it later would leave answers
    // under the wrong group. btnCari and cbGrup are created further down, so dtAnket must not
    // change state before then.
    connect(dtAnket, &DataSet::stateChanged, this, [this] {
        const bool yeni = dtAnket->state() == DataSet::Insert;
        btnCari->setEnabled(yeni);
        cbGrup->setEnabled(yeni);
    });

    connect(dugmeEkle(QStringLiteral("Anket Sorularını Aktar")), &QAction::triggered, this,
            &TfrmMusteriAnketi::sorulariAktar);
    govde()->addWidget(kayitGezgini(this, dtAnket));
    auto* kutu = new QGroupBox(QStringLiteral("Müşeri"), this);
    auto* g = new QGridLayout(kutu);
    kart_ = new kivra::widgets::CardBinding(dtAnket, this);
    auto metin = [&](const char* alan, bool salt = false) {
        auto* e = kart_->bind(new QLineEdit(kutu), QString::fromLatin1(alan));
        e->setReadOnly(salt);
        return e;
    };
    // Captions contain Turkish letters and are decoded as UTF-8; the field names above are plain
    // ASCII, for which Latin-1 is enough.
    auto etiket = [&](const char* t) { return new QLabel(QString::fromUtf8(t), kutu); };
    auto secimli = [&](QLineEdit* e, QToolButton* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(e);
        h->addWidget(b);
        return h;
    };
    edCariKodu = metin("MUSTERIKODU", true);
    btnCari = ucNoktaDugmesi(kutu);
    connect(btnCari, &QToolButton::clicked, this, &TfrmMusteriAnketi::musteriSec);
    g->addWidget(etiket("Cari Kodu"), 0, 0);
    g->addLayout(secimli(edCariKodu, btnCari), 0, 1);
    g->addWidget(etiket("Cari Ünvanı"), 0, 2);
    g->addWidget(metin("MUSTERIADI", true), 0, 3, 1, 3);
    g->addWidget(etiket("Anke Tarihi"), 1, 0);
    g->addWidget(kart_->bind(new kivra::widgets::DateBox(kutu), QStringLiteral("TARIH")), 1, 1);
    g->addWidget(etiket("Telefon/Mail"), 1, 2);
    g->addWidget(metin("TELEFONMAIL"), 1, 3);
    g->addWidget(etiket("TC Kimlik No"), 1, 4);
    g->addWidget(metin("TCKIMLIKNO"), 1, 5);
    g->addWidget(etiket("Adı"), 2, 0);
    g->addWidget(metin("KULLANICIADI"), 2, 1);
    g->addWidget(etiket("Soyadı"), 2, 2);
    g->addWidget(metin("KULLANICISOYADI"), 2, 3);
    g->addWidget(etiket("Özel Kod"), 2, 4);
    g->addWidget(metin("OZELKOD"), 2, 5);
    auto* bLokasyon = ucNoktaDugmesi(kutu);
    connect(bLokasyon, &QToolButton::clicked, this, &TfrmMusteriAnketi::lokasyonSec);
    g->addWidget(etiket("Lokasyon Kodu"), 3, 0);
    g->addLayout(secimli(metin("LOKASYONKODU", true), bLokasyon), 3, 1);
    g->addWidget(etiket("Anket Grup Kodu"), 3, 2);
    cbGrup = kart_->bindLookup(new QComboBox(kutu), QStringLiteral("ANKETGRUPKODU"), dtGruplar_,
                               QStringLiteral("GRUPKODU"), QStringLiteral("AD"));
    g->addWidget(cbGrup, 3, 3);
    g->addWidget(etiket("Kayıt Eden Sicil No"), 4, 0);
    g->addWidget(metin("KAYITSICILNO", true), 4, 1);
    g->addWidget(etiket("Adı"), 4, 2);
    g->addWidget(metin("KAYITADI", true), 4, 3);
    g->addWidget(etiket("Soyadı"), 4, 4);
    g->addWidget(metin("KAYITSOYADI", true), 4, 5);
    g->addWidget(etiket("Görüş Öneri ve Açıklamalar"), 5, 0, Qt::AlignTop);
    auto* gorus = kart_->bind(new QPlainTextEdit(kutu), QStringLiteral("GORUSVEONERI"));
    gorus->setMaximumHeight(60);
    g->addWidget(gorus, 5, 1, 1, 5);
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
    govde()->addWidget(kutu);

    auto* sonuclar = new QGroupBox(QStringLiteral("Anket Sonuçları"), this);
    auto* sl = new QVBoxLayout(sonuclar);
    sl->addWidget(cevaplar);
    govde()->addWidget(sonuclar, 1);
    raporMenusuEkle({cevaplar->dtPuan, dtAnket});
    resize(1100, 720);
}

void TfrmMusteriAnketi::gosterilirken()
{
    dtGruplar_->open();
    if (!dtAnket->open()) return;
    // Only mode 2 looks for a particular survey; other modes stay on the row that opening the set
    // leaves current.
    if (GirisModu == 2 && !dtAnket->locate(QStringLiteral("ID"), KayitID)) {
        Dmo->Mesaj(QStringLiteral("Anket ile ilgili Kayıtlar Bulunamıştır..."));
        // The window is still in the middle of being shown here, so the rejection is queued and
        // runs once control is back in the event loop.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    // Called directly so the answers are loaded even if opening or locating raised no row change.
    anketDegisti();
}

void TfrmMusteriAnketi::kapanirken()
{
    cevaplar->kapat();
    dtAnket->close();
    dtGruplar_->close();
}

void TfrmMusteriAnketi::anketDegisti()
{
    // A closed set has no ID to read, and a new survey may not have its group yet, so neither
    // opens any answers. For the rest, EVETHAYIR 1 selects the yes/no set, while 0 or null, as
    // with a missing group, selects the scores.
    if (!dtAnket->isOpen() || dtAnket->state() == DataSet::Insert) return;
    cevaplar->ac(dtAnket->value(QStringLiteral("ID")),
                 dtAnket->value(QStringLiteral("EVETHAYIR")).toInt() == 1);
}

void TfrmMusteriAnketi::musteriSec()
{
    // The picker writes to the data set and not through the card's editors, so the card is marked
    // as modified by hand. A cancelled pick leaves the mark alone.
    if (secim::musteri(dtAnket, QStringLiteral("MUSTERIKODU"), QStringLiteral("MUSTERIADI")))
        kart_->setModified(true);
}

void TfrmMusteriAnketi::lokasyonSec()
{
    if (secim::alana(dtAnket, QStringLiteral("LOKASYONKODU"), denetim::lokasyon().kod))
        kart_->setModified(true);
}

void TfrmMusteriAnketi::sorulariAktar()
{
    if (!ustKayitHazir(dtAnket)) return;
    const QVariant id = dtAnket->value(QStringLiteral("ID"));
    const QString grup = dtAnket->text(QStringLiteral("ANKETGRUPKODU")).trimmed();
    // The kind is asked from the database for the group now on the survey, because the joined
    // EVETHAYIR is not filled in when a new survey is typed. TIP 1 means yes/no; any other value,
    // or a failed call, gives false and so the score questions.
    kivra::db::StoredProc tip(dtAnket->connectionName(), QStringLiteral("SP_ANKETTIP"),
                              {QStringLiteral("AGRUP")}, true);
    tip.setParam(QStringLiteral("AGRUP"), grup);
    const bool evetHayir = tip.exec() && tip.out(QStringLiteral("TIP")).toInt() == 1;
    // Opened before the question is asked, so the user sees the answers already there and
    // gorunen() below refers to the right set.
    cevaplar->ac(id, evetHayir);
    if (Dmo->ui().question(
            QStringLiteral("Tanımlanmış Anketlerle İlgili Soruları Aktarmak İstiyormusunuz...?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // Questions are added only to an empty list, so pressing the button twice does not add them a
    // second time.
    if (!cevaplar->gorunen()->isEmpty()) return;
    kivra::db::StoredProc ekle(dtAnket->connectionName(),
                               evetHayir ? QStringLiteral("SP_ANKETEVETHAYIRSORUEKLE")
                                         : QStringLiteral("SP_ANKETMUSTERISORUEKLE"),
                               {QStringLiteral("IDX"), QStringLiteral("GRUP"), QStringLiteral("T")});
    ekle.setParam(QStringLiteral("IDX"), id);
    ekle.setParam(QStringLiteral("GRUP"), grup);
    ekle.setParam(QStringLiteral("T"), dtAnket->value(QStringLiteral("TARIH")));
    // The procedure runs as one unit of work. If it fails, its error is shown and the list stays
    // as it was opened above.
    if (!kivra::db::inUnit(dtAnket->connectionName(), [&] { return ekle.exec(); })) {
        Dmo->Mesaj(ekle.lastError());
        return;
    }
    // The rows were inserted by the procedure and not through the data set, so they appear only
    // after it is opened again.
    cevaplar->ac(id, evetHayir);
}
