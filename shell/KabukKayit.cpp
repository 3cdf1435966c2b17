#include "KabukKayit.h"
#include "FormRegistry.h"
#include "TfrmOtomatik.h"
#include "TfrmYolTanimlari.h"

void kabukPencereleriniKaydet(FormRegistry& registry)
{
    registry.add(QStringLiteral("TfrmYolTanimlari"), [] { return new TfrmYolTanimlari; });

    // Automatic numbering.
    registry.add(QStringLiteral("TfrmOtomatik"), [] { return new TfrmOtomatik; });
}
