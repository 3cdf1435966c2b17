#include "KabukKayit.h"
#include "FormRegistry.h"
#include "TfrmYolTanimlari.h"

void kabukPencereleriniKaydet(FormRegistry& registry)
{
    registry.add(QStringLiteral("TfrmYolTanimlari"), [] { return new TfrmYolTanimlari; });
}
