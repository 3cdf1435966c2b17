#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>

// The few reads and writes of the content editors that are more than a dataset: template pages,
// signatures, the template copy, the informing of a first-generation document, the kind of a link.
namespace icerik
{

// The signature picture stored for a person (PR_IMZABUL); empty when there is none.
QByteArray imzaBul(const QString& sicilNo, const QString& baglanti = QStringLiteral("pData"));

// Template pages: of a type and group variation (DOKUMANSUREC.SAYFA), of a document type
// (DOKUMANTIPI.SAYFA). Empty when there is none.
QString varyasyonSablonu(const QString& tip, const QString& grup,
                         const QString& baglanti = QStringLiteral("pData"));
QString tipSablonu(const QString& tip, const QString& baglanti = QStringLiteral("pData"));

enum class KopyaSonucu { Tamam, AyniVaryasyon, Bulunamadi, Hata };
// Copies the template page of one variation onto another, in one statement. The same type and group is
// refused and nothing is written.
KopyaSonucu sablonKopyala(int kaynakId, int hedefId, QString* hata = nullptr,
                          const QString& baglanti = QStringLiteral("pData"));

// Informs the persons of the information matrix of a type and group about a document: kind 1 a new
// document (title "Yeni Dokuman Yayını"), 2 a revision ("Dokuman Revizyonu"). One statement.
bool dokumanBilgilendir(const QString& tip, const QString& grup, const QDate& tarih, int tur, int dokumanId,
                        int revizyonNo, const QString& adi, const QString& kodu, QString* hata = nullptr,
                        const QString& baglanti = QStringLiteral("pData"));

// Sends a draft to the reviewers of its type and group (PR_TASLAKGONDER, one statement): the number of
// reviewers informed, 0 when none are defined (nothing written), -1 on an error.
int taslakGonder(int taslakId, QString* hata = nullptr, const QString& baglanti = QStringLiteral("pData"));

// The kind of the document of a code as SP_DOKUMANFORMATI answers it: the format code as text (empty
// when no document has the code) and its report row.
struct DokumanTuru {
    QString format;
    int raporId = 0;
};
DokumanTuru dokumanTuru(const QString& dokumanKodu, const QString& baglanti = QStringLiteral("pData"));
// The form code of a report row (SP_RAPORBUL); 0 when there is none.
int raporFormKodu(int raporId, const QString& baglanti = QStringLiteral("pData"));

} // namespace icerik
