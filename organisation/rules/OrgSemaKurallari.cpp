/*
 * Turns chart rows into node texts, shapes and sizes, and changes the ORGANIGRAM tree. A node
 * hangs on its parent through PARENTID, null at the top, and ORDIR gives its place among its
 * siblings. The free functions touch no database. The OrgSema methods that write clear hata_
 * first, do their work in a transaction and leave the user's message in hata_ when they fail, so
 * sonHata() must be read before the next such call. Several statements share calistir, which works
 * on the connection by name.
 */
#include "OrgSemaKurallari.h"

#include "platform/db/DbErrors.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace org
{

namespace
{
QString satirlar(const QStringList& parcalar, int genislik)
{
    // The cut comes after the join, so line breaks count towards the width and the last parts are
    // lost first: a long title can push the surname out of the label.
    return parcalar.join(QLatin1Char('\n')).left(genislik);
}

const QStringList& sekiller()
{
    // The position in this list is the shape index that sekilIndeksi and sekilAdi exchange, so
    // reordering it changes what each index means.
    static const QStringList s = {QStringLiteral("Dörtgen"), QStringLiteral("Eliptik Dörtgen"),
                                  QStringLiteral("Daire"), QStringLiteral("Baklava")};
    return s;
}

// Runs one statement (in the open unit of work, when there is one); false with the user's message in `hata`.
// `ilk` receives the first column of the first row, NULL when there is none.
bool calistir(const QString& baglanti, const QString& sql, const QVector<QVariant>& degerler, QString* hata,
              QVariant* ilk = nullptr)
{
    kivra::db::FbStatement st(baglanti, sql);
    if (!st.execute(degerler)) {
        *hata = st.lastUserMessage();
        return false;
    }
    // With no row the caller gets a null value, which toInt() turns into 0.
    if (ilk) *ilk = st.hasRow() ? st.value(0) : QVariant();
    return true;
}
} // namespace

QString etiket(const DugumMetni& d, EtiketModu mod)
{
    switch (mod) {
    case EtiketModu::Unvan:
        return d.name.left(60);
    case EtiketModu::Sorumlu:
        return satirlar({d.sicilNo, d.adi, d.soyadi}, 60);
    case EtiketModu::UnvanSorumlu:
        // The extra line marks a person who holds the post by proxy; it takes up part of the same
        // 60 characters.
        return d.vekaleten ? satirlar({d.name, QStringLiteral("vekaleten"), d.sicilNo, d.adi, d.soyadi}, 60)
                           : satirlar({d.name, d.sicilNo, d.adi, d.soyadi}, 60);
    case EtiketModu::Birim:
        return d.birimTanimi.left(75);
    case EtiketModu::SicilBirim:
        return satirlar({d.birimTanimi, d.sicilNo, d.adi, d.soyadi}, 75);
    case EtiketModu::DepartmanAciklama:
        return d.departmanAciklama.left(75);
    case EtiketModu::PersonelDepartman:
        return satirlar({d.departmanAciklama, d.sicilNo, d.adi, d.soyadi}, 100);
    }
    return d.name;
}

int sekilIndeksi(const QString& tip)
{
    const QString t = tip.trimmed();
    for (int i = 0; i < sekiller().size(); ++i)
        if (QString::compare(sekiller()[i], t, Qt::CaseInsensitive) == 0 ||
            sekiller()[i].toLower() == t.toLower())
            return i;
    return 0;
}

QString sekilAdi(int indeks)
{
    // An index outside the list falls back to the first shape, matching the 0 that sekilIndeksi
    // returns for an unknown name.
    return sekiller().value(indeks, sekiller().first());
}

QSizeF dugumBoyutu(const QVariant& genislik, const QVariant& yukseklik, const QSizeF& varsayilan)
{
    // A null or non-numeric value becomes 0 and so takes the default. Width and height are judged
    // separately: 120 by 50 gives width 120 with the default height, since 50 itself does not
    // count.
    const int g = genislik.toInt(), y = yukseklik.toInt();
    return QSizeF(g > 50 ? g : varsayilan.width(), y > 50 ? y : varsayilan.height());
}

// Works in three steps: find the parent and place, take a new ID, insert the row. `ust` stays null
// for a top node. Once shifts the later siblings and takes the selected node's place, whereas the
// other cases ask for the next free place at the end.
int OrgSema::bolumEkle(const Bolum& b, int seciliId, EklemeYeri yer)
{
    hata_.clear();
    if (b.name.trimmed().isEmpty()) {
        hata_ = QStringLiteral("Dikkat GÖREVİ Alanı için Geçerli Bir Değer Girmelisiniz...");
        return 0;
    }
    // Opened before the first read, so that shifting the siblings and inserting the row are
    // committed together; an early return leaves without commit.
    kivra::db::TransactionScope birim(baglanti_);
    QVariant ust; // parent of the new node
    int sira = 0;
    if (seciliId > 0) {
        kivra::db::FbStatement secili(baglanti_,
                                      QStringLiteral("SELECT PARENTID, ORDIR FROM ORGANIGRAM WHERE ID = ?"));
        if (!secili.execute({seciliId})) {
            hata_ = secili.lastUserMessage();
            return 0;
        }
        if (!secili.hasRow()) {
            // `ust` is still null here, so the block for the last place below looks among the top
            // nodes.
            seciliId = 0; // the selected node is gone: add at the top
        } else if (yer == EklemeYeri::Once) {
            ust = secili.value(0);
            sira = secili.value(1).toInt();
            // The selected node and the siblings after it move one place on.
            const bool kokte = ust.isNull();
            // With siblings at 0, 1 and 2 and the node at 1 selected, 1 and 2 become 2 and 3, and
            // the new node takes 1. A null ORDIR counts as 0, in step with toInt() above.
            if (!calistir(baglanti_,
                          kokte ? QStringLiteral("UPDATE ORGANIGRAM SET ORDIR = COALESCE(ORDIR, 0) + 1 "
                                                 "WHERE PARENTID IS NULL AND COALESCE(ORDIR, 0) >= ?")
                                : QStringLiteral("UPDATE ORGANIGRAM SET ORDIR = COALESCE(ORDIR, 0) + 1 "
                                                 "WHERE PARENTID = ? AND COALESCE(ORDIR, 0) >= ?"),
                          kokte ? QVector<QVariant>{sira} : QVector<QVariant>{ust, sira}, &hata_))
                return 0;
        } else {
            // The place among the children is found in the next block.
            ust = seciliId;
        }
    }
    // MAX ignores nulls and is null without siblings, so -1 + 1 gives place 0 to a first child;
    // with the highest place 4 the new node gets 5.
    if (seciliId <= 0 || yer == EklemeYeri::SonAltBolum) {
        QVariant sonraki;
        const bool kokte = ust.isNull();
        if (!calistir(baglanti_,
                      kokte
                          ? QStringLiteral(
                                "SELECT COALESCE(MAX(ORDIR), -1) + 1 FROM ORGANIGRAM WHERE PARENTID IS NULL")
                          : QStringLiteral(
                                "SELECT COALESCE(MAX(ORDIR), -1) + 1 FROM ORGANIGRAM WHERE PARENTID = ?"),
                      kokte ? QVector<QVariant>{} : QVector<QVariant>{ust}, &hata_, &sonraki))
            return 0;
        sira = sonraki.toInt();
    }
    // Blank optional texts are stored as NULL instead of empty strings.
    auto bos = [](const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s); };
    QVariant yeniId;
    // The ID is drawn before the insert so that it can be returned. Firebird generators stand
    // outside transactions, so a failed insert leaves a gap in the numbers.
    if (!calistir(baglanti_, QStringLiteral("SELECT GEN_ID(GEN_ORGANIGRAM_ID, 1) FROM RDB$DATABASE"), {},
                  &hata_, &yeniId))
        return 0;
    const int id = yeniId.toInt();
    if (!calistir(baglanti_,
                  QStringLiteral(
                      "INSERT INTO ORGANIGRAM (ID, PARENTID, ORDIR, NAME, SICILNO, ADI, SOYADI, "
                      "DEPARTMANKODU, GOREVTANIMNO, TIP, RENK) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {id, ust, sira, b.name.left(50), bos(b.sicilNo), bos(b.adi), bos(b.soyadi),
                   bos(b.departmanKodu), bos(b.gorevTanimNo), bos(b.tip), b.renk},
                  &hata_))
        return 0;
    if (!birim.commit()) {
        hata_ = birim.lastError();
        return 0;
    }
    return id;
}

// Checks the new parent's ancestors, finds the place after its last child, then rewrites PARENTID
// and ORDIR. The node's own children need no change, since they refer to it by ID.
bool OrgSema::tasi(int id, int yeniUstId)
{
    hata_.clear();
    kivra::db::TransactionScope birim(baglanti_);
    // Walk up from the new parent: meeting the node itself means a cycle.
    kivra::db::FbStatement ustu(baglanti_, QStringLiteral("SELECT PARENTID FROM ORGANIGRAM WHERE ID = ?"));
    // Moving to the top (0) skips the walk. The first step compares the new parent itself, so a
    // node cannot go under itself either. The step limit ends the walk when the stored parents
    // already form a loop.
    for (int p = yeniUstId, adim = 0; p > 0 && adim < 100000; ++adim) {
        if (p == id) {
            hata_ = QStringLiteral("Bir Bölüm Kendi Alt Bölümünün Altına Taşınamaz...");
            return false;
        }
        if (!ustu.execute({p})) {
            hata_ = ustu.lastUserMessage();
            return false;
        }
        // A top node's null parent reads as 0, which ends the walk.
        p = ustu.hasRow() ? ustu.value(0).toInt() : 0;
    }
    QVariant sira;
    if (!calistir(
            baglanti_,
            yeniUstId > 0
                ? QStringLiteral("SELECT COALESCE(MAX(ORDIR), -1) + 1 FROM ORGANIGRAM WHERE PARENTID = ?")
                : QStringLiteral(
                      "SELECT COALESCE(MAX(ORDIR), -1) + 1 FROM ORGANIGRAM WHERE PARENTID IS NULL"),
            yeniUstId > 0 ? QVector<QVariant>{yeniUstId} : QVector<QVariant>{}, &hata_, &sira))
        return false;
    // The top is stored as NULL, not 0, because the queries for top nodes test PARENTID IS NULL.
    // The old siblings keep their places, so a gap may remain there; order depends on comparing
    // ORDIR, not on consecutive numbers.
    if (!calistir(baglanti_, QStringLiteral("UPDATE ORGANIGRAM SET PARENTID = ?, ORDIR = ? WHERE ID = ?"),
                  {yeniUstId > 0 ? QVariant(yeniUstId) : QVariant(), sira.toInt(), id}, &hata_))
        return false;
    if (!birim.commit()) {
        hata_ = birim.lastError();
        return false;
    }
    return true;
}

bool OrgSema::altBolumuVar(int id)
{
    QSqlQuery q(QSqlDatabase::database(baglanti_));
    // EXISTS over the one-row RDB$DATABASE returns one row or none, without fetching the children.
    q.prepare(QStringLiteral(
        "SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM ORGANIGRAM WHERE PARENTID = ?)"));
    q.addBindValue(id);
    return q.exec() && q.next();
}

int OrgSema::yillikHedefSayisi(int id)
{
    QSqlDatabase db = QSqlDatabase::database(baglanti_);
    // The yearly goals live in their own subsystem's table, which an older database may not have.
    QSqlQuery t(db);
    // Asking the system table first keeps the count below from naming a table that does not exist;
    // without the table there are 0 goals.
    if (!t.exec(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'HEDEFYILLIK'")) ||
        !t.next())
        return 0;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM HEDEFYILLIK WHERE SURECID = ?"));
    q.addBindValue(id);
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

bool OrgSema::sil(int id)
{
    hata_.clear();
    if (altBolumuVar(id)) {
        hata_ = QStringLiteral("Silmek İstediğiniz Bölümün Altında Başka Bir Bölüm Var.");
        return false;
    }
    // The count also decides whether the goals' DELETE runs at all: a database without HEDEFYILLIK
    // gives 0, and the statement on that table is skipped.
    const bool hedefVar = yillikHedefSayisi(id) > 0;
    kivra::db::TransactionScope birim(baglanti_);
    if (hedefVar &&
        !calistir(baglanti_, QStringLiteral("DELETE FROM HEDEFYILLIK WHERE SURECID = ?"), {id}, &hata_))
        return false;
    // Runs after the goals are deleted and before the common commit, so a failure here keeps the
    // goals too.
    if (!calistir(baglanti_, QStringLiteral("DELETE FROM ORGANIGRAM WHERE ID = ?"), {id}, &hata_))
        return false;
    if (!birim.commit()) {
        hata_ = birim.lastError();
        return false;
    }
    return true;
}

bool OrgSema::adiniDegistir(int id, const QString& ad)
{
    hata_.clear();
    // The trimmed text is both tested and stored, so a title of spaces is refused before the
    // database is asked.
    if (ad.trimmed().isEmpty()) {
        hata_ = QStringLiteral("Dikkat GÖREVİ Alanı için Geçerli Bir Değer Girmelisiniz...");
        return false;
    }
    // A name longer than the column is refused with its message, never cut.
    return kivra::db::inUnit(baglanti_, [&] {
        return calistir(baglanti_, QStringLiteral("UPDATE ORGANIGRAM SET NAME = ? WHERE ID = ?"),
                        {ad.trimmed(), id}, &hata_);
    });
}

} // namespace org
