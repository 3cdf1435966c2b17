// Automatic numbering: the next number of a series, as a preview. The database gives the number
// itself when the record is inserted (SP_OTOMATIKNO_AL in the table's insert trigger).
#include "Dmo.h"
#include "OtomatikNumara.h"

QString TDmo::SifirDoldur(int genislik, qint64 sayi)
{
    return sifirDoldur(genislik, sayi);
}

QString TDmo::OtomatikNo(int seriNo)
{
    // Read again so that numbers given by other workstations are seen.
    if (!(Otomat->isOpen() ? Otomat->refresh() : Otomat->open())) return {};
    if (!Otomat->locate(QStringLiteral("FILEID"), seriNo)) {
        Mesaj(QStringLiteral("Otomatik Sayılandırma ile İlgili Bilgi Bulunamamıştır"));
        return {};
    }
    const OtomatikTanim tanim = OtomatikTanim::oku(*Otomat, Otomat->currentRow());
    return tanim.bicimle(tanim.SONNO + 1, QDate::currentDate());
}
