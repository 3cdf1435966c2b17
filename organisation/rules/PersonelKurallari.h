#pragma once
#include <QDate>
#include <QString>
#include <optional>

// Rules of the personnel card that are more than one statement.
namespace personel
{

// Efficiency of a production labour row in per cent: quantity / (net minutes × quantity per hour / 60)
// × 100; none when net time × capacity is 0.
std::optional<double> verim(double miktar, double netSureDakika, double saatKapasite);

struct EgitimBilgisi {
    bool bulundu = false;
    int egitimSuresi = 0;
    bool tazeleme = false;
    int tazelemeSuresi = 0; // days
};

// Duration and refresher period of a training definition (SP_EGITIMBILGI); basic = the row's
// basic-training flag.
EgitimBilgisi egitimBilgisi(const QString& egitimKodu, bool temelEgitim,
                            const QString& baglanti = QStringLiteral("pData"));

// Next refresher date of a training row: the training date plus the refresher period, for a
// refresher training with a training date; no date otherwise.
QDate gelecekEgitimTarihi(const QDate& egitimTarihi, const EgitimBilgisi& bilgi);

} // namespace personel
