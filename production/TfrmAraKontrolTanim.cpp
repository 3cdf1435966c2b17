/*
 * Supplies the shared check-definition window with the tables, generators and captions of the
 * in-process checks; ARAKONTROLID is the field linking items to groups.
 */
#include "TfrmAraKontrolTanim.h"

TfrmAraKontrolTanim::TfrmAraKontrolTanim(QWidget* parent)
    : KontrolTanimPenceresi({FormKodu, "frmAraKontrolTanim", "Ara Kontrol Tanımları", "ARAKONTROLTANIM",
                             "GEN_ARAKONTROLTANIM_ID", "Ara Kontrol Grup Tanımları", "Kontrol Grup",
                             "ARAKONTROLDETAYTANIM", "GEN_ARAKONTROLDETAYTANIM_ID", "ARAKONTROLID",
                             "Ara Kontrol Detay Tanımları", true},
                            parent)
{
}
