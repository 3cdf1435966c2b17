/*
 * Sets up the shared price list form for suppliers by handing it the table, key columns, procedure
 * and captions.
 */
#include "TfrmTedarikciFiyat.h"

TfrmTedarikciFiyat::TfrmTedarikciFiyat(QWidget* parent)
    : FiyatListesiForm({FormKodu, 221, "frmTedarikciFiyat", "Tedarikçi Fiyat Listesi",
                        "TEDARIKCIFIYATLISTESI", "TEDARIKCIKODU", "TEDARIKCIMALZEMEKODU",
                        "Tedarikçi Malzeme Kodu", "SP_TEDARIKCIFIYATLISTESI",
                        "Tüm Tedarikçi  Fiyat Listesini Aç...", "TfrmStokListesi", false},
                       parent)
{
}
