/*
 * Hands its own name to KodListesiPenceresi, which supplies the window's behaviour.
 */
#include "TfrmServisGirisleri.h"

TfrmServisGirisleri::TfrmServisGirisleri(QWidget* parent) : KodListesiPenceresi("TfrmServisGirisleri", parent)
{
    setObjectName(QStringLiteral("frmServisGirisleri"));
}
