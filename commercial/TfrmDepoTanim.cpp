/*
 * Sets up the warehouse list through the settings given to TanimListesi, adding only that a
 * completed save accepts the dialog.
 */
#include "TfrmDepoTanim.h"

#include "platform/widgets/DataNavigator.h"

TfrmDepoTanim::TfrmDepoTanim(QWidget* parent)
    : TanimListesi({885,
                    "frmDepoTanim",
                    "Depo Tanımları",
                    "DEPOTANIMLARI",
                    "DEPOKODU",
                    nullptr,
                    "DEPOKODU",
                    10,
                    {{QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                     {QStringLiteral("DEPOTANIMI"), QStringLiteral("Depo Tanımı")}}},
                   parent)
{
    // The save button of the list also closes it.
    connect(gezgin->action(kivra::widgets::DataNavigator::Post), &QAction::triggered, this, [this] {
        // A row still being edited means the post did not go through, so the window stays open for
        // correction.
        if (!liste()->isEditing()) accept();
    });
}
