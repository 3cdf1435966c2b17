#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The monthly service plan of customer machines: one planned visit a month for each machine.
namespace servisPlani
{
// "Ocak" to "Aralık", month 1 first.
const QStringList& aylar();
// Day `gun` of month `ay` (1-12) of `yil`, or the month's last day when it is shorter.
QDate planTarihi(int ay, int yil, int gun);

struct Makina {
    int id = 0;
    QString musteriKodu;
    QString seriNo;
};

// Plans months `ay0` to 12 of `yil` on day `gun` for every machine: a month the machine already has a row
// for in that year keeps it and gets no second one. One transaction for all; the existing rows are read
// once per machine. Returns the rows added, or -1 with the reason in *hata (nothing written).
int uret(const QString& baglanti, const QList<Makina>& makinalar, int ay0, int yil, int gun,
         QString* hata = nullptr);

// Deletes a machine's plan rows that are still open; rows done (a visit result points to them) stay with
// their results and charges. `silinen` rows went, `kalan` done rows stayed; silinen is -1 on failure.
struct Silme {
    int silinen = -1;
    int kalan = 0;
    QString hata;
};
Silme acikSatirlariSil(const QString& baglanti, int makinaId);
} // namespace servisPlani
