/*
 * Opens a revision request for the document whose key is in KayitID. Each showing clears the form
 * and reloads the header from the row in force; the user adds the reason, notes and summary. tamam
 * checks the input, has the request written and passes its id to the editor that belongs to the
 * document's format. Two flags steer closing: degisti_ says the user has typed something, and
 * sormadan_ lets the next reject pass without a question.
 */
#include "TfrmRevizyonTalep.h"
#include "KartParcalari.h"

#include "documents/workflow/rules/DokumanFormati.h"
#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "platform/db/FbStatement.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include "platform/widgets/DateBox.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace dokuman;

namespace
{
constexpr int kTalep = 25007;
}

TfrmRevizyonTalep::TfrmRevizyonTalep(QWidget* parent) : KivraForm(kTalep, parent)
{
    setObjectName(QStringLiteral("frmRevizyonTalep"));
    setWindowTitle(QStringLiteral("Dokuman Revizyon Talebi"));
    konumSaklanmaz();
    araCubugu(); // "Yardım..." and "Çıkış..."
    auto* kutu = new QGroupBox(QStringLiteral("Dokuman Revizyonu"), this);
    auto* izgara = new QGridLayout(kutu);
    int satir = 0;
    tarih_ = new kivra::widgets::DateBox(kutu);
    tarih_->setObjectName(QStringLiteral("TARIH"));
    connect(tarih_, &kivra::widgets::DateBox::userDateChanged, this, [this] { degisti_ = true; });
    izgara->addWidget(new QLabel(QStringLiteral("Tarih"), kutu), satir, 0);
    izgara->addWidget(tarih_, satir++, 1);
    // Adds one labelled row and files its box in alanlar_ under the column name, which the rest of
    // the form uses to find it. A width of 0 makes the box read-only, as for SICILNO; a positive
    // one is the longest text accepted, 100 for DOKUMANADI, and makes the box editable. textEdited
    // reacts to typing and not to setText, so loading the document doesn't count as a change.
    const auto alan = [&](const QString& etiket, const char* sutun, int genislik) {
        auto* e = new QLineEdit(kutu);
        e->setObjectName(QLatin1String(sutun));
        if (genislik > 0) {
            e->setMaxLength(genislik);
            connect(e, &QLineEdit::textEdited, this, [this] { degisti_ = true; });
        } else {
            e->setReadOnly(true);
        }
        alanlar_.insert(QLatin1String(sutun), e);
        izgara->addWidget(new QLabel(etiket, kutu), satir, 0);
        izgara->addWidget(e, satir++, 1);
    };
    alan(QStringLiteral("Sicil No"), "SICILNO", 0);
    alan(QStringLiteral("Adı"), "ADI", 0);
    alan(QStringLiteral("Soyadı"), "SOYADI", 0);
    alan(QStringLiteral("Dokuman Tipi"), "DOKUMANTIPI", 0);
    alan(QStringLiteral("Dokuman Grubu"), "DOKUMANGRUBU", 0);
    alan(QStringLiteral("Dokuman Kodu"), "DOKUMANKODU", 0);
    alan(QStringLiteral("Revizyon No"), "REVIZYONNO", 0);
    alan(QStringLiteral("Revizyon Tarihi"), "REVIZYONTARIHI", 0);
    alan(QStringLiteral("Format"), "FORMAT", 0);
    alan(QStringLiteral("Dokuman Adı/Tanımı"), "DOKUMANADI", 100);
    alan(QStringLiteral("Revizyon Talep Nedeni"), "REVIZYONNEDENI", 80);
    alan(QStringLiteral("Açıklama"), "ACIKLAMA", 80);
    izgara->addWidget(new QLabel(QStringLiteral("Revizyon Özeti"), kutu), satir, 0, Qt::AlignTop);
    ozet_ = new QPlainTextEdit(kutu);
    ozet_->setObjectName(QStringLiteral("REVIZYONOZETI"));
    connect(ozet_, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires when the text is cleared or set by code, so only a change made
        // while the box has the focus counts as typing.
        if (ozet_->hasFocus()) degisti_ = true;
    });
    izgara->addWidget(ozet_, satir++, 1);
    izgara->setColumnStretch(1, 1);
    govde()->addWidget(kutu, 1);

    const TamamIptal dugmeler = tamamIptalSatiri(this, govde());
    tamam_ = dugmeler.tamam;
    iptal_ = dugmeler.iptal;
    connect(tamam_, &QPushButton::clicked, this, &TfrmRevizyonTalep::tamam);
    connect(iptal_, &QPushButton::clicked, this, [this] {
        // İptal is a plain decision to leave, so the question in reject is skipped.
        sormadan_ = true;
        reject();
    });
    resize(560, 560);
}

// Gives null for a column name that has no box.
QLineEdit* TfrmRevizyonTalep::alan(const QString& sutun) const
{
    return alanlar_.value(sutun);
}

void TfrmRevizyonTalep::gosterilirken()
{
    // The same form object can be shown again, so the id, format, flags and texts of the last
    // showing must go first; a talepId_ left over would make tamam return at once.
    talepId_ = 0;
    format_ = -1;
    degisti_ = false;
    sormadan_ = false;
    for (auto* e : alanlar_)
        e->clear();
    ozet_->clear();
    kivra::db::FbStatement s(
        QStringLiteral("pData"),
        QStringLiteral(
            "SELECT DOKUMANTIPI, DOKUMANGRUBU, DOKUMANKODU, REVIZYONNO, REVIZYONTARIHI, FORMAT, "
            "DOKUMANADI, CURRENT_DATE FROM DOKUMANLAR WHERE ID = ? AND YURURLUK = 1 AND IPTAL = 0"),
        kivra::db::Access::ReadOnly);
    // A document that is no longer in force, or was cancelled, gives no row here and is treated
    // like a missing one.
    if (!s.execute({KayitID}) || !s.hasRow()) {
        Dmo->Mesaj(QStringLiteral("İlgili Dokuman Bulunamadı..."));
        sormadan_ = true;
        // The form is still in the middle of being shown, so the close is queued for the event
        // loop instead of being run from inside this call. sormadan_ is set above so that it
        // closes without a question.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    const QString sicil = Dmo->Oturum.KullaniciSicilNo;
    const AdSoyad ad = Dmo->AdSoyadi(sicil);
    alanlar_[QStringLiteral("SICILNO")]->setText(sicil);
    alanlar_[QStringLiteral("ADI")]->setText(ad.Adi);
    alanlar_[QStringLiteral("SOYADI")]->setText(ad.Soyadi);
    alanlar_[QStringLiteral("DOKUMANTIPI")]->setText(s.value(0).toString().trimmed());
    alanlar_[QStringLiteral("DOKUMANGRUBU")]->setText(s.value(1).toString().trimmed());
    alanlar_[QStringLiteral("DOKUMANKODU")]->setText(s.value(2).toString().trimmed());
    alanlar_[QStringLiteral("REVIZYONNO")]->setText(QString::number(s.value(3).toInt()));
    alanlar_[QStringLiteral("REVIZYONTARIHI")]->setText(
        s.value(4).toDate().toString(QStringLiteral("dd.MM.yyyy")));
    // A null format is kept as -1, because toInt would turn it into 0, and the FORMAT box is left
    // empty for it.
    format_ = s.value(5).isNull() ? -1 : s.value(5).toInt();
    alanlar_[QStringLiteral("FORMAT")]->setText(s.value(5).isNull() ? QString() : QString::number(format_));
    alanlar_[QStringLiteral("DOKUMANADI")]->setText(s.value(6).toString().trimmed());
    // The request date starts as the database server's date, not the workstation's; the user can
    // still change it.
    tarih_->setDate(s.value(7).toDate());
    // Setting the date above may have run its change handler, so the flag is cleared once more
    // after the last box is filled.
    degisti_ = false;
}

void TfrmRevizyonTalep::tamam()
{
    // Once a request is written, another click does nothing, so one showing can't write two.
    if (talepId_) return;
    const QString neden = alanlar_.value(QStringLiteral("REVIZYONNEDENI"))->text();
    if (neden.trimmed().isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Lutfen Revizyon Nedeni Tanımlayınız..."));
        return;
    }
    // A working copy without an editor could never go on: such formats are refused before writing.
    const QString editor = kontrolluFormat(format_) ? formatBilgisi(format_).editor : QString();
    if (editor.isEmpty() || !Dmo->formlar().contains(editor)) {
        Dmo->Mesaj(QStringLiteral("Bu Formattaki Dokumanlar İçin Revizyon Talebi Yapılamaz..."));
        return;
    }
    // The request right of the variation is the one that counts (checked again when writing).
    RevizyonTalebi t;
    t.dokumanId = KayitID;
    t.sicilNo = Dmo->Oturum.KullaniciSicilNo;
    t.tarih = tarih_->date();
    t.dokumanAdi = alanlar_.value(QStringLiteral("DOKUMANADI"))->text();
    t.revizyonNedeni = neden;
    t.aciklama = alanlar_.value(QStringLiteral("ACIKLAMA"))->text();
    t.revizyonOzeti = ozet_->toPlainText();
    const IslemSonucu s = revizyonTalebiAc(t);
    // On failure talepId_ is still 0 and the form stays open with its text, so the user can
    // correct it and press Tamam again.
    if (!s.tamam) {
        Dmo->Mesaj(s.mesaj);
        return;
    }
    // Kept before the editor opens, so that the check at the top of tamam already holds while the
    // editor is up.
    talepId_ = s.id;
    // The editor ends with the revision step dialog; it returns once that dialog was confirmed.
    if (auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(editor))) {
        w->setProperty("GirisModu", 4);
        w->setProperty("KayitID", talepId_);
        yetkiyleAc(w);
    }
    // The request exists from here on, whether or not the editor could be opened, so the form
    // closes as accepted.
    sormadan_ = true;
    OnayOK = 1;
    KivraForm::accept();
}

// Leaves without the question, as İptal does.
void TfrmRevizyonTalep::cikis()
{
    sormadan_ = true;
    reject();
}

// Asks only if the form is visible, something was typed and no caller set sormadan_. No is the
// default button, and any answer other than Yes keeps the form open with its text.
void TfrmRevizyonTalep::reject()
{
    // Nothing was written; only what was typed is lost, so ask when there is something.
    if (!sormadan_ && degisti_ && isVisible() &&
        Dmo->ui().question(
            QStringLiteral("Kayıtlarda Değişiklik Yapıp Çıkış Yapıyorsınız. Devam Edilsin mi...?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // The flag serves one close only; left set, it would silence the question later.
    sormadan_ = false;
    KivraForm::reject();
}
