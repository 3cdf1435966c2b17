#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace kivra::db
{
class DataSet;
}

// Section permissions of corrective actions and complaints: which numbered section of a record the
// user may fill, from the roles configured for the section's item number and the user's roles on the
// record. The evaluation is a plain function; what it reads from the database comes in as lookups.
namespace bolum
{

enum class Kayit { DOF, Sikayet };

// The five role texts of the editors' choice list, item 1 first.
const QStringList& rolMetinleri(Kayit tur);
// The item (1-5) of a role text of the list; 0 for any other text.
int rolNo(Kayit tur, const QString& metin);

// The persons of a record when it became current: DÖF detector, opened-to, follow-up and closing
// persons; complaint recorder, evaluator and responsible, with the complaint's location.
struct RolAnligi {
    QString birinci;
    QString ikinci;
    QString ucuncu;
    QString dorduncu;
    QString lokasyon;
};
// The snapshot of the current row of a record's dataset.
RolAnligi rolAnligi(Kayit tur, const kivra::db::DataSet& kayit);

struct Aramalar {
    // The role items configured for the section of an item number.
    std::function<QList<int>(int itemNo)> roller;
    // Whether the person is subscribed to an event (5: 220 for DÖF, 320 for complaints).
    std::function<bool(int olayNo, const QString& sicil)> olayAbonesi;
    // Whether the person is a complaint responsible of a location (complaint role 4).
    std::function<bool(const QString& sicil, const QString& lokasyon)> lokasyonSorumlusu;
};
// The lookups over the database's procedures on a connection.
Aramalar veritabanindan(Kayit tur, const QString& baglanti = QStringLiteral("pData"));

// Whether the user has role `rol` (1-5) on the record; any other number is no role.
bool rolVar(Kayit tur, int rol, const QString& kullanici, const RolAnligi& r, const Aramalar& a);
// Whether the user may fill the section of an item number: one configured role the user has suffices;
// a section without roles is closed to everybody.
bool sectionEnabled(Kayit tur, int itemNo, const QString& kullanici, const RolAnligi& r, const Aramalar& a);

// The write road of a record: a post that changed a field of a closed section is refused with a message,
// whatever control or road changed it. `acik` answers for an item number at the moment of the post.
class BolumDenetimi : public QObject
{
    Q_OBJECT
public:
    BolumDenetimi(kivra::db::DataSet* kayit, QHash<QString, int> alanBolumleri, std::function<bool(int)> acik,
                  std::function<void(const QString&)> mesaj);

    static QString retMesaji();
    // Forgets the changes seen so far (the values a window fills into a new row itself).
    void sifirla() { degisenler_.clear(); }

private:
    bool izinli();

    kivra::db::DataSet* kayit_;
    QHash<QString, int> alanBolumleri_;
    std::function<bool(int)> acik_;
    std::function<void(const QString&)> mesaj_;
    QSet<QString> degisenler_;
};

} // namespace bolum
