#pragma once
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Copies of a document row: the revision working copy, the archive of superseded versions, the
// first-generation archive and the register of deleted and cancelled documents. Each copy names the
// columns of DOKUMANLAR it takes (by the same name); its own columns are given by the caller.
namespace dokuman
{

enum class KopyaTablosu { Revizyon, Arsiv, IlkNesilArsiv, Iptal };

QString kopyaTablosuAdi(KopyaTablosu tablo);
// The columns of DOKUMANLAR the copy takes, under the same names.
const QStringList& kopyaSutunlari(KopyaTablosu tablo);
// The copy's own columns that a caller may fill.
const QStringList& kopyaOzelSutunlari(KopyaTablosu tablo);
// The copy's column that points back at the document's ID (empty when it has none).
QString kopyaBaglantiSutunu(KopyaTablosu tablo);

// Copies the document `dokumanId` into the table in one statement. `ekler` fills the copy's own
// columns or replaces copied values; a name the copy does not know is refused. Returns the copy's ID,
// or 0 with the reason in *hata.
int dokumanKopyala(KopyaTablosu tablo, int dokumanId, const QVariantMap& ekler = {}, QString* hata = nullptr,
                   const QString& baglanti = QStringLiteral("pData"));

} // namespace dokuman
