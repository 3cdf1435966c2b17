/*
 * Moves a document, or the working copy of a revision, through the approval steps defined for its
 * type and group. A row carries two positions: the step last done (SURECNO) and the step pending
 * (SONRAKISURECNO), with the person and name of both. islemYap is the centre: it locks the row,
 * checks state and person, works out the new positions, writes the log, updates the row and, for a
 * finished revision, lets revizyonuTamamla replace the version in force. The step order comes from
 * stored procedures behind small lookup methods. hata_ keeps the message of the last failed write
 * for methods that return only bool or -1.
 */
#include "SurecMotoru.h"
#include "DokumanFormati.h"

#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"

#include <QSet>

namespace dokuman
{

namespace
{
using kivra::db::Access;
using kivra::db::FbStatement;
using kivra::db::StoredProc;

// Cuts text to the column's width and stores empty text as NULL. Unlike the helper of the same
// name in RevizyonIslemleri.cpp, a width of 0 does not mean uncut here: it would leave nothing and
// store NULL.
QVariant metin(const QString& s, int genislik)
{
    const QString t = s.left(genislik);
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// Keeps "no step" (NULL) apart from step 0. Both occur: a document back with its creator has no
// SURECNO, a revision back at the request has 0.
QVariant sayi(const std::optional<int>& n)
{
    return n ? QVariant(*n) : QVariant();
}

// The counterpart of sayi: a plain toInt would turn NULL into 0 and lose that difference.
std::optional<int> sayiOku(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toInt();
}

// Columns a content editor may hand back with a step action.
const QSet<QString>& icerikSutunlari()
{
    // Built once, on first use, from the content columns of the known formats plus the fixed names
    // below. Column names go into the SQL as text, so this set decides which keys may get there; a
    // new content column must be in one of the two sources or the action is refused.
    static const QSet<QString> s = [] {
        QSet<QString> k;
        for (const auto& f : formatlar())
            for (const auto& c : f.icerikSutunlari)
                k.insert(c);
        for (const char* c : {"DOKUMAN", "DIAGRAM", "SETUP", "RENK", "DOKUMANYOLU", "VIDEOACIKLAMA",
                              "FILENAME", "FOTOID", "IMAGE", "RESIM", "PATH"})
            k.insert(QString::fromLatin1(c));
        return k;
    }();
    return s;
}

// alanlariOku reads these by position, 2 to 9, and islemYap reads type and group at 0 and 1 and
// its own extra columns from 10 on. A column added or moved here shifts those numbers.
const QString kAdimSutunlari = QStringLiteral(
    "DOKUMANTIPI, DOKUMANGRUBU, YURURLUK, IPTAL, SURECNO, SURECSICILNO, SURECTANIMI, SONRAKISURECNO, "
    "SONRAKISICILNO, SONRAKISURECTANIMI");

// Trims the texts just as okunanAdimAlanlari does; islemYap compares the results of both, and
// padding on one side would look like a change.
AdimAlanlari alanlariOku(const FbStatement& s)
{
    AdimAlanlari a;
    a.yururluk = s.value(2).toInt() == 1;
    a.iptal = s.value(3).toInt() == 1;
    a.surecNo = sayiOku(s.value(4));
    a.surecSicilNo = s.value(5).toString().trimmed();
    a.surecTanimi = s.value(6).toString().trimmed();
    a.sonrakiSurecNo = sayiOku(s.value(7));
    a.sonrakiSicilNo = s.value(8).toString().trimmed();
    a.sonrakiSurecTanimi = s.value(9).toString().trimmed();
    return a;
}

} // namespace

// Builds the step fields from a row the user has already loaded, by column name, for the
// comparison in islemYap. A column missing from the hash reads as null or empty text. An empty
// hash gives no value, and without a value in yuklenen islemYap skips the comparison.
std::optional<AdimAlanlari> okunanAdimAlanlari(const QHash<QString, QVariant>& satir)
{
    if (satir.isEmpty()) return std::nullopt;
    AdimAlanlari a;
    a.surecNo = sayiOku(satir.value(QStringLiteral("SURECNO")));
    a.surecSicilNo = satir.value(QStringLiteral("SURECSICILNO")).toString().trimmed();
    a.surecTanimi = satir.value(QStringLiteral("SURECTANIMI")).toString().trimmed();
    a.sonrakiSurecNo = sayiOku(satir.value(QStringLiteral("SONRAKISURECNO")));
    a.sonrakiSicilNo = satir.value(QStringLiteral("SONRAKISICILNO")).toString().trimmed();
    a.sonrakiSurecTanimi = satir.value(QStringLiteral("SONRAKISURECTANIMI")).toString().trimmed();
    a.yururluk = satir.value(QStringLiteral("YURURLUK")).toInt() == 1;
    a.iptal = satir.value(QStringLiteral("IPTAL")).toInt() == 1;
    return a;
}

SurecMotoru::SurecMotoru(const QString& baglanti) : baglanti_(baglanti) {}

// Static, so that revizyonTalebiAc can refuse with the same text before a request exists.
QString SurecMotoru::adimsizVaryasyonMesaji(const QString& tip, const QString& grup)
{
    return tip + QStringLiteral("/") + grup + QStringLiteral(" ") +
           QStringLiteral("Tip/Grup Dokuman Varyasyonu için Onay Süreci Tanımlanmamıştır...");
}

QString SurecMotoru::yetkisizMesaji()
{
    return QStringLiteral("Süreç Sorumlusu Tarafından İşleme Alınabilir...");
}

QString SurecMotoru::degismisMesaji()
{
    return QStringLiteral("Dokumanın Süreç Bilgileri Siz Açtıktan Sonra Değişmiştir. Lütfen Dokumanı Yeniden "
                          "Açınız...");
}

// First step of the variation and its person. Callers read number 0 as "no steps defined". The
// person is cut to 15 characters, the width in which the step columns store it.
SurecAdimi SurecMotoru::ilkSurec(const QString& tip, const QString& grup) const
{
    StoredProc p(baglanti_, QStringLiteral("PR_D_ILKSUREC"), {QStringLiteral("TIP"), QStringLiteral("GRUP")},
                 true);
    p.setParam(QStringLiteral("TIP"), tip);
    p.setParam(QStringLiteral("GRUP"), grup);
    if (!p.exec()) return {};
    return {p.out(QStringLiteral("MINNO")).toInt(), p.outText(QStringLiteral("SURECYETKI")).left(15)};
}

// The step that follows surecNo, with its person. Number 0 tells islemYap that none follows.
SurecAdimi SurecMotoru::sonrakiSurec(const QString& tip, const QString& grup, int surecNo) const
{
    StoredProc p(baglanti_, QStringLiteral("PR_D_SONRAKISUREC"),
                 {QStringLiteral("TIP"), QStringLiteral("GRUP"), QStringLiteral("SURNO")}, true);
    p.setParam(QStringLiteral("TIP"), tip);
    p.setParam(QStringLiteral("GRUP"), grup);
    p.setParam(QStringLiteral("SURNO"), surecNo);
    if (!p.exec()) return {};
    return {p.out(QStringLiteral("SONRAKISURECNO")).toInt(),
            p.outText(QStringLiteral("SONRAKISICILNO")).left(15)};
}

// The step before surecNo. Number 0 means none, and islemYap then puts the row back to its
// requester or creator. The group parameter is called GRP here and GRUP in the neighbouring
// procedures, so the names cannot be copied from one to another.
SurecAdimi SurecMotoru::oncekiSurec(const QString& tip, const QString& grup, int surecNo) const
{
    StoredProc p(baglanti_, QStringLiteral("PR_D_ONCEKISUREC"),
                 {QStringLiteral("TIP"), QStringLiteral("GRP"), QStringLiteral("SURNO")}, true);
    p.setParam(QStringLiteral("TIP"), tip);
    p.setParam(QStringLiteral("GRP"), grup);
    p.setParam(QStringLiteral("SURNO"), surecNo);
    if (!p.exec()) return {};
    return {p.out(QStringLiteral("ONCEKISURECNO")).toInt(),
            p.outText(QStringLiteral("ONCEKISICILNO")).left(15)};
}

// Number of the variation's last step; a forward at or past it ends the process.
int SurecMotoru::sonSurec(const QString& tip, const QString& grup) const
{
    StoredProc p(baglanti_, QStringLiteral("PR_D_SONSUREC"), {QStringLiteral("TIP"), QStringLiteral("GRUP")},
                 true);
    p.setParam(QStringLiteral("TIP"), tip);
    p.setParam(QStringLiteral("GRUP"), grup);
    return p.exec() ? p.out(QStringLiteral("SONSUREC")).toInt() : 0;
}

// Lowest and highest step number in one call, as a pair in that order; {0, 0} if the call fails.
std::pair<int, int> SurecMotoru::surecAraligi(const QString& tip, const QString& grup) const
{
    StoredProc p(baglanti_, QStringLiteral("SP_D_ILKSUREC"), {QStringLiteral("TIP"), QStringLiteral("GRUP")},
                 true);
    p.setParam(QStringLiteral("TIP"), tip);
    p.setParam(QStringLiteral("GRUP"), grup);
    if (!p.exec()) return {0, 0};
    return {p.out(QStringLiteral("MINN")).toInt(), p.out(QStringLiteral("MAXX")).toInt()};
}

// The name that a forward writes into the step fields, also asked for the number -1 that marks a
// finished process. A failed call gives an empty name, which is stored as NULL.
QString SurecMotoru::surecAdi(const QString& tip, const QString& grup, int surecNo) const
{
    StoredProc p(baglanti_, QStringLiteral("SP_D_SURECADI"),
                 {QStringLiteral("TIP"), QStringLiteral("GRUP"), QStringLiteral("SSNN")}, true);
    p.setParam(QStringLiteral("TIP"), tip);
    p.setParam(QStringLiteral("GRUP"), grup);
    p.setParam(QStringLiteral("SSNN"), surecNo);
    return p.exec() ? p.outText(QStringLiteral("SURECADI")) : QString();
}

// Asks a different procedure than surecAdi; islemYap uses it for the name of the step before when
// work is returned.
QString SurecMotoru::surecTanimi(const QString& tip, const QString& grup, int surecNo) const
{
    StoredProc p(baglanti_, QStringLiteral("PR_D_SURECTANIMI"),
                 {QStringLiteral("TIP"), QStringLiteral("GRP"), QStringLiteral("SNO")}, true);
    p.setParam(QStringLiteral("TIP"), tip);
    p.setParam(QStringLiteral("GRP"), grup);
    p.setParam(QStringLiteral("SNO"), surecNo);
    return p.exec() ? p.outText(QStringLiteral("SURECTANIMI")) : QString();
}

// The person responsible for a step, cut to 15 characters like the other person numbers, or empty
// text if the call fails.
QString SurecMotoru::surecYetkili(const QString& tip, const QString& grup, int surecNo) const
{
    StoredProc p(baglanti_, QStringLiteral("SP_D_SURECYETKILI"),
                 {QStringLiteral("TIP"), QStringLiteral("GRUP"), QStringLiteral("SURNO")}, true);
    p.setParam(QStringLiteral("TIP"), tip);
    p.setParam(QStringLiteral("GRUP"), grup);
    p.setParam(QStringLiteral("SURNO"), surecNo);
    return p.exec() ? p.outText(QStringLiteral("SN")).left(15) : QString();
}

// Writes one history row. tur 1 puts the id into REVIZYONID and leaves DOKUMANID null, another
// value does the reverse, so a row belongs to one of the two. With sonrakiNoYaz false the next
// step's number stays null even if the record has one. SURECOK starts at 0.
bool SurecMotoru::logYaz(const SurecKaydi& k, bool sonrakiNoYaz)
{
    FbStatement s(
        baglanti_,
        QStringLiteral("INSERT INTO DOKUMANHISTRORY (DOKUMANID, REVIZYONID, SICILNO, SUREC, SURECSIRANO, "
                       "SONRAKISICILNO, SONRAKISUREC, SONRAKISURECNO, SURECACIKLAMA, ACIKLAMA, SURECOK, "
                       "BEKLEME, IADE, ISLEMYAPAN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)"));
    // Both ids come from kayitId; binding it to the wrong column would attach the history to an
    // unrelated record with the same number.
    const bool revizyon = k.tur == 1;
    const bool ok =
        s.execute({revizyon ? QVariant() : QVariant(k.kayitId), revizyon ? QVariant(k.kayitId) : QVariant(),
                   metin(k.sicilNo, 15), metin(k.surec, 20), sayi(k.surecSiraNo), metin(k.sonrakiSicilNo, 15),
                   metin(k.sonrakiSurec, 20), sonrakiNoYaz ? sayi(k.sonrakiSurecNo) : QVariant(),
                   metin(k.surecAciklama, 80), k.aciklama.isEmpty() ? QVariant() : QVariant(k.aciklama),
                   k.bekleme ? 1 : 0, k.iade ? 1 : 0, metin(k.islemYapan, 15)});
    if (!ok) hata_ = s.lastUserMessage();
    return ok;
}

// Log entry for a step that was passed or returned: calls PR_D_HISTORY_OK first and adds the new
// row second, both under one TransactionScope. Opening its own scope lets it also be called
// outside islemYap.
bool SurecMotoru::dokumanSurecKaydet(const SurecKaydi& k)
{
    kivra::db::TransactionScope birim(baglanti_);
    // A hold or a cancel passes no step, so only the new row is written for them.
    if (!k.bekleme && !k.iptal) {
        FbStatement p(baglanti_, QStringLiteral("EXECUTE PROCEDURE PR_D_HISTORY_OK (?, ?, ?, ?, ?, ?, ?)"));
        // A forward gives the step just done, a return the step it goes back to. Returning from
        // pending step 3 to step 2 sends 3 as surecSiraNo and 2 as sonSurNo.
        const std::optional<int> sonSurNo = k.iade ? k.sonrakiSurecNo : k.surecSiraNo;
        if (!p.execute({k.kayitId, metin(k.sicilNo, 15), sayi(k.surecSiraNo), k.tur, sayi(sonSurNo),
                        metin(k.sonrakiSicilNo, 15), k.iade ? 1 : 0})) {
            hata_ = p.lastUserMessage();
            return false;
        }
    }
    if (!logYaz(k, true)) return false;
    if (!birim.commit()) {
        hata_ = birim.lastError();
        return false;
    }
    return true;
}

// Hold row of a revision: tur is forced to 1 so the id lands in REVIZYONID, and the next step's
// number is left out. PR_D_HISTORY_OK is not called.
bool SurecMotoru::surecOK(const SurecKaydi& k)
{
    SurecKaydi r = k;
    r.tur = 1;
    return logYaz(r, false);
}

// Note row: copies only the fields that describe the current step. The next step and the hold and
// return flags keep their defaults, whatever the caller set, and PR_D_HISTORY_OK is not called.
bool SurecMotoru::dokumanSurecEkle(const SurecKaydi& k)
{
    SurecKaydi r;
    r.kayitId = k.kayitId;
    r.tur = k.tur;
    r.sicilNo = k.sicilNo;
    r.surec = k.surec;
    r.surecSiraNo = k.surecSiraNo;
    r.surecAciklama = k.surecAciklama;
    r.aciklama = k.aciklama;
    r.islemYapan = k.islemYapan;
    return logYaz(r, false);
}

// Inserts one notice for each person that SP_D_DOKUMANBILGILENDIRME returns for the type and
// group. Gives the number of notices, 0 if there is nobody to inform, or -1 on a database error
// with the message in hata_.
int SurecMotoru::dokumanBilgilendir(const DokumanBildirimi& b)
{
    // Here 2 stands for a revision, while in SurecKaydi it is 1; the two tur fields must not be
    // passed on to each other.
    const QString idSutunu = b.tur == 2 ? QStringLiteral("REVIZYON_ID") : QStringLiteral("DOKUMAN_ID");
    FbStatement s(baglanti_,
                  QStringLiteral("INSERT INTO BILGILENDIRME (SICILNO, BILGIZAMANI, BILGIGRUP, BILGI, %1, "
                                 "REVIZYONNO, ACIKLAMA, TARIH) SELECT SN, CURRENT_TIMESTAMP, ?, ?, ?, ?, "
                                 "?, ? FROM SP_D_DOKUMANBILGILENDIRME(?, ?)")
                      .arg(idSutunu));
    if (!s.execute({b.bildirimGrubu, b.baslik, b.kayitId, b.revizyonNo,
                    b.aciklama.isEmpty() ? QVariant() : QVariant(b.aciklama),
                    b.tarih.isValid() ? QVariant(b.tarih) : QVariant(), b.tip, b.grup})) {
        hata_ = s.lastUserMessage();
        return -1;
    }
    return int(qMax(0LL, s.rowsAffected()));
}

// Saves edited content without a step action, and only into the working copy of a revision: the
// version in force cannot be written this way. An unknown column stops the call before anything is
// executed.
bool SurecMotoru::icerikYaz(const QString& tablo, int id, const QHash<QString, QVariant>& icerik)
{
    if (tablo != QLatin1String("DOKUMANREVIZYON")) {
        hata_ = QStringLiteral("Bilinmeyen tablo: ") + tablo;
        return false;
    }
    // Without columns the SET list would be empty and the statement invalid, so nothing to write
    // counts as success.
    if (icerik.isEmpty()) return true;
    QStringList atamalar;
    QVector<QVariant> degerler;
    for (auto it = icerik.cbegin(); it != icerik.cend(); ++it) {
        if (!icerikSutunlari().contains(it.key())) {
            hata_ = QStringLiteral("Bilinmeyen içerik sütunu: ") + it.key();
            return false;
        }
        // Names and values are collected in the same pass, so the n-th question mark belongs to
        // the n-th value; the id is added last for the WHERE.
        atamalar << it.key() + QStringLiteral(" = ?");
        degerler << it.value();
    }
    degerler << id;
    FbStatement s(baglanti_,
                  QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?").arg(tablo, atamalar.join(u", ")));
    if (s.execute(degerler)) return true;
    hata_ = s.lastUserMessage();
    return false;
}

// Reads the step fields without a lock, for display or as yuklenen in a later islemYap, which
// reads them again under lock. No value means that the query failed or the row is gone.
std::optional<AdimAlanlari> SurecMotoru::adimAlanlari(int dokumanId, bool revizyon) const
{
    FbStatement s(
        baglanti_,
        QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?")
            .arg(kAdimSutunlari, revizyon ? QStringLiteral("DOKUMANREVIZYON") : QStringLiteral("DOKUMANLAR")),
        Access::ReadOnly);
    if (!s.execute({dokumanId}) || !s.hasRow()) return std::nullopt;
    return alanlariOku(s);
}

// Runs one step action from check to commit. The order matters: lock, state, person, new step
// fields, signature, log, UPDATE, completion, commit. A refusal or an error leaves before
// commit(). Flags such as yururlugeGirdi are set on the way, so they count only when durum is
// Tamam.
SurecIslemSonucu SurecMotoru::islemYap(const SurecIslemTalebi& t)
{
    SurecIslemSonucu sonuc;
    hata_.clear();
    // The keys become part of the UPDATE text further down, so unknown names are refused before
    // the row is locked.
    for (auto it = t.icerik.cbegin(); it != t.icerik.cend(); ++it)
        if (!icerikSutunlari().contains(it.key())) {
            sonuc.mesaj = hata_ = QStringLiteral("Bilinmeyen içerik sütunu: ") + it.key();
            return sonuc;
        }
    const bool rev = t.revizyon;
    const QString tablo = rev ? QStringLiteral("DOKUMANREVIZYON") : QStringLiteral("DOKUMANLAR");

    kivra::db::TransactionScope birim(baglanti_);
    // The row as it stands, held against every other action until this one ends.
    FbStatement oku(baglanti_, QStringLiteral("SELECT %1, %2 FROM %3 WHERE ID = ? WITH LOCK")
                                   .arg(kAdimSutunlari,
                                        rev ? QStringLiteral("SICILNO, DOKUMANID, COALESCE(SUNULDU, 0)")
                                            : QStringLiteral("0, 0, 1"),
                                        tablo));
    if (!oku.execute({t.dokumanId})) {
        sonuc.mesaj = hata_ = oku.lastUserMessage();
        return sonuc;
    }
    if (!oku.hasRow()) {
        sonuc.durum = SurecIslemSonucu::Bulunamadi;
        sonuc.mesaj = QStringLiteral("İlgili Dokuman Bulunamadı...");
        return sonuc;
    }
    const QString tip = oku.value(0).toString().trimmed();
    const QString grup = oku.value(1).toString().trimmed();
    // Positions 10 to 12 are the extra columns: requester, source document and SUNULDU. A document
    // row has neither of the first two and selects constants in their place, which keeps the
    // positions equal for both tables.
    const QString talepEden = rev ? oku.value(10).toString().trimmed() : QString();
    const int asilDokuman = rev ? oku.value(11).toInt() : 0;
    const AdimAlanlari eski = alanlariOku(oku);
    // Until the commit succeeds the result carries the fields as found, so a refused caller can
    // show the current state.
    sonuc.alanlar = eski;
    // A request is held by its requester until his first forward: nobody else acts on it before.
    const bool sunuldu = oku.value(12).toInt() != 0 || eski.surecNo.value_or(0) != 0;

    // A row in force or cancelled takes no more step actions. For the others the fields the user
    // loaded must equal the locked ones: if he opened it with step 2 pending and a colleague has
    // forwarded it since, his action is refused instead of being applied to step 3.
    if (eski.yururluk || eski.iptal || (t.yuklenen && !(*t.yuklenen == eski))) {
        sonuc.durum = SurecIslemSonucu::Degismis;
        sonuc.mesaj = degismisMesaji();
        return sonuc;
    }
    const SurecAdimi ilk = ilkSurec(tip, grup);
    // A requester who is not the person of the first step only hands the request on: that person acts
    // on it from the revision inbox.
    const bool sunan = rev && t.girisModu == 4 && !t.kullanici.isEmpty() && t.kullanici == talepEden &&
                       eski.sonrakiSicilNo != t.kullanici && eski.surecNo.value_or(0) == 0;
    // Stops even the person of the pending step as long as the requester has not let the request
    // go. It cannot apply to documents, which have no requester here.
    const bool tutulan = rev && !sunuldu && t.kullanici != talepEden;
    // Apart from the requester handing on, only the person of the pending step may act, and an
    // empty login matches nobody. For a document in entry mode 1 the user must also be the person
    // of the variation's first step.
    if (tutulan || (!sunan && (t.kullanici.isEmpty() || eski.sonrakiSicilNo != t.kullanici ||
                               (!rev && t.girisModu == 1 && ilk.sicilNo != t.kullanici)))) {
        sonuc.durum = SurecIslemSonucu::Yetkisiz;
        sonuc.mesaj = yetkisizMesaji();
        return sonuc;
    }

    // Starts as a copy of the old fields, so an action changes only what it names: a hold leaves
    // the step fields as they are, a cancel sets just iptal.
    AdimAlanlari yeni = eski;
    SurecKaydi log;
    log.kayitId = t.dokumanId;
    log.tur = rev ? 1 : 0;
    log.aciklama = t.aciklama;
    log.islemYapan = t.kullanici;
    bool tarihYaz = false;
    // Chooses the log writer: Gecis goes to dokumanSurecKaydet, Not to dokumanSurecEkle, Bekleme
    // to surecOK. Only the first can call PR_D_HISTORY_OK.
    enum { Gecis, Not, Bekleme } logTuru = Gecis;
    // Copies the step fields as they stand at the call, so it must run after yeni is complete;
    // individual log fields are overridden after it.
    const auto logDoldur = [&log](const AdimAlanlari& a) {
        log.sicilNo = a.surecSicilNo;
        log.sonrakiSicilNo = a.sonrakiSicilNo;
        log.surec = a.surecTanimi;
        log.sonrakiSurec = a.sonrakiSurecTanimi;
        log.surecSiraNo = a.surecNo;
        log.sonrakiSurecNo = a.sonrakiSurecNo;
    };

    switch (t.islem) {
    case SurecIslemi::Ilet: {
        // A variation that lost its steps has no approvals left to skip to force.
        if (ilk.no == 0) {
            sonuc.durum = SurecIslemSonucu::Hata;
            sonuc.mesaj = hata_ = adimsizVaryasyonMesaji(tip, grup);
            return sonuc;
        }
        if (sunan) {
            // The request goes to the first step's person; the step fields stay as they are.
            logDoldur(yeni);
            // The log names the requester as the sender.
            log.sicilNo = talepEden;
            log.surecAciklama = yeni.sonrakiSurecTanimi + QStringLiteral(" SÜRECİNE İLETİLMİŞTİR...");
            sonuc.mesaj = QStringLiteral("İşleminiz Sonraki Sürece İletilmiştir..");
            // Tells the caller that the request was only handed on: no step was approved and no
            // signature is taken.
            sonuc.sunuldu = true;
            break;
        }
        // The pending step becomes the done one and its successor becomes pending. With steps 1, 2
        // and 3 and the row at 1 done, 2 pending, a forward gives 2 done, 3 pending; the next one
        // finds 3 to be the last step and brings the row into force.
        const int bekleyen = eski.sonrakiSurecNo.value_or(0);
        const SurecAdimi sonraki = sonrakiSurec(tip, grup, bekleyen);
        yeni.surecNo = bekleyen;
        yeni.surecSicilNo = eski.sonrakiSicilNo;
        yeni.surecTanimi = surecAdi(tip, grup, bekleyen);
        if (bekleyen >= sonSurec(tip, grup) || sonraki.no == 0) {
            // The pending step was the last one: the document (or the revision) comes into force.
            yeni.yururluk = true;
            // -1 marks that nothing is pending any more. It differs from 0, the request itself,
            // and from NULL, no step.
            yeni.sonrakiSurecNo = -1;
            yeni.sonrakiSicilNo.clear();
            yeni.sonrakiSurecTanimi = surecAdi(tip, grup, -1);
            logDoldur(yeni);
            log.sonrakiSicilNo.clear();
            log.surecAciklama = QStringLiteral(" SÜREÇ TAMAMLANMIŞTIR ve YÜRÜRLÜĞE GİRMİŞTİR....");
            sonuc.mesaj = QStringLiteral("YÜRÜRLÜĞE GİRMİŞTİR...");
            // For a revision this later triggers revizyonuTamamla, which replaces the source
            // document.
            sonuc.yururlugeGirdi = true;
        } else {
            yeni.sonrakiSurecNo = sonraki.no;
            yeni.sonrakiSicilNo = sonraki.sicilNo;
            yeni.sonrakiSurecTanimi = surecAdi(tip, grup, sonraki.no);
            logDoldur(yeni);
            log.surecAciklama = yeni.sonrakiSurecTanimi + QStringLiteral(" SÜRECİNE İLETİLMİŞTİR...");
            sonuc.mesaj = QStringLiteral("İşleminiz Sonraki Sürece İletilmiştir..");
        }
        break;
    }
    case SurecIslemi::Iade: {
        // Documents go back no further than the first step (in the creator's mode); a revision goes back
        // to the request itself (step 0) and no further.
        const int sinir = !rev && t.girisModu == 1 ? ilk.no : 0;
        // No step done yet and step 0 both read as 0 here, and neither has anything before it to
        // go back to.
        const int surecNo = eski.surecNo.value_or(0);
        if (surecNo == 0 || surecNo == sinir) {
            sonuc.durum = SurecIslemSonucu::IlkSurec;
            sonuc.mesaj = QStringLiteral("Ilk Süreç Olduğu İçin İade Edilemez....");
            return sonuc;
        }
        // The reverse of a forward: the step done becomes pending again and the one before it
        // becomes the done one. At 2 done, 3 pending, a return gives 1 done, 2 pending.
        yeni.sonrakiSicilNo = eski.surecSicilNo;
        yeni.sonrakiSurecNo = eski.surecNo;
        yeni.sonrakiSurecTanimi = eski.surecTanimi;
        const SurecAdimi onceki = oncekiSurec(tip, grup, surecNo);
        if (onceki.no) {
            yeni.surecNo = onceki.no;
            yeni.surecSicilNo = onceki.sicilNo;
            yeni.surecTanimi = surecTanimi(tip, grup, onceki.no);
        } else if (rev) {
            // Before the first step stands the request: step 0, its requester.
            yeni.surecNo = 0;
            yeni.surecSicilNo = talepEden;
            yeni.surecTanimi.clear();
        } else {
            // Before the first step the document is back with its creator: held, only the pending step set.
            yeni.surecNo = std::nullopt;
            yeni.surecSicilNo.clear();
            yeni.surecTanimi.clear();
        }
        // The log is filled by hand because the sender of a return is the person who held the
        // pending step, and that is found only in the old fields.
        log.sicilNo = eski.sonrakiSicilNo;
        log.sonrakiSicilNo = yeni.sonrakiSicilNo;
        log.surec = eski.sonrakiSurecTanimi;
        log.sonrakiSurec = yeni.sonrakiSurecTanimi;
        log.surecSiraNo = eski.sonrakiSurecNo;
        log.sonrakiSurecNo = yeni.sonrakiSurecNo;
        log.iade = true;
        log.surecAciklama = yeni.sonrakiSurecTanimi + QStringLiteral(" SÜRECİNE İADE EDİLMİŞTİR...");
        sonuc.mesaj = rev ? QStringLiteral("İşleminiz Önceki Sürece İletilmiştir.")
                          : QStringLiteral("İşleminiz Önceki Sürece İade Edilmiştir...");
        break;
    }
    case SurecIslemi::Beklet:
        // A document being created is already held by its creator; a pending one stays where it is.
        logDoldur(yeni);
        // For a document this flag alone keeps dokumanSurecKaydet from calling PR_D_HISTORY_OK.
        log.bekleme = true;
        if (rev) {
            // The hold row of a revision names the pending step; no step of the log is closed.
            logTuru = Bekleme;
            // logDoldur has put the last done step here; the hold concerns the pending one, so it
            // is replaced.
            log.surecSiraNo = eski.sonrakiSurecNo;
            log.surecAciklama =
                yeni.sonrakiSurecTanimi + QStringLiteral(" SÜRECİNDE BEKLEMEYE ALINMIŞTIR...");
        } else {
            log.surecAciklama =
                yeni.sonrakiSurecTanimi + QStringLiteral(" SÜRECİNDE BEKELEMEYE ALINMIŞTIR...");
        }
        sonuc.mesaj = QStringLiteral("Beklemeye Alınmıştır...");
        break;
    case SurecIslemi::IptalEt:
        yeni.iptal = true;
        // IPTALTARIHI is set with the flag in the same UPDATE; no other action touches that date.
        tarihYaz = true;
        logDoldur(yeni);
        log.iptal = true;
        if (rev) {
            // A note row in the name of the pending step's person.
            logTuru = Not;
            // The default from logDoldur is the person of the step already done. The step name is
            // emptied below for the same reason, while the number and the description name the
            // pending step.
            log.sicilNo = eski.sonrakiSicilNo;
            log.surec.clear();
            log.surecSiraNo = eski.sonrakiSurecNo;
            log.surecAciklama =
                yeni.sonrakiSurecTanimi + QStringLiteral(" SÜRECİNDE TALEP İPTAL EDİLMİŞTİR.....");
        } else {
            log.surecAciklama = yeni.sonrakiSurecTanimi + QStringLiteral(" SÜRECİNDE İPTAL EDİLMİŞTİR...");
        }
        sonuc.mesaj = QStringLiteral("İşleminiz iptal Edilmiştir...");
        break;
    }

    // A copy, because signing may change or add columns while the request itself stays untouched.
    QHash<QString, QVariant> icerik = t.icerik;
    if (t.islem == SurecIslemi::Ilet && !sunan && t.imzala) {
        // Signs for the step just completed, so it needs yeni filled in first. It runs while the
        // row is locked, which means that a slow signature keeps other actions on this record
        // waiting.
        icerik = t.imzala(icerik, yeni.surecNo.value_or(0), yeni.surecSicilNo);
        sonuc.imzalandi = true;
        // The signing function may return other columns than it was given, so the names are tested
        // again before they reach the SQL.
        for (auto it = icerik.cbegin(); it != icerik.cend(); ++it)
            if (!icerikSutunlari().contains(it.key())) {
                sonuc.mesaj = hata_ = QStringLiteral("Bilinmeyen içerik sütunu: ") + it.key();
                return sonuc;
            }
    }

    const bool logYazildi = logTuru == Bekleme ? surecOK(log)
                            : logTuru == Not   ? dokumanSurecEkle(log)
                                               : dokumanSurecKaydet(log);
    // The log comes before the UPDATE, and without it the step does not move.
    if (!logYazildi) {
        sonuc.durum = SurecIslemSonucu::Hata;
        sonuc.mesaj = hata_;
        return sonuc;
    }

    QString sql =
        QStringLiteral("UPDATE %1 SET SURECNO = ?, SURECSICILNO = ?, SURECTANIMI = ?, "
                       "SONRAKISURECNO = ?, SONRAKISICILNO = ?, SONRAKISURECTANIMI = ?, YURURLUK = ?, "
                       "IPTAL = ?")
            .arg(tablo);
    // The order must match the eight question marks above; the content values and the id are
    // appended in the order in which their columns join the text.
    QVector<QVariant> degerler{sayi(yeni.surecNo),
                               metin(yeni.surecSicilNo, 15),
                               metin(yeni.surecTanimi, 20),
                               sayi(yeni.sonrakiSurecNo),
                               metin(yeni.sonrakiSicilNo, 15),
                               metin(yeni.sonrakiSurecTanimi, 20),
                               yeni.yururluk ? 1 : 0,
                               yeni.iptal ? 1 : 0};
    if (tarihYaz) sql += QStringLiteral(", IPTALTARIHI = CURRENT_DATE");
    // Once forwarded, a request stays out of its requester's hold, also when it comes back to step 0.
    if (rev && (t.islem == SurecIslemi::Ilet || t.islem == SurecIslemi::Iade))
        sql += QStringLiteral(", SUNULDU = 1");
    for (auto it = icerik.cbegin(); it != icerik.cend(); ++it) {
        // Writing the content in the same UPDATE as the step fields means that a step cannot
        // advance without its content, nor the content change without the step.
        sql += QStringLiteral(", %1 = ?").arg(it.key());
        degerler.append(it.value());
    }
    sql += QStringLiteral(" WHERE ID = ?");
    degerler.append(t.dokumanId);
    FbStatement yaz(baglanti_, sql);
    if (!yaz.execute(degerler)) {
        sonuc.durum = SurecIslemSonucu::Hata;
        sonuc.mesaj = hata_ = yaz.lastUserMessage();
        return sonuc;
    }
    // The working copy, signature included, is written; now it replaces the version in force.
    if (rev && sonuc.yururlugeGirdi && !revizyonuTamamla(t.dokumanId, asilDokuman, t, sonuc)) {
        sonuc.durum = SurecIslemSonucu::Hata;
        sonuc.mesaj = hata_;
        return sonuc;
    }
    // The log, the new step fields and, for a finished revision, the replaced document count only
    // from here on.
    if (!birim.commit()) {
        sonuc.durum = SurecIslemSonucu::Hata;
        sonuc.mesaj = hata_ = birim.lastError();
        return sonuc;
    }
    sonuc.durum = SurecIslemSonucu::Tamam;
    sonuc.alanlar = yeni;
    return sonuc;
}

// Puts a finished revision in place of the document: lock and compare, archive the old version,
// then overwrite it from the working copy. Runs inside islemYap's transaction after the working
// copy was updated, because the values are read back from that row in the database. The document
// keeps its ID, so references to it stay valid.
bool SurecMotoru::revizyonuTamamla(int revizyonId, int dokumanId, const SurecIslemTalebi& t,
                                   SurecIslemSonucu& sonuc)
{
    // The version in force this request was made on, still in force and not cancelled.
    FbStatement kilit(baglanti_,
                      QStringLiteral("SELECT COALESCE(SURUM, 0), (SELECT COALESCE(R.DOKUMANSURUM, 0) FROM "
                                     "DOKUMANREVIZYON R WHERE R.ID = ?) FROM DOKUMANLAR WHERE ID = ? AND "
                                     "YURURLUK = 1 AND IPTAL = 0 WITH LOCK"));
    if (!kilit.execute({revizyonId, dokumanId})) {
        hata_ = kilit.lastUserMessage();
        return false;
    }
    // The WHERE demands a document in force and not cancelled, so no row means that it was deleted
    // or withdrawn while the revision was under way.
    if (!kilit.hasRow()) {
        hata_ = QStringLiteral("Revizyonu Yapılan Dokuman Yürürlükte Bulunamadı. Revizyon Tamamlanamadı...");
        return false;
    }
    // The version in force changed after the request copied it: completing would overwrite that work.
    if (kilit.value(0).toInt() != kilit.value(1).toInt()) {
        hata_ = QStringLiteral("Revizyonu Yapılan Dokuman Talepten Sonra Değiştirilmiştir. Yürürlükteki "
                               "Dokumanın Üzerine Yazılmaması İçin Revizyon Tamamlanamadı...");
        return false;
    }
    // Must run before the UPDATE below, which overwrites the only other copy of the old content.
    // DOKUMANID links the archive row to its document, and dokumanSilIptal deletes by it.
    FbStatement arsiv(
        baglanti_,
        QStringLiteral("INSERT INTO DOKUMANLREVIZE (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                       "YAYINTARIHI, REVIZYONNO, REVIZYONTARIHI, FORMAT, DIAGRAM, VIDEOACIKLAMA, FILENAME, "
                       "FOTOID, RENK, SETUP, OZELKODI, OZELKODII, DOKUMANYOLU, DOKUMAN, DOKUMANID) SELECT "
                       "DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, REVIZYONNO, "
                       "REVIZYONTARIHI, FORMAT, DIAGRAM, VIDEOACIKLAMA, FILENAME, FOTOID, RENK, SETUP, "
                       "OZELKODI, OZELKODII, DOKUMANYOLU, DOKUMAN, ID FROM DOKUMANLAR WHERE ID = ? "
                       "RETURNING ID"));
    if (!arsiv.execute({dokumanId})) {
        hata_ = arsiv.lastUserMessage();
        return false;
    }
    // Gives the caller the archive row of the replaced version.
    sonuc.arsivId = arsiv.value(0).toInt();
    // Header and content of the working copy, byte for byte, with the new revision number and date.
    QStringList atamalar;
    // The list names what a revision may change. Columns left out, such as YAYINTARIHI, keep the
    // document's values, and one added to the working copy reaches the document only if it is
    // named here.
    for (const char* c :
         {"DOKUMANKODU", "DOKUMANTIPI", "DOKUMANGRUBU", "DOKUMANADI", "FORMAT", "DIAGRAM", "VIDEOACIKLAMA",
          "FILENAME", "FOTOID", "RENK", "SETUP", "OZELKODI", "OZELKODII", "DOKUMANYOLU", "DOKUMAN"})
        atamalar << QStringLiteral("%1 = (SELECT R.%1 FROM DOKUMANREVIZYON R WHERE R.ID = ?)")
                        .arg(QString::fromLatin1(c));
    // A number given by the user wins; otherwise it is the working copy's number plus one, so 4
    // becomes 5 and a missing number becomes 1. Without a date the server's is used.
    FbStatement yaz(
        baglanti_,
        QStringLiteral("UPDATE DOKUMANLAR D SET %1, REVIZYONNO = COALESCE(CAST(? AS INTEGER), (SELECT "
                       "COALESCE(R.REVIZYONNO, 0) + 1 FROM DOKUMANREVIZYON R WHERE R.ID = ?)), "
                       "REVIZYONTARIHI = COALESCE(CAST(? AS DATE), CURRENT_DATE) WHERE D.ID = ?")
            .arg(atamalar.join(QStringLiteral(", "))));
    QVector<QVariant> p;
    // Each assignment holds its own subselect and so needs revizyonId once: 15 times for the 15
    // columns, followed by the number, revizyonId again, the date and the document's id, 19 values
    // in all.
    for (int i = 0; i < atamalar.size(); ++i)
        p << revizyonId;
    p << (t.revizyonNo ? QVariant(*t.revizyonNo) : QVariant()) << revizyonId
      << (t.revizyonTarihi.isValid() ? QVariant(t.revizyonTarihi) : QVariant()) << dokumanId;
    if (!yaz.execute(p)) {
        hata_ = yaz.lastUserMessage();
        return false;
    }
    return true;
}

} // namespace dokuman
