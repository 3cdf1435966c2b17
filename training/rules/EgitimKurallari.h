#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Rules of the training windows that are more than one statement.
namespace egitim
{

// Proposed end of a request: eight training hours make one day and a one-day training ends on its
// start day. d = hours / 8 rounded to the nearest whole number (halves to the even neighbour); the end
// is start + (d - 1) days when d >= 1, else the start.
QDate onerilenBitisTarihi(const QDate& baslama, int saat);

// The week of a planned start: Monday 00:00 and Sunday's last moment (a Sunday belongs to the week
// that began on the Monday before).
QDateTime haftaBasi(const QDateTime& an);
QDateTime haftaSonu(const QDateTime& an);

// What may be done to a request: approve, cancel and delete are refused on a completed request and
// for a user who is not an approver of its location.
enum class TalepKarari { Izin, Tamamlanmis, YetkiYok };
TalepKarari talepKarari(bool tamamlanmis, bool yetkili);
// May the user approve, cancel and delete requests of the location (PR_EGITIMPLANSORUMLU)?
bool talepYetkisi(const QString& sicilNo, const QString& lokasyonKodu,
                  const QString& baglanti = QStringLiteral("pData"));

// Assigning the trainer of a request plan: an internal training (type 0) needs a trainer who is not
// one of its trainees; an external one (type 1) a firm.
enum class AtamaKarari { Uygun, EgitmenYok, EgitmenKatilimci };
AtamaKarari atamaKarari(int egitimTipi, const QString& egitmen, const QString& firma, bool egitmenKatilimci);

// Participants taken from a table file into a request: one row per sheet row from `ilkSatir`, the
// sicil number from column `sicilSutunu` (0-based) and the remark from `aciklamaSutunu` (-1: none).
// Each sicil number must name a person and not be on the request yet; rows beyond `enFazla` are not
// taken. The good rows are inserted in one unit of work; the rejected ones come back with the reason.
struct Reddedilen {
    int satir = 0; // 1-based row of the file
    QString sicilNo;
    QString neden;
};
struct AktarimSonucu {
    bool ok = false;
    int eklenen = 0;
    QList<Reddedilen> reddedilenler;
    QString hata;
};
AktarimSonucu katilimcilariAktar(int talepId, const QList<QStringList>& satirlar, int ilkSatir,
                                 int sicilSutunu, int aciklamaSutunu, int enFazla,
                                 const QString& baglanti = QStringLiteral("pData"));

} // namespace egitim
