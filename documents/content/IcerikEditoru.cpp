/*
 * Runs a content editor window from show to close. Showing it opens the row that GirisModu and
 * KayitID point to, then passes through the subclass's icerikYukle and saltOkunurYap. Closing goes
 * through done, where the close protocol of the mode may store the content, question the user,
 * hand over to the workflow or keep the window open. acik_ ties the two halves together: the
 * protocol runs only while it is set. The print gate reads the same open row, and link following
 * opens other windows by name.
 */
#include "IcerikEditoru.h"

#include "documents/content/rules/EditorProtokolu.h"
#include "documents/content/rules/IcerikVeri.h"
#include "documents/workflow/rules/EditorDevri.h"
#include "platform/db/TransactionScope.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QDateTime>
#include <QMetaObject>

using namespace icerik;

// dtDokuman is created with the window as its parent and stays closed until the window is shown.
// format_ is fixed here for the window's whole life.
IcerikEditoru::IcerikEditoru(int formKodu, int format, QWidget* parent)
    : KivraForm(formKodu, parent), dtDokuman(new kivra::db::DataSet(this)), format_(format)
{
    araCubugu(); // "Yardım..." and "Çıkış..."
    if (formKodu == 0) {
        // Opened by the workflow windows, which decide who may act on the row.
        yetkiDenetimiYok();
        konumSaklanmaz();
    }
}

// GirisModu and KayitID must be set before the window is shown, because table, row and write
// access are all worked out here. Both flags are reset first, so a window shown again does not
// inherit the state of its previous row.
void IcerikEditoru::gosterilirken()
{
    acik_ = false;
    kapaniyor_ = false;
    tablo_ = kaynakTablo(GirisModu);
    bool bulundu = false;
    if (!tablo_.isEmpty()) {
        dtDokuman->close();
        dtDokuman->setSelectSql(QStringLiteral("SELECT * FROM %1 WHERE ID = :ID").arg(tablo_));
        dtDokuman->setUpdateTable(tablo_, {QStringLiteral("ID")});
        dtDokuman->setParam(QStringLiteral("ID"), KayitID);
        // Set before open, so a view mode never holds its row writable.
        dtDokuman->setReadOnly(saltOkunur(GirisModu));
        bulundu = dtDokuman->open() && !dtDokuman->isEmpty();
    }
    if (!bulundu) {
        // A record that is not there opens nothing: the workflow's window closes again, the older one
        // stays open on no row, showing nothing and storing nothing.
        if (!bulunamadiMesaji().isEmpty()) Dmo->Mesaj(bulunamadiMesaji());
        // Closed before the branch, so the icerikYukle call below runs without a row; an override
        // must cope with a closed dtDokuman.
        dtDokuman->close();
        if (ikinciNesil(GirisModu)) {
            // Queued so that the reject runs after this showing has finished, not in the middle of
            // it. acik_ is still false then, so done skips the close protocol.
            QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        } else {
            icerikYukle();
            saltOkunurYap(true);
        }
        return;
    }
    // From here on a close goes through the protocol, since there is a row to act on.
    acik_ = true;
    // A draft reopened after it was sent is only shown.
    const bool gonderilmis =
        GirisModu == 112 && dtDokuman->value(QStringLiteral("TASLAKGONDER")).toInt() == 1;
    // Mode 112 may have opened the row writable; this blocks the row, and the saltOkunurYap call
    // below blocks the control.
    if (gonderilmis) dtDokuman->setReadOnly(true);
    icerikYukle();
    saltOkunurYap(saltOkunur(GirisModu) || gonderilmis);
}

// The close protocol reads fields of dtDokuman, so it has to be over before this closes the row.
void IcerikEditoru::kapanirken()
{
    dtDokuman->close();
    acik_ = false;
}

void IcerikEditoru::done(int result)
{
    // kapaniyor_ stops the protocol from starting again inside itself, since its message boxes and
    // dialogs can let another close request through.
    if (acik_ && !kapaniyor_) {
        kapaniyor_ = true;
        const bool kapanir = kapanisProtokolu();
        kapaniyor_ = false;
        // acik_ stays set here, so the next attempt to close runs the protocol again.
        if (!kapanir) return;
    }
    acik_ = false;
    KivraForm::done(result);
}

QHash<QString, QVariant> IcerikEditoru::imzala(const QHash<QString, QVariant>& icerik, int,
                                               const QString&) const
{
    return icerik;
}

bool IcerikEditoru::icerikKaydet(const QHash<QString, QVariant>& icerik)
{
    // No columns means nothing to store, which counts as success and lets the close go on.
    if (icerik.isEmpty()) return true;
    if (!dtDokuman->edit()) return false;
    for (auto it = icerik.cbegin(); it != icerik.cend(); ++it)
        dtDokuman->setValue(it.key(), it.value());
    if (kivra::db::postAlone(dtDokuman)) return true;
    // A failed post drops the pending edit of the row, but the control is not touched, so the
    // user's content is still there when the window stays open.
    dtDokuman->cancel();
    return false;
}

bool IcerikEditoru::kapanisProtokolu()
{
    switch (kapanis(GirisModu)) {
    case Kapanis::Kapat:
        return true;
    case Kapanis::Kaydet:
        return icerikKaydet(icerik());
    case Kapanis::Taslak: {
        // A draft already sent is closed without storing, after telling the user so.
        if (dtDokuman->value(QStringLiteral("TASLAKGONDER")).toInt() == 1) {
            Dmo->Mesaj(
                QStringLiteral("Dikkat Taslak Dokuman Daha Önce İncelenmek İçin Gönderilmiştir.Değişiklikler "
                               "Kayıt Edilmedi..."));
            return true;
        }
        if (!icerikKaydet(icerik())) return false;
        if (Dmo->ui().question(QStringLiteral(
                "Taslak Dokumanı İnceleme Yetkililerine Bilgi Verilsin mi ?...")) != QMessageBox::Yes)
            return true;
        QString hata;
        const int kisi = taslakGonder(dtDokuman->value(QStringLiteral("ID")).toInt(), &hata);
        // Negative is an error, zero means nobody was there to inform, and a positive count passes
        // silently. The draft is already stored, so the window closes in each case.
        if (kisi < 0)
            Dmo->ui().error(hata);
        else if (kisi == 0)
            Dmo->Mesaj(
                QStringLiteral("Dokuman Tipi: ") + dtDokuman->text(QStringLiteral("DOKUMANTIPI")) +
                    QStringLiteral(" Dokuamn Grup: ") + dtDokuman->text(QStringLiteral("DOKUMANGRUBU")),
                QStringLiteral("Varyasyonuna Ait Taslak Dokumanı İnceleyecek Yetkililer Tanımlanmımıştır..."),
                QStringLiteral("Bilgi Verilememiştir."));
        return true;
    }
    case Kapanis::TaslakGorus:
        pencereAc(QStringLiteral("TfrmTaslkaGorus"), 0,
                  {{"KayitID", dtDokuman->value(QStringLiteral("ID"))}});
        return true;
    case Kapanis::AdimDiyalogu: {
        dokuman::AdimDiyaloglari* diyaloglar = dokuman::adimDiyaloglari();
        if (!diyaloglar) return icerikKaydet(icerik()); // no workflow: the content is kept
        dokuman::EditorDevri devri;
        devri.tablo = tablo_;
        devri.id = dtDokuman->value(QStringLiteral("ID")).toInt();
        devri.girisModu = GirisModu;
        devri.format = format_;
        devri.icerik = icerik();
        // Copies just the step columns this row has, with the values read when it was opened or
        // last refreshed.
        for (const QString& c : dokuman::adimSutunlari())
            if (dtDokuman->fieldIndex(c) >= 0) devri.okunanAdim.insert(c, dtDokuman->value(c));
        // The lambda reaches the virtual imzala of this window, so it may be called only while the
        // window exists.
        devri.imzala = [this](const QHash<QString, QVariant>& i, int surecNo, const QString& sicilNo) {
            return imzala(i, surecNo, sicilNo);
        };
        const dokuman::DevirSonucu sonuc = diyaloglar->devret(devri);
        const AdimKarari karar = adimKarari(GirisModu, format_, sonuc);
        // Stores devri.icerik as it stands after devret, not a fresh read of the control. If
        // storing fails, the window stays open and the refresh is skipped.
        if (karar.kendisiKaydeder && !icerikKaydet(devri.icerik)) return false;
        dtDokuman->refresh(); // the step fields as the workflow wrote them
        return karar.kapanir;
    }
    case Kapanis::KaydetSerbest: {
        if (!icerikKaydet(icerik())) return false;
        if (Dmo->ui().question(dagitimSorusu(GirisModu)) == QMessageBox::Yes)
            Dmo->SerbestDokumanDagitim(dtDokuman->text(QStringLiteral("DOKUMANTIPI")),
                                       dtDokuman->text(QStringLiteral("DOKUMANGRUBU")),
                                       dtDokuman->text(QStringLiteral("DOKUMANKODU")),
                                       dtDokuman->value(QStringLiteral("ID")).toInt(),
                                       GirisModu == 9 ? 1 : 0);
        return true;
    }
    case Kapanis::KaydetBildir: {
        if (!icerikKaydet(icerik())) return false;
        if (Dmo->ui().question(dagitimSorusu(GirisModu)) == QMessageBox::Yes) {
            // Mode 21 reports a revision with REVIZYONTARIHI and kind 2; the other modes here use
            // YAYINTARIHI and kind 1.
            const bool revizyon = GirisModu == 21;
            QString hata;
            if (!dokumanBilgilendir(
                    dtDokuman->text(QStringLiteral("DOKUMANTIPI")),
                    dtDokuman->text(QStringLiteral("DOKUMANGRUBU")),
                    dtDokuman
                        ->value(revizyon ? QStringLiteral("REVIZYONTARIHI") : QStringLiteral("YAYINTARIHI"))
                        .toDate(),
                    revizyon ? 2 : 1, dtDokuman->value(QStringLiteral("ID")).toInt(),
                    dtDokuman->value(QStringLiteral("REVIZYONNO")).toInt(),
                    dtDokuman->text(QStringLiteral("DOKUMANADI")),
                    dtDokuman->text(QStringLiteral("DOKUMANKODU")), &hata))
                Dmo->ui().error(hata);
        }
        // A failed notification is shown but does not hold the window, because the content is
        // already stored.
        return true;
    }
    case Kapanis::KaydetMesaj:
        if (!icerikKaydet(icerik())) return false;
        Dmo->Mesaj(kaydedildiMesaji());
        return true;
    }
    return true;
}

bool IcerikEditoru::yazdirmaIzni()
{
    dokuman::YazdirmaBilgisi b;
    // The texts are cut to fixed lengths before they reach the log: a 25-character code keeps its
    // first 20.
    b.dokumanKodu = dtDokuman->text(QStringLiteral("DOKUMANKODU")).left(20);
    b.revizyonNo = dtDokuman->value(QStringLiteral("REVIZYONNO")).toInt();
    b.revizyonTarihi = dtDokuman->value(QStringLiteral("REVIZYONTARIHI")).toDate();
    b.yayinTarihi = dtDokuman->value(QStringLiteral("YAYINTARIHI")).toDate();
    b.sicilNo = Dmo->Oturum.KullaniciSicilNo.left(15);
    const QDateTime simdi = QDateTime::currentDateTime(); // the workstation's, as the print log asks
    b.tarih = simdi.date();
    b.saat = simdi.time().toString(QStringLiteral("HH:mm:ss"));
    b.dokumanTipi = dtDokuman->text(QStringLiteral("DOKUMANTIPI")).left(10);
    b.dokumanGrubu = dtDokuman->text(QStringLiteral("DOKUMANGRUBU")).left(10);
    b.dokumanAdi = dtDokuman->text(QStringLiteral("DOKUMANADI")).left(100);
    b.format = QString::number(format_).left(7);
    b.tur = yaziciTuru();
    return dokuman::yazdirmayaIzinVar(b);
}

bool IcerikEditoru::pencereAc(const QString& ad, int formKodu, const QHash<QByteArray, QVariant>& alanlar)
{
    if (!Dmo->formlar().contains(ad) && !Dmo->formlar().existing(ad)) return false;
    auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(ad));
    // A window already on screen is refused, so the properties set below cannot change the mode or
    // record under its user.
    if (!w || w == this || w->isVisible()) return false;
    for (auto it = alanlar.cbegin(); it != alanlar.cend(); ++it)
        w->setProperty(it.key().constData(), it.value());
    // The properties are in place before opening, because an editor picks its row while it is
    // being shown.
    return yetkiyleAc(w, formKodu) != PencereReddedildi;
}

BaglantiHedefi IcerikEditoru::baglantiHedefiBul(const QString& metin, const QString& format) const
{
    return baglantiHedefi(metin, format);
}

void IcerikEditoru::baglantiyiIzle(const QString& metin)
{
    // Text starting with "?*?" skips the document type lookup and goes on with an empty type.
    const DokumanTuru tur = metin.startsWith(QStringLiteral("?*?")) ? DokumanTuru{} : dokumanTuru(metin);
    const BaglantiHedefi h = baglantiHedefiBul(metin, tur.format);
    switch (h.tur) {
    case BaglantiHedefi::Hicbiri:
        return;
    case BaglantiHedefi::GecersizSayi:
        Dmo->ui().error(QStringLiteral("'%1' Geçerli Bir Sayı Değildir...").arg(metin));
        return;
    case BaglantiHedefi::FormKodu:
        Dmo->FormAc(h.formKodu); // the dispatcher checks the entry right
        return;
    case BaglantiHedefi::Rapor:
        // A report without a form code gives 0, and then nothing opens.
        if (const int kod = raporFormKodu(tur.raporId)) Dmo->FormAc(kod);
        return;
    case BaglantiHedefi::Goruntuleyici: {
        QHash<QByteArray, QVariant> alanlar;
        // Mode 0 is passed on only together with a record; without one, the property is left as
        // the window has it.
        if (h.girisModu != 0 || h.kayitIdIle) alanlar.insert("GirisModu", h.girisModu);
        if (h.kayitIdIle) alanlar.insert("KayitID", Dmo->DokumanID(metin));
        if (h.dokumanKoduIle)
            alanlar.insert("DokumanKodu",
                           h.pencere == QLatin1String("TfrmDiagramLink") ? metin.left(30) : metin);
        // The form code whose entry right pencereAc checks: TfrmHyper gives 10011, while a window
        // not named here gives 0 and has none to check.
        const int kod = h.pencere == QLatin1String("TfrmHyper")         ? 10011
                        : h.pencere == QLatin1String("TfrmDiagramLink") ? 10010
                        : h.pencere == QLatin1String("TfrmFlowHyper")   ? 10023
                                                                        : 0;
        pencereAc(h.pencere, kod, alanlar);
        return;
    }
    }
}
