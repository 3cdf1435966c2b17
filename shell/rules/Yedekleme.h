#pragma once
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

// Backing up folders into zip archives, one archive per folder. A live database found in a folder is
// never zipped as a file: a consistent backup of it is taken through the database engine first and that
// backup file ("<name>.fbk") goes into the archive.
namespace yedek
{

inline const QString Tamamlandi = QStringLiteral("TAMAMLANDI");
inline const QString IptalEdildi = QStringLiteral("İPTAL EDİLDİ.");
inline const QString Hatali = QStringLiteral("HATALI");

// The archive of a folder: the backup folder, "Yedek.", the folder path with ":", "\" and "/" turned into
// ".", the date as dd.MM.yyyy, ".", the time as HHmmss and ".zip"; a counter ("-2"...) before ".zip" when
// that file exists already.
QString arsivAdi(const QString& yedekKlasoru, const QString& klasor, const QDateTime& an);

struct KlasorSonucu {
    QString klasor;
    QString arsiv;
    QString durum; // Tamamlandi, IptalEdildi or Hatali
    QString hata;
};

class YedeklemeIslemi
{
public:
    // The connections to try, in order, for a database file found in a folder.
    std::function<QList<kivra::db::ConnectionSettings>(const QString& dosya)> veritabaniBaglantilari;
    // Progress: the file being written, its share done and the folder's share done (0..1); answering
    // false cancels the folder being backed up.
    std::function<bool(const QString& dosya, double dosyaOrani, double genelOran)> ilerleme;

    // Backs one folder up into a new archive in the backup folder. A cancelled or failed archive leaves
    // no file behind.
    KlasorSonucu klasorYedekle(const QString& klasor, const QString& yedekKlasoru, const QDateTime& an);

private:
    bool devam(const QString& dosya, double dosyaOrani, double genelOran);
};

// The log row of one archive: who ran it and when (the workstation's clock), the archive and its result.
bool kaydet(QSqlDatabase db, const KlasorSonucu& sonuc, const QString& sicilNo, const QDateTime& an,
            QString* hata = nullptr);

} // namespace yedek
