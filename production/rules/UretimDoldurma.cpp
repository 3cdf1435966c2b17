/*
 * Fills the detail tables of one production from a recipe or a plan. Each fill action passes a
 * function to dolumBirimi, which opens the unit, reads the header, runs the function and commits.
 * Inside it, receteBilgisiOku loads the recipe, the plain rules of UretimKayitKurallari turn
 * recipe or plan into rows, and DolumYazici inserts them. The writer and dolumBirimi share one
 * UretimDolumu, which gathers counts and the error message along the way. A detail table that
 * already has rows for the production is left as it is, so an action can be repeated without
 * doubling rows.
 */
#include "UretimDoldurma.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <functional>

using kivra::db::Access;
using kivra::db::FbStatement;
using kivra::db::TransactionScope;

namespace kivra::uretim
{
namespace
{
// Empty text is stored as NULL.
QVariant dolumMetni(const QString& s)
{
    // Trimming is used for the test alone: a text of blanks becomes NULL, but " A " is stored with
    // its blanks.
    return s.trimmed().isEmpty() ? QVariant() : QVariant(s);
}
QVariant dolumSayisi(const std::optional<double>& d)
{
    // An absent value becomes NULL rather than 0, so an operation without a target time can be
    // told from one with a target of 0.
    return d ? QVariant(*d) : QVariant();
}

// What the filling reads of the production's header.
struct DolumBasligi {
    bool var = false;
    QString urunKodu, depoKodu, lotNo;
    double miktar = 0;
    QVariant netSure;
};

// Writes the rows of one fill action into production `id` within the open unit; each writer returns
// false on a refusal with the message in `hata`.
class DolumYazici
{
public:
    // The writer keeps a reference to `sonuc`, which must outlive it; counts and messages are
    // written straight into the caller's result.
    DolumYazici(const QString& baglanti, int id, UretimDolumu& sonuc)
        : baglanti_(baglanti), id_(id), sonuc_(sonuc)
    {
    }

    // A missing production is not a failure here: the method returns true with b.var false, and
    // dolumBirimi supplies the message. False is kept for a refused query.
    bool basligiOku(DolumBasligi& b)
    {
        FbStatement q(baglanti_,
                      QStringLiteral("SELECT URUNKODU, DEPOKODU, LOTNO, MIKTAR, NETSURE FROM URETIM "
                                     "WHERE ID = ?"));
        if (!q.execute({id_})) return hatali(q);
        b.var = q.hasRow();
        if (!b.var) return true;
        b.urunKodu = q.value(0).toString();
        b.depoKodu = q.value(1).toString();
        b.lotNo = q.value(2).toString();
        b.miktar = q.value(3).toDouble();
        // Kept as QVariant so that a NULL net time reaches the operations as NULL and not as 0.
        b.netSure = q.value(4);
        return true;
    }
    // Rows the production has in a detail table.
    bool bos(const char* tablo, bool& sonuc)
    {
        // A table name cannot be bound as a parameter, so it is put into the text; callers pass
        // fixed names from the code.
        FbStatement q(baglanti_,
                      QStringLiteral("SELECT COUNT(*) FROM %1 WHERE URETIMID = ?").arg(QLatin1String(tablo)));
        if (!q.execute({id_})) return hatali(q);
        // There are two answers: the return value says whether the query worked, `sonuc` whether
        // the table has no rows for this production. Callers have to test the first before using
        // the second.
        sonuc = q.value(0).toInt() == 0;
        return true;
    }
    // Like the other row writers, it stops at the first refused row, and an empty list succeeds
    // without executing anything. The counter rises after each accepted row.
    bool malzemeler(const std::vector<UretimMalzemesi>& satirlar)
    {
        FbStatement q(baglanti_,
                      QStringLiteral("INSERT INTO URETIMMALZEMELERI (URETIMID, STOKKODU, GRUPKODU, BIRIM, "
                                     "PARABIRIMI, DEPOKODU, MIKTAR, BIRIMMALIYET) VALUES "
                                     "(?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const UretimMalzemesi& m : satirlar) {
            // stokKodu is bound as it is, while the optional texts go through dolumMetni() to
            // become NULL when blank.
            if (!q.execute({id_, m.stokKodu, dolumMetni(m.grupKodu), dolumMetni(m.birim),
                            dolumMetni(m.paraBirimi), dolumMetni(m.depoKodu), m.miktar, m.birimMaliyet}))
                return hatali(q);
            ++sonuc_.malzeme;
        }
        return true;
    }
    // Wastage rows reuse UretimMalzemesi, but its currency and unit cost have no column here and
    // are not written.
    bool fireler(const std::vector<UretimMalzemesi>& satirlar)
    {
        FbStatement q(baglanti_,
                      QStringLiteral("INSERT INTO URETIMFIREHURDALARI (URETIMID, STOKKODU, GRUPKODU, "
                                     "BIRIM, DEPOKODU, MIKTAR) VALUES (?, ?, ?, ?, ?, ?)"));
        for (const UretimMalzemesi& m : satirlar) {
            if (!q.execute({id_, m.stokKodu, dolumMetni(m.grupKodu), dolumMetni(m.birim),
                            dolumMetni(m.depoKodu), m.miktar}))
                return hatali(q);
            ++sonuc_.fire;
        }
        return true;
    }
    // Every operation starts with the production's quantity and net time.
    bool operasyonlar(const std::vector<UretimOperasyonu>& satirlar, const DolumBasligi& b)
    {
        FbStatement q(
            baglanti_,
            QStringLiteral("INSERT INTO URETIMOPERASYON (URETIMID, OPERASYONKODU, PARABIRIMI, BIRIMMALIYET, "
                           "MAKINAKODU, SAATLIKKAPASITE, HEDEFSURE, MIKTAR, GERCEKLESENSURE) VALUES "
                           "(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const UretimOperasyonu& o : satirlar) {
            // Quantity and realised time come from the header `b`, not from the operation, so all
            // operations of one fill start with the same two values.
            if (!q.execute({id_, dolumMetni(o.operasyonKodu), dolumMetni(o.paraBirimi), o.birimMaliyet,
                            dolumMetni(o.makinaKodu), o.saatlikKapasite, dolumSayisi(o.hedefSure), b.miktar,
                            b.netSure}))
                return hatali(q);
            ++sonuc_.operasyon;
        }
        return true;
    }
    bool personel(const QStringList& siciller)
    {
        FbStatement q(baglanti_,
                      QStringLiteral("INSERT INTO URETIMPERSONEL (URETIMID, SICILNO) VALUES (?, ?)"));
        for (const QString& s : siciller) {
            if (!q.execute({id_, dolumMetni(s)})) return hatali(q);
            ++sonuc_.personel;
        }
        return true;
    }
    // By-products carry the production's batch.
    bool yanUrunler(const std::vector<UretimYanUrunu>& satirlar, const DolumBasligi& b)
    {
        FbStatement q(baglanti_,
                      QStringLiteral("INSERT INTO URETIMYANURUN (URETIMID, STOKKODU, DEPOKODU, BIRIM, "
                                     "MIKTAR, LOTNO) VALUES (?, ?, ?, ?, ?, ?)"));
        for (const UretimYanUrunu& y : satirlar) {
            if (!q.execute({id_, y.stokKodu, dolumMetni(y.depoKodu), dolumMetni(y.birim), y.miktar,
                            dolumMetni(b.lotNo)}))
                return hatali(q);
            ++sonuc_.yanUrun;
        }
        return true;
    }
    // Returning false lets a writer store the message and leave in one statement.
    bool hatali(const FbStatement& q)
    {
        sonuc_.hata = q.lastUserMessage();
        return false;
    }

private:
    QString baglanti_;
    int id_;
    UretimDolumu& sonuc_;
};

// Runs one fill action in a unit of work: `yaz` reads and writes; the unit commits when it succeeds.
UretimDolumu dolumBirimi(const QString& baglanti, int uretimId,
                         const std::function<bool(DolumYazici&, const DolumBasligi&, UretimDolumu&)>& yaz)
{
    // The result starts as Hata, so the early returns below need to set no state.
    UretimDolumu sonuc;
    TransactionScope birim(baglanti);
    DolumYazici y(baglanti, uretimId, sonuc);
    DolumBasligi b;
    if (!y.basligiOku(b)) return sonuc;
    if (!b.var) {
        sonuc.hata = QStringLiteral("Kayıt Bulunamadı...");
        return sonuc;
    }
    // Set before `yaz` runs, so that `yaz` can replace it with ReceteYok and still return true.
    sonuc.durum = UretimDolumu::Tamam;
    if (!yaz(y, b, sonuc)) {
        // The counts go back to 0 because the rows they counted are not committed. If 4 materials
        // went in and an operation was then refused, the caller gets Hata with malzeme 0 and the
        // operation's message.
        sonuc = UretimDolumu{UretimDolumu::Hata, 0, 0, 0, 0, 0, sonuc.hata};
        return sonuc;
    }
    // A ReceteYok result passes through here as well; its unit is committed with nothing written.
    if (!birim.commit()) return UretimDolumu{UretimDolumu::Hata, 0, 0, 0, 0, 0, birim.lastError()};
    return sonuc;
}

// The by-products of the product's recipe while the production has none.
bool yanUrunleriAktar(DolumYazici& y, const DolumBasligi& b, const ReceteBilgisi& recete)
{
    bool bos = false;
    // Rows already present count as success and are left alone. A recipe that was not found has no
    // lines, so it yields no by-products and no error.
    return y.bos("URETIMYANURUN", bos) && (!bos || y.yanUrunler(yanUrunler(recete, b.miktar), b));
}
} // namespace

bool receteBilgisiOku(const QString& baglanti, const QString& urunKodu, ReceteBilgisi& recete, QString* hata)
{
    // Clearing first keeps lines of an earlier recipe out, since the rows below are appended.
    recete = ReceteBilgisi{};
    const auto hatali = [&](const FbStatement& q) {
        if (hata) *hata = q.lastUserMessage();
        return false;
    };
    FbStatement baslik(baglanti, QStringLiteral("SELECT ID, MIKTAR FROM URETIMRECETESI WHERE STOKKODU = ?"),
                       Access::ReadOnly);
    if (!baslik.execute({urunKodu})) return hatali(baslik);
    // No recipe is a valid answer: true with `var` false. Callers need both the return value and
    // `var`, because `var` can already be true when a later query fails.
    if (!baslik.hasRow()) return true;
    recete.var = true;
    const int id = baslik.value(0).toInt();
    recete.miktar = baslik.value(1).toDouble();
    // The by-product's unit is taken from its stock card. The LEFT JOIN keeps recipe lines that
    // name no by-product or one without a card; their unit is then empty.
    FbStatement satirlar(
        baglanti,
        QStringLiteral("SELECT L.STOKKODU, L.GRUPKODU, L.BIRIM, L.PARABIRIMI, L.DEPOKODU, L.MIKTAR, "
                       "L.YANURUNSTOKKODU, L.YANURUNDEPOKODU, Y.BIRIM, L.YANURUNMIKTARI FROM "
                       "URETIMLISTESI L LEFT JOIN STOKKART Y ON Y.STOKKODU = L.YANURUNSTOKKODU "
                       "WHERE L.URETIMID = ? ORDER BY L.ID"),
        Access::ReadOnly);
    // The values fill ReceteSatirBilgisi by position, so the column order of the SELECT and the
    // field order of the struct must change together.
    if (!satirlar.fetchAll({id}, [&](QVector<QVariant>&& r) {
            recete.satirlar.push_back({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                                       r[4].toString(), r[5].toDouble(), r[6].toString(), r[7].toString(),
                                       r[8].toString(), r[9].toDouble()});
        }))
        return hatali(satirlar);
    FbStatement operasyonlar(
        baglanti, QStringLiteral("SELECT OPPKODU, PR, MK, BF, MIKTAR FROM SP_URETIMOPERASYONAKTAR(?)"),
        Access::ReadOnly);
    // The unit cost stays QVariant and keeps a NULL, whereas a NULL capacity becomes 0, for which
    // hedefSure() gives no target time.
    if (!operasyonlar.fetchAll({urunKodu}, [&](QVector<QVariant>&& r) {
            recete.operasyonlar.push_back(
                {r[0].toString(), r[1].toString(), r[2].toString(), r[3], r[4].toDouble()});
        }))
        return hatali(operasyonlar);
    return true;
}

UretimDolumu recetedenDoldur(const QString& baglanti, int uretimId)
{
    return dolumBirimi(baglanti, uretimId, [&](DolumYazici& y, const DolumBasligi& b, UretimDolumu& sonuc) {
        ReceteBilgisi recete;
        if (!receteBilgisiOku(baglanti, b.urunKodu, recete, &sonuc.hata)) return false;
        // Returning true keeps ReceteYok; returning false would make dolumBirimi replace it with
        // Hata.
        if (!recete.var) {
            sonuc.durum = UretimDolumu::ReceteYok;
            return true;
        }
        bool bos = false;
        // Each table is tested on its own. A production with 3 materials and no operations keeps
        // its materials and gets the operations alone.
        if (!y.bos("URETIMMALZEMELERI", bos) || (bos && !y.malzemeler(receteMalzemeleri(recete, b.miktar))))
            return false;
        if (!y.bos("URETIMOPERASYON", bos) ||
            (bos && !y.operasyonlar(receteOperasyonlari(recete, b.miktar), b)))
            return false;
        return yanUrunleriAktar(y, b, recete);
    });
}

UretimDolumu plandanDoldur(const QString& baglanti, int uretimId, const PlanBilgisi& plan, bool karisimli)
{
    return dolumBirimi(baglanti, uretimId, [&](DolumYazici& y, const DolumBasligi& b, UretimDolumu& sonuc) {
        bool bos = false;
        if (!y.bos("URETIMMALZEMELERI", bos) ||
            (bos && !y.malzemeler(planMalzemeleri(plan, b.miktar, karisimli))))
            return false;
        if (!y.bos("URETIMOPERASYON", bos) || (bos && !y.operasyonlar(planOperasyonlari(plan, b.miktar), b)))
            return false;
        // Personnel come from the plan alone; recetedenDoldur leaves that table untouched.
        if (!y.bos("URETIMPERSONEL", bos) || (bos && !y.personel(plan.personel))) return false;
        ReceteBilgisi recete;
        // The recipe serves only the by-products here, so a product without one still ends as
        // Tamam, unlike in recetedenDoldur.
        return receteBilgisiOku(baglanti, b.urunKodu, recete, &sonuc.hata) && yanUrunleriAktar(y, b, recete);
    });
}

UretimDolumu fireleriAktar(const QString& baglanti, int uretimId)
{
    return dolumBirimi(baglanti, uretimId, [&](DolumYazici& y, const DolumBasligi& b, UretimDolumu& sonuc) {
        bool bos = false;
        if (!y.bos("URETIMFIREHURDALARI", bos)) return false;
        // Existing wastage rows end the action before the recipe is read, so the result is Tamam
        // with fire 0 even for a product without a recipe.
        if (!bos) return true;
        ReceteBilgisi recete;
        if (!receteBilgisiOku(baglanti, b.urunKodu, recete, &sonuc.hata)) return false;
        if (!recete.var) {
            sonuc.durum = UretimDolumu::ReceteYok;
            return true;
        }
        // The rows start at quantity 0 to be filled in later; sifirFireleriSil can remove those
        // left at 0.
        return y.fireler(fireSatirlari(recete, b.depoKodu));
    });
}

int sifirFireleriSil(const QString& baglanti, int uretimId, QString* hata)
{
    TransactionScope birim(baglanti);
    // COALESCE brings in rows with a NULL quantity: NULL > 0 is unknown, NOT leaves it unknown,
    // and such rows would stay. Quantities 0, NULL and 2 lose the first two rows and return 2.
    FbStatement q(baglanti, QStringLiteral("DELETE FROM URETIMFIREHURDALARI WHERE URETIMID = ? AND "
                                           "NOT (COALESCE(MIKTAR, 0) > 0)"));
    if (!q.execute({uretimId})) {
        if (hata) *hata = q.lastUserMessage();
        return -1;
    }
    const int silinen = int(q.rowsAffected());
    // The count is returned only after the commit has succeeded; a refused commit gives -1, not
    // the number matched.
    if (!birim.commit()) {
        if (hata) *hata = birim.lastError();
        return -1;
    }
    return silinen;
}

} // namespace kivra::uretim
