/*
 * Sets up the shared parameter window for complaints by passing the base class this form's code,
 * title, tables and ID generators.
 */
#include "TfrmMusteriKayitParametre.h"

TfrmMusteriKayitParametre::TfrmMusteriKayitParametre(QWidget* parent)
    : KayitParametrePenceresi({FormKodu, "Müşteri Şikayet Yetki Parametreleri", bolum::Kayit::Sikayet,
                               "MUSGRUPTANIMLARI", "Müşteri Şikayet Kayıt Grup Tanımları", "MUSKAYITYETKILI",
                               "GEN_MUSKAYITYETKILI_ID", "GEN_MUSGRUPTANIMLARI_ID"},
                              parent)
{
    setObjectName(QStringLiteral("frmMusteriKayitParametre"));
}
