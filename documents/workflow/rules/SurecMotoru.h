#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// The step engine of controlled documents: lookups that walk the approval steps of a type-group
// variation, the writers of the step log and of document notifications, and the actions of the
// validity steps and of the revision steps (forward, return, hold, cancel), each one unit of work over
// the database. A revision's last forward also replaces the version in force and archives the old one.
namespace dokuman
{

// A step found by a lookup: its number (0 when there is none) and its person.
struct SurecAdimi {
    int no = 0;
    QString sicilNo;
};

// The six step fields of a document row (and the two flags that end its workflow).
struct AdimAlanlari {
    std::optional<int> surecNo, sonrakiSurecNo;
    QString surecSicilNo, surecTanimi, sonrakiSicilNo, sonrakiSurecTanimi;
    bool yururluk = false, iptal = false;
    bool operator==(const AdimAlanlari&) const = default;
};

// The step fields from a row read by column (EditorDevri::okunanAdim); nothing when it is empty.
std::optional<AdimAlanlari> okunanAdimAlanlari(const QHash<QString, QVariant>& satir);

// One row of the step log.
struct SurecKaydi {
    int kayitId = 0;
    int tur = 0;            // 0 document (DOKUMANID), 1 revision request (REVIZYONID)
    QString sicilNo;        // person of the step the action moves from
    QString sonrakiSicilNo; // person of the step pending after it
    QString surec, sonrakiSurec;
    std::optional<int> surecSiraNo, sonrakiSurecNo;
    QString surecAciklama; // the log line
    QString aciklama;      // what the user typed
    bool iade = false, bekleme = false, iptal = false;
    QString islemYapan; // the login that acted
};

// A document notification to the people to inform of a variation.
struct DokumanBildirimi {
    QString tip, grup;
    QString baslik;                                    // BILGI
    QString bildirimGrubu = QStringLiteral("DOKUMAN"); // BILGIGRUP
    QString aciklama;
    int revizyonNo = 0;
    int kayitId = 0;
    int tur = 1; // 1 document, 2 revision
    QDate tarih;
};

enum class SurecIslemi { Ilet, Iade, Beklet, IptalEt };

// One action of the validity steps on a DOKUMANLAR row, or of the revision steps on a DOKUMANREVIZYON
// row (the working copy of a revision request).
struct SurecIslemTalebi {
    int dokumanId = 0;     // ID of the row acted on (the working copy's for a revision)
    bool revizyon = false; // the row is a revision's working copy
    // Documents: 1 the creator in the new document's editor, 2 the pending person. Revisions: 4 the
    // requester in the request's editor, 6 the pending person.
    int girisModu = 2;
    SurecIslemi islem = SurecIslemi::Ilet;
    QString kullanici; // sicil number of the login
    QString aciklama;  // memo of the step dialog
    // The step fields the caller showed; the action is refused when the row no longer holds them.
    std::optional<AdimAlanlari> yuklenen;
    // Content to store with the step fields, by column (content columns only).
    QHash<QString, QVariant> icerik;
    // Stamps a person's signature at a step's placeholder into the content (forward only).
    std::function<QHash<QString, QVariant>(const QHash<QString, QVariant>&, int surecNo,
                                           const QString& sicilNo)>
        imzala;
    // A revision's completion: the number and date the version in force gets. Unset: the number the
    // request was made on + 1, and the server's date.
    std::optional<int> revizyonNo;
    QDate revizyonTarihi;
};

struct SurecIslemSonucu {
    enum Durum {
        Tamam,
        IlkSurec,   // a return at the first step: nothing done, the dialog stays open
        Yetkisiz,   // the user is not the pending step's person
        Degismis,   // the row changed since it was shown: reload
        Bulunamadi, // no such document
        Hata,       // the database refused; nothing of the action stays
    };
    Durum durum = Hata;
    QString mesaj; // what to show the user once the unit of work has ended
    AdimAlanlari alanlar;
    bool yururlugeGirdi = false;
    bool imzalandi = false;
    bool sunuldu = false; // a requester who is not the first step's person handed the request on
    int arsivId = 0;      // the archive row a revision's completion wrote
};

class SurecMotoru
{
public:
    explicit SurecMotoru(const QString& baglanti = QStringLiteral("pData"));

    // Step lookups: a lookup that finds nothing answers 0 and an empty person or name.
    SurecAdimi ilkSurec(const QString& tip, const QString& grup) const;
    SurecAdimi sonrakiSurec(const QString& tip, const QString& grup, int surecNo) const;
    SurecAdimi oncekiSurec(const QString& tip, const QString& grup, int surecNo) const;
    int sonSurec(const QString& tip, const QString& grup) const;
    // First and last step number (SP_D_ILKSUREC).
    std::pair<int, int> surecAraligi(const QString& tip, const QString& grup) const;
    QString surecAdi(const QString& tip, const QString& grup, int surecNo) const;
    QString surecTanimi(const QString& tip, const QString& grup, int surecNo) const;
    QString surecYetkili(const QString& tip, const QString& grup, int surecNo) const;

    // Logs a step transition (closing the open steps first unless it is a hold or a cancel).
    bool dokumanSurecKaydet(const SurecKaydi& kayit);
    // Logs an action of a revision request without a step transition.
    bool surecOK(const SurecKaydi& kayit);
    // Logs a note: only the person, the step, the line and the text.
    bool dokumanSurecEkle(const SurecKaydi& kayit);
    // Posts one notification per person to inform; the number posted, -1 on failure.
    int dokumanBilgilendir(const DokumanBildirimi& bildirim);

    // Performs one action on a document: the row is read with a lock, the user and the step fields are
    // checked, then the step fields, the content, the closed steps and the log row are written together.
    SurecIslemSonucu islemYap(const SurecIslemTalebi& talep);

    // Stores the content of a revision's working copy (DOKUMANREVIZYON) without a step action.
    bool icerikYaz(const QString& tablo, int id, const QHash<QString, QVariant>& icerik);

    // The step fields of a document (or of a revision's working copy) as they stand.
    std::optional<AdimAlanlari> adimAlanlari(int dokumanId, bool revizyon = false) const;

    QString sonHata() const { return hata_; }

    // Messages of the actions.
    static QString yetkisizMesaji();
    static QString adimsizVaryasyonMesaji(const QString& tip, const QString& grup);
    static QString degismisMesaji();

private:
    bool logYaz(const SurecKaydi& kayit, bool sonrakiNoYaz);
    // The in-force version of a completed revision goes to the archive and the working copy takes its
    // place; inside the action's unit of work.
    bool revizyonuTamamla(int revizyonId, int dokumanId, const SurecIslemTalebi& talep,
                          SurecIslemSonucu& sonuc);
    QString baglanti_;
    QString hata_;
};

} // namespace dokuman
