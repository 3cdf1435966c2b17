/*
 * Answers single questions about stock, accounts, orders and prices by running a stored procedure
 * through the shared lookup components. The one-value lookups are generated by macros; the ones
 * written out set the inputs, run the procedure, build the result and copy it to the login state
 * (b_.oturum). A failed run returns before that copy, so the state keeps what an earlier lookup
 * left there. The stock check at the end adds a parameter test and an item lock in front of the
 * same balance procedure that DepoBakiye uses.
 */
#include "TicariAramalari.h"

#include "shell/rules/AramaMakrolari.h"

#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"

using namespace kivra::arama;

// SINIF names the class whose methods the macros define, so it is set before each group and
// removed after it. A row gives the method, the procedure, its input and its output; number rows
// add the result type, the argument type and the converter.
#define SINIF TicariAramalari
KIVRA_METIN_ARAMA(TedarikciStokTanimi, "PR_TEDARIKCITOKTANIMI", "SK", "TT")
KIVRA_METIN_ARAMA(LotNoAl, "SP_LOTNOAL", "SIPARISLERIDX", "LTNO")
KIVRA_METIN_ARAMA(DepoTanimi, "PR_DEPOTANIMI", "DK", "DT")
KIVRA_METIN_ARAMA(CariMail, "SP_CARIMAIL", "MK", "MAIL")
KIVRA_METIN_ARAMA(StokBirimi, "SP_STOKBIRIMI", "SK", "BIR")
KIVRA_METIN_ARAMA(StokCinsi, "SP_STOKCINSI", "SK", "SC")
KIVRA_METIN_ARAMA(MusteriAdi, "SP_MUSTERIADI", "MK", "M")
#undef SINIF

#define SINIF TicariAramalari
KIVRA_SAYI_ARAMA(int, SatinAlinanID, int, "SP_SATINALINAN_BUL", "IDX", "TID", tamsayi)
KIVRA_SAYI_ARAMA(int, SiparisID, int, "SP_SIPARISID_BUL", "IDX", "TID", tamsayi)
KIVRA_SAYI_ARAMA(double, StokBakiye, const QString&, "SP_STOKBAKIYE", "SK", "BAKIYE", kesirli)
KIVRA_SAYI_ARAMA(double, SatinAlmaToplamGelen, int, "SP_SATINALMATOPLANGELEN", "SATINALMAID", "GELENMIKTAR",
                 kesirli)
KIVRA_SAYI_ARAMA(double, SiparisToplamSevk, int, "SP_SIPARISTOPLAMSEVK", "SIPARISID", "GIDENMIKTAR", kesirli)
#undef SINIF

DepoBakiyeBilgisi TicariAramalari::DepoBakiye(const QString& stokKodu, const QString& depoKodu)
{
    // The item comes first here, while StokYeterli takes the depot first. Both are QString, so
    // swapped arguments compile and simply ask for the wrong balance.
    auto& p = b_.arama("PR_DEPOBAKIYE", {"DEP", "SK"});
    p.setParam(QStringLiteral("DEP"), depoKodu);
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return {};
    // The result is filled by position, so the order of the outputs must follow the order of the
    // struct's fields.
    DepoBakiyeBilgisi r{kesirli(p.out(QStringLiteral("DEPOBAKIYE"))),
                        kesirli(p.out(QStringLiteral("DEPODEVIR"))),
                        kesirli(p.out(QStringLiteral("GMIKTAR"))), kesirli(p.out(QStringLiteral("CMIKTAR")))};
    b_.oturum.DepoBakiye = r.DepoBakiye;
    b_.oturum.DepoDevir = r.DepoDevir;
    b_.oturum.GMiktar = r.GMiktar;
    b_.oturum.CMiktar = r.CMiktar;
    return r;
}

TedarikciFiyatBilgisi TicariAramalari::TedarikciFiyat(const QString& stokKodu, const QDate& tarih)
{
    // Both the item and the date go into the search, so the same item can give other limits for
    // another date.
    auto& p = b_.arama("SP_TEDARIKCIMINMAX", {"SK", "T"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    p.setParam(QStringLiteral("T"), tarih);
    if (!p.exec()) return {};
    TedarikciFiyatBilgisi r{kesirli(p.out(QStringLiteral("MINFIYAT"))),
                            kesirli(p.out(QStringLiteral("MAXFIYAT")))};
    b_.oturum.MINFIYAT = r.MINFIYAT;
    b_.oturum.MAXFIYAT = r.MAXFIYAT;
    return r;
}

StokFizikiBilgisi TicariAramalari::StokFiziki(const QString& stokKodu)
{
    auto& p = b_.arama("SP_STOKFIZIKI", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return {};
    // The six figures are assigned by name, so unlike the brace lists above they don't depend on
    // the field order of the struct.
    StokFizikiBilgisi r;
    r.NA = kesirli(p.out(QStringLiteral("NA")));
    r.BA = kesirli(p.out(QStringLiteral("BA")));
    r.DA = kesirli(p.out(QStringLiteral("DA")));
    r.NH = kesirli(p.out(QStringLiteral("NH")));
    r.BH = kesirli(p.out(QStringLiteral("BH")));
    r.DH = kesirli(p.out(QStringLiteral("DH")));
    b_.oturum.NA = r.NA;
    b_.oturum.BA = r.BA;
    b_.oturum.DA = r.DA;
    b_.oturum.NH = r.NH;
    b_.oturum.BH = r.BH;
    b_.oturum.DH = r.DH;
    return r;
}

BirimOraniBilgisi TicariAramalari::BirimOrani(const QString& stokKodu)
{
    auto& p = b_.arama("SP_STOKKARTBIRIM2", {"STOKKODU"});
    p.setParam(QStringLiteral("STOKKODU"), stokKodu);
    if (!p.exec()) return {};
    // The unit text is cut to 8 characters before it is returned and stored, so the result and the
    // login state hold the same shortened value.
    BirimOraniBilgisi r{p.outText(QStringLiteral("BIRIMII")).left(8), kesirli(p.out(QStringLiteral("B2")))};
    b_.oturum.BIRIMII = r.BIRIMII;
    b_.oturum.B2 = r.B2;
    return r;
}

FiyatBilgisi TicariAramalari::SatinalmaFiyati(const QString& stokKodu)
{
    auto& p = b_.arama("SP_STOKSATINALMAFIYAT", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return {};
    FiyatBilgisi r{kesirli(p.out(QStringLiteral("SATINALMAFIYATI"))),
                   p.outText(QStringLiteral("PARABIRIMI")).left(5),
                   p.outText(QStringLiteral("BIRIM")).left(10)};
    // The price and currency have login fields of their own, but BIRIM is shared with SatisFiyati:
    // after both lookups it holds the unit of the one that ran last. Code that needs both units
    // must take them from the returned values.
    b_.oturum.SATINALMAFIYATI = r.Fiyat;
    b_.oturum.SatinalmaParaBirimi = r.ParaBirimi;
    b_.oturum.BIRIM = r.Birim;
    return r;
}

FiyatBilgisi TicariAramalari::SatisFiyati(const QString& stokKodu)
{
    auto& p = b_.arama("SP_STOKSATISFIYATI", {"SK"});
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return {};
    FiyatBilgisi r{kesirli(p.out(QStringLiteral("SATISFIYATI"))),
                   p.outText(QStringLiteral("PARABIRIMI")).left(5),
                   p.outText(QStringLiteral("BIRIM")).left(10)};
    b_.oturum.SATISFIYATI = r.Fiyat;
    // The sales currency goes to SatisUretimParaBirimi, apart from SatinalmaParaBirimi, so a
    // purchase price lookup does not overwrite it.
    b_.oturum.SatisUretimParaBirimi = r.ParaBirimi;
    b_.oturum.BIRIM = r.Birim;
    return r;
}

bool TicariAramalari::SiparisAcikla(int siparisId, QString* aciklama)
{
    auto& p = b_.arama("PR_SIPARIS_ACIKLA", {"IDD"});
    p.setParam(QStringLiteral("IDD"), siparisId);
    if (!p.exec()) return false;
    // The state and *aciklama are written even when the note is empty, which clears the note of an
    // order asked before. After a failed run both stay as they were, so the caller should look at
    // the return value first.
    b_.oturum.Acikla = p.out(QStringLiteral("ACIKLA")).toString();
    if (aciklama) *aciklama = b_.oturum.Acikla;
    return !b_.oturum.Acikla.isEmpty();
}

bool TicariAramalari::SiparisOnayi()
{
    auto& p = b_.arama("SP_SIPARISONAYYETKI", {"SK"});
    // SK carries the personnel number of the logged-in user here, not a stock code as in the
    // lookups above.
    p.setParam(QStringLiteral("SK"), b_.oturum.KullaniciSicilNo);
    // A failed run counts as no right, the same as an answer of 0; the output is read only after
    // the run succeeded.
    return p.exec() && tamsayi(p.out(QStringLiteral("OK"))) != 0;
}

bool TicariAramalari::SatinalmaOnayi()
{
    auto& p = b_.arama("SP_SATINALMAONAYYETKI", {"SK"});
    p.setParam(QStringLiteral("SK"), b_.oturum.KullaniciSicilNo);
    return p.exec() && tamsayi(p.out(QStringLiteral("OK"))) != 0;
}

bool TicariAramalari::StokYeterli(const QString& depoKodu, const QString& stokKodu, double miktar,
                                  double* kalan)
{
    // A new movement has no earlier quantity to give back, so the change form runs with 0 as the
    // old one.
    return StokYeterliDegisim(depoKodu, stokKodu, miktar, 0, kalan);
}

bool TicariAramalari::StokYeterliDegisim(const QString& depoKodu, const QString& stokKodu, double yeniMiktar,
                                         double eskiMiktar, double* kalan)
{
    // Without the parameter record it is unknown whether shortage is allowed, so the check
    // refuses.
    if (!b_.yazParametre()->isOpen() && !b_.yazParametre()->open()) return false;
    // When shortage is allowed no balance is read, so *kalan and StokKalan keep their former
    // values and must not be shown as the remainder.
    if (tamsayi(b_.yazParametre()->value(QStringLiteral("STOKEKSI"))) != 0) return true;
    // Inside a unit of work the item is locked first, as the stock rules' own check does: a second
    // workstation moving the same item waits until this unit ends and then counts what it moved.
    if (kivra::db::TransactionScope::inProgress(QStringLiteral("pData"))) {
        // The run is needed for its lock, so only its success matters and its outputs are not
        // read. It has to come before the balance is read below; the other way round, a movement
        // posted between the two steps would be missing from the balance.
        auto& kilit = b_.arama("SP_STOKYETERLIKILITLI", {"DEP", "SK", "YENIMIKTAR", "ESKIMIKTAR"}, false);
        kilit.setParam(QStringLiteral("DEP"), depoKodu);
        kilit.setParam(QStringLiteral("SK"), stokKodu);
        kilit.setParam(QStringLiteral("YENIMIKTAR"), yeniMiktar);
        kilit.setParam(QStringLiteral("ESKIMIKTAR"), eskiMiktar);
        if (!kilit.exec()) return false;
    }
    auto& p = b_.arama("PR_DEPOBAKIYE", {"DEP", "SK"});
    p.setParam(QStringLiteral("DEP"), depoKodu);
    p.setParam(QStringLiteral("SK"), stokKodu);
    if (!p.exec()) return false;
    b_.oturum.DepoBakiye = kesirli(p.out(QStringLiteral("DEPOBAKIYE")));
    b_.oturum.DepoDevir = kesirli(p.out(QStringLiteral("DEPODEVIR")));
    b_.oturum.GMiktar = kesirli(p.out(QStringLiteral("GMIKTAR")));
    b_.oturum.CMiktar = kesirli(p.out(QStringLiteral("CMIKTAR")));
    // The stored balance already contains the movement being changed, so its old quantity is added
    // back. With a balance of 100 and an old quantity of 30, a new quantity of 120 leaves 100 -
    // 120 + 30 = 10 and passes, while 140 leaves -10 and is refused.
    b_.oturum.StokKalan = b_.oturum.DepoBakiye - yeniMiktar + eskiMiktar;
    if (kalan) *kalan = b_.oturum.StokKalan;
    // Exactly 0 passes: the depot may be emptied. The remainder was stored beforehand, so a
    // refusal can still show how much is short.
    return b_.oturum.StokKalan >= 0;
}
