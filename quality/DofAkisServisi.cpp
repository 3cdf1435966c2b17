/*
 * Carries an action record through one workflow step and decides what is saved, which tasks open
 * or close and who is mailed. The rules of dofakis say what a step needs and produces; this code
 * applies their answers to the dataset, the task procedures and the mail service. yukle() has to
 * run before the steps, since the representative and the day counts it reads are passed to those
 * rules. calistir() commits the step first and then hands over to postala(), so a failed mail
 * cannot undo saved work.
 */
#include "DofAkisServisi.h"
#include "DofMailServisi.h"

#include "platform/db/DataSet.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "shell/Dmo.h"

#include <QSqlQuery>

using kivra::db::DataSet;

namespace
{
// Gives the rules a field reader instead of the dataset itself. It reads the live row at each
// call, not a copy, so a value changed after its creation is seen changed; a field absent from the
// query comes back as an invalid QVariant. The dataset must outlive the reader.
dofakis::Satir akisSatiri(DataSet* ds)
{
    return [ds](const QString& alan) { return ds->hasField(alan) ? ds->value(alan) : QVariant(); };
}
} // namespace

void DofAkisServisi::yukle()
{
    kivra::db::StoredProc p(Dmo->pData().connectionName(), QStringLiteral("PR_YONETIMTEMSILCI"), {}, true);
    // If the procedure fails the representative is empty, not the one of an earlier load.
    YonetimTemsilcisi = p.exec() ? p.outText(QStringLiteral("SICILNO")) : QString();
    // Reset before the query, so a failed read or an empty table leaves the defaults and not the
    // earlier counts. A NULL column reads as 0.
    gunler = {};
    QSqlQuery q(Dmo->pData());
    if (q.exec(QStringLiteral("SELECT FIRST 1 TERMINGUN, DOGRULAMAGUN, GOZDENGECIRME, NIHAIKAPATMA, "
                              "DOFGEREKLIDEGIL, ILLAKIDOFGEREKLI FROM DOGGOREV ORDER BY ID")) &&
        q.next()) {
        gunler.TERMINGUN = q.value(0).toInt();
        gunler.DOGRULAMAGUN = q.value(1).toInt();
        gunler.GOZDENGECIRME = q.value(2).toInt();
        gunler.NIHAIKAPATMA = q.value(3).toInt();
        gunler.DOFGEREKLIDEGIL = q.value(4).toInt();
        gunler.ILLAKIDOFGEREKLI = q.value(5).toInt();
    }
}

// Opens a task for the action. The procedure runs on the named connection, which lets calistir()
// include it in the transaction it has begun there. On failure `hata`, when given, receives the
// procedure's error.
bool DofAkisServisi::Gorevlendirme(const QString& baglanti, const dofakis::Gorev& g, int dofId, QString* hata)
{
    kivra::db::StoredProc p(baglanti, QStringLiteral("PR_DOFTOGOREV"),
                            {QStringLiteral("IDX"), QStringLiteral("OFID"), QStringLiteral("GOREVLENDIREN"),
                             QStringLiteral("SORUMLU"), QStringLiteral("BASLAMATARIHI"),
                             QStringLiteral("BITISTARIHI"), QStringLiteral("GOREVDETAYI"),
                             QStringLiteral("GOREVCIKTISI")});
    // A text of blanks only is sent as NULL, other text goes untrimmed; an invalid date is sent as
    // NULL too.
    const auto yoksaBos = [](const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s); };
    const auto zaman = [](const QDateTime& z) { return z.isValid() ? QVariant(z) : QVariant(); };
    p.setParam(QStringLiteral("IDX"), g.no);
    p.setParam(QStringLiteral("OFID"), dofId);
    p.setParam(QStringLiteral("GOREVLENDIREN"), yoksaBos(g.gorevlendiren));
    p.setParam(QStringLiteral("SORUMLU"), yoksaBos(g.sorumlu));
    p.setParam(QStringLiteral("BASLAMATARIHI"), zaman(g.baslama));
    p.setParam(QStringLiteral("BITISTARIHI"), zaman(g.bitis));
    p.setParam(QStringLiteral("GOREVDETAYI"), yoksaBos(g.detay));
    p.setParam(QStringLiteral("GOREVCIKTISI"), g.cikti);
    if (p.exec()) return true;
    if (hata) *hata = p.lastError();
    return false;
}

// Closes task `gorevNo` of the action, under the same connection and error rules as
// Gorevlendirme().
bool DofAkisServisi::GorevOK(const QString& baglanti, int dofId, int gorevNo, QString* hata)
{
    kivra::db::StoredProc p(baglanti, QStringLiteral("PR_DOFGOREVOK"),
                            {QStringLiteral("ID"), QStringLiteral("IDX")});
    p.setParam(QStringLiteral("ID"), dofId);
    p.setParam(QStringLiteral("IDX"), gorevNo);
    if (p.exec()) return true;
    if (hata) *hata = p.lastError();
    return false;
}

DofAkisServisi::Sonuc DofAkisServisi::calistir(int adim, DataSet* dof)
{
    using namespace dofakis;
    // Numbers outside this range are refused before the row is touched; the added-person step has
    // its own entry, kisiEklendi().
    if (adim < Bildir || adim > SonucTekrar || !dof || !dof->isOpen()) return Sonuc::Reddedildi;
    // A new row that is still being inserted is accepted even when the dataset reports no current
    // row.
    if (dof->currentRow() < 0 && dof->state() != DataSet::Insert) return Sonuc::Reddedildi;
    // The edit guard runs first; a refused step leaves the row as it was, out of edit when it was.
    const bool duzenleniyordu = dof->isEditing();
    if (!duzenleniyordu && !dof->edit()) return Sonuc::Reddedildi;
    // Cancels only an edit this call opened. If the user was already editing, a No or a failed
    // check leaves the typed values in place.
    const auto reddet = [dof, duzenleniyordu] {
        if (!duzenleniyordu && dof->isEditing()) dof->cancel();
        return Sonuc::Reddedildi;
    };
    const Satir satir = akisSatiri(dof);
    // Steps 5 and 8 want their reason before they ask.
    if (soruGerekcedenSonra(adim)) {
        const QString eksik = gerekceEksik(adim, satir);
        if (!eksik.isEmpty()) {
            Dmo->Mesaj(eksik);
            return reddet();
        }
    }
    if (Dmo->ui().question(soru(adim)) != QMessageBox::Yes) return reddet();
    // The address is looked up before the checks because ilkEksik() takes its presence as one of
    // its inputs.
    const QString alici = anaAlici(adim, satir, YonetimTemsilcisi);
    const QString adres = alici.isEmpty() ? QString() : mail_.FindPersonMail(alici);
    const QString eksik = ilkEksik(adim, satir, !adres.isEmpty());
    if (!eksik.isEmpty()) {
        Dmo->Mesaj(eksik);
        return reddet();
    }

    // What the step produces is taken from the row as the user left it.
    const QDateTime simdi = Dmo->SunucuZamani();
    // Effects and field changes are both worked out before the first setValue, because `satir`
    // reads the live row and would otherwise return the step's own new values. The same `simdi`
    // serves the effects and the history line, so their times agree.
    const Etkiler etkiler = stepEffects(adim, satir, gunler, simdi, YonetimTemsilcisi);
    const auto degisiklikler = alanDegisiklikleri(adim, satir, YonetimTemsilcisi);
    const QString gecmis = QStringLiteral("DOFGECMISI");
    // The old values, history included, are copied before the step overwrites them.
    QList<QPair<QString, QVariant>> onceki{{gecmis, dof->value(gecmis)}};
    for (const auto& d : degisiklikler)
        onceki << qMakePair(d.first, dof->value(d.first));
    const QString baglanti = dof->connectionName();
    QString hata;
    {
        kivra::db::TransactionScope birim(baglanti);
        bool tamam = dof->isEditing() || dof->edit();
        // Each action below runs only while `tamam` holds, so the first failure skips the
        // remaining ones and leads to the rollback.
        for (const auto& [alan, deger] : degisiklikler)
            tamam = tamam && dof->setValue(alan, deger);
        tamam = tamam && dof->setValue(gecmis, dof->text(gecmis) +
                                                   adimGecmisi(adim, Dmo->Oturum.KullaniciSicilNo, simdi));
        tamam = tamam && dof->post();
        // The task procedures need the ID of the saved action, hence the read after the post.
        const int dofId = dof->value(QStringLiteral("ID")).toInt();
        if (tamam && etkiler.yeniGorev) tamam = Gorevlendirme(baglanti, *etkiler.yeniGorev, dofId, &hata);
        if (tamam && etkiler.kapananGorev > 0) tamam = GorevOK(baglanti, dofId, etkiler.kapananGorev, &hata);
        // Commit is attempted only when everything before it succeeded. An error text from a task
        // procedure is kept; the transaction's own error is used when there is none.
        if (!tamam || !birim.commit()) {
            if (hata.isEmpty()) hata = birim.lastError();
            birim.rollback();
            // Nothing of the step stays: not in the database, not on the row.
            if (dof->isEditing())
                for (const auto& [alan, deger] : onceki)
                    dof->setValue(alan, deger);
            if (!hata.isEmpty()) Dmo->ui().error(hata);
            return reddet();
        }
    }
    return postala(adim, dof, etkiler, adres);
}

// Sends the main mail, then the others, then those to the related persons. The mail service adds a
// history line to the row for each attempt without posting it, so the row may come back in edit;
// one post at the end saves all the lines together.
DofAkisServisi::Sonuc DofAkisServisi::postala(int, DataSet* dof, const dofakis::Etkiler& e,
                                              const QString& anaAdres)
{
    // The mails follow the committed step; the first that fails is shown and recorded, the rest wait.
    bool tamam = e.ana.gerekceli
                     ? mail_.MailMesajiGonderGerekceli(dof, e.ana.konu, e.ana.metin, anaAdres, e.ana.gerekce)
                     : mail_.MailMesajiGonder(dof, e.ana.konu, e.ana.metin, anaAdres);
    for (const dofakis::Posta& p : e.digerleri) {
        if (!tamam) break;
        const QString adres = mail_.FindPersonMail(p.sicil);
        // A person without an address is passed over and does not count as a failure, so the next
        // mail still goes out.
        if (!adres.isEmpty()) tamam = mail_.MailMesajiGonder(dof, p.konu, p.metin, adres);
    }
    if (tamam && e.kisilere) {
        const dofakis::Posta& k = e.kisiPostasi;
        tamam = k.gerekceli ? mail_.GridekilereMailGonderGerekce(dof, k.konu, k.metin, k.gerekce)
                            : mail_.GridekilereMailGonder(dof, k.konu, k.metin);
    }
    // The history lines of the mails.
    if (dof->isEditing() && !kivra::db::postAlone(dof)) return Sonuc::PostaHatasi;
    // PostaHatasi also covers the case above, where the history lines could not be saved.
    return tamam ? Sonuc::Yapildi : Sonuc::PostaHatasi;
}

// Changes no step fields and opens no tasks; it only mails the person added. Reddedildi here means
// that no mail was attempted because the number is blank or has no address.
DofAkisServisi::Sonuc DofAkisServisi::kisiEklendi(DataSet* dof, const QString& sicilNo)
{
    using namespace dofakis;
    const QString adres = sicilNo.trimmed().isEmpty() ? QString() : mail_.FindPersonMail(sicilNo);
    if (adres.isEmpty()) {
        Dmo->Mesaj(AdresYokMesaji);
        return Sonuc::Reddedildi;
    }
    const Satir satir = akisSatiri(dof);
    const Etkiler e =
        stepEffects(KisiEklendi, satir, gunler, Dmo->SunucuZamani(), YonetimTemsilcisi, sicilNo);
    return postala(KisiEklendi, dof, e, adres);
}

// A failed query, an empty table or a value other than 1 all choose the classic window. The
// session flag is rewritten at each call, so it follows the parameter as last read.
QString dofPenceresi()
{
    QSqlQuery q(Dmo->pData());
    const bool acik =
        q.exec(QStringLiteral("SELECT FIRST 1 ALTERNATIFDOF FROM DODDENETIMPARAMETRE ORDER BY ID")) &&
        q.next() && q.value(0).toInt() == 1;
    Dmo->Oturum.AlternatifDOF = acik ? 1 : 0;
    return acik ? QStringLiteral("TfrmAlternatifDuzelticiFaaliyet") : QStringLiteral("TfrmDuzelticiFaaliyet");
}
