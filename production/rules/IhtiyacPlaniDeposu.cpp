/*
 * Stores recipe explosions as requirement rows and reads totals back netted against stock. A
 * caller first fills a StokDurumu, which the order balances and the total readers then consult in
 * memory by item code. The writing functions compute their rows before opening a TransactionScope,
 * send them through the batched inserter and commit last, so an early return leaves the unit of
 * work uncommitted. The total readers share one routine that takes its columns by position.
 */
#include "IhtiyacPlaniDeposu.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::Access;
using kivra::db::FbStatement;
using kivra::db::TransactionScope;

namespace kivra::uretim
{

namespace
{

// Stores the message when the caller wants one and returns false, so that a failing step can be
// reported and left in a single return statement.
bool ihtiyacOkuHatasi(QString* hata, const QString& metin)
{
    if (hata) *hata = metin;
    return false;
}

// Rows of a read, each handed over as its columns.
bool ihtiyacOku(const QString& baglanti, const QString& sorgu, const QVector<QVariant>& girdiler,
                const std::function<void(QVector<QVariant>&&)>& satir, QString* hata)
{
    FbStatement q(baglanti, sorgu, Access::ReadOnly);
    if (!q.fetchAll(girdiler, satir)) return ihtiyacOkuHatasi(hata, q.lastUserMessage());
    return true;
}

// The name serves twice: as the table that is emptied and filled, and, behind the prefix SP_, as
// the procedure that totals it. Renaming one side alone breaks ihtiyacToplamlariOku.
QString ihtiyacTabloAdi(IhtiyacTablosu t)
{
    return t == IhtiyacTablosu::UretimIhtiyac ? QStringLiteral("URETIMIHTIYAC")
                                              : QStringLiteral("PLANIHTIYAC");
}

// Rows inserted into one table through a prepared block of inserts, so that a run of many rows costs one
// execution per batch, not per row. A row whose first column is empty pads the last batch and is skipped.
class IhtiyacTopluEkleme
{
public:
    // Rows per execution. The block has a parameter for each column of each row, so five columns
    // make 1000 parameters and three make 600; adding columns or raising this number grows both
    // the statement text and the parameter list.
    static constexpr int kParti = 200;
    // Columns as (name, type of the block's parameter); the first one is never empty in a real row.
    IhtiyacTopluEkleme(const QString& baglanti, const QString& tablo,
                       const QList<QPair<QString, QString>>& sutunlar)
        : q_(baglanti, ihtiyacBlokSql(tablo, sutunlar)), sutun_(int(sutunlar.size()))
    {
        bekleyen_.reserve(kParti * sutun_);
    }
    // Values go into one flat buffer, so a row must bring exactly one value per column, in column
    // order, or all later rows shift. With five columns the 200th row brings the buffer to 1000
    // values and triggers the send; a false result therefore concerns the whole batch, not just
    // the row passed in.
    bool ekle(std::initializer_list<QVariant> satir)
    {
        for (const QVariant& v : satir)
            bekleyen_.append(v);
        return bekleyen_.size() < kParti * sutun_ || gonder();
    }
    // Writes what is left; false (with hata()) when the database refused a batch.
    bool bitir() { return bekleyen_.isEmpty() || gonder(); }
    QString hata() const { return q_.lastUserMessage(); }

private:
    // Static because the constructor calls it to build q_ before the object is complete.
    // Parameters are declared row by row, V0_0, V0_1 and so on up to V199_n, which is the same
    // order in which ekle() fills the buffer.
    static QString ihtiyacBlokSql(const QString& tablo, const QList<QPair<QString, QString>>& sutunlar)
    {
        QStringList girdiler, govde, adlar;
        for (const auto& [ad, tip] : sutunlar)
            adlar << ad;
        for (int r = 0; r < kParti; ++r) {
            QStringList degerler;
            for (int c = 0; c < sutunlar.size(); ++c) {
                const QString p = QStringLiteral("V%1_%2").arg(r).arg(c);
                girdiler << p + QLatin1Char(' ') + sutunlar[c].second + QStringLiteral(" = ?");
                degerler << QLatin1Char(':') + p;
            }
            govde << QStringLiteral("IF (%1 IS NOT NULL) THEN INSERT INTO %2 (%3) VALUES (%4);")
                         .arg(degerler.first(), tablo, adlar.join(QStringLiteral(", ")),
                              degerler.join(QStringLiteral(", ")));
        }
        return QStringLiteral("EXECUTE BLOCK (%1) AS BEGIN %2 END")
            .arg(girdiler.join(QStringLiteral(", ")), govde.join(QLatin1Char(' ')));
    }
    bool gonder()
    {
        // The statement has a fixed number of parameters, so a short batch is padded with empty
        // values: of 250 rows, the second batch holds 50 real ones and 150 that the IF in the
        // block skips. The buffer is cleared even after a refusal, so a failed batch is not sent
        // again.
        bekleyen_.resize(kParti * sutun_);
        const bool tamam = q_.execute(bekleyen_);
        bekleyen_.clear();
        return tamam;
    }
    FbStatement q_;
    int sutun_;
    QVector<QVariant> bekleyen_;
};

// Writes the explosion rows (with the plan id when `planId` is set).
bool ihtiyacSatirlariniYaz(const QString& baglanti, const QString& tablo, int planId,
                           const ReceteKitabi& kitap, IhtiyacYazimi& y)
{
    IhtiyacTopluEkleme ekle(baglanti, tablo,
                            {{QStringLiteral("STOKKODU"), QStringLiteral("VARCHAR(30)")},
                             {QStringLiteral("ANAPLANID"), QStringLiteral("INTEGER")},
                             {QStringLiteral("MIKTAR"), QStringLiteral("DOUBLE PRECISION")},
                             {QStringLiteral("TIP"), QStringLiteral("VARCHAR(10)")},
                             {QStringLiteral("KADEME"), QStringLiteral("VARCHAR(10)")}});
    // Work table rows belong to no plan; they pass 0 and get an empty ANAPLANID.
    const QVariant plan = planId > 0 ? QVariant(planId) : QVariant();
    const QVariant ym = yariMamulTipi();
    for (const IhtiyacSatiri& s : y.patlatma.satirlar)
        if (!ekle.ekle({kitap.kod(s.kod), plan, s.miktar, s.yariMamul() ? ym : QVariant(),
                        kademeEtiketi(s.kademe)})) {
            y.hata = ekle.hata();
            return false;
        }
    if (!ekle.bitir()) {
        y.hata = ekle.hata();
        return false;
    }
    // Set only after the last partial batch has gone through, so a refused batch leaves the count
    // at 0.
    y.satirSayisi = int(y.patlatma.satirlar.size());
    return true;
}

// The query must deliver type, item and quantity in this order, whatever its column names. Stock
// and awaited purchase come from the maps already loaded, where an item without an entry counts as
// 0.
bool planToplamSatirlariniOku(const QString& baglanti, const QString& sorgu,
                              const QVector<QVariant>& girdiler, const StokDurumu& durum,
                              std::vector<PlanToplami>& satirlar, QString* hata)
{
    satirlar.clear();
    return ihtiyacOku(
        baglanti, sorgu, girdiler,
        [&](QVector<QVariant>&& r) {
            PlanToplami t;
            t.tip = r[0].toString();
            t.stokKodu = r[1].toString();
            t.miktar = r[2].toDouble();
            t.stok = durum.stokMiktari(t.stokKodu);
            t.bekleyen = durum.bekleyenMiktar(t.stokKodu);
            satirlar.push_back(std::move(t));
        },
        hata);
}

} // namespace

bool stokDurumuOku(const QString& baglanti, StokDurumu& durum, QString* hata)
{
    // Starts from empty maps, so that items which have since lost their balance do not keep an old
    // figure when the same object is loaded again.
    durum = StokDurumu{};
    if (!ihtiyacOku(
            baglanti, QStringLiteral("SELECT STOKKODU, BAKIYE FROM V_STOKBAKIYE"), {},
            [&](QVector<QVariant>&& r) { durum.stok.insert(r[0].toString(), r[1].toDouble()); }, hata))
        return false;
    return ihtiyacOku(
        baglanti, QStringLiteral("SELECT STOKKODU, SIPMIKTAR - GELMIKTAR FROM V_SATINALMABEKLEYEN"), {},
        [&](QVector<QVariant>&& r) { durum.bekleyen.insert(r[0].toString(), r[1].toDouble()); }, hata);
}

bool siparisBakiyeleriOku(const QString& baglanti, const StokDurumu& durum,
                          std::vector<SiparisBakiyesi>& satirlar, QString* hata)
{
    satirlar.clear();
    return ihtiyacOku(
        baglanti, QStringLiteral("SELECT STOKKODU, SIPARISMIKTARI, SEVKMIKTARI FROM SP_SIPARISMALZEME"), {},
        [&](QVector<QVariant>&& r) {
            SiparisBakiyesi b;
            b.stokKodu = r[0].toString();
            b.siparis = r[1].toDouble();
            b.sevk = r[2].toDouble();
            b.stok = durum.stokMiktari(b.stokKodu);
            satirlar.push_back(std::move(b));
        },
        hata);
}

// Keeps one demand per row in the same order, also for balances of 0 or less, so the demand index
// in an explosion row can be used directly as an index into these rows.
std::vector<Talep> siparisTalepleri(const std::vector<SiparisBakiyesi>& satirlar)
{
    std::vector<Talep> t;
    t.reserve(satirlar.size());
    for (const SiparisBakiyesi& s : satirlar)
        t.push_back({s.stokKodu, s.bakiye()});
    return t;
}

IhtiyacYazimi malzemePlaniOlustur(const QString& baglanti, const QString& sicilNo, const ReceteKitabi& kitap,
                                  const std::vector<Talep>& talepler)
{
    IhtiyacYazimi y;
    y.patlatma = ToplamSiparisIhtiyaci(kitap, talepler);
    TransactionScope birim(baglanti);
    FbStatement baslik(baglanti, QStringLiteral("INSERT INTO PLANANA (SICILNO) VALUES (?) RETURNING ID"));
    if (!baslik.execute({sicilNo}) || !baslik.hasRow()) {
        y.hata = baslik.lastUserMessage();
        return y;
    }
    // The detail rows carry this id, so the header has to be inserted first; both stay in the same
    // unit of work. The id reaches the caller only after the commit.
    const int planId = baslik.value(0).toInt();
    if (!ihtiyacSatirlariniYaz(baglanti, QStringLiteral("PLANDETAY"), planId, kitap, y)) return y;
    if (!birim.commit()) {
        y.hata = birim.lastError();
        // The writer had already set the count, but without the commit those rows do not exist.
        y.satirSayisi = 0;
        return y;
    }
    y.planId = planId;
    y.tamam = true;
    return y;
}

IhtiyacYazimi ihtiyacTablosunaYaz(const QString& baglanti, IhtiyacTablosu tablo, const ReceteKitabi& kitap,
                                  const std::vector<Talep>& talepler)
{
    IhtiyacYazimi y;
    y.patlatma = ToplamSiparisIhtiyaci(kitap, talepler);
    TransactionScope birim(baglanti);
    const QString ad = ihtiyacTabloAdi(tablo);
    // Emptying belongs to the same unit of work as the inserts; committed on its own, it would
    // leave the table empty when a later batch is refused.
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM %1").arg(ad));
    if (!sil.execute({})) {
        y.hata = sil.lastUserMessage();
        return y;
    }
    if (!ihtiyacSatirlariniYaz(baglanti, ad, 0, kitap, y)) return y;
    if (!birim.commit()) {
        y.hata = birim.lastError();
        y.satirSayisi = 0;
        return y;
    }
    y.tamam = true;
    return y;
}

bool planToplamlariOku(const QString& baglanti, int planId, const StokDurumu& durum,
                       std::vector<PlanToplami>& satirlar, QString* hata)
{
    return planToplamSatirlariniOku(
        baglanti, QStringLiteral("SELECT TIP, STOKKODU, MIKTAR FROM SP_PLANMALZEMEIHTIYAC(?)"), {planId},
        durum, satirlar, hata);
}

bool ihtiyacToplamlariOku(const QString& baglanti, IhtiyacTablosu tablo, const StokDurumu& durum,
                          std::vector<PlanToplami>& satirlar, QString* hata)
{
    return planToplamSatirlariniOku(
        baglanti, QStringLiteral("SELECT TIP, STOKKODU, MIKTAR FROM SP_%1").arg(ihtiyacTabloAdi(tablo)), {},
        durum, satirlar, hata);
}

bool yariMamulDahilEt(const QString& baglanti, const ReceteKitabi& kitap, int planId,
                      const std::vector<PlanToplami>& toplamlar, QString* hata)
{
    // Computed from the totals handed in, not read again here, so the caller must pass the totals
    // of this same plan. An empty result still deletes the earlier rows and commits.
    const std::vector<KalemMiktari> satirlar = yariMamulDahil(kitap, toplamlar);
    TransactionScope birim(baglanti);
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM PLANDETAY_YM WHERE ANAPLANID = ?"));
    if (!sil.execute({planId})) return ihtiyacOkuHatasi(hata, sil.lastUserMessage());
    IhtiyacTopluEkleme ekle(baglanti, QStringLiteral("PLANDETAY_YM"),
                            {{QStringLiteral("STOKKODU"), QStringLiteral("VARCHAR(30)")},
                             {QStringLiteral("ANAPLANID"), QStringLiteral("INTEGER")},
                             {QStringLiteral("MIKTAR"), QStringLiteral("DOUBLE PRECISION")}});
    for (const KalemMiktari& s : satirlar)
        if (!ekle.ekle({s.stokKodu, planId, s.miktar})) return ihtiyacOkuHatasi(hata, ekle.hata());
    if (!ekle.bitir()) return ihtiyacOkuHatasi(hata, ekle.hata());
    if (!birim.commit()) return ihtiyacOkuHatasi(hata, birim.lastError());
    return true;
}

bool planYmToplamlariOku(const QString& baglanti, int planId, const StokDurumu& durum,
                         std::vector<PlanToplami>& satirlar, QString* hata)
{
    // The constant first column keeps the positions that the shared reader expects, since this
    // procedure is read without a type.
    return planToplamSatirlariniOku(baglanti,
                                    QStringLiteral("SELECT '', STOKKODU, MIKTAR FROM SP_PLANYMDAHIL(?)"),
                                    {planId}, durum, satirlar, hata);
}

} // namespace kivra::uretim
