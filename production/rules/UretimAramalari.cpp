#include "UretimAramalari.h"

#include "shell/rules/AramaMakrolari.h"

using namespace kivra::arama;

#define SINIF UretimAramalari
KIVRA_METIN_ARAMA(MakProsParams, "PR_MAKPARAMS", "PK", "PT")
KIVRA_METIN_ARAMA(OpAdi, "PR_OPADI", "OP", "OPT")
#undef SINIF

#define SINIF UretimAramalari
KIVRA_SAYI_ARAMA(int, UretimID, int, "SP_URETIMRECETEID_BUL", "IDX", "TID", tamsayi)
#undef SINIF

FiyatBilgisi UretimAramalari::UretimFiyati(const QString& stokKodu)
{
    auto& p = b_.arama("SP_STOKURETIMFIYATI", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return {};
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
    if (skk.isEmpty())
        durum = RecetesiYok;
    else if (ym == 1)
        durum = YariMamulUrun;
    else if (ym == 0)
        durum = MamulUrun;
    b_.oturum.YariMamulDurum = durum;
    return durum;
}
