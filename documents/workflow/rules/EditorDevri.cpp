/*
 * Keeps the two process-wide hooks that connect editors to the workflow: a pointer to the step
 * dialogs, which is not owned here, and the print gate. Installing either replaces the previous
 * one.
 */
#include "EditorDevri.h"

namespace dokuman
{

namespace
{
AdimDiyaloglari* kurulu = nullptr;
YazdirmaKapisi& kapi()
{
    static YazdirmaKapisi k;
    return k;
}
} // namespace

QStringList adimSutunlari()
{
    return {QStringLiteral("SURECNO"),        QStringLiteral("SURECSICILNO"),
            QStringLiteral("SURECTANIMI"),    QStringLiteral("SONRAKISURECNO"),
            QStringLiteral("SONRAKISICILNO"), QStringLiteral("SONRAKISURECTANIMI"),
            QStringLiteral("YURURLUK"),       QStringLiteral("IPTAL")};
}

void adimDiyaloglariniKur(AdimDiyaloglari* diyaloglar)
{
    kurulu = diyaloglar;
}

AdimDiyaloglari* adimDiyaloglari()
{
    return kurulu;
}

void yazdirmaKapisiniKur(YazdirmaKapisi k)
{
    kapi() = std::move(k);
}

bool yazdirmayaIzinVar(const YazdirmaBilgisi& bilgi)
{
    // The check comes first because calling an empty std::function throws.
    return !kapi() || kapi()(bilgi);
}

} // namespace dokuman
