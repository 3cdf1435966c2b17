/*
 * Opens the pickers for accounts, return fault codes and stock items, and writes a pick into the
 * current row of a dataset together with its descriptive texts. Code goes in first through alana;
 * if that fails, the texts stay untouched.
 */
#include "Secimler.h"
#include "TfrmMusIadeHataTanim.h"

#include "commercial/StokAraclari.h"
#include "commercial/TfrmCariListe.h"
#include "commercial/TicariServisleri.h"
#include "platform/db/DataSet.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

namespace secim
{
QString cari()
{
    auto* w = Dmo->form<TfrmCariListe>();
    yetkiyleAc(w);
    // SecimOK separates a pick from a plain close; the code is cut to 15 characters.
    return w->SecimOK == 1 ? w->HesapKodu.trimmed().left(15) : QString();
}

QString iadeHataKodu()
{
    auto* w = Dmo->form<TfrmMusIadeHataTanim>();
    // The mode must be set before the window opens, because that window also serves for editing.
    w->GirisModu = TanimListesi::Secici;
    yetkiyleAc(w);
    return w->SecimOK == 1 ? w->SecilenKod.trimmed() : QString();
}

bool alana(kivra::db::DataSet* ds, const QString& alan, const QString& kod)
{
    return stokAraclari::alanaSec(ds, alan, kod);
}
bool musteri(kivra::db::DataSet* ds, const QString& alan, const QString& adAlani)
{
    const QString kod = cari();
    if (kod.isEmpty() || !alana(ds, alan, kod)) return false;
    ds->setValue(adAlani, ticariAramalari().MusteriAdi(kod));
    return true;
}
QString stok(kivra::db::DataSet* ds, const QString& adAlani)
{
    const QString sk = stokAraclari::stokSec(ds->text(QStringLiteral("STOKKODU")));
    if (!alana(ds, QStringLiteral("STOKKODU"), sk)) return {};
    ds->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(sk));
    ds->setValue(adAlani, ticariAramalari().StokCinsi(sk));
    return sk;
}
bool satirHazir(kivra::db::DataSet* ust, kivra::db::DataSet* satir)
{
    // A row being edited or a list with rows needs no new one; otherwise the parent must be saved
    // first.
    if (satir->isEditing() || !satir->isEmpty()) return true;
    return ustKayitHazir(ust) && satir->append();
}
} // namespace secim
