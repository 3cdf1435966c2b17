/*
 * Holds the actions that an action window triggers on its datasets: picking codes, accounts and
 * persons, opening attachments, choosing the record to start with and going to the web portal. The
 * pickers share one path: the user chooses, the dataset is put into edit, the code is written and
 * the matching description is looked up beside it. The functions keep no state of their own; the
 * dataset, card and callbacks come from the caller. yukle() calls back to say whether the window
 * starts on a found row or on a new one.
 */
#include "DofPencereParcalari.h"
#include "KaliteSecimleri.h"
#include "KaliteServisleri.h"
#include "commercial/TicariServisleri.h"

#include "platform/db/DataSet.h"
#include "platform/db/StoredProc.h"
#include "platform/pdf/PdfAttachmentPane.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataNavigator.h"
#include "rules/DofKaynaklari.h"
#include "shell/Dmo.h"

#include <QDesktopServices>
#include <QDialog>
#include <QUrl>

namespace dofpencere
{

// Writes a picked value and marks the card as modified. False means that the row could not be put
// into edit and nothing was written, so callers must stop there and not fill in the description.
bool secimYaz(kivra::db::DataSet* dof, kivra::widgets::CardBinding* kart, const QString& alan,
              const QVariant& deger)
{
    if (!denetim::duzenlemeyeAl(dof)) return false;
    dof->setValue(alan, deger);
    kart->setModified(true);
    return true;
}

void kodSec(kivra::db::DataSet* dof, kivra::widgets::CardBinding* kart, int listeKodu, const QString& alan)
{
    const auto s = denetim::kodListesi(listeKodu, "SecilenKod");
    // The code is cut to the length allowed for its field: a 12-character code keeps 10 characters
    // in GRUPKODU and all 12 in another field.
    if (!s.secildi || !secimYaz(dof, kart, alan, s.kod.left(alan == QLatin1String("GRUPKODU") ? 10 : 15)))
        return;
    // Runs a lookup procedure with the picked code as its single input, on the dataset's own
    // connection. A failure gives an empty text, which then clears the old description.
    const auto cikti = [dof, &s](const char* prosedur, const char* girdi, const char* sonuc) {
        kivra::db::StoredProc p(dof->connectionName(), QLatin1String(prosedur), {QLatin1String(girdi)}, true);
        p.setParam(QLatin1String(girdi), s.kod);
        return p.exec() ? p.outText(QLatin1String(sonuc)) : QString();
    };
    // The list number decides which description field belongs to the code; a number without a case
    // is treated as a group list.
    switch (listeKodu) {
    case 44:
        dof->setValue(QStringLiteral("UYGUNSUZLUKTANIMI"), kaliteAramalari().DOFUygunsuz(s.kod));
        break;
    case 55:
        dof->setValue(QStringLiteral("KOKTANIMI"), kaliteAramalari().DOFKok(s.kod));
        break;
    case 66:
        dof->setValue(QStringLiteral("SONUCTANIMI"), kaliteAramalari().DOFSonuc(s.kod));
        break;
    case 7070:
        dof->setValue(QStringLiteral("DOFBILDIRIMTANIMI"),
                      cikti("PR_DOFBILDIRIMTANIMI", "DOFBILKODU", "DOFBILDIRIMTANIMI"));
        break;
    default:
        dof->setValue(QStringLiteral("DOFGRUPTANIMI"), cikti("DOFGRUPTANIM_SEL", "GK", "GRUPTANIMI"));
        break;
    }
    // The description went straight to the dataset, so the card is refreshed to show it.
    kart->refresh();
}

// The account list serves both customer and supplier; the code field being filled decides which
// name field is written.
void hesapSec(kivra::db::DataSet* dof, kivra::widgets::CardBinding* kart, const QString& alan)
{
    const auto s = denetim::adlaSec(QStringLiteral("TfrmCariListe"), 0, "HesapKodu");
    if (!s.secildi || !secimYaz(dof, kart, alan, s.kod.left(15))) return;
    dof->setValue(alan == QLatin1String("MUSTERIKODU") ? QStringLiteral("MUSTERIADI")
                                                       : QStringLiteral("TEDARIKCIADI"),
                  ticariAramalari().MusteriAdi(s.kod));
    kart->refresh();
}

void kisiSicilSec(kivra::db::DataSet* kisiler)
{
    // Without a row there is nothing to fill, so the personnel list is not even opened.
    if (!kisiler->isEditing() && kisiler->currentRow() < 0) return;
    const auto s = denetim::personel();
    // Edit starts only after a choice, so cancelling the list leaves the row untouched.
    if (!s.secildi || !denetim::duzenlemeyeAl(kisiler)) return;
    kisiler->setValue(QStringLiteral("SICILNO"), s.kod.left(15));
    const AdSoyad ad = Dmo->AdSoyadi(s.kod);
    kisiler->setValue(QStringLiteral("ADI"), ad.Adi);
    kisiler->setValue(QStringLiteral("SOYADI"), ad.Soyadi);
}

void ekleriAc(kivra::db::DataSet* dof, kivra::db::DataSet* ekler, kivra::pdf::PdfAttachmentPane* pane)
{
    // Attachments are read by the action's ID, so a row still being inserted has to be saved
    // first.
    if (dof->currentRow() < 0 || dof->state() == kivra::db::DataSet::Insert) {
        Dmo->Mesaj(QStringLiteral("Önce DÖF Kaydını Kaydediniz..."));
        return;
    }
    // Closed and reopened so that the query runs again with the ID of the current action.
    ekler->close();
    ekler->setParam(QStringLiteral("ID"), dof->value(QStringLiteral("ID")));
    ekler->open();
    pane->showCurrent();
}

void yukle(kivra::db::DataSet* dof, const QString& sorgu, int girisModu, int kayitId,
           kivra::widgets::DataNavigator* gezgin, QDialog* pencere, const std::function<void()>& yeni,
           const std::function<void()>& satirDegisti)
{
    using Nav = kivra::widgets::DataNavigator;
    // The clause is appended to `sorgu`, which therefore must name the action table F and end
    // before any WHERE or ORDER BY.
    const auto tumu = [&] {
        dof->close();
        dof->setSelectSql(sorgu + QStringLiteral(" ORDER BY F.ID"));
        return dof->open();
    };
    // Narrows the dataset to one action; true only when that row was really found.
    const auto tek = [&](int id) {
        dof->close();
        dof->setSelectSql(sorgu + QStringLiteral(" WHERE F.ID = :KAYIT"));
        dof->setParam(QStringLiteral("KAYIT"), id);
        return dof->open() && dof->rowCount() > 0;
    };
    if (girisModu == 2) {
        if (!tek(kayitId)) {
            // An action that is not there is said so, never shown as another one.
            Dmo->Mesaj(QStringLiteral("Dikkat Aradığınız DÖF Kaydı Bulunamamıştır..."));
            // The close is queued, so it runs once control is back in the event loop and not in
            // the middle of this loading; satirDegisti() is still called before that.
            QMetaObject::invokeMethod(pencere, &QDialog::close, Qt::QueuedConnection);
        }
        satirDegisti();
        return;
    }
    const dof::Kaynak* k = dof::kaynak(girisModu);
    // Outside the source modes the window lists all actions and starts a new one, provided the
    // list could be opened.
    if (!k) {
        if (tumu()) yeni();
        return;
    }
    if (k->azaltilmis)
        for (Nav::Button b :
             {Nav::First, Nav::Prior, Nav::Next, Nav::Last, Nav::Edit, Nav::Post, Nav::Cancel})
            gezgin->action(b)->setVisible(false);
    const int id = dof::kaynakDofu(*k, kayitId, dof->connectionName());
    // With `bulucu` the dataset holds just the action found, so the user cannot move to others;
    // without it all actions are loaded and the found one is made current. If none is found, both
    // ways have the full list open when they reach yeni().
    if (k->bulucu) {
        if (id > 0 && tek(id)) {
            satirDegisti();
            return;
        }
        if (!tumu()) return;
    } else {
        if (!tumu()) return;
        if (id > 0 && dof->locate(QStringLiteral("ID"), id)) {
            satirDegisti();
            return;
        }
    }
    yeni();
}

void portalaGit(const QString& adres)
{
    const QUrl url(adres);
    // Only http and https are handed to the system, so an address of another scheme cannot start
    // some other program. An address typed without a scheme has no host and gets the message as
    // well.
    const QString sema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (sema != QLatin1String("http") && sema != QLatin1String("https"))) {
        Dmo->Mesaj(QStringLiteral("WEB Portal Adresi Tanımlı Değil..."),
                   QStringLiteral("Adres Yazılım Parametrelerinde Tanımlanır."));
        return;
    }
    QDesktopServices::openUrl(url);
}
} // namespace dofpencere
