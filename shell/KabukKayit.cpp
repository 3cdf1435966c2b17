#include "KabukKayit.h"
#include "FormRegistry.h"
#include "TfrmKivraMenu.h"
#include "TfrmYolTanimlari.h"

void kabukPencereleriniKaydet(FormRegistry& registry)
{
    registry.add(QStringLiteral("TfrmYolTanimlari"), [] { return new TfrmYolTanimlari; });

    // Main window and ribbon.
    registry.add(QStringLiteral("TfrmKivraMenu"), [] { return new TfrmKivraMenu; });
}
