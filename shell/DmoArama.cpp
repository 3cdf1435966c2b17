// Lookup services: one stored procedure per question, prepared once and reused for every call.
#include "Dmo.h"

#include "platform/db/StoredProc.h"

namespace
{

const QString kData = QStringLiteral("pData");

int tamsayi(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

double kesirli(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

kivra::db::StoredProc& TDmo::arama(const char* procedure, std::initializer_list<const char*> inputs,
                                   bool saltOkunur)
{
    const QString name = QLatin1String(procedure);
    auto it = aramalar_.find(name);
    if (it == aramalar_.end()) {
        QStringList names;
        for (const char* i : inputs)
            names << QLatin1String(i);
        it = aramalar_.emplace(name, std::make_unique<kivra::db::StoredProc>(kData, name, names, saltOkunur))
                 .first;
    }
    return *it->second;
}

void TDmo::aramaBilesenleriniOlustur()
{
    pr_Departman = &arama("SP_DEPARTMANTANIMI", {"DK"});
    pr_DokumanFormati = &arama("SP_DOKUMANFORMATI", {"DK"});
    pr_RaporDokumanID = &arama("SP_RAPORBUL", {"IDX"});
    pr_CariKartBilgi = &arama("SP_CARIKARTBILGI", {"CK"});
    pr_Description = &arama("SP_STOKDESCRIPTION", {"SK"});
    pr_StokBilgi = &arama("SP_STOKKARTBILGISI", {"SK"});
    pr_StokDokumani = &arama("SP_STOKDOKUMANKODU", {"SKODU"});
    pr_Imza = &arama("PR_PERSONELIMZA", {"SICILNO"});
    pr_GorevBolumSec = &arama("PR_PERSONELBOLUMGOREVSEC", {"SICILNO"});
    pr_EgitimYetki = &arama("PR_EGITLOKDEGYETKI", {"DM"});
    pr_AdSoyadi = &arama("SP_ADISOYADI", {"SICILNO"});
    pr_DokumanAdi = &arama("SP_DOKUMANADI", {"DK"});
    pr_DokumanID = &arama("SP_DOKUMANID", {"DK"});
    pr_Lokasyon = &arama("SP_LOKASYON", {"LK"});
    pr_SiparisToplamSevk = &arama("SP_SIPARISTOPLAMSEVK", {"SIPARISID"});
    pr_StokBakiye = &arama("SP_STOKBAKIYE", {"SK"});
    pr_YariMamul = &arama("SP_YARIMAMUL", {"SK"});

    auto okunur = [this](const QString& sql) {
        auto* ds = new kivra::db::DataSet(this, kData);
        ds->setSelectSql(sql);
        return ds;
    };
    dtKart = okunur(QStringLiteral("SELECT * FROM STOKKART ORDER BY STOKKODU"));
    dtKart->setUpdateTable(QStringLiteral("STOKKART"), {QStringLiteral("STOKKODU")});
    dtDepoTanim = okunur(QStringLiteral("SELECT DEPOKODU FROM  DEPOTANIMLARI"));
    dtDepoTanim->setReadOnly(true);
    dtGorev = okunur(QStringLiteral("SELECT * FROM BILGILENDIRME"));
    dtGorev->setUpdateTable(QStringLiteral("BILGILENDIRME"));
    dtSon = okunur(QStringLiteral("SELECT * FROM SONKULLANILAN"));
    dtSon->setUpdateTable(QStringLiteral("SONKULLANILAN"));
    dtYAZ = okunur(QStringLiteral("SELECT * FROM YAZPARAMETRE"));
    dtYAZ->setUpdateTable(QStringLiteral("YAZPARAMETRE"));
    Otomat = okunur(QStringLiteral("SELECT * FROM OTOMATIKSAYILANDIRMA ORDER BY FILEID"));
    Otomat->setReadOnly(true);
}

void TDmo::aramaBilesenleriniBirak()
{
    aramalar_.clear();
}

// --- plain lookups: one key, one text ---

#define KIVRA_METIN_ARAMA(islem, procedure, input, output)                                                   \
    QString TDmo::islem(const QString& kod)                                                                  \
    {                                                                                                        \
        auto& p = arama(procedure, {input});                                                                 \
        p.setParam(QStringLiteral(input), kod);                                                              \
        return p.exec() ? p.outText(QStringLiteral(output)) : QString();                                     \
    }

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
KIVRA_METIN_ARAMA(TedarikciStokTanimi, "PR_TEDARIKCITOKTANIMI", "SK", "TT")
KIVRA_METIN_ARAMA(LotNoAl, "SP_LOTNOAL", "SIPARISLERIDX", "LTNO")
KIVRA_METIN_ARAMA(MusteriHataKaynakTanimi, "SP_MUSSIKHATAKAYNAKTANIM", "HK", "HT")
KIVRA_METIN_ARAMA(MusteriHataTanimi, "PR_MUSHATATANIMI", "HK", "HT")
KIVRA_METIN_ARAMA(PozisyonTanimi, "SP_POZISYONTANIM", "PK", "PT")
KIVRA_METIN_ARAMA(BakimMaliyetTanimi, "SP_BAKIMMALIYETTANIM", "GK", "GT")
KIVRA_METIN_ARAMA(BakimTanimi, "SP_BAKIMTANIMI", "BK", "BT")
KIVRA_METIN_ARAMA(EgitimAdi, "SP_EGITIMADI", "EK", "ET")
KIVRA_METIN_ARAMA(MakProsParams, "PR_MAKPARAMS", "PK", "PT")
KIVRA_METIN_ARAMA(IKATanimi, "SP_IKATANIMI", "IKAKODU", "IKANAME")
KIVRA_METIN_ARAMA(DepoTanimi, "PR_DEPOTANIMI", "DK", "DT")
KIVRA_METIN_ARAMA(OpAdi, "PR_OPADI", "OP", "OPT")
KIVRA_METIN_ARAMA(CariMail, "SP_CARIMAIL", "MK", "MAIL")
KIVRA_METIN_ARAMA(DOFUygunsuz, "SP_DOFUYGSUZLUKTANIMI", "UNO", "UT")
KIVRA_METIN_ARAMA(DOFKok, "SP_DOFKOKTANIMI", "KNO", "KT")
KIVRA_METIN_ARAMA(DOFSonuc, "SP_DOFSONUCTANIMI", "FK", "FT")
KIVRA_METIN_ARAMA(HedefTanimi, "SP_HEDEFTANIMI", "HK", "HT")
KIVRA_METIN_ARAMA(GirisKaliteKriteri, "SP_GIRISKALITEKONTROLTANIMI", "KK", "KT")
KIVRA_METIN_ARAMA(DokumanAdi, "SP_DOKUMANADI", "DK", "DA")
KIVRA_METIN_ARAMA(StokBirimi, "SP_STOKBIRIMI", "SK", "BIR")
KIVRA_METIN_ARAMA(StokCinsi, "SP_STOKCINSI", "SK", "SC")
KIVRA_METIN_ARAMA(MakinaAdi, "SP_MAKINAADI", "MAKINAKODU", "MAKINATANIMI")
KIVRA_METIN_ARAMA(MusteriAdi, "SP_MUSTERIADI", "MK", "M")

#undef KIVRA_METIN_ARAMA

QString TDmo::RemoteBul()
{
    auto& p = arama("PR_REMOTEBUL", {});
    return p.exec() ? p.outText(QStringLiteral("HOST")) : QString();
}

QString TDmo::EgitimTanimi(const QString& kod, int idx)
{
    auto& p = arama("SP_EGITIMTANIMI", {"EK", "IDX"});
    p.setParam(QStringLiteral("EK"), kod);
    p.setParam(QStringLiteral("IDX"), idx);
    return p.exec() ? p.outText(QStringLiteral("ET")) : QString();
}

QString TDmo::DokumanIDFormat(int dokumanId)
{
    auto& p = arama("SP_DOKUMANIDFORMAT", {"DK"});
    p.setParam(QStringLiteral("DK"), dokumanId);
    return p.exec() ? p.outText(QStringLiteral("DA")) : QString();
}

QString TDmo::BolumTetkikSoru(int id, int bolumIx)
{
    auto& p = arama("SP_BOLUMTETKIKSORUSU", {"IDD", "BOLUMIXX"});
    p.setParam(QStringLiteral("IDD"), id);
    p.setParam(QStringLiteral("BOLUMIXX"), bolumIx);
    return p.exec() ? p.outText(QStringLiteral("SSORU")) : QString();
}

// --- plain lookups: one key, one number ---

#define KIVRA_SAYI_ARAMA(tur, islem, parametre, procedure, input, output, cevir)                             \
    tur TDmo::islem(parametre anahtar)                                                                       \
    {                                                                                                        \
        auto& p = arama(procedure, {input});                                                                 \
        p.setParam(QStringLiteral(input), anahtar);                                                          \
        return p.exec() ? cevir(p.out(QStringLiteral(output))) : tur{};                                      \
    }

KIVRA_SAYI_ARAMA(int, SurecID, const QString&, "SP_SURECID", "DK", "DOKID", tamsayi)
KIVRA_SAYI_ARAMA(int, DokumanID, const QString&, "SP_DOKUMANID", "DK", "DOKID", tamsayi)
KIVRA_SAYI_ARAMA(int, SatinAlinanID, int, "SP_SATINALINAN_BUL", "IDX", "TID", tamsayi)
KIVRA_SAYI_ARAMA(int, SiparisID, int, "SP_SIPARISID_BUL", "IDX", "TID", tamsayi)
KIVRA_SAYI_ARAMA(int, UretimID, int, "SP_URETIMRECETEID_BUL", "IDX", "TID", tamsayi)
KIVRA_SAYI_ARAMA(double, StokBakiye, const QString&, "SP_STOKBAKIYE", "SK", "BAKIYE", kesirli)
KIVRA_SAYI_ARAMA(double, SatinAlmaToplamGelen, int, "SP_SATINALMATOPLANGELEN", "SATINALMAID", "GELENMIKTAR",
                 kesirli)
KIVRA_SAYI_ARAMA(double, SiparisToplamSevk, int, "SP_SIPARISTOPLAMSEVK", "SIPARISID", "GIDENMIKTAR", kesirli)

#undef KIVRA_SAYI_ARAMA

int TDmo::Dinlenme(const QDateTime& baslama, const QDateTime& bitis)
{
    auto& p = arama("PR_DINLENCE", {"BAS", "BIT"});
    p.setParam(QStringLiteral("BAS"), baslama);
    p.setParam(QStringLiteral("BIT"), bitis);
    return p.exec() ? tamsayi(p.out(QStringLiteral("SURE"))) : 0;
}

// --- lookups that also fill the login state ---

AdSoyad TDmo::AdSoyadi(const QString& sicilNo)
{
    auto& p = *pr_AdSoyadi;
    p.setParam(QStringLiteral("SICILNO"), sicilNo);
    if (!p.exec()) return {};
    AdSoyad r{p.outText(QStringLiteral("ADI")).left(15), p.outText(QStringLiteral("SOYADI")).left(20)};
    Oturum.Adi = r.Adi;
    Oturum.Soyadi = r.Soyadi;
    return r;
}

DepartmanBilgisi TDmo::DepartmanSicil(const QString& departmanKodu)
{
    auto& p = arama("SP_DEPARTMANSICIL", {"DK"});
    p.setParam(QStringLiteral("DK"), departmanKodu);
    if (!p.exec()) return {};
    DepartmanBilgisi r{p.outText(QStringLiteral("DT")).left(50), p.outText(QStringLiteral("SN")).left(30)};
    Oturum.DT = r.DT;
    Oturum.SN = r.SN;
    return r;
}

SurecSorumluBilgisi TDmo::SurecSorumlu(const QString& surecKodu)
{
    auto& p = arama("SP_SURECSORUMLU", {"SK"});
    p.setParam(QStringLiteral("SK"), surecKodu);
    if (!p.exec()) return {};
    SurecSorumluBilgisi r{p.outText(QStringLiteral("SSICILNO")).left(41),
                          p.outText(QStringLiteral("SADI")).left(41)};
    Oturum.SSICILNO = r.SSICILNO;
    Oturum.SADI = r.SADI;
    return r;
}

QString TDmo::Lokasyon(const QString& lokasyonKodu)
{
    auto& p = *pr_Lokasyon;
    p.setParam(QStringLiteral("LK"), lokasyonKodu);
    if (!p.exec()) return {};
    Oturum.LokasyonTanimi = p.outText(QStringLiteral("LT")).left(40);
    return Oturum.LokasyonTanimi;
}

QString TDmo::BakimPeriyodTanimi(const QString& periyodKodu, int* gun)
{
    auto& p = arama("SP_BAKIMPERIYODTANIMI", {"PK"});
    p.setParam(QStringLiteral("PK"), periyodKodu);
    if (!p.exec()) return {};
    Oturum.Gun = tamsayi(p.out(QStringLiteral("GUN")));
    if (gun) *gun = Oturum.Gun;
    return p.outText(QStringLiteral("PT"));
}

DepoBakiyeBilgisi TDmo::DepoBakiye(const QString& stokKodu, const QString& depoKodu)
{
    auto& p = arama("PR_DEPOBAKIYE", {"DEP", "SK"});
    p.setParam(QStringLiteral("DEP"), depoKodu);
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return {};
    DepoBakiyeBilgisi r{kesirli(p.out(QStringLiteral("DEPOBAKIYE"))),
                        kesirli(p.out(QStringLiteral("DEPODEVIR"))),
                        kesirli(p.out(QStringLiteral("GMIKTAR"))), kesirli(p.out(QStringLiteral("CMIKTAR")))};
    Oturum.DepoBakiye = r.DepoBakiye;
    Oturum.DepoDevir = r.DepoDevir;
    Oturum.GMiktar = r.GMiktar;
    Oturum.CMiktar = r.CMiktar;
    return r;
}

TedarikciFiyatBilgisi TDmo::TedarikciFiyat(const QString& stokKodu, const QDate& tarih)
{
    auto& p = arama("SP_TEDARIKCIMINMAX", {"SK", "T"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    p.setParam(QStringLiteral("T"), tarih);
    if (!p.exec()) return {};
    TedarikciFiyatBilgisi r{kesirli(p.out(QStringLiteral("MINFIYAT"))),
                            kesirli(p.out(QStringLiteral("MAXFIYAT")))};
    Oturum.MINFIYAT = r.MINFIYAT;
    Oturum.MAXFIYAT = r.MAXFIYAT;
    return r;
}

StokFizikiBilgisi TDmo::StokFiziki(const QString& stokKodu)
{
    auto& p = arama("SP_STOKFIZIKI", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return {};
    StokFizikiBilgisi r;
    r.NA = kesirli(p.out(QStringLiteral("NA")));
    r.BA = kesirli(p.out(QStringLiteral("BA")));
    r.DA = kesirli(p.out(QStringLiteral("DA")));
    r.NH = kesirli(p.out(QStringLiteral("NH")));
    r.BH = kesirli(p.out(QStringLiteral("BH")));
    r.DH = kesirli(p.out(QStringLiteral("DH")));
    Oturum.NA = r.NA;
    Oturum.BA = r.BA;
    Oturum.DA = r.DA;
    Oturum.NH = r.NH;
    Oturum.BH = r.BH;
    Oturum.DH = r.DH;
    return r;
}

BirimOraniBilgisi TDmo::BirimOrani(const QString& stokKodu)
{
    auto& p = arama("SP_STOKKARTBIRIM2", {"STOKKODU"});
    p.setParam(QStringLiteral("STOKKODU"), stokKodu);
    if (!p.exec()) return {};
    BirimOraniBilgisi r{p.outText(QStringLiteral("BIRIMII")).left(8), kesirli(p.out(QStringLiteral("B2")))};
    Oturum.BIRIMII = r.BIRIMII;
    Oturum.B2 = r.B2;
    return r;
}

HizmetBilgisi TDmo::HizmetTanimi(const QString& anaKod, const QString& detayKod)
{
    auto& p = arama("SP_HIZMETTANIMLARI", {"ANA", "DETAY"});
    p.setParam(QStringLiteral("ANA"), anaKod);
    p.setParam(QStringLiteral("DETAY"), detayKod);
    if (!p.exec()) return {};
    HizmetBilgisi r{p.outText(QStringLiteral("ANATANIM")).left(99),
                    p.outText(QStringLiteral("DETAYTANIM")).left(99)};
    Oturum.ANATANIM = r.ANATANIM;
    Oturum.DETAYTANIM = r.DETAYTANIM;
    return r;
}

FiyatBilgisi TDmo::SatinalmaFiyati(const QString& stokKodu)
{
    auto& p = arama("SP_STOKSATINALMAFIYAT", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return {};
    FiyatBilgisi r{kesirli(p.out(QStringLiteral("SATINALMAFIYATI"))),
                   p.outText(QStringLiteral("PARABIRIMI")).left(5),
                   p.outText(QStringLiteral("BIRIM")).left(10)};
    Oturum.SATINALMAFIYATI = r.Fiyat;
    Oturum.SatinalmaParaBirimi = r.ParaBirimi;
    Oturum.BIRIM = r.Birim;
    return r;
}

FiyatBilgisi TDmo::UretimFiyati(const QString& stokKodu)
{
    auto& p = arama("SP_STOKURETIMFIYATI", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return {};
    FiyatBilgisi r{
        kesirli(p.out(QStringLiteral("URETIMFIYATI"))), p.outText(QStringLiteral("PARABIRIMI")).left(5), {}};
    Oturum.URETIMFIYATI = r.Fiyat;
    Oturum.SatisUretimParaBirimi = r.ParaBirimi;
    return r;
}

FiyatBilgisi TDmo::SatisFiyati(const QString& stokKodu)
{
    auto& p = arama("SP_STOKSATISFIYATI", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return {};
    FiyatBilgisi r{kesirli(p.out(QStringLiteral("SATISFIYATI"))),
                   p.outText(QStringLiteral("PARABIRIMI")).left(5),
                   p.outText(QStringLiteral("BIRIM")).left(10)};
    Oturum.SATISFIYATI = r.Fiyat;
    Oturum.SatisUretimParaBirimi = r.ParaBirimi;
    Oturum.BIRIM = r.Birim;
    return r;
}

void TDmo::Kisisel()
{
    auto& p = arama("SP_KISISEL", {"SK"});
    p.setParam(QStringLiteral("SK"), Oturum.KullaniciSicilNo);
    if (!p.exec()) return;
    Oturum.MailGonderen = p.outText(QStringLiteral("MAIL")).left(40);
    Oturum.MailHost = p.outText(QStringLiteral("HOST")).left(40);
    Oturum.MailKullanici = p.outText(QStringLiteral("GIRIS")).left(40);
    Oturum.MailPort = tamsayi(p.out(QStringLiteral("PORT")));
    Oturum.MailSirketAdi = p.outText(QStringLiteral("SIRKETTANIMI")).left(50);
    Oturum.MailGonderenAdi = p.outText(QStringLiteral("ADSOYAD")).left(35);
    Oturum.MailParola = MailParolasi(Oturum.KullaniciSicilNo).left(30);
}

bool TDmo::SiparisAcikla(int siparisId, QString* aciklama)
{
    auto& p = arama("PR_SIPARIS_ACIKLA", {"IDD"});
    p.setParam(QStringLiteral("IDD"), siparisId);
    if (!p.exec()) return false;
    Oturum.Acikla = p.out(QStringLiteral("ACIKLA")).toString();
    if (aciklama) *aciklama = Oturum.Acikla;
    return !Oturum.Acikla.isEmpty();
}

bool TDmo::UretimReceteVar(const QString& stokKodu)
{
    auto& p = arama("SP_URETIMRECETESIVAR", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    return p.exec() && !p.outText(QStringLiteral("SKK")).isEmpty();
}

bool TDmo::SiparisOnayi()
{
    auto& p = arama("SP_SIPARISONAYYETKI", {"SK"});
    p.setParam(QStringLiteral("SK"), Oturum.KullaniciSicilNo);
    return p.exec() && tamsayi(p.out(QStringLiteral("OK"))) != 0;
}

bool TDmo::SatinalmaOnayi()
{
    auto& p = arama("SP_SATINALMAONAYYETKI", {"SK"});
    p.setParam(QStringLiteral("SK"), Oturum.KullaniciSicilNo);
    return p.exec() && tamsayi(p.out(QStringLiteral("OK"))) != 0;
}

// --- operations with rules of their own ---

bool TDmo::LokasyonKontrol(const QString& lokasyonKodu, const QString& sicilNo)
{
    return PersonelLokasyonu(sicilNo) == lokasyonKodu;
}

bool TDmo::StokYeterliDegisim(const QString& depoKodu, const QString& stokKodu, double yeniMiktar,
                              double eskiMiktar, double* kalan)
{
    if (!dtYAZ->isOpen() && !dtYAZ->open()) return false;
    if (tamsayi(dtYAZ->value(QStringLiteral("STOKEKSI"))) != 0) return true;
    auto& p = arama("PR_DEPOBAKIYE", {"DEP", "SK"});
    p.setParam(QStringLiteral("DEP"), depoKodu);
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return false;
    Oturum.DepoBakiye = kesirli(p.out(QStringLiteral("DEPOBAKIYE")));
    Oturum.DepoDevir = kesirli(p.out(QStringLiteral("DEPODEVIR")));
    Oturum.GMiktar = kesirli(p.out(QStringLiteral("GMIKTAR")));
    Oturum.CMiktar = kesirli(p.out(QStringLiteral("CMIKTAR")));
    Oturum.StokKalan = Oturum.DepoBakiye - yeniMiktar + eskiMiktar;
    if (kalan) *kalan = Oturum.StokKalan;
    return Oturum.StokKalan >= 0;
}

bool TDmo::StokYeterli(const QString& depoKodu, const QString& stokKodu, double miktar, double* kalan)
{
    return StokYeterliDegisim(depoKodu, stokKodu, miktar, 0, kalan);
}

YariMamulDurumu TDmo::YariMamul(const QString& stokKodu)
{
    auto& p = *pr_YariMamul;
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
    Oturum.YariMamulDurum = durum;
    return durum;
}

bool TDmo::SerbestDokumanDagitim(const QString& tip, const QString& grup, const QString& dokumanKodu,
                                 int dokumanId, int tur)
{
    auto& p = arama("SP_SERBESTDOKUMANDAGITIM", {"DOKKODU", "DTIP", "DGRUP", "DOKID", "DIRIP"}, false);
    p.setParam(QStringLiteral("DOKKODU"), dokumanKodu);
    p.setParam(QStringLiteral("DTIP"), tip);
    p.setParam(QStringLiteral("DGRUP"), grup);
    p.setParam(QStringLiteral("DOKID"), dokumanId);
    p.setParam(QStringLiteral("DIRIP"), tur);
    // Each call commits on its own.
    return p.exec();
}
