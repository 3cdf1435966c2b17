/*
 * Passes its own name to KodListesiPenceresi, which supplies the list's behaviour.
 */
#include "TfrmKazaParametreListeleri.h"

TfrmKazaParametreListeleri::TfrmKazaParametreListeleri(QWidget* parent)
    : KodListesiPenceresi("TfrmKazaParametreListeleri", parent)
{
    setObjectName(QStringLiteral("frmKazaParametreListeleri"));
}
