#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

// The notification mails of corrective actions: the message as it is laid out (one sender, one recipient,
// HTML in ISO-8859-9) and the transport that carries it. Building is plain functions; sending goes through
// an interface so that tests can stand in for the server.
namespace dofmail
{

// The mail settings of PR_MAILPARAMETRE: type 1 sends with a login, type 2 without; any other type leaves
// the client unconfigured. The password comes from the protected store and goes nowhere but the server.
struct Ayarlar {
    int MailTipi = 0;
    QString host;
    int port = 587;
    QString kullanici;
    QString parola;
    QString gonderen;
    int zamanAsimi = 60; // seconds for one send
    bool tanimli() const { return (MailTipi == 1 || MailTipi == 2) && !host.trimmed().isEmpty(); }
};

// What one mail says. `gerekce` set makes the reasoned variant.
struct Icerik {
    QString referans; // the action's id as text
    QString raporNo;
    QString konu;
    QString metin;
    QString gerekce;
    bool gerekceli = false;
    QDateTime zaman;    // the server's clock
    QString uzakErisim; // remote-desktop web access page
    QString portal;     // portal base address
};

// "DOF " + report number + "- " + subject.
QString konuSatiri(const QString& raporNo, const QString& konu);
// The body lines, each ended by a carriage return except the last; user texts HTML-escaped; a link whose
// scheme is not http or https is left without an address.
QString govde(const Icerik& i);
// The portal address of an action: base + "?Kivra=DOF&ID=" + id.
QString portalAdresi(const QString& portal, int dofId);
// The portal address of a record of another kind: base + "?Kivra=" + kind + "&ID=" + id.
QString portalAdresi(const QString& portal, const QString& tur, int id);
// The history line a sent (or failed) mail leaves on the action.
QString gecmisSatiri(const QString& metin, bool gonderildi, const QDateTime& zaman);

// ISO-8859-9 bytes of a text; characters outside it become HTML references (body) or "?" (headers).
QByteArray iso88599(const QString& metin, bool html);
// The whole message (headers and body, CRLF line ends) from a sender to a recipient. Empty, with the
// reason, when an address or the subject holds a line break or an address is not one.
QByteArray mesaj(const QString& gonderen, const QString& alici, const QString& konu, const QString& govde,
                 const QDateTime& zaman, QString* hata = nullptr);

// The road to the mail server.
class Tasiyici
{
public:
    virtual ~Tasiyici() = default;
    // Sends a built message to one envelope recipient; false with the reason when it was not accepted.
    virtual bool gonder(const Ayarlar& ayarlar, const QString& gonderen, const QString& alici,
                        const QByteArray& mesaj, QString* hata) = 0;
};

} // namespace dofmail
