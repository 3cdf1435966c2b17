/*
 * Backs a folder up into one zip archive and records the outcome in the log table. klasorYedekle
 * picks a free archive name, walks the tree into a list of zip entries, has each database in it
 * written to a temporary backup file, and only then writes the archive from that list. The
 * callback behind devam is asked during both slow stages, and a refusal ends the run as cancelled.
 * The result carries the archive name and state that kaydet later stores.
 */
#include "Yedekleme.h"

#include "platform/archive/ZipArchive.h"
#include "platform/db/DatabaseBackup.h"
#include "platform/db/FbStatement.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace yedek
{

// D:\Veri at 14:07:09 on 5 March 2026 gives Yedek.D..Veri05.03.2026.140709.zip: the colon and the
// backslash each become a dot, and nothing separates the folder from the date.
QString arsivAdi(const QString& yedekKlasoru, const QString& klasor, const QDateTime& an)
{
    QString parca = klasor;
    for (QChar c : {QLatin1Char(':'), QLatin1Char('\\'), QLatin1Char('/')})
        parca.replace(c, QLatin1Char('.'));
    // The date in the Turkish short form, a dot and the time without separators: a name made in the
    // same second gets a counter rather than replacing the earlier archive.
    const QString kok =
        QDir(yedekKlasoru)
            .filePath(QStringLiteral("Yedek.") + parca + an.toString(QStringLiteral("dd.MM.yyyy.HHmmss")));
    QString ad = kok + QStringLiteral(".zip");
    for (int sayac = 2; QFileInfo::exists(ad); ++sayac)
        ad = kok + QLatin1Char('-') + QString::number(sayac) + QStringLiteral(".zip");
    return ad;
}

bool YedeklemeIslemi::devam(const QString& dosya, double dosyaOrani, double genelOran)
{
    return !ilerleme || ilerleme(dosya, dosyaOrani, genelOran);
}

KlasorSonucu YedeklemeIslemi::klasorYedekle(const QString& klasor, const QString& yedekKlasoru,
                                            const QDateTime& an)
{
    KlasorSonucu sonuc;
    sonuc.klasor = klasor;
    // Set before the checks below, so a failed run still has an archive name for its log row.
    sonuc.arsiv = arsivAdi(yedekKlasoru, klasor, an);
    // The state stays this way unless a later step changes it, so an early return for an error
    // only fills in hata.
    sonuc.durum = Hatali;

    const QDir kaynak(klasor);
    if (klasor.trimmed().isEmpty() || !kaynak.exists()) {
        sonuc.hata = QStringLiteral("Klasör bulunamadı: ") + klasor;
        return sonuc;
    }
    if (!QDir().mkpath(yedekKlasoru)) {
        sonuc.hata = QStringLiteral("Yedek klasörü oluşturulamadı: ") + yedekKlasoru;
        return sonuc;
    }
    // The backup folder may lie inside the folder being backed up: its archives are not taken along.
    const QString yedekYolu = QDir(yedekKlasoru).canonicalPath() + QLatin1Char('/');

    // Placed under the backup folder, so the path test below skips it too, and removed with its
    // content when this object goes out of scope, whichever return is taken.
    QTemporaryDir gecici(QDir(yedekKlasoru).filePath(QStringLiteral(".yedek-XXXXXX")));
    if (!gecici.isValid()) {
        sonuc.hata = QStringLiteral("Geçici klasör oluşturulamadı: ") + gecici.errorString();
        return sonuc;
    }

    QList<kivra::archive::ZipSource> dosyalar;
    QStringList veritabanlari; // files of `dosyalar` that are database backups
    QStringList bosKlasorler;
    QDirIterator it(klasor, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo bilgi = it.fileInfo();
        if (bilgi.isSymLink()) continue;
        const QString tam = bilgi.canonicalFilePath();
        // The slash on both sides limits the match to whole folder names: with the backup folder
        // D:/Yedek, D:/Yedek itself and its content are skipped but D:/Yedek2 is not.
        if ((tam + QLatin1Char('/')).startsWith(yedekYolu)) continue;
        const QString goreli = kaynak.relativeFilePath(bilgi.absoluteFilePath());
        if (bilgi.isDir()) {
            // A folder with files is implied by their paths; an empty one needs an entry of its
            // own or it would be missing after a restore.
            if (QDir(bilgi.absoluteFilePath())
                    .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                bosKlasorler << goreli + QLatin1Char('/');
            continue;
        }
        if (kivra::db::isDatabaseFile(bilgi.absoluteFilePath())) {
            veritabanlari << bilgi.absoluteFilePath();
            // The empty path marks an entry whose backup file does not exist yet; the loop below
            // fills it in. Both lists grow together here, so the n-th marked entry belongs to the
            // n-th path in veritabanlari.
            dosyalar << kivra::archive::ZipSource{QString(), goreli + QStringLiteral(".fbk")};
        } else {
            dosyalar << kivra::archive::ZipSource{bilgi.absoluteFilePath(), goreli};
        }
    }

    // Databases first: each into a backup file of the engine's own format.
    int sira = 0;
    for (auto& kaynakDosya : dosyalar) {
        if (!kaynakDosya.file.isEmpty()) continue;
        const QString dosya = veritabanlari.at(sira);
        const QString hedef = gecici.filePath(QString::number(sira++) + QStringLiteral(".fbk"));
        kaynakDosya.file = hedef;
        QFile cikti(hedef);
        if (!cikti.open(QIODevice::WriteOnly)) {
            sonuc.hata = cikti.errorString();
            return sonuc;
        }
        QStringList hatalar;
        bool tamam = false;
        bool iptal = false;
        const QList<kivra::db::ConnectionSettings> baglantilar =
            veritabaniBaglantilari
                ? veritabaniBaglantilari(dosya)
                : QList<kivra::db::ConnectionSettings>{kivra::db::ConnectionSettings{dosya}};
        for (const auto& baglanti : baglantilar) {
            // A failed attempt may have left part of a backup; the next one has to start with an
            // empty file at position zero.
            cikti.resize(0);
            cikti.seek(0);
            const auto r = kivra::db::backupDatabase(baglanti, cikti, [&] { return devam(dosya, 0, 0); });
            if (r.cancelled) {
                iptal = true;
                break;
            }
            if (r.ok) {
                tamam = true;
                break;
            }
            hatalar << r.error;
        }
        cikti.close();
        if (iptal) {
            sonuc.durum = IptalEdildi;
            return sonuc;
        }
        if (!tamam) {
            sonuc.hata = dosya + QStringLiteral(": ") + hatalar.join(QStringLiteral(" / "));
            return sonuc;
        }
    }

    const auto yazim = kivra::archive::writeZip(
        sonuc.arsiv, dosyalar, bosKlasorler, [&](int oge, double ogeOrani, double genel) {
            // An index past the file list is reported with an empty name.
            const QString ad = oge < dosyalar.size() ? dosyalar.at(oge).name : QString();
            return devam(ad, ogeOrani, genel);
        });
    if (yazim.cancelled) {
        sonuc.durum = IptalEdildi;
        return sonuc;
    }
    if (!yazim.ok) {
        sonuc.hata = yazim.error;
        return sonuc;
    }
    sonuc.durum = Tamamlandi;
    return sonuc;
}

bool kaydet(QSqlDatabase db, const KlasorSonucu& sonuc, const QString& sicilNo, const QDateTime& an,
            QString* hata)
{
    // No one logged in (a scheduled run): the log names no one.
    const QVariant kim = sicilNo.isEmpty() ? QVariant() : QVariant(sicilNo);
    return kivra::db::execInUnit(
        db.connectionName(),
        QStringLiteral("INSERT INTO YEDEKLEME (YEDEKADL, ZAMAN, TARIH, SICILNO, DURUM) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {sonuc.arsiv.left(255), an, an.date(), kim, sonuc.durum}, hata);
}

} // namespace yedek
