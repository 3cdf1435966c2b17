#include "OrgSemaKurallari.h"

#include "platform/db/DbErrors.h"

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
    return parcalar.join(QLatin1Char('\n')).left(genislik);
}

const QStringList& sekiller()
{
    static const QStringList s = {QStringLiteral("Dörtgen"), QStringLiteral("Eliptik Dörtgen"),
                                  QStringLiteral("Daire"), QStringLiteral("Baklava")};
    return s;
}

// One unit of work on the connection: committed by commit(), rolled back otherwise.
class Islem
{
public:
    explicit Islem(const QString& baglanti) : db_(QSqlDatabase::database(baglanti))
    {
        acik_ = db_.transaction();
    }
    ~Islem()
    {
        if (acik_) db_.rollback();
    }
    bool acik() const { return acik_; }
    bool commit()
    {
        acik_ = false;
        return db_.commit();
    }
    QSqlDatabase& db() { return db_; }

private:
    QSqlDatabase db_;
    bool acik_ = false;
};
} // namespace

QString etiket(const DugumMetni& d, EtiketModu mod)
{
    switch (mod) {
    case EtiketModu::Unvan:
        return d.name.left(60);
    case EtiketModu::Sorumlu:
        return satirlar({d.sicilNo, d.adi, d.soyadi}, 60);
    case EtiketModu::UnvanSorumlu:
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
    return sekiller().value(indeks, sekiller().first());
}

QSizeF dugumBoyutu(const QVariant& genislik, const QVariant& yukseklik, const QSizeF& varsayilan)
{
    const int g = genislik.toInt(), y = yukseklik.toInt();
    return QSizeF(g > 50 ? g : varsayilan.width(), y > 50 ? y : varsayilan.height());
}

int OrgSema::bolumEkle(const Bolum& b, int seciliId, EklemeYeri yer)
{
    hata_.clear();
    if (b.name.trimmed().isEmpty()) {
        hata_ = QStringLiteral("Dikkat GÖREVİ Alanı için Geçerli Bir Değer Girmelisiniz...");
        return 0;
    }
    Islem islem(baglanti_);
    QSqlQuery q(islem.db());
    QVariant ust; // parent of the new node
    int sira = 0;
    auto hata = [&](const QSqlQuery& query) {
        hata_ = kivra::db::userMessage(query.lastError(), islem.db());
        return 0;
    };
    if (seciliId > 0) {
        q.prepare(QStringLiteral("SELECT PARENTID, ORDIR FROM ORGANIGRAM WHERE ID = ?"));
        q.addBindValue(seciliId);
        if (!q.exec()) return hata(q);
        if (!q.next())
            seciliId = 0; // the selected node is gone: add at the top
        else if (yer == EklemeYeri::Once) {
            ust = q.value(0);
            sira = q.value(1).toInt();
            // The selected node and the siblings after it move one place on.
            QSqlQuery kaydir(islem.db());
            kaydir.prepare(ust.isNull()
                               ? QStringLiteral("UPDATE ORGANIGRAM SET ORDIR = COALESCE(ORDIR, 0) + 1 "
                                                "WHERE PARENTID IS NULL AND COALESCE(ORDIR, 0) >= ?")
                               : QStringLiteral("UPDATE ORGANIGRAM SET ORDIR = COALESCE(ORDIR, 0) + 1 "
                                                "WHERE PARENTID = ? AND COALESCE(ORDIR, 0) >= ?"));
            if (!ust.isNull()) kaydir.addBindValue(ust);
            kaydir.addBindValue(sira);
            if (!kaydir.exec()) return hata(kaydir);
        } else {
            ust = seciliId;
        }
    }
    if (seciliId <= 0 || yer == EklemeYeri::SonAltBolum) {
        q.prepare(
            ust.isNull()
                ? QStringLiteral("SELECT COALESCE(MAX(ORDIR), -1) + 1 FROM ORGANIGRAM WHERE PARENTID IS NULL")
                : QStringLiteral("SELECT COALESCE(MAX(ORDIR), -1) + 1 FROM ORGANIGRAM WHERE PARENTID = ?"));
        if (!ust.isNull()) q.addBindValue(ust);
        if (!q.exec() || !q.next()) return hata(q);
        sira = q.value(0).toInt();
    }
    auto bos = [](const QString& s) {
        return s.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
    };
    if (!q.exec(QStringLiteral("SELECT GEN_ID(GEN_ORGANIGRAM_ID, 1) FROM RDB$DATABASE")) || !q.next())
        return hata(q);
    const int id = q.value(0).toInt();
    q.prepare(QStringLiteral(
        "INSERT INTO ORGANIGRAM (ID, PARENTID, ORDIR, NAME, SICILNO, ADI, SOYADI, DEPARTMANKODU, "
        "GOREVTANIMNO, TIP, RENK) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(id);
    q.addBindValue(ust.isNull() ? QVariant(QMetaType(QMetaType::Int)) : ust);
    q.addBindValue(sira);
    q.addBindValue(b.name.left(50));
    q.addBindValue(bos(b.sicilNo));
    q.addBindValue(bos(b.adi));
    q.addBindValue(bos(b.soyadi));
    q.addBindValue(bos(b.departmanKodu));
    q.addBindValue(bos(b.gorevTanimNo));
    q.addBindValue(bos(b.tip));
    q.addBindValue(b.renk);
    if (!q.exec()) return hata(q);
    if (!islem.commit()) {
        hata_ = islem.db().lastError().text();
        return 0;
    }
    return id;
}

bool OrgSema::tasi(int id, int yeniUstId)
{
    hata_.clear();
    Islem islem(baglanti_);
    QSqlQuery q(islem.db());
    // Walk up from the new parent: meeting the node itself means a cycle.
    for (int p = yeniUstId, adim = 0; p > 0 && adim < 100000; ++adim) {
        if (p == id) {
            hata_ = QStringLiteral("Bir Bölüm Kendi Alt Bölümünün Altına Taşınamaz...");
            return false;
        }
        q.prepare(QStringLiteral("SELECT PARENTID FROM ORGANIGRAM WHERE ID = ?"));
        q.addBindValue(p);
        if (!q.exec()) {
            hata_ = kivra::db::userMessage(q.lastError(), islem.db());
            return false;
        }
        p = q.next() ? q.value(0).toInt() : 0;
    }
    q.prepare(
        yeniUstId > 0
            ? QStringLiteral("SELECT COALESCE(MAX(ORDIR), -1) + 1 FROM ORGANIGRAM WHERE PARENTID = ?")
            : QStringLiteral("SELECT COALESCE(MAX(ORDIR), -1) + 1 FROM ORGANIGRAM WHERE PARENTID IS NULL"));
    if (yeniUstId > 0) q.addBindValue(yeniUstId);
    if (!q.exec() || !q.next()) {
        hata_ = kivra::db::userMessage(q.lastError(), islem.db());
        return false;
    }
    const int sira = q.value(0).toInt();
    q.prepare(QStringLiteral("UPDATE ORGANIGRAM SET PARENTID = ?, ORDIR = ? WHERE ID = ?"));
    q.addBindValue(yeniUstId > 0 ? QVariant(yeniUstId) : QVariant(QMetaType(QMetaType::Int)));
    q.addBindValue(sira);
    q.addBindValue(id);
    if (!q.exec()) {
        hata_ = kivra::db::userMessage(q.lastError(), islem.db());
        return false;
    }
    return islem.commit();
}

bool OrgSema::altBolumuVar(int id)
{
    QSqlQuery q(QSqlDatabase::database(baglanti_));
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
    const bool hedefVar = yillikHedefSayisi(id) > 0;
    Islem islem(baglanti_);
    QSqlQuery q(islem.db());
    if (hedefVar) {
        q.prepare(QStringLiteral("DELETE FROM HEDEFYILLIK WHERE SURECID = ?"));
        q.addBindValue(id);
        if (!q.exec()) {
            hata_ = kivra::db::userMessage(q.lastError(), islem.db());
            return false;
        }
    }
    q.prepare(QStringLiteral("DELETE FROM ORGANIGRAM WHERE ID = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        hata_ = kivra::db::userMessage(q.lastError(), islem.db());
        return false;
    }
    return islem.commit();
}

bool OrgSema::adiniDegistir(int id, const QString& ad)
{
    hata_.clear();
    if (ad.trimmed().isEmpty()) {
        hata_ = QStringLiteral("Dikkat GÖREVİ Alanı için Geçerli Bir Değer Girmelisiniz...");
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(baglanti_));
    q.prepare(QStringLiteral("UPDATE ORGANIGRAM SET NAME = ? WHERE ID = ?"));
    q.addBindValue(ad.trimmed().left(50));
    q.addBindValue(id);
    if (!q.exec()) {
        hata_ = kivra::db::userMessage(q.lastError(), QSqlDatabase::database(baglanti_));
        return false;
    }
    return true;
}

} // namespace org
