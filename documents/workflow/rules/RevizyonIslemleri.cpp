/*
 * Opens and deletes revision requests, archives a document before a free revision, deletes or
 * cancels documents and logs prints. The functions share no state in memory; what ties them
 * together is the database row. Those that change a document or a request first read its row WITH
 * LOCK, then test rights and open requests, and only then write, so the answers still hold at the
 * moment of the write. dogrudanDegisiklikIzni and serbestRevizyonArsivle open no TransactionScope
 * and work inside the caller's; the other writers open their own and set tamam after its commit.
 * Refusals and database errors come back through red.
 */
#include "RevizyonIslemleri.h"
#include "SurecMotoru.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QDateTime>

namespace dokuman
{

namespace
{
using kivra::db::Access;
using kivra::db::FbStatement;

// Text for a bound parameter, cut to the column's width, with empty text stored as NULL. A width
// of 0 means no cut, as used for REVIZYONOZETI and NEDENI: metin("abc", 2) gives "ab",
// metin("abc", 0) gives "abc".
QVariant metin(const QString& s, int genislik)
{
    const QString t = genislik > 0 ? s.left(genislik) : s;
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// tamam stays false and id stays 0, so a caller that tests tamam cannot take a refusal for a
// written row.
IslemSonucu red(const QString& mesaj)
{
    IslemSonucu s;
    s.mesaj = mesaj;
    return s;
}

// Only the value 1 in TAL grants the right; a failed query, an empty result or another value
// denies it.
bool talepYetkisi(const QString& baglanti, const QString& tip, const QString& grup, const QString& sicil)
{
    FbStatement p(baglanti, QStringLiteral("SELECT TAL FROM SP_D_DOKUMANYETKILERI(?, ?, ?)"),
                  Access::ReadOnly);
    return p.execute({tip, grup, sicil}) && p.hasRow() && p.value(0).toInt() == 1;
}
} // namespace

// Open means neither cancelled nor in force yet. The count itself takes no lock, so the functions
// here that act on the answer hold the document row before they ask.
bool acikRevizyonTalebiVar(int dokumanId, const QString& baglanti)
{
    FbStatement s(baglanti,
                  QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZYON WHERE DOKUMANID = ? AND IPTAL = 0 AND "
                                 "YURURLUK = 0"),
                  Access::ReadOnly);
    return s.execute({dokumanId}) && s.hasRow() && s.value(0).toInt() > 0;
}

// Copies the document into DOKUMANREVIZYON with a single INSERT ... SELECT, so the content goes
// from table to table without passing through the program. The tests before it run on the locked
// document row.
IslemSonucu revizyonTalebiAc(const RevizyonTalebi& t, const QString& baglanti)
{
    // A reason made only of blanks counts as missing. Tested before the transaction starts, so an
    // incomplete form locks nothing.
    if (t.revizyonNedeni.trimmed().isEmpty())
        return red(QStringLiteral("Lutfen Revizyon Nedeni Tanımlayınız..."));
    kivra::db::TransactionScope birim(baglanti);
    // The document is held until the request is written: a second request waits here and then finds
    // this one.
    FbStatement oku(baglanti,
                    QStringLiteral("SELECT DOKUMANTIPI, DOKUMANGRUBU, YURURLUK, IPTAL FROM DOKUMANLAR "
                                   "WHERE ID = ? WITH LOCK"));
    if (!oku.execute({t.dokumanId})) return red(oku.lastUserMessage());
    // Column 2 is YURURLUK and must be 1, column 3 is IPTAL and must be 0. A document that no
    // longer exists gets the same answer as one out of force.
    if (!oku.hasRow() || oku.value(2).toInt() != 1 || oku.value(3).toInt() != 0)
        return red(QStringLiteral("İlgili Dokuman Yürürlükte Bulunamadı..."));
    // Type and group are the keys for the right and for the step lookups below, so padding from
    // the database is removed first.
    const QString tip = oku.value(0).toString().trimmed();
    const QString grup = oku.value(1).toString().trimmed();
    if (t.sicilNo.isEmpty() || !talepYetkisi(baglanti, tip, grup, t.sicilNo))
        return red(QStringLiteral("Bu Dokuman İçin Değişiklik Talebi Bulunmaya Yetkiniz Yoktur..."));
    SurecMotoru motor(baglanti);
    const SurecAdimi ilk = motor.ilkSurec(tip, grup);
    // Step number 0 means that no first step was found. Without one the new request would have
    // nobody to wait for.
    if (ilk.no == 0) return red(SurecMotoru::adimsizVaryasyonMesaji(tip, grup));
    if (acikRevizyonTalebiVar(t.dokumanId, baglanti))
        return red(QStringLiteral("Bu Dokuman İçin Tamamlanmamış Bir Revizyon Talebi Bulunmaktadır..."));

    // DOKUMANSURUM keeps the document's SURUM at the time of copying.
    // SurecMotoru::revizyonuTamamla compares the two at the end: copied at 3 and still 3
    // completes, copied at 3 and now 4 is refused. SUNULDU starts at 0, which keeps the request
    // with its requester until he forwards it.
    FbStatement yaz(
        baglanti,
        QStringLiteral(
            "INSERT INTO DOKUMANREVIZYON (TARIH, SICILNO, DOKUMANID, DOKUMANINIDSI, DOKUMANKODU, "
            "DOKUMANTIPI, "
            "DOKUMANGRUBU, DOKUMANADI, REVIZYONNO, REVIZYONTARIHI, FORMAT, OZELKODI, OZELKODII, RENK, "
            "FOTOID, "
            "FILENAME, DOKUMANYOLU, VIDEOACIKLAMA, DOKUMAN, DIAGRAM, SETUP, REVIZYONNEDENI, ACIKLAMA, "
            "REVIZYONOZETI, SURECNO, SURECSICILNO, SONRAKISURECNO, SONRAKISICILNO, SONRAKISURECTANIMI, "
            "DOKUMANSURUM, SUNULDU) SELECT COALESCE(CAST(? AS DATE), CURRENT_DATE), ?, ID, ID, DOKUMANKODU, "
            "DOKUMANTIPI, "
            "DOKUMANGRUBU, COALESCE(CAST(? AS VARCHAR(100)), DOKUMANADI), REVIZYONNO, REVIZYONTARIHI, "
            "FORMAT, "
            "OZELKODI, OZELKODII, RENK, FOTOID, FILENAME, DOKUMANYOLU, VIDEOACIKLAMA, DOKUMAN, DIAGRAM, "
            "SETUP, "
            "?, ?, ?, 0, ?, ?, ?, ?, COALESCE(SURUM, 0), 0 FROM DOKUMANLAR WHERE ID = ? RETURNING ID"));
    // The values follow the question marks in order. sicilNo goes in twice, as the requester and
    // as the person of step 0. A null date falls back to CURRENT_DATE and an empty name to the
    // document's own; the CASTs in the statement give these parameters a type inside COALESCE.
    if (!yaz.execute({t.tarih.isValid() ? QVariant(t.tarih) : QVariant(), t.sicilNo.left(15),
                      metin(t.dokumanAdi, 100), metin(t.revizyonNedeni, 80), metin(t.aciklama, 80),
                      metin(t.revizyonOzeti, 0), t.sicilNo.left(15), ilk.no, metin(ilk.sicilNo, 15),
                      metin(motor.surecAdi(tip, grup, ilk.no), 20), t.dokumanId}))
        return red(yaz.lastUserMessage());
    IslemSonucu s;
    // The id is read before the commit but handed out only after it: if the commit fails, red
    // builds a fresh result without the id.
    s.id = yaz.value(0).toInt();
    if (!birim.commit()) return red(birim.lastError());
    s.tamam = true;
    return s;
}

// Two ways lead to permission: the delete right, or being the requester of a request still at step
// 0 on which the history shows no one else. The row stays locked from the check to the DELETE, and
// SurecMotoru::islemYap locks the same row, so no step action can slip in between.
IslemSonucu revizyonTalebiSil(int revizyonId, const QString& kullanici, bool silmeYetkisi,
                              const QString& baglanti)
{
    kivra::db::TransactionScope birim(baglanti);
    FbStatement oku(baglanti,
                    QStringLiteral("SELECT SICILNO, COALESCE(SURECNO, 0) FROM DOKUMANREVIZYON WHERE "
                                   "ID = ? WITH LOCK"));
    if (!oku.execute({revizyonId})) return red(oku.lastUserMessage());
    if (!oku.hasRow()) return red(QStringLiteral("Kayıt Bulunamadı..."));
    const QString talepEden = oku.value(0).toString().trimmed();
    bool izin = silmeYetkisi;
    // SURECNO 0 alone does not prove that nothing happened, because a returned request also goes
    // back to step 0. The history query below tells the two apart: a return by another person left
    // a row with his number in ISLEMYAPAN.
    if (!izin && !kullanici.isEmpty() && kullanici == talepEden && oku.value(1).toInt() == 0) {
        // Nothing has happened yet: no one but the requester has acted on it.
        FbStatement baskasi(baglanti,
                            QStringLiteral("SELECT COUNT(*) FROM DOKUMANHISTRORY WHERE REVIZYONID = ? AND "
                                           "COALESCE(ISLEMYAPAN, '') <> ?"),
                            Access::ReadOnly);
        if (!baskasi.execute({revizyonId, talepEden})) return red(baskasi.lastUserMessage());
        // One row by another person is enough to refuse. COALESCE in the query makes rows without
        // ISLEMYAPAN count too, since NULL <> ? would drop them.
        izin = baskasi.value(0).toInt() == 0;
    }
    if (!izin)
        return red(QStringLiteral("Revizyon Talebini Yalnızca Talep Eden (Henüz İşlem Görmemişse) veya Silme "
                                  "Yetkisi Olan Kullanıcılar Silebilir..."));
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM DOKUMANREVIZYON WHERE ID = ?"));
    if (!sil.execute({revizyonId})) return red(sil.lastUserMessage());
    if (!birim.commit()) return red(birim.lastError());
    IslemSonucu s;
    s.tamam = true;
    s.id = revizyonId;
    return s;
}

// Locks the document first and looks for an open request second; revizyonTalebiAc takes the same
// lock, so no request can appear between the two steps. The lock lasts as long as the caller's
// transaction, so the caller must have one open and make its change inside it.
IslemSonucu dogrudanDegisiklikIzni(int dokumanId, const QString& baglanti)
{
    FbStatement kilit(baglanti, QStringLiteral("SELECT FORMAT FROM DOKUMANLAR WHERE ID = ? WITH LOCK"));
    if (!kilit.execute({dokumanId})) return red(kilit.lastUserMessage());
    if (!kilit.hasRow()) return red(QStringLiteral("İlgili Dokuman Bulunamadı..."));
    if (acikRevizyonTalebiVar(dokumanId, baglanti))
        return red(QStringLiteral("Bu Dokuman İçin Tamamlanmamış Bir Revizyon Talebi Bulunmaktadır. Talep "
                                  "Tamamlanmadan veya Silinmeden Dokuman Değiştirilemez/Silinemez..."));
    IslemSonucu s;
    s.tamam = true;
    s.id = kilit.value(0).toInt(); // the format
    return s;
}

// Must run before the caller changes the document, because the copy is taken from the row as it
// stands at this moment. On success id is the new archive row, not the document.
IslemSonucu serbestRevizyonArsivle(int dokumanId, const QString& baglanti)
{
    const IslemSonucu izin = dogrudanDegisiklikIzni(dokumanId, baglanti);
    if (!izin.tamam) return izin;
    // Here izin.id holds the document's FORMAT, which dogrudanDegisiklikIzni returns in place of a
    // row id.
    if (izin.id == 8 || izin.id == 11)
        return red(QStringLiteral("Süreç ve Rapor Dokumanları Serbest Revizyon ile Değiştirilemez..."));
    // The column list and the SELECT list must keep the same order. The last pair stores the
    // document's ID in REVIZEID, which links the copy to its source.
    FbStatement yaz(
        baglanti,
        QStringLiteral(
            "INSERT INTO DOKUMANREVIZE (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, "
            "REVIZYONTARIHI, REVIZYONNO, DOKUMAN, DIAGRAM, OZELKODI, OZELKODII, ACIKLAMA, SECENEK, SUREC, "
            "SONRAKISUREC, RENK, SURECNO, SONRAKISURECNO, YURURLUK, IPTAL, IMAGE, FORMAT, PATH, "
            "VIDEOACIKLAMA, "
            "FOTOID, IPTALTARIHI, FILENAME, RESIM, DOKUMANYOLU, REVIZEID) SELECT DOKUMANKODU, DOKUMANTIPI, "
            "DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, REVIZYONTARIHI, REVIZYONNO, DOKUMAN, DIAGRAM, OZELKODI, "
            "OZELKODII, ACIKLAMA, SECENEK, SUREC, SONRAKISUREC, RENK, SURECNO, SONRAKISURECNO, YURURLUK, "
            "IPTAL, "
            "IMAGE, FORMAT, PATH, VIDEOACIKLAMA, FOTOID, IPTALTARIHI, FILENAME, RESIM, DOKUMANYOLU, ID FROM "
            "DOKUMANLAR WHERE ID = ? RETURNING ID"));
    if (!yaz.execute({dokumanId})) return red(yaz.lastUserMessage());
    // An INSERT ... SELECT that finds no source row succeeds without inserting, so the missing
    // RETURNING row is the sign that the document is not there.
    if (!yaz.hasRow()) return red(QStringLiteral("İlgili Dokuman Bulunamadı..."));
    IslemSonucu s;
    s.tamam = true;
    s.id = yaz.value(0).toInt();
    return s;
}

// Finds the document by code, copies it to DOKUMANIPTAL and then deletes its archived versions and
// the row itself, in one transaction. The copy has to come first because its SELECT reads the row
// that is deleted last.
IslemSonucu dokumanSilIptal(const SilmeTalebi& t, const QString& baglanti)
{
    kivra::db::TransactionScope birim(baglanti);
    FbStatement oku(baglanti,
                    QStringLiteral("SELECT FIRST 1 ID, FORMAT FROM DOKUMANLAR WHERE DOKUMANKODU = ? "
                                   "AND YURURLUK = 1 AND IPTAL = 0 WITH LOCK"));
    if (!oku.execute({t.dokumanKodu.left(30)})) return red(oku.lastUserMessage());
    if (!oku.hasRow()) return red(QStringLiteral("Yürürlükte Bu Kodla Bir Dokuman Bulunamadı..."));
    const int id = oku.value(0).toInt();
    const int format = oku.value(1).toInt();
    // Process forms and stored reports stand for a process or a report; they go with their owner.
    if (format == 8 || format == 11)
        return red(QStringLiteral("Süreç ve Rapor Dokumanları Bu Bölümden Silinemez/İptal Edilemez..."));
    if (acikRevizyonTalebiVar(id, baglanti))
        return red(QStringLiteral("Bu Dokuman İçin Tamamlanmamış Bir Revizyon Talebi Bulunmaktadır. Dokuman "
                                  "Silinemez/İptal Edilemez..."));
    // The columns up to SETUP come from the document; the flags, the person, the stage and the
    // reasons come from the request, and IPTALTARIHI is the server's date.
    FbStatement kopya(
        baglanti,
        QStringLiteral(
            "INSERT INTO DOKUMANIPTAL (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, "
            "REVIZYONTARIHI, REVIZYONNO, DOKUMAN, DIAGRAM, OZELKODI, OZELKODII, ACIKLAMA, SECENEK, RENK, "
            "YURURLUK, FORMAT, VIDEOACIKLAMA, FOTOID, FILENAME, DOKUMANYOLU, RAPORID, DURUM, SETUP, SILME, "
            "IPTAL, IPTALTARIHI, SICILNO, ASAMA, IPTALACIKLAMA, NEDENI) SELECT DOKUMANKODU, DOKUMANTIPI, "
            "DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, REVIZYONTARIHI, REVIZYONNO, DOKUMAN, DIAGRAM, OZELKODI, "
            "OZELKODII, ACIKLAMA, SECENEK, RENK, YURURLUK, FORMAT, VIDEOACIKLAMA, FOTOID, FILENAME, "
            "DOKUMANYOLU, RAPORID, DURUM, SETUP, ?, ?, CURRENT_DATE, ?, ?, ?, ? FROM DOKUMANLAR WHERE ID = ? "
            "RETURNING ID"));
    // Exactly one of SILME and IPTAL is 1: a cancel stores 0 and 1, a delete stores 1 and 0.
    if (!kopya.execute({t.iptal ? 0 : 1, t.iptal ? 1 : 0, metin(t.sicilNo, 15), metin(t.asama, 50),
                        metin(t.aciklama, 50), metin(t.neden, 0), id}))
        return red(kopya.lastUserMessage());
    IslemSonucu s;
    s.id = kopya.value(0).toInt();
    // The archived versions go with the document.
    FbStatement arsiv(baglanti, QStringLiteral("DELETE FROM DOKUMANLREVIZE WHERE DOKUMANID = ?"));
    if (!arsiv.execute({id})) return red(arsiv.lastUserMessage());
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM DOKUMANLAR WHERE ID = ?"));
    if (!sil.execute({id})) return red(sil.lastUserMessage());
    if (!birim.commit()) return red(birim.lastError());
    s.tamam = true;
    return s;
}

namespace
{
// A right of a person on a variation's documents: the variation's row or the bulk row. The column is
// one of two names fixed here.
bool varyasyonYetkisi(const char* sutun, const QString& tip, const QString& grup, const QString& sicilNo,
                      const QString& baglanti)
{
    // Without a login there is nobody to look up, so the right is denied before any query.
    if (sicilNo.isEmpty()) return false;
    // A column name cannot be a bound parameter, so sutun is put into the text, and arg fills both
    // places of %1. RDB$DATABASE holds a single row in Firebird, so the query returns one row if
    // either EXISTS is true and none otherwise.
    FbStatement s(
        baglanti,
        QStringLiteral("SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM DOKUMANYETKILERI Y "
                       "WHERE Y.DOKUMANTIPI = ? AND Y.DOKUMANGRUP = ? AND Y.SICILNO = ? AND Y.%1 "
                       "= 1) OR EXISTS (SELECT 1 FROM DOKUMANTOPLUYETKILERI B WHERE B.SICILNO = ? AND "
                       "B.%1 = 1)")
            .arg(QLatin1String(sutun)),
        Access::ReadOnly);
    // sicilNo is bound twice, once for the variation's rights and once for the bulk rights. A
    // failed query denies.
    return s.execute({tip.trimmed(), grup.trimmed(), sicilNo, sicilNo}) && s.hasRow();
}
} // namespace

bool yazdirmaYetkisi(const QString& tip, const QString& grup, const QString& sicilNo, const QString& baglanti)
{
    return varyasyonYetkisi("YAZDIR", tip, grup, sicilNo, baglanti);
}

bool okumaYetkisi(const QString& tip, const QString& grup, const QString& sicilNo, const QString& baglanti)
{
    return varyasyonYetkisi("OKUMA", tip, grup, sicilNo, baglanti);
}

IslemSonucu yazdirmaKaydet(const YazdirmaBilgisi& b, int neden, const QString& aciklama,
                           const QString& baglanti)
{
    // Accepts the codes 0 to 3 and stores them unchanged in YAZDIRMANEDENI; -1, for instance, is
    // refused before a transaction is opened.
    if (neden < 0 || neden > 3) return red(QStringLiteral("Lütfen Yazdırma Nedenini Belirtiniz..."));
    // The workstation's date and time of the print: the date at midnight, the time on the day zero.
    const QTime saat = QTime::fromString(b.saat, QStringLiteral("HH:mm:ss"));
    const QDateTime tarih = b.tarih.isValid() ? QDateTime(b.tarih, QTime(0, 0)) : QDateTime();
    // A print at 14:05:09 is stored in ZAMAN as 1899-12-30 14:05:09, while TARIH carries the day.
    // Time text that does not parse as HH:mm:ss leaves ZAMAN null and the row is still written.
    const QDateTime zaman = saat.isValid() ? QDateTime(QDate(1899, 12, 30), saat) : QDateTime();
    bool sayi = false;
    // sayi tells a real number from text that is none: "8" is stored as 8, other text as NULL
    // rather than as 0.
    const int format = b.format.toInt(&sayi);
    kivra::db::TransactionScope birim(baglanti);
    FbStatement yaz(baglanti,
                    QStringLiteral("INSERT INTO DOKUMANYAZICI (DOKUMANKODU, REVNO, REVTARIHI, YAYINTARIHI, "
                                   "SICILNO, TARIH, ZAMAN, DOKUMANTIPI, DOKUMANGRUBU, FORMAT, KAYNAK, "
                                   "YAZDIRMANEDENI, ACIKLAMA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                   "RETURNING ID"));
    if (!yaz.execute({metin(b.dokumanKodu, 20), b.revizyonNo,
                      b.revizyonTarihi.isValid() ? QVariant(b.revizyonTarihi) : QVariant(),
                      b.yayinTarihi.isValid() ? QVariant(b.yayinTarihi) : QVariant(), metin(b.sicilNo, 15),
                      tarih.isValid() ? QVariant(tarih) : QVariant(),
                      zaman.isValid() ? QVariant(zaman) : QVariant(), metin(b.dokumanTipi, 10),
                      metin(b.dokumanGrubu, 10), sayi ? QVariant(format) : QVariant(), metin(b.tur, 20),
                      neden, metin(aciklama, 0)}))
        return red(yaz.lastUserMessage());
    IslemSonucu s;
    s.id = yaz.value(0).toInt();
    if (!birim.commit()) return red(birim.lastError());
    s.tamam = true;
    return s;
}

} // namespace dokuman
