/*
 * Opens windows by their registered name. An inbox row passes the checks on its person and its
 * file, its format then picks the editor, and the entry fields are written before the window is
 * shown. A check that fails ends the call with nothing opened.
 */
#include "EditorAcma.h"

#include "documents/workflow/rules/DokumanFormati.h"
#include "platform/db/DataSet.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QDialog>
#include <QFileInfo>

namespace dokuman
{

bool pencereAc(const QString& ad, const QHash<QByteArray, QVariant>& alanlar)
{
    if (ad.isEmpty() || !Dmo->formlar().contains(ad)) return false;
    auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(ad));
    if (!w) return false;
    // setProperty reaches a member only under the name of a declared Q_PROPERTY; a misspelt key
    // becomes a dynamic property and the member keeps its old value.
    for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it)
        w->setProperty(it.key().constData(), it.value());
    yetkiyleAc(w);
    return true;
}

bool editoruAc(int format, int editorModu, int kayitId)
{
    if (!kontrolluFormat(format)) return false;
    return pencereAc(formatBilgisi(format).editor, {{"GirisModu", editorModu}, {"KayitID", kayitId}});
}

void bekleyenSatiriAc(kivra::db::DataSet* liste, int editorModu, bool videoDosyasiGerekir)
{
    if (liste->isEmpty() || liste->currentRow() < 0) return;
    if (liste->text(QStringLiteral("SONRAKISICILNO")).trimmed() != Dmo->Oturum.KullaniciSicilNo) {
        Dmo->Mesaj(QStringLiteral("Süreç Sorumlusu Tarafından İşleme Alınabilir..."));
        return;
    }
    const int format = liste->value(QStringLiteral("FORMAT")).toInt();
    if (videoDosyasiGerekir && format == Video &&
        !QFileInfo::exists(liste->text(QStringLiteral("DOKUMANYOLU")).trimmed()))
        return;
    // The list is read again only if an editor was really shown; a format without one leaves the
    // rows as they are.
    if (editoruAc(format, editorModu, liste->value(QStringLiteral("ID")).toInt())) liste->refresh();
}

} // namespace dokuman
