#include "DofKaynaklari.h"

#include <QtGlobal>

namespace dof
{

const Kaynak* kaynak(int girisModu)
{
    static const Kaynak kaynaklar[] = {
        {4, "MUSTERISIKAYET_ID", "MÜŞTERİ ŞİKAYET", true},
        {5, "ISG_ID", "ISG RISK", true},
        {6, "CEVRERISK_ID", "ÇEVRE RISK", true},
        {7, "CEVREKAZA_ID", "ÇEVRE KAZA", true},
        {9, "IHLAL_ID", "IHLALLER", true, "PRV_DUZELTICIKURALIHLAL", "IHLAL_ID"},
        {10, "RISK_ID", "RISK ANALIZI", false},
        {11, "ISGDETAY_ID", "ISG RISK DETAYI", true},
        {12, "CEVRERISKDETAY_ID", "CEVRE RISK DETAYI", true},
        {13, "RISKDETAY_ID", "RISK DETAYI", false},
        {15, "ISGUYGUNLUK_ID", "ISG UYGUNLUK", false},
        {16, "CEVREUYGUNLUK_ID", "CEVRE UYGUNLUK", false},
        {17, "RAMAKKALA_ID", "RAMAK KALA", true, "PRV_DUZELTICIRAMAKANA", "RAMAKKALA_ID"},
        {18, "RAMAKKALADETAY_ID", "RAMAK KALA DETAYI", true},
        {19, "ISKAZA_ID", "İŞ KAZASI", false, "PRV_DUZELTICIISKAZA", "ISKAZA_ID"},
        {20, "ARACKAZA_ID", nullptr, true, "PRV_DUZELTICIARACKAZA", "ARACKAZA_ID"},
        {21, "DISKAYNAKDENETIM_ID", "DIŞ DENETİM", false},
    };
    for (const Kaynak& k : kaynaklar)
        if (k.mod == girisModu) return &k;
    return nullptr;
}

} // namespace dof
