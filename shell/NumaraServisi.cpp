// Automatic numbering: the next number of a series, as a preview. The database gives the number
// itself when the record is inserted (SP_OTOMATIKNO_AL in the table's insert trigger).
#include "NumaraServisi.h"
#include "Dmo.h"
#include "rules/OtomatikNumara.h"

NumaraServisi::NumaraServisi(TDmo& dmo) : dmo_(dmo) {}

QString NumaraServisi::SifirDoldur(int genislik, qint64 sayi)
{
    return sifirDoldur(genislik, sayi);
}

QString NumaraServisi::OtomatikNo(int seriNo)
{
    // Read again so that numbers given by other workstations are seen.
    if (!(dmo_.Otomat->isOpen() ? dmo_.Otomat->refresh() : dmo_.Otomat->open())) return {};
    if (!dmo_.Otomat->locate(QStringLiteral("FILEID"), seriNo)) {
        dmo_.Mesaj(QStringLiteral("Otomatik Sayılandırma ile İlgili Bilgi Bulunamamıştır"));
        return {};
    }
    const OtomatikTanim tanim = OtomatikTanim::oku(*dmo_.Otomat, dmo_.Otomat->currentRow());
    return tanim.bicimle(tanim.SONNO + 1, QDate::currentDate());
}
