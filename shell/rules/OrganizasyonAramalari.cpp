/*
 * Looks up names, departments, locations and process data by running one shared stored procedure
 * per question. Lookups with a single text or number are generated by the macros; those with other
 * inputs or several outputs are written out. Some of the latter also copy their answer into the
 * login state, and they do so only after a successful run.
 */
#include "OrganizasyonAramalari.h"

#include "AramaMakrolari.h"

using namespace kivra::arama;

#define SINIF OrganizasyonAramalari
// For this row the macro defines PersonelLokasyonu(kod), which sends kod as SIC to
// PR_PERSONELLOKASYON and returns LOKASYONKODU.
KIVRA_METIN_ARAMA(PersonelLokasyonu, "PR_PERSONELLOKASYON", "SIC", "LOKASYONKODU")
KIVRA_METIN_ARAMA(GorevGrupTanimi, "PR_PERGOREVTANIMI", "GK", "GT")
KIVRA_METIN_ARAMA(SurecCikti, "RP_SURECCIKTITANIM", "KOD", "TANIM")
KIVRA_METIN_ARAMA(SurecFaliyet, "RP_SURECFALIYETTANIM", "KOD", "TANIM")
KIVRA_METIN_ARAMA(SurecGirdi, "RP_SURECGIRDITANIM", "KOD", "TANIM")
KIVRA_METIN_ARAMA(SurecKaynak, "RP_SURECKAYNAKTANIM", "KOD", "TANIM")
KIVRA_METIN_ARAMA(SurecKontrol, "RP_SURECKONTROLTANIM", "KOD", "TANIM")
KIVRA_METIN_ARAMA(SurecPerformans, "RP_SURECPERFORMANSTANIM", "KOD", "TANIM")
KIVRA_METIN_ARAMA(SurecPeriyod, "RP_SURECPERIYODTANIM", "KOD", "TANIM")
KIVRA_METIN_ARAMA(SurecProses, "RP_SURECPROSESTANIM", "KOD", "TANIM")
KIVRA_METIN_ARAMA(SurecKritik, "RP_SURECKRITIKTANIM", "KOD", "TANIM")
KIVRA_METIN_ARAMA(SurecGrupTanimi, "SP_SURECGRUPTANIMI", "SGK", "SGT")
KIVRA_METIN_ARAMA(PozisyonTanimi, "SP_POZISYONTANIM", "PK", "PT")
KIVRA_METIN_ARAMA(EgitimAdi, "SP_EGITIMADI", "EK", "ET")
KIVRA_METIN_ARAMA(IKATanimi, "SP_IKATANIMI", "IKAKODU", "IKANAME")
KIVRA_METIN_ARAMA(HedefTanimi, "SP_HEDEFTANIMI", "HK", "HT")
#undef SINIF

#define SINIF OrganizasyonAramalari
KIVRA_SAYI_ARAMA(int, SurecID, const QString&, "SP_SURECID", "DK", "DOKID", tamsayi)
#undef SINIF

QString OrganizasyonAramalari::RemoteBul()
{
    // The procedure takes no input, so nothing is set before it runs.
    auto& p = b_.arama("PR_REMOTEBUL", {});
    return p.exec() ? p.outText(QStringLiteral("HOST")) : QString();
}

QString OrganizasyonAramalari::EgitimTanimi(const QString& kod, int idx)
{
    auto& p = b_.arama("SP_EGITIMTANIMI", {"EK", "IDX"});
    p.setParam(QStringLiteral("EK"), kod);
    p.setParam(QStringLiteral("IDX"), idx);
    return p.exec() ? p.outText(QStringLiteral("ET")) : QString();
}

int OrganizasyonAramalari::Dinlenme(const QDateTime& baslama, const QDateTime& bitis)
{
    // Both ends of the interval are passed on as given; the calculation is left to the procedure.
    // A failed run and a NULL SURE both give 0.
    auto& p = b_.arama("PR_DINLENCE", {"BAS", "BIT"});
    p.setParam(QStringLiteral("BAS"), baslama);
    p.setParam(QStringLiteral("BIT"), bitis);
    return p.exec() ? tamsayi(p.out(QStringLiteral("SURE"))) : 0;
}

AdSoyad OrganizasyonAramalari::AdSoyadi(const QString& sicilNo)
{
    auto& p = b_.arama("SP_ADISOYADI", {"SICILNO"});
    p.setParam(QStringLiteral("SICILNO"), sicilNo);
    // On failure the caller gets empty names, but the login state keeps those of the last
    // successful lookup. Code that reads them there has to know that this call succeeded.
    if (!p.exec()) return {};
    // The texts are cut to 15 and 20 characters before they are stored, so the result and the
    // login state hold the same values. A first name of 18 characters loses its last three.
    AdSoyad r{p.outText(QStringLiteral("ADI")).left(15), p.outText(QStringLiteral("SOYADI")).left(20)};
    b_.oturum.Adi = r.Adi;
    b_.oturum.Soyadi = r.Soyadi;
    return r;
}

DepartmanBilgisi OrganizasyonAramalari::DepartmanSicil(const QString& departmanKodu)
{
    auto& p = b_.arama("SP_DEPARTMANSICIL", {"DK"});
    p.setParam(QStringLiteral("DK"), departmanKodu);
    if (!p.exec()) return {};
    // The name is limited to 50 characters and the sicil number to 30, in the result and in the
    // login state alike.
    DepartmanBilgisi r{p.outText(QStringLiteral("DT")).left(50), p.outText(QStringLiteral("SN")).left(30)};
    b_.oturum.DT = r.DT;
    b_.oturum.SN = r.SN;
    return r;
}

SurecSorumluBilgisi OrganizasyonAramalari::SurecSorumlu(const QString& surecKodu)
{
    auto& p = b_.arama("SP_SURECSORUMLU", {"SK"});
    p.setParam(QStringLiteral("SK"), surecKodu);
    if (!p.exec()) return {};
    // Both texts are cut at 41 characters.
    SurecSorumluBilgisi r{p.outText(QStringLiteral("SSICILNO")).left(41),
                          p.outText(QStringLiteral("SADI")).left(41)};
    b_.oturum.SSICILNO = r.SSICILNO;
    b_.oturum.SADI = r.SADI;
    return r;
}

QString OrganizasyonAramalari::Lokasyon(const QString& lokasyonKodu)
{
    auto& p = b_.arama("SP_LOKASYON", {"LK"});
    p.setParam(QStringLiteral("LK"), lokasyonKodu);
    if (!p.exec()) return {};
    // The description is limited to 40 characters and returned from the login state, so both
    // agree. A failed run has already returned an empty text and left the stored one alone.
    b_.oturum.LokasyonTanimi = p.outText(QStringLiteral("LT")).left(40);
    return b_.oturum.LokasyonTanimi;
}

bool OrganizasyonAramalari::LokasyonKontrol(const QString& lokasyonKodu, const QString& sicilNo)
{
    // This runs the PersonelLokasyonu lookup on each call and compares the codes exactly,
    // including upper and lower case. The login state is not touched.
    return PersonelLokasyonu(sicilNo) == lokasyonKodu;
}
