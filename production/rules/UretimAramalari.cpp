/*
 * Answers production questions by stored procedure: a method takes a prepared statement from b_ by
 * procedure name, sets its inputs, executes it and reads the outputs by name. Simple one-value
 * lookups are generated by the macros, the rest are written out. UretimFiyati and YariMamul also
 * store their answer in b_.oturum, which other code may read afterwards, so calling them has an
 * effect beyond the return value.
 */
#include "UretimAramalari.h"

#include "shell/rules/AramaMakrolari.h"

using namespace kivra::arama;

#define SINIF UretimAramalari
KIVRA_METIN_ARAMA(MakProsParams, "PR_MAKPARAMS", "PK", "PT")
KIVRA_METIN_ARAMA(OpAdi, "PR_OPADI", "OP", "OPT")
KIVRA_METIN_ARAMA(DurusTanimi, "SP_DURUSTANIMI", "DRK", "DT")
KIVRA_METIN_ARAMA(ReceteDepoKodu, "PR_RECETEDEPOKODU", "SK", "DK")
#undef SINIF

#define SINIF UretimAramalari
KIVRA_SAYI_ARAMA(int, UretimID, int, "SP_URETIMRECETEID_BUL", "IDX", "TID", tamsayi)
KIVRA_SAYI_ARAMA(int, ReceteLotNoKodu, const QString&, "SP_URETIMRECETE_LOTNOKODU", "UKOD", "OTOLOTNO",
                 tamsayi)
#undef SINIF

FiyatBilgisi UretimAramalari::UretimFiyati(const QString& stokKodu)
{
    auto& p = b_.arama("SP_STOKURETIMFIYATI", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    // On a failed call the login state is left alone and keeps the price and currency of the
    // previous lookup.
    if (!p.exec()) return {};
    // The currency is cut to its first five characters, both in the result and in the login state.
    FiyatBilgisi r{
        kesirli(p.out(QStringLiteral("URETIMFIYATI"))), p.outText(QStringLiteral("PARABIRIMI")).left(5), {}};
    b_.oturum.URETIMFIYATI = r.Fiyat;
    b_.oturum.SatisUretimParaBirimi = r.ParaBirimi;
    return r;
}

bool UretimAramalari::UretimReceteVar(const QString& stokKodu)
{
    auto& p = b_.arama("SP_URETIMRECETESIVAR", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    return p.exec() && !p.outText(QStringLiteral("SKK")).isEmpty();
}

YariMamulDurumu UretimAramalari::YariMamul(const QString& stokKodu)
{
    auto& p = b_.arama("SP_YARIMAMUL", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return Belirsiz;
    const QString skk = p.outText(QStringLiteral("SKK"));
    const int ym = tamsayi(p.out(QStringLiteral("YM")));
    YariMamulDurumu durum = Belirsiz;
    // The empty SKK is tested before YM, because a product without a row also reads as YM 0 and
    // would otherwise pass for MamulUrun. A product with a recipe but a YM other than 0 or 1 stays
    // Belirsiz, and that is stored too.
    if (skk.isEmpty())
        durum = RecetesiYok;
    else if (ym == 1)
        durum = YariMamulUrun;
    else if (ym == 0)
        durum = MamulUrun;
    b_.oturum.YariMamulDurum = durum;
    return durum;
}

QPair<QString, QString> UretimAramalari::SiparisMusterisi(int siparisId)
{
    auto& p = b_.arama("SP_SIPARISDENMUSTERIKODUAL", {"SIPARISID"});
    p.setParam(QStringLiteral("SIPARISID"), siparisId);
    if (!p.exec()) return {};
    return {p.outText(QStringLiteral("MUSTERIKODU")), p.outText(QStringLiteral("MUSTERIUNVANI"))};
}

UretimAramalari::Donusum UretimAramalari::UretimDonusumu(const QString& urunKodu)
{
    auto& p = b_.arama("PR_URETIMDONUSUMAL", {"UKOD"});
    p.setParam(QStringLiteral("UKOD"), urunKodu);
    if (!p.exec()) return {};
    // Both quantities stay QVariant so that NULL remains distinct from 0; donusumMiktari() gives
    // no result for a NULL rate.
    return {p.outText(QStringLiteral("DK")), p.out(QStringLiteral("DMIK")), p.out(QStringLiteral("MIK"))};
}
