#include "KabukKayit.h"
#include "FormRegistry.h"
#include "TfrmRaporListesi.h"
#include "TfrmTumRaporListesi.h"
#include "TfrmYolTanimlari.h"

void kabukPencereleriniKaydet(FormRegistry& registry)
{
    registry.add(QStringLiteral("TfrmYolTanimlari"), [] { return new TfrmYolTanimlari; });

    // Report catalogue.
    registry.add(QStringLiteral("TfrmRaporListesi"), [] { return new TfrmRaporListesi; });
    registry.add(QStringLiteral("TfrmTumRaporListesi"), [] { return new TfrmTumRaporListesi; });
}
