/*
 * Answers document lookups and distributes free documents through stored procedures taken from the
 * shared AramaBilesenleri. The lookups only read and give an empty text or 0 when the run fails,
 * while the distribution is not read-only and runs inside a transaction unit.
 */
#include "DokumanAramalari.h"
#include "platform/db/TransactionScope.h"

#include "AramaMakrolari.h"

using namespace kivra::arama;

#define SINIF DokumanAramalari
KIVRA_METIN_ARAMA(DokumanAdi, "SP_DOKUMANADI", "DK", "DA")
#undef SINIF

#define SINIF DokumanAramalari
KIVRA_SAYI_ARAMA(int, DokumanID, const QString&, "SP_DOKUMANID", "DK", "DOKID", tamsayi)
#undef SINIF

QString DokumanAramalari::DokumanIDFormat(int dokumanId)
{
    // Written out because the key is a number, while the text macro takes a string key.
    auto& p = b_.arama("SP_DOKUMANIDFORMAT", {"DK"});
    p.setParam(QStringLiteral("DK"), dokumanId);
    return p.exec() ? p.outText(QStringLiteral("DA")) : QString();
}

bool DokumanAramalari::SerbestDokumanDagitim(const QString& tip, const QString& grup,
                                             const QString& dokumanKodu, int dokumanId, int tur)
{
    // The final false marks the procedure as not read-only. All five inputs are set on each call,
    // since the shared object is used again and must not carry values over from an earlier
    // document.
    auto& p = b_.arama("SP_SERBESTDOKUMANDAGITIM", {"DOKKODU", "DTIP", "DGRUP", "DOKID", "DIRIP"}, false);
    p.setParam(QStringLiteral("DOKKODU"), dokumanKodu);
    p.setParam(QStringLiteral("DTIP"), tip);
    p.setParam(QStringLiteral("DGRUP"), grup);
    p.setParam(QStringLiteral("DOKID"), dokumanId);
    p.setParam(QStringLiteral("DIRIP"), tur);
    // Each call is a unit of its own (or joins the caller's).
    return kivra::db::inUnit(QStringLiteral("pData"), [&p] { return p.exec(); });
}
