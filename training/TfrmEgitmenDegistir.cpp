/*
 * Completes one training plan row by giving it a trainer or a firm, then records who transferred
 * it to the plan. The caller sets PlanID; gosterilirken loads that row and enables the inputs that
 * fit its training type. The pickers write only into the edit buffer of dtPlan, which the card
 * displays, and nothing reaches the database until aktar has checked the assignment and posted it.
 * Leaving through cikis throws the buffer away. Rights are read at each showing and consulted for
 * dataset operations.
 */
#include "TfrmEgitmenDegistir.h"
#include "EgitimAraclari.h"
#include "TfrmEgitmenEgitimPlani.h"
#include "TfrmEgitmenListesi.h"
#include "rules/EgitimKurallari.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/YetkiServisi.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using kivra::db::DataSet;

// The base gets form code 0, so this window has no code of its own; its rights are read under
// YetkiKodu instead.
TfrmEgitmenDegistir::TfrmEgitmenDegistir(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmEgitmenDegistir"));
    setWindowTitle(QStringLiteral("Eğitimi Plana Aktar..."));
    konumSaklanmaz();
    yalnizCikistaSor();
    araCubugu(); // "Yardım..." and "Çıkış..."

    // PERSONEL is joined three times, for trainer, requester and approver, so each pair of names
    // needs its own aliases. The joins are LEFT so that a plan without a trainer or approver still
    // loads. Selecting and refreshing share the statement because both address the row by ID.
    const QString sql = QStringLiteral(
        "SELECT P.*, E.EGITIMTANIMI, T.ADI AS EGITMENADI, T.SOYADI AS EGITMENSOYADI, R.ADI AS TALEPADI, "
        "R.SOYADI AS TALEPSOYADI, O.ADI AS ONAYADI, O.SOYADI AS ONAYSOYADI FROM EGITIMPLANII P "
        "LEFT JOIN EGITIMTANIMLARI E ON E.EGITIMKODU = P.EGITIMKODU LEFT JOIN PERSONEL T ON T.SICILNO = "
        "P.EGITIMVERENSICILNO LEFT JOIN PERSONEL R ON R.SICILNO = P.TALEPSICILNO LEFT JOIN PERSONEL O ON "
        "O.SICILNO = P.ONAYSICILNO WHERE P.ID = :ID");
    dtPlan = new DataSet(this);
    dtPlan->setSelectSql(sql);
    dtPlan->setRefreshSql(sql);
    dtPlan->setUpdateTable(QStringLiteral("EGITIMPLANII"), {QStringLiteral("ID")});

    kart = new kivra::widgets::CardBinding(dtPlan, this);
    // The texts bound through this helper are read-only on the card; trainer and firm change only
    // through their buttons.
    auto metin = [this](const char* alan, bool salt = true) {
        auto* e = kart->bind(new QLineEdit(this), QString::fromLatin1(alan));
        e->setReadOnly(salt);
        return e;
    };
    auto* egitim = new QGroupBox(QStringLiteral("Eğitmen Değiştir"), this);
    auto* f = new QFormLayout(egitim);
    auto* kod = new QHBoxLayout;
    kod->addWidget(metin("EGITIMKODU"));
    kod->addWidget(metin("EGITIMTANIMI"), 1);
    f->addRow(QStringLiteral("Eğitim"), kod);
    auto* talep = new QHBoxLayout;
    talep->addWidget(metin("TALEPID"));
    talep->addWidget(metin("TALEPSICILNO"));
    talep->addWidget(metin("TALEPADI"));
    talep->addWidget(metin("TALEPSOYADI"));
    f->addRow(QStringLiteral("Talep"), talep);
    auto* onay = new QHBoxLayout;
    onay->addWidget(metin("ONAYSICILNO"));
    onay->addWidget(metin("ONAYADI"));
    onay->addWidget(metin("ONAYSOYADI"));
    auto* onayTarihi = kart->bind(new kivra::widgets::DateBox(this), QStringLiteral("ONAYTARIHI"));
    onayTarihi->setReadOnly(true);
    onay->addWidget(onayTarihi);
    f->addRow(QStringLiteral("Onay"), onay);
    auto* baslama = kart->bind(new kivra::widgets::DateBox(this), QStringLiteral("PLANLANANBASLAMATARIH"));
    baslama->setWithTime(true);
    baslama->setReadOnly(true);
    f->addRow(QStringLiteral("Planlanan Başlama Tarihi"), baslama);
    auto* sure = kart->bind(new QSpinBox(this), QStringLiteral("SURE"));
    // A QSpinBox stops at 99 by default, so a stored duration of 120 hours would be shown as 99.
    // The range is set while dtPlan is still closed, before any value arrives.
    sure->setRange(0, 100000);
    sure->setReadOnly(true);
    f->addRow(QStringLiteral("Süre (saat)"), sure);
    edMaliyet = kart->bind(new QDoubleSpinBox(this), QStringLiteral("EGITIMMALIYETI"));
    // The default upper limit of a QDoubleSpinBox is 99.99, which would cut down ordinary costs.
    edMaliyet->setRange(0, 1e12);
    f->addRow(QStringLiteral("Eğitim Maaliyeti(TL)"), edMaliyet);
    f->addRow(QStringLiteral("Değerlendirme"), metin("DEGERLENDIRME"));
    auto* aciklama = kart->bind(new QPlainTextEdit(this), QStringLiteral("ACIKLAMA"));
    aciklama->setReadOnly(true);
    aciklama->setMaximumHeight(60);
    f->addRow(QStringLiteral("Açıklama"), aciklama);

    auto* egitmen = new QHBoxLayout;
    edEgitmen = metin("EGITIMVERENSICILNO");
    btnEgitmenSec = ucNoktaDugmesi(this);
    btnSicilSec = new QPushButton(QStringLiteral("Sicil No Seç"), this);
    egitmen->addWidget(edEgitmen);
    egitmen->addWidget(btnEgitmenSec);
    egitmen->addWidget(metin("EGITMENADI"));
    egitmen->addWidget(metin("EGITMENSOYADI"));
    egitmen->addWidget(btnSicilSec);
    f->addRow(QStringLiteral("Eğitimi Verecek Personel Sicil No"), egitmen);
    auto* firma = new QHBoxLayout;
    edFirma = metin("FIRMAKODU");
    btnFirmaSec = ucNoktaDugmesi(this);
    firma->addWidget(edFirma);
    firma->addWidget(btnFirmaSec);
    firma->addStretch();
    f->addRow(QStringLiteral("Eğitimi Verecek Firma Kodu"), firma);
    connect(btnEgitmenSec, &QToolButton::clicked, this, &TfrmEgitmenDegistir::egitmenSec);
    connect(btnSicilSec, &QPushButton::clicked, this, &TfrmEgitmenDegistir::sicilSec);
    connect(btnFirmaSec, &QToolButton::clicked, this, &TfrmEgitmenDegistir::firmaSec);

    auto* dugmeler = new QHBoxLayout;
    btnEgitmenPlani = new QPushButton(QStringLiteral("Eğitmen..."), this);
    btnAktar = new QPushButton(QStringLiteral("Eğitimi Eğitim Planına Aktar..."), this);
    dugmeler->addWidget(btnEgitmenPlani);
    dugmeler->addStretch();
    dugmeler->addWidget(btnAktar);
    connect(btnEgitmenPlani, &QPushButton::clicked, this, &TfrmEgitmenDegistir::egitmenPlani);
    connect(btnAktar, &QPushButton::clicked, this, &TfrmEgitmenDegistir::aktar);
    govde()->addWidget(egitim, 1);
    govde()->addLayout(dugmeler);
    resize(760, 520);
}

void TfrmEgitmenDegistir::gosterilirken()
{
    yetki_ = Dmo->YetkiOku(YetkiKodu);
    dtPlan->setParam(QStringLiteral("ID"), PlanID);
    dtPlan->open();
    if (dtPlan->isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
        // The rejection is queued, so it runs from the event loop after this method has returned
        // and not in the middle of the showing. The return below leaves the buttons as they were.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    // An external training takes a firm and its cost, an internal one a trainer.
    const bool dis = dtPlan->value(QStringLiteral("EGITIMTIPI")).toInt() == 1;
    // EGITIMTIPI 1 enables firm and cost and disables both trainer buttons. Any other value does
    // the opposite, and a null type counts as 0 and so as internal.
    btnEgitmenSec->setEnabled(!dis);
    btnSicilSec->setEnabled(!dis);
    btnFirmaSec->setEnabled(dis);
    edMaliyet->setEnabled(dis);
}

void TfrmEgitmenDegistir::kapanirken()
{
    dtPlan->close();
}

bool TfrmEgitmenDegistir::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    return Dmo->yetkiler().izinVar(yetki_, dataSet, operation);
}

// Common to both trainer pickers. The names come from a join that is not run again while the row
// is edited, so they are looked up and set by hand to keep the card in step with the new sicil. If
// editing is refused it returns without a sign; callers who need to know must compare the field.
void TfrmEgitmenDegistir::egitmenYaz(const QString& sicil)
{
    if (!dtPlan->isEditing() && !dtPlan->edit()) return;
    dtPlan->setValue(QStringLiteral("EGITIMVERENSICILNO"), sicil);
    const AdSoyad ad = Dmo->AdSoyadi(sicil);
    dtPlan->setValue(QStringLiteral("EGITMENADI"), ad.Adi);
    dtPlan->setValue(QStringLiteral("EGITMENSOYADI"), ad.Soyadi);
    kart->setModified(true);
}

// Offers the trainers listed for the plan's training and returns the chosen sicil, or an empty
// string if nothing was taken.
QString TfrmEgitmenDegistir::egitmenSec()
{
    if (dtPlan->currentRow() < 0) return {};
    auto* w = Dmo->form<TfrmEgitmenListesi>();
    w->EgitimKodu = dtPlan->text(QStringLiteral("EGITIMKODU"));
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    egitmenYaz(w->SicilNo);
    // egitmenYaz returns nothing, so this comparison tells whether the choice really landed in the
    // row; if not, the check of the day is skipped.
    if (dtPlan->text(QStringLiteral("EGITIMVERENSICILNO")) != w->SicilNo) return {};
    // A trainer with another training that day is only warned about.
    kivra::db::StoredProc doluluk(dtPlan->connectionName(), QStringLiteral("PR_EGITMENDOLULUK"),
                                  {QStringLiteral("SIC"), QStringLiteral("T1"), QStringLiteral("PID")}, true);
    // The plan's own ID is passed along with the trainer and the planned start. A failed call
    // gives no warning, and the choice stands whatever the answer is.
    doluluk.setParam(QStringLiteral("SIC"), w->SicilNo);
    doluluk.setParam(QStringLiteral("T1"), dtPlan->value(QStringLiteral("PLANLANANBASLAMATARIH")));
    doluluk.setParam(QStringLiteral("PID"), dtPlan->value(QStringLiteral("ID")));
    if (doluluk.exec() && doluluk.out(QStringLiteral("VAR")).toInt() > 0)
        Dmo->Mesaj(QStringLiteral("Seçilen Eğitmen ile ilgili aynı güne eğitim planlanmıştır..."));
    return w->SicilNo;
}

// Picks from the whole personnel list instead of the training's trainers, and without the check
// for another training on the same day.
QString TfrmEgitmenDegistir::sicilSec()
{
    if (dtPlan->currentRow() < 0) return {};
    const TfrmPersonelListe* picker = egitim::personelSec(false);
    if (!picker) return {};
    egitmenYaz(picker->SicilNo);
    return picker->SicilNo;
}

QString TfrmEgitmenDegistir::firmaSec()
{
    if (dtPlan->currentRow() < 0) return {};
    // The account picker belongs to the commercial records; without it nothing is picked.
    auto* w = qobject_cast<KivraForm*>(Dmo->formlar().instance(QStringLiteral("TfrmCariListe")));
    if (!w) {
        Dmo->Mesaj(QStringLiteral("Seçim Listesi Bu Kurulumda Bulunmamaktadır..."));
        return {};
    }
    // The picker is known here only as a KivraForm, so its result is read by property name below
    // instead of through a typed member. The code is trimmed first and then cut to 15 characters.
    yetkiyleAc(w);
    if (w->SecimOK != 1) return {};
    const QString kod = w->property("HesapKodu").toString().trimmed().left(15);
    if (!dtPlan->isEditing() && !dtPlan->edit()) return {};
    dtPlan->setValue(QStringLiteral("FIRMAKODU"), kod);
    kart->setModified(true);
    return kod;
}

void TfrmEgitmenDegistir::egitmenPlani()
{
    // Read from the edit buffer, so a trainer just picked can be looked up before the plan is
    // posted.
    const QString egitmen = dtPlan->text(QStringLiteral("EGITIMVERENSICILNO")).trimmed();
    if (egitmen.isEmpty()) {
        Dmo->Mesaj(QStringLiteral(
            "Lütfen Eğitmen için planlanmış durum hakkında bilgi almak için, eğitmeni seçiniz.."));
        return;
    }
    auto* w = Dmo->form<TfrmEgitmenEgitimPlani>();
    w->EgitmenSicilNo = egitmen;
    w->BaslamaTarihi = dtPlan->value(QStringLiteral("PLANLANANBASLAMATARIH")).toDateTime();
    yetkiyleAc(w);
}

// Validates, stamps and posts the plan, and closes the window only after a successful post.
// Returns false on each refusal, with the window left open.
bool TfrmEgitmenDegistir::aktar()
{
    if (dtPlan->currentRow() < 0) return false;
    // Checked before anything is kept.
    const int tip = dtPlan->value(QStringLiteral("EGITIMTIPI")).toInt();
    const QString egitmen = dtPlan->text(QStringLiteral("EGITIMVERENSICILNO")).trimmed();
    bool katilimci = false;
    // The participant check matters only for an internal training with a trainer. For type 1, or
    // with the trainer still empty, the procedure is not called and katilimci stays false.
    if (tip != 1 && !egitmen.isEmpty()) {
        kivra::db::StoredProc pr(dtPlan->connectionName(), QStringLiteral("PR_EGITMENEGITIMDEMI"),
                                 {QStringLiteral("SCI"), QStringLiteral("PID")}, true);
        pr.setParam(QStringLiteral("SCI"), egitmen);
        pr.setParam(QStringLiteral("PID"), dtPlan->value(QStringLiteral("ID")));
        // A failed call counts as a hit: if exec returns false, katilimci becomes true just as it
        // does for VAR = 1, so an unanswered question does not pass as a no.
        katilimci = !pr.exec() || pr.out(QStringLiteral("VAR")).toInt() != 0;
    }
    switch (egitim::atamaKarari(tip, egitmen, dtPlan->text(QStringLiteral("FIRMAKODU")), katilimci)) {
    case egitim::AtamaKarari::EgitmenYok:
        Dmo->Mesaj(QStringLiteral("Eğitim Planına Aktarmak İçin, Eğitmeni Tanımlamanız Gerekmektedir..."));
        return false;
    case egitim::AtamaKarari::EgitmenKatilimci:
        // Nothing of the refused choice is kept.
        if (dtPlan->isEditing()) dtPlan->cancel();
        // The cancel drops the whole buffer, including an edited cost, so the card's modified mark
        // has to go with it.
        kart->setModified(false);
        Dmo->Mesaj(QStringLiteral("Dikkat...Eğitmenin, Eğtimde, Eğitim alacak kişi olarak görülmektedir.."));
        return false;
    case egitim::AtamaKarari::Uygun:
        break;
    }
    // The row may not be in edit mode yet, for instance when the trainer was already stored and
    // nothing was changed; the stamp below needs it.
    if (!dtPlan->isEditing() && !dtPlan->edit()) return false;
    dtPlan->setValue(QStringLiteral("EGITIMPLANSICILNO"), Dmo->Oturum.KullaniciSicilNo);
    // On failure the edit and the modified mark are kept, so the user can try again without
    // picking anew.
    if (!kivra::db::postAlone(dtPlan)) return false;
    kart->setModified(false);
    Dmo->Mesaj(QStringLiteral("Değişiklikler Eğitim Planına Uygulanmıştır...."));
    close();
    return true;
}

void TfrmEgitmenDegistir::cikis()
{
    // Cancelling comes before close, so kapanirken finds no half-made edit when it closes dtPlan,
    // and the cleared mark agrees with the restored row.
    if (dtPlan->isEditing()) dtPlan->cancel();
    kart->setModified(false);
    close();
}
