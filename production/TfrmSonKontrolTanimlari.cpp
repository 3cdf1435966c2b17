/*
 * Sets up the base window for final check definitions by passing table, generator and caption
 * names; the base class does the rest.
 */
#include "TfrmSonKontrolTanimlari.h"

TfrmSonKontrolTanimlari::TfrmSonKontrolTanimlari(QWidget* parent)
    : KontrolTanimPenceresi(
          {FormKodu, "frmSonKontrolTanimlari", "Son Kontrol Tanımları", "SONKONTROLTANIMLARI",
           "GEN_SONKONTROLTANIMLARI_ID", "Son Kontrol Grup Tanımları", "Grup", "SONKONTROLDETAYTANIMLARI",
           "GEN_SONKONTROLDETAYTANIMLARI_ID", "SONKONTROLID", "Son Kontrol Detayl Tanımları", false},
          parent)
{
}
