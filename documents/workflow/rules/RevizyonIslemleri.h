#pragma once
#include "EditorDevri.h"

#include <QDate>
#include <QString>

// The actions on documents in force that are not step actions: a revision request opened and deleted,
// a free revision archived, a document deleted or cancelled, a print logged. Each is one unit of work.
namespace dokuman
{

// What the request window sends when the requester confirms.
struct RevizyonTalebi {
    int dokumanId = 0;
    QString sicilNo; // the login
    QDate tarih;     // invalid: the server's date
    QString dokumanAdi, revizyonNedeni, aciklama, revizyonOzeti;
};

struct IslemSonucu {
    bool tamam = false;
    int id = 0;    // the row written
    QString mesaj; // why it was refused, or the database's message
};

// Opens a revision request on a document in force: the working copy takes the document's header and
// content, step 0 done by the requester, the variation's first step pending with its person. Refused
// without the request right, for a variation without steps, for a document no longer in force and when
// the document already has an open request (checked while the document is held).
IslemSonucu revizyonTalebiAc(const RevizyonTalebi& talep, const QString& baglanti = QStringLiteral("pData"));

// Deletes a request: its requester while nothing has happened to it yet, or anyone holding the delete
// right of the revision inbox.
IslemSonucu revizyonTalebiSil(int revizyonId, const QString& kullanici, bool silmeYetkisi,
                              const QString& baglanti = QStringLiteral("pData"));

// Whether the document has an open revision request.
bool acikRevizyonTalebiVar(int dokumanId, const QString& baglanti = QStringLiteral("pData"));

// Whether a document in force may be changed outside the revision steps (a free revision, a
// first-generation edit, revision or delete): refused while it has an open revision request, whose
// completion would overwrite the change. Holds the row in the caller's unit of work, so a request made
// meanwhile waits for the change and a change made meanwhile waits for the request.
IslemSonucu dogrudanDegisiklikIzni(int dokumanId, const QString& baglanti = QStringLiteral("pData"));

// The copy of a document row as it stands, into DOKUMANREVIZE, before a free revision changes it. Joins
// the caller's unit of work. Refused for process and report mirror rows (formats 8 and 11, which belong
// to their sources) and while the document has an open revision request.
IslemSonucu serbestRevizyonArsivle(int dokumanId, const QString& baglanti = QStringLiteral("pData"));

// Deletes (iptal false) or cancels a document in force, found by its code: a copy with the reason goes
// to DOKUMANIPTAL and the document leaves the register with its archived versions.
struct SilmeTalebi {
    QString dokumanKodu;
    bool iptal = false;
    QString asama, aciklama, neden;
    QString sicilNo; // the login
};
IslemSonucu dokumanSilIptal(const SilmeTalebi& talep, const QString& baglanti = QStringLiteral("pData"));

// The print right of a person on a variation's documents (the variation's rights or the bulk rights).
bool yazdirmaYetkisi(const QString& tip, const QString& grup, const QString& sicilNo,
                     const QString& baglanti = QStringLiteral("pData"));
// The read right of the in-force list, the same way: every road that shows a document's content asks it.
bool okumaYetkisi(const QString& tip, const QString& grup, const QString& sicilNo,
                  const QString& baglanti = QStringLiteral("pData"));
inline QString okumaYetkisiYokMesaji()
{
    return QStringLiteral("Dokumanı İncelemek için Yetkiniz Yoktur...");
}

// Writes one print-log row.
IslemSonucu yazdirmaKaydet(const YazdirmaBilgisi& bilgi, int neden, const QString& aciklama,
                           const QString& baglanti = QStringLiteral("pData"));

} // namespace dokuman
