#include "DofPencereParcalari.h"
#include "KaliteSecimleri.h"
#include "KaliteServisleri.h"
#include "commercial/TicariServisleri.h"

#include "platform/db/DataSet.h"
#include "platform/db/StoredProc.h"
#include "platform/pdf/PdfAttachmentPane.h"
#include "platform/widgets/CardBinding.h"
#include "shell/Dmo.h"

namespace dofpencere
{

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
    if (!s.secildi || !secimYaz(dof, kart, alan, s.kod.left(alan == QLatin1String("GRUPKODU") ? 10 : 15)))
        return;
    const auto cikti = [dof, &s](const char* prosedur, const char* girdi, const char* sonuc) {
        kivra::db::StoredProc p(dof->connectionName(), QLatin1String(prosedur), {QLatin1String(girdi)}, true);
        p.setParam(QLatin1String(girdi), s.kod);
        return p.exec() ? p.outText(QLatin1String(sonuc)) : QString();
    };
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
    kart->refresh();
}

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
    if (!kisiler->isEditing() && kisiler->currentRow() < 0) return;
    const auto s = denetim::personel();
    if (!s.secildi || !denetim::duzenlemeyeAl(kisiler)) return;
    kisiler->setValue(QStringLiteral("SICILNO"), s.kod.left(15));
    const AdSoyad ad = Dmo->AdSoyadi(s.kod);
    kisiler->setValue(QStringLiteral("ADI"), ad.Adi);
    kisiler->setValue(QStringLiteral("SOYADI"), ad.Soyadi);
}

void ekleriAc(kivra::db::DataSet* dof, kivra::db::DataSet* ekler, kivra::pdf::PdfAttachmentPane* pane)
{
    if (dof->currentRow() < 0 || dof->state() == kivra::db::DataSet::Insert) {
        Dmo->Mesaj(QStringLiteral("Önce DÖF Kaydını Kaydediniz..."));
        return;
    }
    ekler->close();
    ekler->setParam(QStringLiteral("ID"), dof->value(QStringLiteral("ID")));
    ekler->open();
    pane->showCurrent();
}

} // namespace dofpencere
