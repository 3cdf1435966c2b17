/*
 * Supplies the corrective action's form code, captions, tables and generator to
 * KayitParametrePenceresi, which does the work; only the object name is set here.
 */
#include "TfrmDOFKayitParametre.h"

TfrmDOFKayitParametre::TfrmDOFKayitParametre(QWidget* parent)
    : KayitParametrePenceresi({FormKodu, "Düzeltici ve Önleyici Kayıt Parametreleri", bolum::Kayit::DOF,
                               "DOFKAYITGRUP", "DÖF Kayıt Grup Tanımları", "DOFKAYITYETKILI",
                               "GEN_DOFKAYITYETKILI_ID", nullptr},
                              parent)
{
    setObjectName(QStringLiteral("frmDOFKayitParametre"));
}
