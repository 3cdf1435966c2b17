#pragma once
#include "quality/rules/DofMail.h"

#include <memory>

namespace kivra::db
{
class DataSet;
}

// The mails of corrective actions: the settings of PR_MAILPARAMETRE, the recipient lookup, one mail (plain
// or with a reason) and one mail per related person of an action. Each mail leaves one history line on
// the action: sent, or not sent with the reason shown to the user.
class DofMailServisi
{
public:
    // Sends over SMTP unless a transport is given (tests give their own).
    explicit DofMailServisi(std::unique_ptr<dofmail::Tasiyici> tasiyici = {});
    ~DofMailServisi();

    // Reads the settings of mail index 1 (the password from the protected store).
    void LoadMailSettings();
    const dofmail::Ayarlar& ayarlar() const { return ayarlar_; }
    void setAyarlar(const dofmail::Ayarlar& a) { ayarlar_ = a; }

    // The person's address (PR_PERSONELMAILI), also kept in MailAlici; empty when he has none.
    QString FindPersonMail(const QString& sicilNo);

    // One mail about the current action of `dof` (its ID and RAPORNO are the reference and report number).
    bool MailMesajiGonder(kivra::db::DataSet* dof, const QString& konu, const QString& metin,
                          const QString& alici);
    bool MailMesajiGonderGerekceli(kivra::db::DataSet* dof, const QString& konu, const QString& metin,
                                   const QString& alici, const QString& gerekce);
    // One mail to every related person of the action that has an address, first to last; stops at the
    // first mail that fails.
    bool GridekilereMailGonder(kivra::db::DataSet* dof, const QString& konu, const QString& metin);
    bool GridekilereMailGonderGerekce(kivra::db::DataSet* dof, const QString& konu, const QString& metin,
                                      const QString& gerekce);

    // The portal address of an action ("WEB üzerindeki kayda git...").
    static QString webAdresi(int dofId);

    QString MailGonderen; // up to 66 characters
    QString MailAlici;    // the last address found
    // The remote-desktop web access page the mails link to (installation setting "UzakErisimAdresi").
    QString UzakErisimAdresi;

private:
    bool gonder(kivra::db::DataSet* dof, const dofmail::Icerik& icerik, const QString& alici);
    bool kisilere(kivra::db::DataSet* dof, const QString& konu, const QString& metin, const QString* gerekce);

    std::unique_ptr<dofmail::Tasiyici> tasiyici_;
    dofmail::Ayarlar ayarlar_;
};
