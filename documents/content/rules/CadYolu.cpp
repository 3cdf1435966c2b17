/*
 * Checks the length of a drawing's path before it is stored and turns a stored path into a full
 * file name; hata must point to a string, as the failure branches write to it.
 */
#include "CadYolu.h"

#include <QDir>
#include <QFileInfo>

namespace icerik
{

bool cadYoluSigar(const QString& yol, QString* hata)
{
    if (yol.size() <= kCadYoluUzunlugu) return true;
    *hata = QStringLiteral("Dosya yolu %1 karakterden uzun olduğu için saklanamaz (%2 karakter). Lütfen "
                           "dosyayı daha kısa bir yola taşıyıp yeniden seçin.\n%3")
                .arg(kCadYoluUzunlugu)
                .arg(yol.size())
                .arg(yol);
    return false;
}

QString cadDosyasi(const QString& saklanan, const QString& dokumanKlasoru, QString* hata)
{
    const QString yol = saklanan.trimmed();
    // An empty stored path is not an error: the result is empty and hata stays untouched.
    if (yol.isEmpty()) return {};
    if (QDir::isAbsolutePath(yol)) return QDir::cleanPath(yol);
    if (dokumanKlasoru.trimmed().isEmpty()) {
        *hata = QStringLiteral("Dokuman dizini tanımlı olmadığı için '%1' yolu çözülemedi.").arg(yol);
        return {};
    }
    const QString kok = QDir::cleanPath(QDir(dokumanKlasoru).absolutePath());
    const QString tam = QDir::cleanPath(kok + QLatin1Char('/') + yol);
    // cleanPath has already resolved the "..", so with the folder /d/dok the path ../x.dwg becomes
    // /d/x.dwg and is refused. The slash in the comparison also rules out a neighbour such as
    // /d/dok2.
    if (!tam.startsWith(kok + QLatin1Char('/'))) {
        *hata = QStringLiteral("'%1' yolu dokuman dizininin dışına çıkıyor; açılmadı.").arg(yol);
        return {};
    }
    return tam;
}

} // namespace icerik
