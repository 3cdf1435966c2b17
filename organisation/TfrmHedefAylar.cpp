/*
 * Edits the twelve month values of one goal directly in a data set that the caller owns. The
 * caller sets Hedef, positioned on the goal, before showing the window; gosterilirken then ties
 * the edits to M1 to M12, and leaving through cikis posts the row. The set is neither opened nor
 * closed here.
 */
#include "TfrmHedefAylar.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "shell/Dmo.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QLineEdit>

TfrmHedefAylar::TfrmHedefAylar(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmHedefAylar"));
    setWindowTitle(QStringLiteral("Aylık Hedefler"));
    // The goal belongs to the overview, whose guard decides on the write; the position is kept under
    // the window's own code.
    yetkiDenetimiYok();
    konumSaklanmaz();
    const QStringList adlar{QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
                            QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
                            QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                            QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
    araCubugu(); // "Yardım..." and "Çıkış..."
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(12);
    for (int i = 0; i < 12; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("edAy%1").arg(i + 1));
        auto* v = new QDoubleValidator(e);
        // The C locale makes the decimal sign a point whatever the system's settings are.
        v->setLocale(QLocale::c());
        e->setValidator(v);
        aylar_[size_t(i)] = e;
        // Two columns of six months.
        const int satir = i % 6, sutun = (i / 6) * 2;
        // Months run down, then across: Ağustos has i = 7, so its label sits in row 1, column 2
        // and its edit in column 3.
        form->addWidget(new QLabel(adlar[i], this), satir, sutun);
        form->addWidget(e, satir, sutun + 1);
    }
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    govde()->addLayout(form);
    govde()->addStretch(1);
    resize(440, 280);
}

void TfrmHedefAylar::gosterilirken()
{
    Dmo->FormPosition(this, KonumKodu);
    if (!Hedef) return;
    // The binding is kept between showings and rebuilt only for another data set; the old one goes
    // first, so the edits are not tied to two sets. refresh() below then loads the current goal.
    if (!kart_ || kart_->dataSet() != Hedef) {
        delete kart_;
        kart_ = new kivra::widgets::CardBinding(Hedef, this);
        for (int ay = 1; ay <= 12; ++ay)
            kart_->bind(aylar_[size_t(ay - 1)], QStringLiteral("M%1").arg(ay));
    }
    kart_->refresh();
    // Month values are written only by those who may edit the goals.
    const bool yazabilir = Dmo->Oturum.SuperKullanici == 1 || Dmo->TemelYetkiOku(2810).DUZELT == 1;
    for (QLineEdit* e : aylar_)
        e->setReadOnly(!yazabilir);
}

// A changed row is posted, and a refusal keeps the window open with the typed values. A row in
// edit state without changes is cancelled, which avoids a needless write.
void TfrmHedefAylar::kaydetVeKapat()
{
    if (Hedef && Hedef->isEditing()) {
        if (Hedef->isModified()) {
            if (!kivra::db::postAlone(Hedef)) return;
        } else {
            Hedef->cancel();
        }
    }
    if (kart_) kart_->setModified(false);
    close();
}

void TfrmHedefAylar::kapanirken()
{
    Dmo->FormPositionWrite(this, KonumKodu);
}
