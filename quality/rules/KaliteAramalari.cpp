/*
 * Answers quality lookups by running one stored procedure per call and handing back its outputs.
 * Lookups that turn one code into one text are generated by a macro; those with more inputs or
 * outputs are written out below. These fetch their procedure from the shared components in b_, set
 * the inputs, run it and read the outputs only after exec() succeeds. Some also leave their values
 * in b_.oturum for other code to read.
 */
#include "KaliteAramalari.h"

#include "shell/rules/AramaMakrolari.h"

using namespace kivra::arama;

// SINIF holds the class name while the macro lines expand and is undefined right after, so that it
// can't leak into later code.
#define SINIF KaliteAramalari
KIVRA_METIN_ARAMA(MusteriHataKaynakTanimi, "SP_MUSSIKHATAKAYNAKTANIM", "HK", "HT")
KIVRA_METIN_ARAMA(MusteriHataTanimi, "PR_MUSHATATANIMI", "HK", "HT")
KIVRA_METIN_ARAMA(BakimMaliyetTanimi, "SP_BAKIMMALIYETTANIM", "GK", "GT")
KIVRA_METIN_ARAMA(BakimTanimi, "SP_BAKIMTANIMI", "BK", "BT")
KIVRA_METIN_ARAMA(DOFUygunsuz, "SP_DOFUYGSUZLUKTANIMI", "UNO", "UT")
KIVRA_METIN_ARAMA(DOFKok, "SP_DOFKOKTANIMI", "KNO", "KT")
KIVRA_METIN_ARAMA(DOFSonuc, "SP_DOFSONUCTANIMI", "FK", "FT")
KIVRA_METIN_ARAMA(GirisKaliteKriteri, "SP_GIRISKALITEKONTROLTANIMI", "KK", "KT")
KIVRA_METIN_ARAMA(MakinaAdi, "SP_MAKINAADI", "MAKINAKODU", "MAKINATANIMI")
KIVRA_METIN_ARAMA(MakinaParametreTanimi, "PR_MAKPARAMS", "PK", "PT")
KIVRA_METIN_ARAMA(CihazTipSorumlu, "SP_CIHAZTIPSORUMLU", "CT", "SN")
KIVRA_METIN_ARAMA(CihazTanimi, "SP_CIHAZTANIMI", "CK", "CTANIM")
KIVRA_METIN_ARAMA(SikayetCozumTanimi, "PR_MUSCOZUMTANIM", "KOD", "TANIM")
KIVRA_METIN_ARAMA(SikayetAksiyonTanimi, "PR_MUSAKSIYONTANIM", "KOD", "TANIM")
KIVRA_METIN_ARAMA(SikayetKonuTanimi, "SP_MUSSIKKONUTANIMI", "SK", "ST")
KIVRA_METIN_ARAMA(PersonelSikayetTanimi, "PR_DOFMPERSIKAYETTANIM", "SK", "TANIM")
#undef SINIF

QString KaliteAramalari::BolumTetkikSoru(int id, int bolumIx)
{
    auto& p = b_.arama("SP_BOLUMTETKIKSORUSU", {"IDD", "BOLUMIXX"});
    p.setParam(QStringLiteral("IDD"), id);
    p.setParam(QStringLiteral("BOLUMIXX"), bolumIx);
    return p.exec() ? p.outText(QStringLiteral("SSORU")) : QString();
}

// When exec() returns false, neither *gun nor Gun in the login state is touched, so both keep
// their earlier values.
QString KaliteAramalari::BakimPeriyodTanimi(const QString& periyodKodu, int* gun)
{
    auto& p = b_.arama("SP_BAKIMPERIYODTANIMI", {"PK"});
    p.setParam(QStringLiteral("PK"), periyodKodu);
    if (!p.exec()) return {};
    b_.oturum.Gun = tamsayi(p.out(QStringLiteral("GUN")));
    if (gun) *gun = b_.oturum.Gun;
    return p.outText(QStringLiteral("PT"));
}

DOFIslemAyari KaliteAramalari::DOFIslemAyarlari()
{
    auto& p = b_.arama("PR_DOFISLEMAYNIKIDU", {});
    if (!p.exec()) return {};
    // The braces fill DOFIslemAyari by position, so these three must stay in the order of its
    // members.
    return {tamsayi(p.out(QStringLiteral("KACGUN"))), tamsayi(p.out(QStringLiteral("D2"))),
            tamsayi(p.out(QStringLiteral("D3")))};
}

// *dof is written only after a successful run; a caller that passes it should set a starting
// value.
QString KaliteAramalari::SikayetGrupTanimi(const QString& kod, int* dof)
{
    auto& p = b_.arama("PR_MUSSIKAYETTANIM", {"KOD"});
    p.setParam(QStringLiteral("KOD"), kod);
    if (!p.exec()) return {};
    if (dof) *dof = tamsayi(p.out(QStringLiteral("DOF")));
    return p.outText(QStringLiteral("TANIM"));
}

HizmetBilgisi KaliteAramalari::HizmetTanimi(const QString& anaKod, const QString& detayKod)
{
    auto& p = b_.arama("SP_HIZMETTANIMLARI", {"ANA", "DETAY"});
    p.setParam(QStringLiteral("ANA"), anaKod);
    p.setParam(QStringLiteral("DETAY"), detayKod);
    if (!p.exec()) return {};
    // Both texts are cut to 99 characters before they are stored, so the login state and the
    // returned value hold the same shortened text.
    HizmetBilgisi r{p.outText(QStringLiteral("ANATANIM")).left(99),
                    p.outText(QStringLiteral("DETAYTANIM")).left(99)};
    b_.oturum.ANATANIM = r.ANATANIM;
    b_.oturum.DETAYTANIM = r.DETAYTANIM;
    return r;
}
