/*
 * Sets up the shared definition list for the table MUSTERIIADEHATATANIMI, keyed by HATAKODU, and
 * uses one window both to edit the codes and to pick one. Each showing empties SecilenKod before
 * the base prepares the list. On a pick the base runs first, and its Kod is then copied to
 * SecilenKod.
 */
#include "TfrmMusIadeHataTanim.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"

#include <QGroupBox>
#include <QVBoxLayout>

TfrmMusIadeHataTanim::TfrmMusIadeHataTanim(QWidget* parent)
    : TanimListesi({FormKodu,
                    "frmMusIadeHataTanim",
                    "Müşteri İade Hata Kod Tanımları",
                    "MUSTERIIADEHATATANIMI",
                    "HATAKODU",
                    nullptr,
                    "HATAKODU",
                    15,
                    {{QStringLiteral("HATAKODU"), QStringLiteral("Hata Kodu")},
                     {QStringLiteral("HATATANIMI"), QStringLiteral("Hata Tanımı")}}},
                   parent)
{
    // The navigator and the grid sit in the group "Hata Kod Tanımları".
    auto* kutu = new QGroupBox(QStringLiteral("Hata Kod Tanımları"), this);
    auto* l = new QVBoxLayout(kutu);
    l->addWidget(gezgin);
    l->addWidget(izgara(), 1);
    govde()->addWidget(kutu, 1);
    izgara()->setLayoutKey(QStringLiteral("MusIadeHataTanim"));
}

void TfrmMusIadeHataTanim::gosterilirken()
{
    SecilenKod.clear();
    TanimListesi::gosterilirken();
    // In picker mode the navigator is hidden, so its buttons cannot change the codes while one is
    // being chosen.
    gezgin->setVisible(!seciciModda());
}

void TfrmMusIadeHataTanim::secimiAl()
{
    TanimListesi::secimiAl();
    SecilenKod = Kod;
}
