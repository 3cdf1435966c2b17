/*
 * Composes the mails about corrective actions, sends them through a replaceable transport and
 * notes each attempt on the action. The public send methods differ only in what they put into the
 * content; they all end in gonder(), which adds the data of the current row, sends, writes the
 * history and reports an error. LoadMailSettings() or setAyarlar() must come first, or each mail
 * is recorded as not sent. Mails to the related persons run through kisilere(), one at a time.
 */
#include "DofMailServisi.h"

#include "platform/db/DataSet.h"
#include "platform/db/StoredProc.h"
#include "platform/report/MailSender.h"
#include "shell/Dmo.h"

#include <QSettings>
#include <QSqlQuery>

namespace
{
// SMTP through the program's mail sender: the login only over TLS, certificates verified.
class SmtpTasiyici : public dofmail::Tasiyici
{
public:
    bool gonder(const dofmail::Ayarlar& a, const QString& gonderen, const QString& alici,
                const QByteArray& mesaj, QString* hata) override
    {
        kivra::report::SmtpSettings s;
        s.host = a.host;
        s.port = a.port;
        // Only type 1 logs in; for other types the login and password of the SMTP settings stay
        // unset.
        if (a.MailTipi == 1) {
            s.login = a.kullanici;
            s.password = a.parola;
        }
        s.timeoutSeconds = a.zamanAsimi;
        // Connecting gets at most 20 seconds even when the whole exchange may take longer: a
        // timeout of 60 gives 20, one of 10 gives 10.
        s.connectTimeoutSeconds = qMin(a.zamanAsimi, 20);
        return kivra::report::sendRawMail(s, gonderen, {alici}, mesaj, hata);
    }
};
} // namespace

// A null transport selects SMTP, so tasiyici_ is never null afterwards and gonder() uses it
// without a check.
DofMailServisi::DofMailServisi(std::unique_ptr<dofmail::Tasiyici> tasiyici)
    : tasiyici_(tasiyici ? std::move(tasiyici) : std::make_unique<SmtpTasiyici>())
{
    UzakErisimAdresi = QSettings().value(QStringLiteral("UzakErisimAdresi")).toString();
}

DofMailServisi::~DofMailServisi() = default;

void DofMailServisi::LoadMailSettings()
{
    const MailParametresi m = Dmo->MailParametre(1);
    // Cleared first, so that a switch to an unsupported type does not leave the old host and login
    // in use.
    ayarlar_ = {};
    ayarlar_.MailTipi = m.MailTipi;
    if (m.MailTipi != 1 && m.MailTipi != 2) return; // the client stays unconfigured
    ayarlar_.host = m.HOST;
    // The port is a setting of its own beside the row the data module reads.
    kivra::db::StoredProc p(Dmo->pData().connectionName(), QStringLiteral("PR_MAILPARAMETRE"),
                            {QStringLiteral("MAILIDX")}, true);
    p.setParam(QStringLiteral("MAILIDX"), 1);
    const int port = p.exec() ? p.out(QStringLiteral("PORT")).toInt() : 0;
    // 587, the usual mail submission port, stands in when the procedure fails or gives no positive
    // number: 0 becomes 587, 25 stays 25.
    ayarlar_.port = port > 0 ? port : 587;
    ayarlar_.gonderen = m.GONDERIEN.left(66);
    // The login is copied for type 1 only, the same condition the SMTP transport tests.
    if (m.MailTipi == 1) {
        ayarlar_.kullanici = m.USERNAME;
        ayarlar_.parola = m.PAROLA;
    }
    MailGonderen = ayarlar_.gonderen;
}

// Each call overwrites MailAlici, also with an empty text when the procedure fails or finds
// nothing. The address is cut to 66 characters.
QString DofMailServisi::FindPersonMail(const QString& sicilNo)
{
    kivra::db::StoredProc p(Dmo->pData().connectionName(), QStringLiteral("PR_PERSONELMAILI"),
                            {QStringLiteral("SICILNO")}, true);
    p.setParam(QStringLiteral("SICILNO"), sicilNo);
    MailAlici = p.exec() ? p.outText(QStringLiteral("MAIL")).left(66) : QString();
    return MailAlici;
}

QString DofMailServisi::webAdresi(int dofId)
{
    return dofmail::portalAdresi(Dmo->RemoteBul(), dofId);
}

bool DofMailServisi::MailMesajiGonder(kivra::db::DataSet* dof, const QString& konu, const QString& metin,
                                      const QString& alici)
{
    dofmail::Icerik i;
    i.konu = konu;
    i.metin = metin;
    return gonder(dof, i, alici);
}

bool DofMailServisi::MailMesajiGonderGerekceli(kivra::db::DataSet* dof, const QString& konu,
                                               const QString& metin, const QString& alici,
                                               const QString& gerekce)
{
    dofmail::Icerik i;
    i.konu = konu;
    i.metin = metin;
    i.gerekce = gerekce;
    // A flag of its own marks the mail as one with a reason, so this does not depend on the reason
    // text being filled.
    i.gerekceli = true;
    return gonder(dof, i, alici);
}

// The common end of all sends. It uses an edit already open on the row or opens one, and leaves it
// open, so the caller has to post.
bool DofMailServisi::gonder(kivra::db::DataSet* dof, const dofmail::Icerik& icerik, const QString& alici)
{
    dofmail::Icerik i = icerik;
    i.referans = dof->value(QStringLiteral("ID")).toString();
    i.raporNo = dof->text(QStringLiteral("RAPORNO")).trimmed();
    // One server time goes into the body, the mail's date and the history line, so the three
    // agree.
    i.zaman = Dmo->SunucuZamani();
    i.uzakErisim = UzakErisimAdresi;
    i.portal = Dmo->RemoteBul();
    QString hata;
    bool gonderildi = false;
    // Missing settings skip the sending but not the rest: the history line and the error message
    // still follow.
    if (!ayarlar_.tanimli()) {
        hata = QStringLiteral("Mail Ayarları Tanımlı Değil...");
    } else {
        const QByteArray m = dofmail::mesaj(MailGonderen, alici, dofmail::konuSatiri(i.raporNo, i.konu),
                                            dofmail::govde(i), i.zaman, &hata);
        // An empty message means that it could not be built; the transport is then not called and
        // `hata` holds what the builder reported.
        gonderildi = !m.isEmpty() && tasiyici_->gonder(ayarlar_, MailGonderen, alici, m, &hata);
    }
    // The history says what happened; the step that sent the mail posts the row later.
    if (dof->isEditing() || dof->edit()) {
        dof->setValue(QStringLiteral("DOFGECMISI"), dof->text(QStringLiteral("DOFGECMISI")) +
                                                        dofmail::gecmisSatiri(i.metin, gonderildi, i.zaman));
    }
    if (!gonderildi) Dmo->ui().error(QStringLiteral("Mail Gönderilemedi...\n") + hata);
    return gonderildi;
}

// A null `gerekce` selects the plain mail; a pointer to an empty text still selects the one with a
// reason.
bool DofMailServisi::kisilere(kivra::db::DataSet* dof, const QString& konu, const QString& metin,
                              const QString* gerekce)
{
    // The related persons and their addresses in one read.
    QSqlQuery q(dof->database());
    // The left join keeps a related person who has no personnel record; the address is then NULL,
    // reads as empty and is skipped below.
    q.prepare(QStringLiteral("SELECT TRIM(P.MAIL) FROM DOFKISILER K LEFT JOIN PERSONEL P ON P.SICILNO = "
                             "K.SICILNO WHERE K.DOFID = ? ORDER BY K.ID"));
    q.addBindValue(dof->value(QStringLiteral("ID")));
    QStringList adresler;
    if (q.exec())
        while (q.next())
            adresler << q.value(0).toString().trimmed();
    // The list is complete before the first mail goes out, so the query is no longer being read
    // while gonder() edits the row.
    for (const QString& adres : std::as_const(adresler)) {
        if (adres.isEmpty()) continue;
        MailAlici = adres.left(66);
        const bool ok = gerekce ? MailMesajiGonderGerekceli(dof, konu, metin, MailAlici, *gerekce)
                                : MailMesajiGonder(dof, konu, metin, MailAlici);
        // With three addresses and a failure at the second, the first has its mail and the third
        // is not tried.
        if (!ok) return false;
    }
    return true;
}

bool DofMailServisi::GridekilereMailGonder(kivra::db::DataSet* dof, const QString& konu, const QString& metin)
{
    return kisilere(dof, konu, metin, nullptr);
}

bool DofMailServisi::GridekilereMailGonderGerekce(kivra::db::DataSet* dof, const QString& konu,
                                                  const QString& metin, const QString& gerekce)
{
    return kisilere(dof, konu, metin, &gerekce);
}
