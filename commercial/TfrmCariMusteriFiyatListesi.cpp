/*
 * Adds bulk operations on customer prices to the shared price list form: copying another
 * customer's list, clearing the current one, and rebuilding the lists of a price group. Each
 * operation checks its preconditions and the user's rights, leaves the writing to a stored
 * procedure or a rule function, and then refreshes dtFiyat so that the grid shows what the
 * database now holds.
 */
#include "TfrmCariMusteriFiyatListesi.h"
#include "TfrmCariListe.h"
#include "rules/SatinalmaKurallari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QToolBar>

using kivra::db::DataSet;

namespace
{
// The account picked in the account list; empty when none was picked.
QString cariSec()
{
    auto* p = Dmo->form<TfrmCariListe>();
    yetkiyleAc(p);
    return p->SecimOK == 1 ? p->HesapKodu.trimmed() : QString();
}
} // namespace

TfrmCariMusteriFiyatListesi::TfrmCariMusteriFiyatListesi(QWidget* parent)
    : FiyatListesiForm({FormKodu, 716, "frmCariMusteriFiyatListesi", "Müşteri Fiyat Listesi",
                        "CARIFIYATLISTESI", "MUSTERIKODU", "MUSTERIMALZEMEKODU", "Müşteri Malzeme Kodu",
                        "SP_MUSTERIFIYATLISTESI", "Tüm Cari Fiyat Listesini Aç...", "TfrmStokListesiMarka",
                        true},
                       parent)
{
    auto* bar = islemCubugu();
    connect(bar->addAction(QStringLiteral("Diğer Müşteriden Aktar")), &QAction::triggered, this,
            &TfrmCariMusteriFiyatListesi::digerMusteridenAktar);
    connect(bar->addAction(QStringLiteral("Listeyi Temizle")), &QAction::triggered, this,
            &TfrmCariMusteriFiyatListesi::listeyiTemizle);
    // This action and the next run the same method; only their captions differ.
    connect(bar->addAction(QStringLiteral("Ürün Fiyat Senkronize Et")), &QAction::triggered, this,
            &TfrmCariMusteriFiyatListesi::grupSenkronize);
    connect(bar->addAction(QStringLiteral("Stok Kart Ürün-Fiyat Senkronizasyonu")), &QAction::triggered, this,
            &TfrmCariMusteriFiyatListesi::grupSenkronize);
}

void TfrmCariMusteriFiyatListesi::digerMusteridenAktar()
{
    const QString hedef = hesap();
    if (hedef.isEmpty() || dtFiyat->isReadOnly()) return;
    // Copying is allowed into an empty list only, so the customer's own prices are never mixed
    // with those of the source.
    if (!dtFiyat->isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Fiyat Listesi Dolu. Lütfen Listeyi Temizleyiniz.."));
        return;
    }
    // The procedure writes its rows without passing through dtFiyat, so the insert right is asked
    // for explicitly, and before the user is made to pick a source.
    if (!islemeIzinVar(dtFiyat, DataSet::Operation::Insert)) return;
    const QString kaynak = cariSec();
    if (kaynak.isEmpty()) return;
    QString hata;
    // The source account is the first parameter and the target the second. A failure is reported
    // when it left a text, and the refresh follows in either case.
    if (!kivra::db::execInUnit(dtFiyat->connectionName(),
                               QStringLiteral("EXECUTE PROCEDURE PR_CARIFIYATAKTARKISMI(?, ?)"),
                               {kaynak, hedef}, &hata) &&
        !hata.isEmpty())
        Dmo->Mesaj(hata);
    dtFiyat->refresh();
}

void TfrmCariMusteriFiyatListesi::listeyiTemizle()
{
    const QString h = hesap();
    if (h.isEmpty() || dtFiyat->isReadOnly()) return;
    if (Dmo->ui().question(QStringLiteral("Müşteri Fiyat Listesini Temizlemek İstiyormusunuz...?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!islemeIzinVar(dtFiyat, DataSet::Operation::Delete)) return;
    // A row being edited is dropped, not saved, since it belongs to the list about to be deleted.
    if (dtFiyat->isEditing()) dtFiyat->cancel();
    QString hata;
    if (!kivra::db::execInUnit(dtFiyat->connectionName(),
                               QStringLiteral("EXECUTE PROCEDURE PR_CARIFIYATSIL(?)"), {h}, &hata) &&
        !hata.isEmpty())
        Dmo->Mesaj(hata);
    dtFiyat->refresh();
}

void TfrmCariMusteriFiyatListesi::grupSenkronize()
{
    if (dtFiyat->isReadOnly()) return;
    if (Dmo->ui().question(
            QStringLiteral(
                "Dikkat Seçtiğini Cari Kartta Tanımlı Olan Gruba Ait Cari Fiyat Listeleri Silinerek.. "
                "Seçtiğini Cari Fiyat Listesindeki Verilerle Senronize Edilecektir Devam Etmek "
                "İstediğinize Eminmisiniz ?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Both rights are needed because the group's lists are first deleted and then written again.
    if (!islemeIzinVar(dtFiyat, DataSet::Operation::Delete) ||
        !islemeIzinVar(dtFiyat, DataSet::Operation::Insert))
        return;
    // Unlike listeyiTemizle, this saves the pending row, as it may be one of the leader's prices
    // that are to be copied; if it cannot be saved, nothing is synchronised.
    if (dtFiyat->isEditing() && !kivra::db::postAlone(dtFiyat)) return;
    // The leader comes from the picker and not from the customer on screen, so hesap() plays no
    // part here.
    const QString lider = cariSec();
    if (lider.isEmpty()) return;
    QString hata;
    satinalma::grupFiyatSenkronize(dtFiyat->connectionName(), lider, &hata);
    if (!hata.isEmpty()) Dmo->Mesaj(hata);
    dtFiyat->refresh();
}
