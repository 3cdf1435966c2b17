#pragma once
#include <QString>

// The direct-edit register's actions on a document row that are more than a dataset post.
namespace kayitlar
{

struct Sonuc {
    bool tamam = false;
    QString mesaj; // why it was refused, or the database's message (lines separated by '\n')
};

// Deletes a document of the register with its archived versions (delete cascade). Process forms and
// stored reports (formats 8 and 11) stand for their owner and are refused; a document that other rows
// still name (distribution rows, for example) is refused by the database with its message.
Sonuc ilkNesilSil(int dokumanId, const QString& baglanti = QStringLiteral("pData"));

// Cancels a document: IPTAL 1 and the server's date in IPTALTARIHI; the row stays in the register.
Sonuc ilkNesilIptal(int dokumanId, const QString& baglanti = QStringLiteral("pData"));

// The template page of a document type (DOKUMANTIPI.SAYFA); found false when no such type exists.
struct TipSablonu {
    bool bulundu = false;
    QString sayfa;
};
TipSablonu tipSablonuOku(const QString& tip, const QString& baglanti = QStringLiteral("pData"));

} // namespace kayitlar
