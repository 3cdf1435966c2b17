#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>

// The step-driven workflow of a corrective action: which controls its step fields allow, what each of
// the twelve steps asks, checks and changes, and the mails and tasks it produces. Plain rules; the
// workflow window and its step runner call them.
namespace dofakis
{

// Reads a column of the action's current row by name.
using Satir = std::function<QVariant(const QString& alan)>;

// The step fields that decide the state of the workflow.
struct Bayraklar {
    bool bildirildi = false;       // TESPITEDENIMZA: the opened-to side was told
    bool dogrulamayaHazir = false; // DOFDOGRULAMAYAHAZIR
    bool gerekliDegil = false;     // DOFGEREKLIDEGIL
    int dogrulandi = -1;           // DOFDOGRULANDI: -1 open, 0 "Evet", 1 "Hayır"
    bool tamamlandi = false;       // DOFDENETLEMEHAZIR
    int gozdenGecirildi = -1;      // DOFGOZDENGECIRILDI: -1 open, 0 "Evet", 1 "Hayır"
    int sonuc = -1;                // SONUC: -1 none, 0 "Açık", 1 "Kapatıldı", 2 "DÖF Tekrarı"
};
Bayraklar bayraklar(const Satir& satir);

// Control groups of the step rule.
enum Grup { Raporlama, Uygunsuzluk, Acilan, Takip, KokNeden, Planlama, Tamamlama, Kapatma, GrupSayisi };

// What the step rule allows; a control is usable only when its section is enabled as well.
struct KilitDurumu {
    std::array<bool, GrupSayisi> acik{}; // unlocked groups
    bool yeniKayit = false;              // the reporting controls of a new record are unlocked
    bool bildirKutusu = false;           // "DÖF Açılan Bilgilendir."
    bool dogrulamaRadyo = false;
    bool dogrulamaTarihi = false;
    bool dogrulamaGerekcesi = false; // writable
    bool tamamlandiKutusu = false;   // "DÖF Tamamlandı. Kapatılma için Hazır" (within completion)
    bool gozdenRadyo = false;
    bool gozdenTarihi = false;
    bool gozdenGerekcesi = false; // writable
    bool sonucRadyo = false;      // the result radio (within closing)
    bool raporNoDugmesi = false;  // "Yeni DÖF Rapor No Al.."
    bool silme = false;           // delete (cancels a new row)

    bool operator==(const KilitDurumu&) const = default;
};
// The step rule (EnableDisable): its rules in order, a later one overriding an earlier one, then the
// state of a row being inserted.
KilitDurumu lockState(const Bayraklar& bayraklar, bool inserting);

// Sections a user may fill on an action (DoldurmaYetkisi).
struct Bolumler {
    bool raporlama = false; // 1.1, 1.2, 1.3
    bool takip = false;     // 1.4
    bool planlama = false;  // 2.1, 2.2, 2.3
    bool kapatma = false;   // 3.2

    bool operator==(const Bolumler&) const = default;
};
// `aksiyonKisisi`: the user is a related person of the action. With no follow-up person named, section
// 1.4 is the reporter's, so that he can name one.
Bolumler doldurmaYetkisi(const QString& kullanici, const Satir& satir, bool aksiyonKisisi);

// The steps, numbered as the user meets them.
enum Adim {
    Bildir = 1,
    DogrulamayaHazir,
    GerekliDegil,
    DogrulamaEvet,
    DogrulamaHayir,
    Tamamlandi,
    GozdenEvet,
    GozdenHayir,
    SonucAcik,
    SonucKapatildi,
    SonucTekrar,
    KisiEklendi
};
constexpr int AdimSayisi = 12;

// The Yes/No question of a step (empty for step 12), and whether it follows the reason check.
QString soru(int adim);
bool soruGerekcedenSonra(int adim);

// The person who gets the step's main mail: a sicil number of the row, or the management
// representative for step 3, or the new related person for step 12.
QString anaAlici(int adim, const Satir& satir, const QString& yonetimTemsilcisi,
                 const QString& yeniKisi = {});

// One check of a step: a field that must be filled, or (empty field) the main recipient's address.
struct Denetim {
    QString alan;
    QString mesaj;
};
// The ordered checks of a step, the reason check of steps 5 and 8 first.
QList<Denetim> denetimler(int adim);
inline const QString AdresYokMesaji = QStringLiteral("Mail Gönderilmemiştir...Mail Adresi Tanımlı Değil...");
// The message of the first failed check of a step, empty when all pass. `adresVar` tells whether the
// main recipient has a mail address.
QString ilkEksik(int adim, const Satir& satir, bool adresVar);
// The first failed check of the reasons of steps 5 and 8 only (asked before their question).
QString gerekceEksik(int adim, const Satir& satir);

// The field values a done step writes.
QList<QPair<QString, QVariant>> alanDegisiklikleri(int adim, const Satir& satir,
                                                   const QString& yonetimTemsilcisi);

// Day counts of the tasks' due dates (DOGGOREV).
struct GunSayilari {
    int TERMINGUN = 0;
    int DOGRULAMAGUN = 0;
    int GOZDENGECIRME = 0;
    int NIHAIKAPATMA = 0;
    int DOFGEREKLIDEGIL = 0;
    int ILLAKIDOFGEREKLI = 0;
};

struct Posta {
    QString sicil; // recipient
    QString konu;
    QString metin;
    bool gerekceli = false;
    QString gerekce;
    bool operator==(const Posta&) const = default;
};
struct Gorev {
    int no = 0;
    QString gorevlendiren;
    QString sorumlu;
    QDateTime baslama;
    QDateTime bitis;
    QString detay;
    QString cikti;
    bool operator==(const Gorev&) const = default;
};
// What a step produces besides its fields: the main mail, the task it gives and the one it closes, the
// further mails (a second recipient, skipped without an address) and the mails to the related persons.
struct Etkiler {
    Posta ana;
    std::optional<Gorev> yeniGorev;
    int kapananGorev = 0; // 0: none
    QList<Posta> digerleri;
    bool kisilere = false; // one mail per related person with an address
    Posta kisiPostasi;     // its subject, text and reason (no recipient)
};
// `simdi` is the server's time.
Etkiler stepEffects(int adim, const Satir& satir, const GunSayilari& gunler, const QDateTime& simdi,
                    const QString& yonetimTemsilcisi, const QString& yeniKisi = {});

// The history line of a done step.
QString adimGecmisi(int adim, const QString& kullanici, const QDateTime& simdi);
// The history line of a new action.
QString acilisGecmisi(const QString& tespitEden, const QDateTime& simdi);

} // namespace dofakis
