/*
 * Supplies the building blocks of the document header windows: bound grid rows, two pickers and
 * the button row. A picker's optional result is meant to pass straight to secileniYaz, which
 * leaves the record alone when nothing was picked. The row methods share the caller's row counter,
 * so the order of the calls is the order on the card.
 */
#include "KartParcalari.h"
#include "TfrmGrupSec.h"
#include "TfrmTipSec.h"

#include "platform/widgets/CardBinding.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace dokuman
{

void KartSatirlari::etiket(const QString& metin, bool zorunlu) const
{
    // Does not move satir on: the caption and its control share the row, and the method that
    // places the control does the counting.
    izgara->addWidget(new QLabel(metin + (zorunlu ? QStringLiteral(" *") : QString()), kutu), satir, 0);
}

QLineEdit* KartSatirlari::secmeli(const QString& metin, const char* sutun, std::function<void()> secici) const
{
    etiket(metin, true);
    auto* e = kart->bind(new QLineEdit(kutu), QLatin1String(sutun));
    e->setObjectName(QLatin1String(sutun));
    e->setReadOnly(true);
    auto* b = ucNoktaDugmesi(kutu);
    b->setObjectName(QStringLiteral("sec") + QLatin1String(sutun));
    // The button is also the context of the connection, so the picker function goes when the
    // button does. What it captures must live as long.
    QObject::connect(b, &QToolButton::clicked, b, std::move(secici));
    izgara->addWidget(e, satir, 1);
    izgara->addWidget(b, satir, 2);
    ++satir;
    return e;
}

QLineEdit* KartSatirlari::yazili(const QString& metin, const char* sutun, bool zorunlu) const
{
    etiket(metin, zorunlu);
    auto* e = kart->bind(new QLineEdit(kutu), QLatin1String(sutun));
    e->setObjectName(QLatin1String(sutun));
    // With no picker button the box spans columns 1 to 3. At satir 4 it is placed in row 4 and the
    // caller's counter becomes 5.
    izgara->addWidget(e, satir++, 1, 1, 3);
    return e;
}

std::optional<QString> tipSec()
{
    auto* secici = Dmo->form<TfrmTipSec>();
    yetkiyleAc(secici);
    // Only the flag tells a pick from a plain close, so a picked empty text still comes back as a
    // value.
    if (secici->SecimOK != 1) return std::nullopt;
    return secici->DokumanTipi;
}

std::optional<QString> grupSec()
{
    auto* secici = Dmo->form<TfrmGrupSec>();
    yetkiyleAc(secici);
    if (secici->SecimOK != 1) return std::nullopt;
    return secici->DokumanGrup;
}

void secileniYaz(kivra::db::DataSet* d, const QString& alan, const std::optional<QString>& secilen)
{
    // This test comes before edit(), so closing a picker does not put the row into edit state. A
    // refused edit() writes nothing either.
    if (!secilen) return;
    if (!d->edit()) return;
    d->setValue(alan, secilen->trimmed());
}

TamamIptal tamamIptalSatiri(QWidget* pencere, QVBoxLayout* govde)
{
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    TamamIptal d{new QPushButton(QStringLiteral("Tamam"), pencere),
                 new QPushButton(QStringLiteral("İptal"), pencere)};
    d.tamam->setObjectName(QStringLiteral("btnTamam"));
    // In a QDialog a push button is auto-default from the start, and Enter in a text box could
    // press it.
    d.tamam->setAutoDefault(false);
    d.iptal->setObjectName(QStringLiteral("btnIptal"));
    d.iptal->setAutoDefault(false);
    dugmeler->addWidget(d.tamam);
    dugmeler->addWidget(d.iptal);
    govde->addLayout(dugmeler);
    return d;
}

} // namespace dokuman
