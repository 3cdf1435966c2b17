/*
 * Sets up the shared definition list for the vehicles in SEVKARAC and extends its pick, so that
 * the caller also gets the weight and volume limits. ARACKODU is both key and code, so no
 * generator is named.
 */
#include "TfrmKonteyner.h"

TfrmKonteyner::TfrmKonteyner(QWidget* parent)
    : TanimListesi({FormKodu,
                    "frmKonteyner",
                    "Yukleme Araçları (Konteyner)",
                    "SEVKARAC",
                    "ARACKODU",
                    nullptr,
                    "ARACKODU",
                    10,
                    {{QStringLiteral("ARACKODU"), QStringLiteral("Araç Kodu")},
                     {QStringLiteral("ARACTANIMI"), QStringLiteral("Araç Tanımı")},
                     {QStringLiteral("MAXIMIMHACIM"), QStringLiteral("Max. Hacim (m3)")},
                     {QStringLiteral("MAXIMIMAGIRLIK"), QStringLiteral("Mak. Ağırlık (kg)")}}},
                   parent)
{
}

void TfrmKonteyner::secimiAl()
{
    // The base method runs first because it fills Kod, which is copied below.
    TanimListesi::secimiAl();
    AracKodu = Kod;
    MaximimAgirlik = liste()->value(QStringLiteral("MAXIMIMAGIRLIK")).toDouble();
    MaximimHacim = liste()->value(QStringLiteral("MAXIMIMHACIM")).toDouble();
}
