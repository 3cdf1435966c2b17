/*
 * Reads and writes template pages, signatures, notices and drafts over the named connection. Plain
 * selects go through sorgu and procedures through StoredProc, while the three writing functions
 * run inside execInUnit or inUnit. The reads answer a failure just like a missing row, with an
 * empty or zero value. The writes tell an error apart in their result and put its text into hata
 * when the caller passes one.
 */
#include "IcerikVeri.h"

#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace icerik
{

namespace
{
// Returns the query prepared but neither bound nor executed. Forward-only has to be set before
// execution, and rows can then be read just once, in order.
QSqlQuery sorgu(const QString& baglanti, const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(baglanti));
    q.setForwardOnly(true);
    q.prepare(sql);
    return q;
}
} // namespace

QByteArray imzaBul(const QString& sicilNo, const QString& baglanti)
{
    kivra::db::StoredProc p(baglanti, QStringLiteral("PR_IMZABUL"), {QStringLiteral("SC")}, true);
    // At most 15 characters are passed on, so a longer number is looked up by its first 15.
    p.setParam(QStringLiteral("SC"), sicilNo.left(15));
    if (!p.exec()) return {};
    return p.out(QStringLiteral("IM")).toByteArray();
}

QString varyasyonSablonu(const QString& tip, const QString& grup, const QString& baglanti)
{
    auto q = sorgu(baglanti, QStringLiteral("SELECT SAYFA FROM DOKUMANSUREC WHERE DOKUMANTIPI = :T AND "
                                            "DOKUMANGRUBU = :G"));
    q.bindValue(QStringLiteral(":T"), tip);
    q.bindValue(QStringLiteral(":G"), grup);
    if (!q.exec() || !q.next()) return {};
    return q.value(0).toString();
}

QString tipSablonu(const QString& tip, const QString& baglanti)
{
    auto q = sorgu(baglanti, QStringLiteral("SELECT SAYFA FROM DOKUMANTIPI WHERE DOKUMANTIPI = :T"));
    q.bindValue(QStringLiteral(":T"), tip);
    if (!q.exec() || !q.next()) return {};
    return q.value(0).toString();
}

KopyaSonucu sablonKopyala(int kaynakId, int hedefId, QString* hata, const QString& baglanti)
{
    // K is the source row and H the target row. The join gives a row only when both ids exist, so
    // either one missing ends in Bulunamadi.
    auto q = sorgu(baglanti, QStringLiteral("SELECT K.DOKUMANTIPI, K.DOKUMANGRUBU, H.DOKUMANTIPI, "
                                            "H.DOKUMANGRUBU FROM DOKUMANSUREC K, DOKUMANSUREC H "
                                            "WHERE K.ID = :K AND H.ID = :H"));
    q.bindValue(QStringLiteral(":K"), kaynakId);
    q.bindValue(QStringLiteral(":H"), hedefId);
    if (!q.exec()) {
        if (hata) *hata = q.lastError().text();
        return KopyaSonucu::Hata;
    }
    if (!q.next()) return KopyaSonucu::Bulunamadi;
    // Compares type and group rather than ids, so two different rows of one variation are refused
    // as well as a row copied onto itself.
    if (q.value(0).toString() == q.value(2).toString() && q.value(1).toString() == q.value(3).toString())
        return KopyaSonucu::AyniVaryasyon;
    // Releases the select before the update runs on the same connection.
    q.finish();
    // The values are bound by position: source id for the inner select, target id for the outer
    // WHERE. The page is copied within the database and isn't loaded here.
    if (!kivra::db::execInUnit(
            baglanti,
            QStringLiteral("UPDATE DOKUMANSUREC SET SAYFA = (SELECT SAYFA FROM DOKUMANSUREC "
                           "WHERE ID = ?) WHERE ID = ?"),
            {kaynakId, hedefId}, hata))
        return KopyaSonucu::Hata;
    return KopyaSonucu::Tamam;
}

bool dokumanBilgilendir(const QString& tip, const QString& grup, const QDate& tarih, int tur, int dokumanId,
                        int revizyonNo, const QString& adi, const QString& kodu, QString* hata,
                        const QString& baglanti)
{
    // A column name can't be bound as a parameter, so it is put into the text from one of two
    // fixed literals. Any kind other than 2 counts as a new document.
    const QString idSutunu = tur == 2 ? QStringLiteral("REVIZYON_ID") : QStringLiteral("DOKUMAN_ID");
    // Inserts one row for each SN the procedure returns for the type and group. The seven values
    // must keep the order of the question marks: title, description, revision, date, id, then the
    // procedure's type and group. The description is the trimmed code, a space and the name, cut
    // to 199 characters; code "AB " with name "Plan" gives "AB Plan". An invalid date is stored as
    // null.
    return kivra::db::execInUnit(
        baglanti,
        QStringLiteral("INSERT INTO BILGILENDIRME (SICILNO, BILGI, ACIKLAMA, BILGIGRUP, REVIZYONNO, TARIH, "
                       "BILGIZAMANI, %1) SELECT SN, ?, ?, 'DOKUMAN', ?, ?, CURRENT_TIMESTAMP, ? FROM "
                       "SP_D_DOKUMANBILGILENDIRME(?, ?)")
            .arg(idSutunu),
        {tur == 2 ? QStringLiteral("Dokuman Revizyonu") : QStringLiteral("Yeni Dokuman Yayını"),
         (kodu.trimmed() + QLatin1Char(' ') + adi).left(199), revizyonNo,
         tarih.isValid() ? QVariant(tarih) : QVariant(), dokumanId, tip, grup},
        hata);
}

int taslakGonder(int taslakId, QString* hata, const QString& baglanti)
{
    kivra::db::StoredProc p(baglanti, QStringLiteral("PR_TASLAKGONDER"), {QStringLiteral("TID")});
    p.setParam(QStringLiteral("TID"), taslakId);
    // RES is read only after the unit has succeeded, which keeps a genuine answer of 0 apart from
    // the -1 of a failure.
    if (kivra::db::inUnit(baglanti, [&p] { return p.exec(); })) return p.out(QStringLiteral("RES")).toInt();
    if (hata) *hata = p.lastError();
    return -1;
}

DokumanTuru dokumanTuru(const QString& dokumanKodu, const QString& baglanti)
{
    DokumanTuru t;
    if (dokumanKodu.size() > 20) return t; // longer than any code: no document
    kivra::db::StoredProc p(baglanti, QStringLiteral("SP_DOKUMANFORMATI"), {QStringLiteral("DK")}, true);
    p.setParam(QStringLiteral("DK"), dokumanKodu);
    // When the call fails, t keeps its defaults, so the caller sees the same empty format and
    // report 0 as for an unknown code.
    if (p.exec()) {
        t.format = p.outText(QStringLiteral("DFORMAT"));
        t.raporId = p.out(QStringLiteral("DRAPORID")).toInt();
    }
    return t;
}

int raporFormKodu(int raporId, const QString& baglanti)
{
    kivra::db::StoredProc p(baglanti, QStringLiteral("SP_RAPORBUL"), {QStringLiteral("IDX")}, true);
    p.setParam(QStringLiteral("IDX"), raporId);
    return p.exec() ? p.out(QStringLiteral("RAPORIDD")).toInt() : 0;
}

} // namespace icerik
