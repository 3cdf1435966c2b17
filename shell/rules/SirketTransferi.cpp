/*
 * Copies the tables of one tab from a source database into a target, inserting the rows the target
 * lacks and updating or skipping those it has. aktar walks the list that tablolar gives for the
 * tab and hands each table to tabloAktar, which builds its SQL from the columns both databases
 * share and looks up each source row in a hash of the target's keys. A failure inside a table
 * travels as Hata up to aktar, which rolls the target back. The counts of a table reach Sonuc only
 * once that table is done.
 */
#include "SirketTransferi.h"

#include "platform/db/DbErrors.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace transfer
{

// The lists are built once and returned by reference. Their order is the copy order of aktar, so a
// card such as STOKKART is written before its detail tables. An entry without aralik ignores the
// range boxes, and one with secenek is copied only when that caption is among the chosen ones.
const QList<Tablo>& tablolar(Sekme sekme)
{
    static const QString tip = QStringLiteral("DOKUMANTIPI");
    static const QString grup = QStringLiteral("DOKUMANGRUP");
    static const QList<Tablo> stok = {
        {QStringLiteral("STOKBIRIMLERI"),
         {QStringLiteral("BIRIM")},
         {},
         {},
         QStringLiteral("Stok Birimleri... OK"),
         {}},
        {QStringLiteral("STOKKART"),
         {QStringLiteral("STOKKODU")},
         QStringLiteral("STOKKODU"),
         {},
         QStringLiteral("Stok Kartı... OK"),
         {}},
        {QStringLiteral("STOKFIZIKI"),
         {QStringLiteral("STOKKODU")},
         QStringLiteral("STOKKODU"),
         QStringLiteral("Fiziki Bilgileri"),
         QStringLiteral("Stok Fiziki...OK"),
         {}},
        {QStringLiteral("STOKKARTYERLESIM"),
         {QStringLiteral("STOKKODU"), QStringLiteral("YERLESIMI")},
         QStringLiteral("STOKKODU"),
         QStringLiteral("Depo Yerleşim Bilgileri"),
         QStringLiteral("Stok Yerleşimi...OK"),
         {}},
    };
    static const QList<Tablo> personel = {
        {QStringLiteral("PERSONEL"),
         {QStringLiteral("SICILNO")},
         QStringLiteral("SICILNO"),
         {},
         QStringLiteral("Personel... OK"),
         {}},
        {QStringLiteral("PERSONELKIMLIK"),
         {QStringLiteral("SICILNO")},
         QStringLiteral("SICILNO"),
         QStringLiteral("Kimlik Bilgileri"),
         QStringLiteral("Personel Kimlik... OK"),
         {}},
        {QStringLiteral("PERSONELAILE"),
         {QStringLiteral("SICILNO"), QStringLiteral("ADISOYADI"), QStringLiteral("DERECE")},
         QStringLiteral("SICILNO"),
         QStringLiteral("Aile Bilgileri"),
         QStringLiteral("Personel Aile Bilgilierli...OK"),
         {}},
        {QStringLiteral("PERSONELIKAMETGAH"),
         {QStringLiteral("SICILNO")},
         QStringLiteral("SICILNO"),
         QStringLiteral("İkametgah Bilgileri"),
         QStringLiteral("Personel İkametgah Bilgileri...OK"),
         {}},
    };
    static const QList<Tablo> cari = {
        {QStringLiteral("CARIKART"),
         {QStringLiteral("HESAPKODU")},
         QStringLiteral("HESAPKODU"),
         {},
         QStringLiteral("Cari Kart... OK"),
         {}},
    };
    // Both the document and the report tab start with these two definition tables. They have no
    // range column, so they are copied whole even when the user limits the codes.
    static const Tablo tipler{tip, {tip}, {}, {}, QStringLiteral("Dokuman Tip Tanımları... OK"), {}};
    static const Tablo gruplar{grup, {grup}, {}, {}, QStringLiteral("Dokuman Grup Tanımları... OK"), {}};
    // Mirror rows of report layouts (format 11) are made by the target's own trigger with their layout.
    static const QList<Tablo> dokuman = {
        tipler,
        gruplar,
        {QStringLiteral("DOKUMANLAR"),
         {QStringLiteral("DOKUMANKODU")},
         QStringLiteral("DOKUMANKODU"),
         {},
         QStringLiteral("Dokumanlar  ... OK"),
         QStringLiteral("FORMAT IS DISTINCT FROM 11")},
    };
    static const QList<Tablo> rapor = {
        tipler,
        gruplar,
        {QStringLiteral("RAPORLISTESI"),
         {QStringLiteral("RAPORKODU")},
         QStringLiteral("RAPORKODU"),
         {},
         QStringLiteral("Rapor Listesi ... OK"),
         {}},
    };
    switch (sekme) {
    case Sekme::Stok:
        return stok;
    case Sekme::Personel:
        return personel;
    case Sekme::Cari:
        return cari;
    case Sekme::Dokuman:
        return dokuman;
    // Leaves the switch for the return below it, which gives every path a result.
    case Sekme::Rapor:
        break;
    }
    return rapor;
}

namespace
{

// Names reach the SQL only after this check, quoted.
bool gecerliAd(const QString& ad)
{
    // Accepts 1 to 63 characters: a capital letter, then capitals, digits, "_" or "$". Lower case,
    // blanks and quotes are refused, so a column with such a name is left out of the copy and such
    // a table name stops it.
    static const QRegularExpression desen(QStringLiteral("^[A-Z][A-Z0-9_$]{0,62}$"));
    return desen.match(ad).hasMatch();
}

// Adds the quotes without escaping anything, so the name must not hold a quote itself. A quoted
// name is case-sensitive in Firebird and has to match the stored spelling exactly.
QString alinti(const QString& ad)
{
    return QLatin1Char('"') + ad + QLatin1Char('"');
}

// Thrown by the helpers below and caught in aktar, which puts the text into Sonuc::hata.
struct Hata {
    QString metin;
};

// The stored columns of a table (computed ones left out), in their order; empty when there is no table.
QStringList sutunlar(QSqlDatabase db, const QString& tablo)
{
    QSqlQuery q(db);
    // System names come padded with blanks; without TRIM they would not equal the plain names that
    // tabloAktar looks for. Computed columns are left out because they cannot be written.
    q.prepare(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF "
                             "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                             "WHERE RF.RDB$RELATION_NAME = :T AND F.RDB$COMPUTED_BLR IS NULL "
                             "ORDER BY RF.RDB$FIELD_POSITION"));
    q.bindValue(QStringLiteral(":T"), tablo);
    if (!q.exec()) throw Hata{q.lastError().text()};
    QStringList liste;
    while (q.next())
        liste << q.value(0).toString();
    return liste;
}

// A query that fails counts as no generator; tabloAktar then leaves ID out of its INSERT.
bool uretecVar(QSqlDatabase db, const QString& ad)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :G"));
    q.bindValue(QStringLiteral(":G"), ad);
    return q.exec() && q.next();
}

// Joins the key fields into one hash key. Each field gets a mark, 1 for NULL or 2 for a value, and
// ends with the character 0x1f, so NULL differs from an empty text and ("AB", "C") from ("A",
// "BC"). The row is passed as a callable, which lets a source query and a fetched target row share
// the same format; both sides must use it or no keys would meet.
template <class Satir> QString anahtarMetni(const Satir& satir, const QList<int>& alanlar)
{
    QString k;
    for (int i : alanlar) {
        const QVariant v = satir(i);
        k += v.isNull() ? QStringLiteral("\x01") : QStringLiteral("\x02") + v.toString();
        k += QChar(0x1f);
    }
    return k;
}

// Outcome of one table. Each source row read raises exactly one of the three, so after a full run
// they add up to okunan.
struct Sayac {
    int eklenen = 0;
    int guncellenen = 0;
    int atlanan = 0;
};

// Copies one table inside the transaction that aktar has opened on the target. It checks the names
// and columns, opens the source query, loads the target's keys and then inserts, updates or skips
// row by row. Any failure throws Hata and leaves the undoing to aktar. okunan must point to a
// counter, which is raised for each source row.
Sayac tabloAktar(QSqlDatabase kaynak, QSqlDatabase hedef, const Tablo& t, const Secenekler& s, int* okunan)
{
    Sayac sayac;
    if (!gecerliAd(t.tablo)) throw Hata{QStringLiteral("Geçersiz tablo adı: ") + t.tablo};
    const QStringList kaynakSutunlari = sutunlar(kaynak, t.tablo);
    const QStringList hedefSutunlari = sutunlar(hedef, t.tablo);
    if (kaynakSutunlari.isEmpty())
        throw Hata{QStringLiteral("Kaynak veri tabanında %1 tablosu bulunamadı.").arg(t.tablo)};
    if (hedefSutunlari.isEmpty())
        throw Hata{QStringLiteral("Hedef veri tabanında %1 tablosu bulunamadı.").arg(t.tablo)};
    // The key must exist on both sides, since it is read from the source rows and also selected
    // from the target.
    for (const QString& k : t.anahtar)
        if (!kaynakSutunlari.contains(k) || !hedefSutunlari.contains(k))
            throw Hata{QStringLiteral("%1 tablosunda %2 alanı bulunamadı.").arg(t.tablo, k)};

    // Columns the target lacks are not copied; the target gives new rows their own ID.
    QStringList kopya;
    // kopya fixes the column order for the source SELECT, the INSERT list and the SET list alike;
    // values are bound by position, so the three must stay in step.
    for (const QString& c : kaynakSutunlari)
        if (c != QLatin1String("ID") && hedefSutunlari.contains(c) && gecerliAd(c)) kopya << c;
    const bool idVar = hedefSutunlari.contains(QStringLiteral("ID"));

    // Source rows of the range: both boxes a closed range, one box an open one.
    QStringList kosullar;
    // With "A100" as the start and an empty end, only the >= condition is added. The same flags
    // decide the binding further down, so a placeholder and its value come together or not at all.
    const bool bas = !t.aralik.isEmpty() && !s.baslangic.isEmpty();
    const bool bit = !t.aralik.isEmpty() && !s.bitis.isEmpty();
    if (bas) kosullar << alinti(t.aralik) + QStringLiteral(" >= :BAS");
    if (bit) kosullar << alinti(t.aralik) + QStringLiteral(" <= :BIT");
    if (!t.kosul.isEmpty()) kosullar << t.kosul;
    QStringList alintili;
    for (const QString& c : kopya)
        alintili << alinti(c);
    QStringList anahtarAlintili;
    for (const QString& c : t.anahtar)
        anahtarAlintili << alinti(c);
    QString secim = QStringLiteral("SELECT ") + alintili.join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM ") + alinti(t.tablo);
    if (!kosullar.isEmpty()) secim += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    secim += QStringLiteral(" ORDER BY ") +
             (t.aralik.isEmpty() ? anahtarAlintili.join(QStringLiteral(", ")) : alinti(t.aralik));
    QSqlQuery kq(kaynak);
    // The rows are walked once from first to last, so the driver need not keep earlier ones for
    // going back.
    kq.setForwardOnly(true);
    kq.prepare(secim);
    if (bas) kq.bindValue(QStringLiteral(":BAS"), s.baslangic);
    if (bit) kq.bindValue(QStringLiteral(":BIT"), s.bitis);
    if (!kq.exec()) throw Hata{kq.lastError().text()};

    // The target's rows by their key, read once, in the unit (rows written by it included).
    const QStringList hedefAnahtari = idVar ? QStringList{QStringLiteral("ID")} : t.anahtar;
    QStringList hedefAnahtarAlintili;
    for (const QString& c : hedefAnahtari)
        hedefAnahtarAlintili << alinti(c);
    QHash<QString, QVariantList> hedefler;
    {
        // The columns that locate a row come first, then its natural key. ORDER BY 1 makes the row
        // with the lowest ID the one kept when a target with IDs holds a key twice.
        const QString sql = QStringLiteral("SELECT ") + hedefAnahtarAlintili.join(QStringLiteral(", ")) +
                            QStringLiteral(", ") + anahtarAlintili.join(QStringLiteral(", ")) +
                            QStringLiteral(" FROM ") + alinti(t.tablo) + QStringLiteral(" ORDER BY 1");
        kivra::db::FbStatement hq(hedef.connectionName(), sql, kivra::db::Access::ReadOnly);
        // Positions of the natural key in that result. For STOKKARTYERLESIM in a target with ID,
        // the columns are ID, STOKKODU and YERLESIMI, so this becomes 1 and 2.
        QList<int> alanlar;
        for (int i = 0; i < t.anahtar.size(); ++i)
            alanlar << hedefAnahtari.size() + i;
        const bool okundu = hq.fetchAll({}, [&](QVector<QVariant>&& satir) {
            const QString k = anahtarMetni([&satir](int i) { return satir.value(i); }, alanlar);
            if (hedefler.contains(k)) return; // the first row of a key answers for it
            hedefler.insert(k, QVariantList(satir.cbegin(), satir.cbegin() + hedefAnahtari.size()));
        });
        if (!okundu) throw Hata{hq.lastError()};
    }

    // One placeholder and one assignment per copied column, in the order of kopya.
    QStringList yerTutucular;
    QStringList atamalar;
    for (int i = 0; i < kopya.size(); ++i) {
        yerTutucular << QStringLiteral("?");
        atamalar << alinti(kopya.at(i)) + QStringLiteral(" = ?");
    }
    QString ekleSql = QStringLiteral("INSERT INTO ") + alinti(t.tablo) + QStringLiteral(" (");
    QString degerler;
    // For STOKKART the name is GEN_STOKKART_ID. When the target has that generator, the INSERT
    // draws the ID from it; otherwise ID is not named in the INSERT and is left to the target.
    // RETURNING reads the ID back in both cases.
    const QString uretec = QStringLiteral("GEN_") + t.tablo + QStringLiteral("_ID");
    if (idVar && uretecVar(hedef, uretec)) {
        ekleSql += QStringLiteral("\"ID\", ");
        degerler = QStringLiteral("NEXT VALUE FOR ") + alinti(uretec) + QStringLiteral(", ");
    }
    ekleSql += alintili.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + degerler +
               yerTutucular.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (idVar) ekleSql += QStringLiteral(" RETURNING \"ID\"");
    QStringList nerede;
    for (int i = 0; i < hedefAnahtari.size(); ++i)
        nerede << hedefAnahtarAlintili.at(i) + QStringLiteral(" = ?");
    const QString guncelleSql = QStringLiteral("UPDATE ") + alinti(t.tablo) + QStringLiteral(" SET ") +
                                atamalar.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                                nerede.join(QStringLiteral(" AND "));

    // Both statements are set up once before the loop and run with new values for each row.
    kivra::db::FbStatement ekle(hedef.connectionName(), ekleSql);
    kivra::db::FbStatement guncelle(hedef.connectionName(), guncelleSql);

    // Positions in kopya are also positions in the source query, because its SELECT lists the same
    // columns in the same order.
    QList<int> kaynakAnahtarAlanlari;
    for (const QString& k : t.anahtar)
        kaynakAnahtarAlanlari << int(kopya.indexOf(k));
    while (kq.next()) {
        // Counted before the skip below, so a source whose rows were all skipped still differs
        // from one without rows.
        ++*okunan;
        const QString k = anahtarMetni([&kq](int i) { return kq.value(i); }, kaynakAnahtarAlanlari);
        const auto bulunan = hedefler.constFind(k);
        // A known key with atla set leaves the target row untouched. This covers a key repeated in
        // the source too, as rows inserted in this run are in the hash.
        if (bulunan != hedefler.constEnd() && s.atla) {
            ++sayac.atlanan;
            continue;
        }
        QVector<QVariant> satir;
        for (int i = 0; i < kopya.size(); ++i)
            satir << kq.value(i);
        if (bulunan != hedefler.constEnd()) {
            // The locating values go after the copied ones, because the WHERE placeholders follow
            // those of SET. With 10 copied columns and an ID, the ID is the 11th value.
            for (const QVariant& v : *bulunan)
                satir << v;
            if (!guncelle.execute(satir)) throw Hata{guncelle.lastUserMessage()};
            ++sayac.guncellenen;
            continue;
        }
        if (!ekle.execute(satir)) throw Hata{ekle.lastUserMessage()};
        QVariantList pk;
        // The stored values must have the shape of hedefAnahtari, since a later UPDATE binds them
        // as they are: the new ID, or the natural key when the table has none.
        if (idVar) {
            if (ekle.hasRow()) pk << ekle.value(0);
        } else {
            for (int i : kaynakAnahtarAlanlari)
                pk << kq.value(i);
        }
        // A second source row of the same key meets this row from now on.
        hedefler.insert(k, pk);
        ++sayac.eklenen;
    }
    return sayac;
}

} // namespace

// Tables run in list order and the first failure ends the tab. tamam is set only after a
// successful commit. On failure, the counts and log lines of tables finished earlier stay in the
// result although their rows were rolled back, so callers must look at tamam first.
Sonuc aktar(QSqlDatabase kaynak, QSqlDatabase hedef, Sekme sekme, const Secenekler& secenekler)
{
    Sonuc sonuc;
    // Every table in one unit on the target: all of it or nothing.
    kivra::db::TransactionScope birim(hedef.connectionName());
    try {
        for (const Tablo& t : tablolar(sekme)) {
            // An optional table whose caption was not chosen is passed over without a log line.
            if (!t.secenek.isEmpty() && !secenekler.secilenler.contains(t.secenek)) continue;
            int okunan = 0;
            const Sayac sayac = tabloAktar(kaynak, hedef, t, secenekler, &okunan);
            // okunan covers only the rows that passed the range and the fixed condition, so the
            // note also appears when documents exist outside them.
            if (t.tablo == QLatin1String("DOKUMANLAR") && okunan == 0)
                sonuc.mesajlar << QStringLiteral("Kaynak Dokuman Tablosunda Kayıt Bulunamamıştır...!");
            sonuc.eklenen += sayac.eklenen;
            sonuc.guncellenen += sayac.guncellenen;
            sonuc.atlanan += sayac.atlanan;
            sonuc.log << t.logSatiri;
        }
    } catch (const Hata& h) {
        birim.rollback();
        sonuc.hata = h.metin;
        return sonuc;
    }
    if (!birim.commit()) {
        sonuc.hata = birim.lastError();
        return sonuc;
    }
    sonuc.tamam = true;
    return sonuc;
}

} // namespace transfer
