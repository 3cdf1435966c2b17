// Login support of the data module: the protected store, company paths and the mail password.
#include "Dmo.h"

#include "rules/AramaBilesenleri.h"

#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "platform/security/GizliDepo.h"

#include <QRegularExpression>
#include <QSqlQuery>

// Keeps mail passwords in a protected store and checks company codes. The store is created on
// first use unless setGizliDepo has put another in place. MailParametre and MailParolasi read it
// under keys with different prefixes, so a row index cannot collide with a user number.
kivra::security::GizliDepo& TDmo::gizliDepo()
{
    if (!gizliDepo_) gizliDepo_ = std::make_unique<kivra::security::KeychainDepo>();
    return *gizliDepo_;
}

void TDmo::setGizliDepo(std::unique_ptr<kivra::security::GizliDepo> depo)
{
    gizliDepo_ = std::move(depo);
}

bool TDmo::GecerliSirketKodu(const QString& kod)
{
    // AB-01 passes; an empty code or ../AB fails.
    static const QRegularExpression folderName(QStringLiteral("^[\\p{L}\\p{N}_-]{1,50}$"));
    return folderName.match(kod).hasMatch();
}

QString TDmo::MailParolaAnahtari(const QString& sicilNo)
{
    return QStringLiteral("mail/") + sicilNo;
}

QString TDmo::MailParametreParolaAnahtari(int mailIdx)
{
    return QStringLiteral("mailparametre/") + QString::number(mailIdx);
}

MailParametresi TDmo::MailParametre(int mailIdx)
{
    auto& p = aramaBilesenleri_->arama("PR_MAILPARAMETRE", {"MAILIDX"});
    p.setParam(QStringLiteral("MAILIDX"), mailIdx);
    MailParametresi m;
    // On failure the caller gets a default-constructed result.
    if (!p.exec()) return m;
    m.MailTipi = p.out(QStringLiteral("MAILTIPI")).toInt();
    m.HOST = p.outText(QStringLiteral("HOST"));
    m.USERNAME = p.outText(QStringLiteral("USERNAME"));
    m.GONDERIEN = p.outText(QStringLiteral("GONDERIEN"));
    // With type 0 the store is not read; a missing entry gives an empty password.
    if (m.MailTipi != 0) m.PAROLA = gizliDepo().oku(MailParametreParolaAnahtari(mailIdx)).value_or(QString());
    return m;
}

// Checks the table first, so an old value there replaces the stored one.
QString TDmo::MailParolasi(const QString& sicilNo)
{
    const QString key = MailParolaAnahtari(sicilNo);
    QSqlQuery legacy(pData());
    legacy.prepare(QStringLiteral("SELECT FIRST 1 SIFRE FROM PERSONELPARAMETRE WHERE SICILNO = ? AND SIFRE "
                                  "IS NOT NULL AND SIFRE <> ''"));
    legacy.addBindValue(sicilNo);
    if (legacy.exec() && legacy.next()) {
        const QString sifre = legacy.value(0).toString();
        legacy.finish();
        // The clear text leaves the table only once the store holds it.
        if (gizliDepo().yaz(key, sifre)) {
            kivra::db::execInUnit(
                pData().connectionName(),
                QStringLiteral("UPDATE PERSONELPARAMETRE SET SIFRE = NULL WHERE SICILNO = ?"), {sicilNo});
        } else {
            // The store refused the value, so it stays in the table and the next call tries again.
            return sifre;
        }
    }
    return gizliDepo().oku(key).value_or(QString());
}
