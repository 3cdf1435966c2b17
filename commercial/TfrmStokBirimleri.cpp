/*
 * Sets up the unit list by handing its table, key, generator, code column and two grid columns to
 * the shared definition list, which does the work.
 */
#include "TfrmStokBirimleri.h"

TfrmStokBirimleri::TfrmStokBirimleri(QWidget* parent)
    : TanimListesi({850,
                    "frmStokBirimleri",
                    "Birim Listesi",
                    "STOKBIRIMLERI",
                    "ID",
                    "GEN_STOKBIRIMLERI_ID",
                    "BIRIM",
                    10,
                    {{QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                     {QStringLiteral("BIRIMTANIMI"), QStringLiteral("Birim Tanımları")}}},
                   parent)
{
}
