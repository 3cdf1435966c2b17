/*
 * Configures the shared definition list for the inspection criteria in GIRISKONTROLTANIMLARI; rows
 * are keyed by a generated ID, while the criterion code is what a pick returns through sonuc.
 */
#include "TfrmGirisKaliteKriterleri.h"

TfrmGirisKaliteKriterleri::TfrmGirisKaliteKriterleri(QWidget* parent)
    : TanimListesi({1815,
                    "frmGirisKaliteKriterleri",
                    "Giriş Kalite Kontrol Kriterleri",
                    "GIRISKONTROLTANIMLARI",
                    "ID",
                    "GEN_GIRISKONTROLTANIMLARI_ID",
                    "KRITERKODU",
                    20,
                    {{QStringLiteral("KRITERKODU"), QStringLiteral("Kriter Kodu")},
                     {QStringLiteral("KRITERTANIMI"), QStringLiteral("Kriter Tanımı")}}},
                   parent)
{
}
