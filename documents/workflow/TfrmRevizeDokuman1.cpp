/*
 * Edits the header of one document in a free revision and then opens its content. The caller sets
 * KayitID; gosterilirken loads that row and turns the user away when it is missing or may not be
 * changed directly. Fields are tied to dtDokuman_ through kart_, so typing goes to the data set
 * and not to members of this class. tamam checks the required fields, archives the old row and
 * posts the new one in one transaction, and opens the editor after that. OnayOK tells the caller
 * whether this path was completed.
 */
#include "TfrmRevizeDokuman1.h"
#include "EditorAcma.h"
#include "KartParcalari.h"

#include "documents/workflow/rules/DokumanFormati.h"
#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "shell/Dmo.h"

#include "platform/widgets/DateBox.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace dokuman;

TfrmRevizeDokuman1::TfrmRevizeDokuman1(QWidget* parent)
    : KivraForm(25009, parent), dtDokuman_(new kivra::db::DataSet(this))
{
    setObjectName(QStringLiteral("frmRevizeDokuman1"));
    setWindowTitle(QStringLiteral("Dokuman Revizyonları"));
    konumSaklanmaz();
    araCubugu(); // "Yardım..." and "Çıkış..."
    dtDokuman_->setSelectSql(QStringLiteral("SELECT * FROM DOKUMANLAR WHERE ID = :ID"));
    dtDokuman_->setUpdateTable(QStringLiteral("DOKUMANLAR"), {QStringLiteral("ID")});
    kart_ = new kivra::widgets::CardBinding(dtDokuman_, this);

    auto* kutu = new QGroupBox(QStringLiteral("Dokuman Revizyonları"), this);
    auto* izgara = new QGridLayout(kutu);
    int satir = 0;
    const KartSatirlari satirlar{kutu, izgara, kart_, satir};
    // Adds a date field. The label is made first, while satir still stands on this row; placing
    // the widget then moves the counter on to the next one.
    const auto tarih = [&](const QString& metin, const char* sutun, bool zorunlu) {
        satirlar.etiket(metin, zorunlu);
        auto* d = kart_->bind(new kivra::widgets::DateBox(kutu), QLatin1String(sutun));
        d->setObjectName(QLatin1String(sutun));
        d->setMinimumWidth(130);
        izgara->addWidget(d, satir++, 1, Qt::AlignLeft);
    };
    satirlar.secmeli(QStringLiteral("Dokuman Tipi"), "DOKUMANTIPI", [this] { tipSec(); });
    satirlar.secmeli(QStringLiteral("Dokuman Grubu"), "DOKUMANGRUBU", [this] { grupSec(); });
    satirlar.yazili(QStringLiteral("Dokuman Kodu"), "DOKUMANKODU", true);
    satirlar.yazili(QStringLiteral("Dokuman Adı"), "DOKUMANADI", false);
    tarih(QStringLiteral("Yayın Tarihi"), "YAYINTARIHI", true);
    tarih(QStringLiteral("Revizyon Tarihi"), "REVIZYONTARIHI", false);
    satirlar.etiket(QStringLiteral("Revizyon No"), false);
    auto* no = kart_->bind(new QSpinBox(kutu), QStringLiteral("REVIZYONNO"));
    no->setObjectName(QStringLiteral("REVIZYONNO"));
    no->setRange(0, 9999);
    no->setMinimumWidth(90);
    izgara->addWidget(no, satir++, 1, Qt::AlignLeft);
    satirlar.yazili(QStringLiteral("Ozel Dokuman Kodu I"), "OZELKODI", false);
    satirlar.yazili(QStringLiteral("Ozel Dokuman Kodu II"), "OZELKODII", false);
    satirlar.etiket(QStringLiteral("Dokuman-Revizyon İle İlgili Açıklama"), false);
    auto* aciklama = kart_->bind(new QPlainTextEdit(kutu), QStringLiteral("ACIKLAMA"));
    aciklama->setObjectName(QStringLiteral("ACIKLAMA"));
    aciklama->setMaximumHeight(80);
    izgara->addWidget(aciklama, satir++, 1, 1, 3);
    auto* isagoDokuman =
        kart_->bind(new QCheckBox(QStringLiteral("ISAGO Dokumanı"), kutu), QStringLiteral("ISAGODOKUMANI"));
    auto* isagoAkis =
        kart_->bind(new QCheckBox(QStringLiteral("ISAGO İş Akışı"), kutu), QStringLiteral("ISAGOISAKISI"));
    // satir is not advanced here, so both check boxes share a row; the second one moves it on.
    izgara->addWidget(isagoDokuman, satir, 1);
    izgara->addWidget(isagoAkis, satir++, 2, 1, 2);

    // The format is shown, not changed: the content stays of its kind.
    auto* formatKutusu = new QGroupBox(QStringLiteral("Format"), kutu);
    auto* formatIzgara = new QGridLayout(formatKutusu);
    format_ = new QButtonGroup(this);
    const QStringList adlar{QStringLiteral("Dokuman"), QStringLiteral("Diagram"), QStringLiteral("Resim"),
                            QStringLiteral("Teknik"),  QStringLiteral("Video"),   QStringLiteral("Tablo"),
                            QStringLiteral("Flow"),    QStringLiteral("PDF"),     QStringLiteral("OLE Form")};
    // The button's id is its index in adlar and is the value stored in FORMAT: "PDF" has id 7 and
    // stands in row 7 / 3 = 2, column 7 % 3 = 1. Changing the order of the names would show
    // existing documents under another format.
    for (int i = 0; i < adlar.size(); ++i) {
        auto* r = new QRadioButton(adlar.at(i), formatKutusu);
        // Shown as it is, readable, but not changed by a click or a key.
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        r->setFocusPolicy(Qt::NoFocus);
        format_->addButton(r, i);
        formatIzgara->addWidget(r, i / 3, i % 3);
    }
    kart_->bindRadio(format_, QStringLiteral("FORMAT"));
    izgara->addWidget(formatKutusu, satir++, 0, 1, 4);
    izgara->addWidget(new QLabel(QStringLiteral("* Bu bölümlerin doldurulması zorunludur"), kutu), satir++, 0,
                      1, 4);
    izgara->setColumnStretch(1, 1);
    govde()->addWidget(kutu, 1);

    const TamamIptal dugmeler = tamamIptalSatiri(this, govde());
    tamam_ = dugmeler.tamam;
    connect(tamam_, &QPushButton::clicked, this, &TfrmRevizeDokuman1::tamam);
    connect(dugmeler.iptal, &QPushButton::clicked, this, &TfrmRevizeDokuman1::reject);
    resize(620, 560);
}

void TfrmRevizeDokuman1::gosterilirken()
{
    // Reset on each show, so the caller sees 1 only after a revision completed in this showing.
    OnayOK = 0;
    dtDokuman_->close();
    dtDokuman_->setParam(QStringLiteral("ID"), KayitID);
    if (!dtDokuman_->open() || dtDokuman_->isEmpty()) {
        Dmo->Mesaj(QStringLiteral("İlgili Dokuman Bulunamadı..."));
        dtDokuman_->close();
        // The window is still being shown here, so the reject is queued and runs once control is
        // back in the event loop. Until then the window may be visible, but with the data set
        // closed tamam returns at once.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    // Told at once when the document cannot be revised freely (checked again on "Tamam").
    if (const IslemSonucu izin = dogrudanDegisiklikIzni(KayitID); !izin.tamam) {
        Dmo->Mesaj(izin.mesaj);
        dtDokuman_->close();
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
}

void TfrmRevizeDokuman1::kapanirken()
{
    // Covers a close that did not come through reject with an edit still pending; closing the data
    // set comes after the edit is dropped.
    if (dtDokuman_->isEditing()) dtDokuman_->cancel();
    dtDokuman_->close();
}

void TfrmRevizeDokuman1::reject()
{
    // "İptal", "Çıkış..." and Esc drop what was typed.
    if (dtDokuman_->isEditing()) dtDokuman_->cancel();
    KivraForm::reject();
}

void TfrmRevizeDokuman1::cikis()
{
    // Sent through reject, so that leaving by this way also cancels the pending edit first.
    reject();
}

void TfrmRevizeDokuman1::tipSec()
{
    // The dokuman:: prefix is needed: inside the class the bare name means this method, in spite
    // of the using directive above. grupSec has the same need.
    secileniYaz(dtDokuman_, QStringLiteral("DOKUMANTIPI"), dokuman::tipSec());
}

void TfrmRevizeDokuman1::grupSec()
{
    secileniYaz(dtDokuman_, QStringLiteral("DOKUMANGRUBU"), dokuman::grupSec());
}

void TfrmRevizeDokuman1::tamam()
{
    if (!dtDokuman_->isOpen() || dtDokuman_->isEmpty()) return;
    // Kept now, because the value is used again after the post to choose the editor.
    const QVariant f = dtDokuman_->value(QStringLiteral("FORMAT"));
    // Valid formats are 0 to 8, the ids of the nine radio buttons. Null is tested on its own,
    // since toInt would turn it into 0, a valid format.
    bool eksik = f.isNull() || f.toInt() < 0 || f.toInt() > 8;
    for (const char* alan : {"DOKUMANTIPI", "DOKUMANGRUBU", "YAYINTARIHI", "DOKUMANKODU"})
        eksik = eksik || dtDokuman_->value(QLatin1String(alan)).toString().trimmed().isEmpty();
    if (eksik) {
        Dmo->Mesaj(QStringLiteral("Doldurulmamış Bölümler Mevcut.Eksik Bölümleri Lütfen Doldurunuz."));
        return;
    }
    // A free revision changes the document: the edit right of the free-revision code, also when only the
    // content is to change.
    if (!dtDokuman_->isEditing() && !dtDokuman_->edit()) return;
    const int id = dtDokuman_->value(QStringLiteral("ID")).toInt();
    {
        // The row as it was goes to the archive together with the edited header, or neither.
        kivra::db::TransactionScope birim;
        // Archiving comes before the post, so that the copy is made from the row as it stood and
        // not from the edited header.
        const IslemSonucu arsiv = serbestRevizyonArsivle(id);
        if (!arsiv.tamam) {
            Dmo->Mesaj(arsiv.mesaj);
            // Leaving the block without a commit gives up the unit of work. The data set is still
            // in edit state, so the typed values stay on the card.
            return;
        }
        // The commit is tried only when the post has succeeded. If either fails, the card is put
        // back into edit state so the user can correct it and press "Tamam" again; OnayOK stays 0.
        if (!kivra::db::postAlone(dtDokuman_) || !birim.commit()) {
            if (!dtDokuman_->isEditing()) dtDokuman_->edit();
            return;
        }
    }
    // The content in the free-revision mode of its editor (a process form has none).
    editoruAc(f.toInt(), 8, id);
    // Set after the editor call, when header and archive are already committed; the early returns
    // above do not reach it.
    OnayOK = 1;
    KivraForm::accept();
}
