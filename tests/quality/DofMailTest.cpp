/*
 * Tests how the mails about a DOF record are built, sent and recorded. One test calls the building
 * functions directly and compares body, headers and encoded bytes with fixed texts. The others use
 * a fixture that inserts a record with three related persons and run the mail service on it, first
 * with a transport that only stores or refuses messages, then against an SMTP server on the local
 * machine. Sending writes lines into the DOFGECMISI field of the shared dataset, so within a test
 * the history grows from call to call and the order of the sends decides what is expected.
 */
#include "KaliteTest.h"
#include "tests/support/LoopbackSmtp.h"

#include "platform/db/FbStatement.h"
#include "platform/security/GizliDepo.h"
#include "quality/DofMailServisi.h"
#include "quality/rules/DofMail.h"

#include <QElapsedTimer>

using kivra::db::DataSet;

namespace
{
// The messages a test transport was handed, or a refusal.
struct KayitliTasiyici : dofmail::Tasiyici {
    // One accepted call. The settings and the second argument of gonder are not kept, so tests
    // read the sender from the message itself.
    struct Gonderim {
        QString alici;
        QByteArray mesaj;
    };
    // Not owned. The service takes over the transport, so the list lives in the test, which can
    // still read it afterwards; it must be declared before the service to outlive it.
    QList<Gonderim>* gonderimler;
    // Has to be set before the transport is moved into a service, because the test has no pointer
    // to it after that.
    bool reddet = false;
    explicit KayitliTasiyici(QList<Gonderim>* g) : gonderimler(g) {}
    bool gonder(const dofmail::Ayarlar&, const QString&, const QString& alici, const QByteArray& mesaj,
                QString* hata) override
    {
        // A refusal fills hata and stores nothing, so the list holds only accepted messages. The
        // pointer is written without a check and must be valid.
        if (reddet) {
            *hata = QStringLiteral("550 kabul edilmedi");
            return false;
        }
        *gonderimler << Gonderim{alici, mesaj};
        return true;
    }
};

// The decoded body of a built message, as text.
QString govdesi(const QByteArray& mesaj)
{
    // The first empty line separates headers from body; adding 4 skips its two CRLF pairs. The
    // base64 text is wrapped, so its line ends are removed before decoding.
    const qsizetype bas = mesaj.indexOf("\r\n\r\n");
    const QByteArray iso = QByteArray::fromBase64(mesaj.mid(bas + 4).replace("\r\n", ""));
    QString s;
    for (const char c : iso) {
        // Plain char may be signed, which would turn 0xFE into -2 and miss the table.
        const uchar u = uchar(c);
        // ISO-8859-9 differs from Latin-1 in just these six letters. 0xFE becomes U+015F (ş),
        // while 0xFC is not in the table and keeps its own value as U+00FC (ü).
        const QHash<uchar, char16_t> tr{{0xD0, 0x011E}, {0xDD, 0x0130}, {0xDE, 0x015E},
                                        {0xF0, 0x011F}, {0xFD, 0x0131}, {0xFE, 0x015F}};
        s += QChar(tr.value(u, char16_t(u)));
    }
    return s;
}
} // namespace

// The body and subject as laid out, byte for byte: the labels with their blanks, CR line ends in the
// text and CRLF on the wire, user texts escaped, links only to web addresses or relative ones.
TEST(DofMail, MessageIsLaidOutExactlyWithTextsEscaped)
{
    dofmail::Icerik i;
    i.referans = QStringLiteral("7");
    i.raporNo = QStringLiteral("00007\\2026");
    i.konu = QStringLiteral("DÖF Tamamlandı");
    i.metin = QStringLiteral("Şu <b>kalıp</b> & \"pres\" gözden geçirilmeli");
    // Day, month and hour parts below ten show the zero padding: 05.03.2026/14:07:09.
    i.zaman = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
    // Not a web address, so the first link below is expected with an empty href.
    i.uzakErisim = QStringLiteral("javascript:alert(1)");
    i.portal = QString(); // none: the link is relative
    // The ampersand inside the relative link is escaped just like those in the user text, giving
    // ?Kivra=DOF&amp;ID=7.
    const QString beklenen = QStringLiteral(
        "Referans ID               :7\r"
        "DÖF Rapor No           :00007\\2026\r"
        "Konu                         :DOF 00007\\2026- DÖF Tamamlandı\r"
        "Açıklama                    :Şu &lt;b&gt;kalıp&lt;/b&gt; &amp; &quot;pres&quot; gözden "
        "geçirilmeli\r"
        "Bilgilendirme Zamanı  :05.03.2026/14:07:09\r"
        "Remote üzerinden ulaşım için\r"
        "<a href=\"\"></a>\r"
        "Web üzerinden DÖF e direk ulaşım için\r"
        "<a href=\"?Kivra=DOF&amp;ID=7\"></a>");
    EXPECT_EQ(dofmail::govde(i), beklenen);

    // The reasoned mail: the reason after the text, only the remote link at the end.
    i.gerekceli = true;
    i.gerekce = QStringLiteral("Kanıt eksik");
    // A web address is kept as the link, with its & written as &amp; in the attribute.
    i.uzakErisim = QStringLiteral("https://uzak.ornek.com.tr/rd?a=1&b=2");
    EXPECT_EQ(
        dofmail::govde(i),
        QStringLiteral("Referans ID               :7\r"
                       "DÖF Rapor No           :00007\\2026\r"
                       "Konu                         :DOF 00007\\2026- DÖF Tamamlandı\r"
                       "Açıklama                    :Şu &lt;b&gt;kalıp&lt;/b&gt; &amp; &quot;pres&quot; "
                       "gözden geçirilmeli\r"
                       "Gerekçe                     :Kanıt eksik\r"
                       "Bilgilendirme Zamanı  :05.03.2026/14:07:09\r"
                       "<a href=\"https://uzak.ornek.com.tr/rd?a=1&amp;b=2\"></a>"));

    const QString konu = dofmail::konuSatiri(i.raporNo, i.konu);
    const QByteArray m = dofmail::mesaj(QStringLiteral("kalite@ornek.com.tr"),
                                        QStringLiteral("ali@ornek.com.tr"), konu, beklenen, i.zaman);
    ASSERT_FALSE(m.isEmpty());
    // Adding 2 keeps the CRLF of the last header line, so the endsWith check below can compare
    // whole lines.
    const QByteArray baslik = m.left(m.indexOf("\r\n\r\n") + 2);
    // The compared prefix stops right after the time, since the zone offset that follows depends
    // on the local time zone of the machine.
    EXPECT_TRUE(baslik.startsWith("From: <kalite@ornek.com.tr>\r\nTo: <ali@ornek.com.tr>\r\nSubject: "
                                  "=?ISO-8859-9?B?" +
                                  dofmail::iso88599(konu, false).toBase64() +
                                  "?=\r\nDate: Thu, 05 Mar 2026 14:07:09 "))
        << baslik.toStdString();
    EXPECT_TRUE(baslik.endsWith("MIME-Version: 1.0\r\nContent-Type: text/html; charset=iso-8859-9\r\n"
                                "Content-Transfer-Encoding: base64\r\n"));
    // Every byte of the body: ISO-8859-9 with CRLF line ends.
    QString tel = beklenen;
    // Only the copy gets CRLF; beklenen keeps its bare CRs because it is passed to mesaj again
    // further down.
    tel.replace(u'\r', QStringLiteral("\r\n"));
    const qsizetype bas = m.indexOf("\r\n\r\n") + 4;
    EXPECT_EQ(QByteArray::fromBase64(m.mid(bas).replace("\r\n", "")), dofmail::iso88599(tel, true));
    // The euro sign has no byte in ISO-8859-9, so with true it becomes the numeric reference
    // &#8364; (U+20AC is 8364).
    EXPECT_EQ(dofmail::iso88599(QStringLiteral("ğüşıöçĞÜŞİÖÇ€"), true),
              QByteArray("\xF0\xFC\xFE\xFD\xF6\xE7\xD0\xDC\xDE\xDD\xD6\xC7&#8364;"));
    // The comparison above encodes its expectation with iso88599 itself; govdesi decodes with its
    // own table, so a wrong letter mapping would show here.
    EXPECT_EQ(govdesi(m), tel);
    // No line of the wire is bare or longer than the limit.
    for (const QByteArray& satir : m.split('\n'))
        EXPECT_LE(satir.size(), 78);

    // Line breaks in an address or the subject would forge headers or recipients: refused.
    QString hata;
    // Each row spoils one field: a line break in recipient, sender or subject, then two recipients
    // joined by a comma, then an address without an @.
    for (const auto& [gonderen, alici, k] :
         {std::tuple{QStringLiteral("a@b.c"), QStringLiteral("x@y.z\r\nBcc: z@z.z"), konu},
          std::tuple{QStringLiteral("a@b.c\n"), QStringLiteral("x@y.z"), konu},
          std::tuple{QStringLiteral("a@b.c"), QStringLiteral("x@y.z"),
                     konu + QStringLiteral("\r\nBcc: z@z.z")},
          std::tuple{QStringLiteral("a@b.c"), QStringLiteral("x@y.z, z@z.z"), konu},
          std::tuple{QStringLiteral("a@b.c"), QStringLiteral("adres-yok"), konu}}) {
        // Emptied each round, so the reason found below must come from this call and not from the
        // row before.
        hata.clear();
        EXPECT_TRUE(dofmail::mesaj(gonderen, alici, k, beklenen, i.zaman, &hata).isEmpty())
            << alici.toStdString();
        EXPECT_FALSE(hata.isEmpty());
    }
}

// Gives each test a committed DOF record with related persons P1, P2 and P3, opened in dof_. Only
// P1 and P3 are given an address here; P2 stands for the person who gets no mail.
class DofMailTest : public KaliteTest
{
protected:
    void SetUp() override
    {
        KaliteTest::SetUp();
        sql(QStringLiteral("UPDATE PERSONEL SET MAIL = 'ali@ornek.com.tr' WHERE SICILNO = 'P1'"));
        sql(QStringLiteral("UPDATE PERSONEL SET MAIL = 'mehmet@ornek.com.tr' WHERE SICILNO = 'P3'"));
        kivra::db::TransactionScope birim(dmo_->pData().connectionName());
        QSqlQuery q(dmo_->pData());
        ASSERT_TRUE(
            q.exec(QStringLiteral("INSERT INTO DOFALIYETLER (TAKIPSICILNO, ACILANSICILNO) VALUES ('P1', "
                                  "'P3') RETURNING ID")) &&
            q.next());
        // The database assigns the key; the person rows and the dataset's parameter both depend on
        // it.
        id_ = q.value(0).toInt();
        for (const char* s : {"P1", "P2", "P3"})
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO DOFKISILER (DOFID, SICILNO) VALUES (%1, '%2')")
                                   .arg(id_)
                                   .arg(QLatin1String(s))));
        // The rows are committed before the dataset is opened on them.
        ASSERT_TRUE(birim.commit());
        dof_.setSelectSql(QStringLiteral("SELECT * FROM DOFALIYETLER WHERE ID = :ID"));
        // Table and key column let the changed row be written back when a test posts it.
        dof_.setUpdateTable(QStringLiteral("DOFALIYETLER"), {QStringLiteral("ID")});
        dof_.setParam(QStringLiteral("ID"), id_);
        ASSERT_TRUE(dof_.open());
    }
    // Builds settings without touching the database. Type 1 carries a login, type 2 leaves user
    // and password empty. The port matters only with the loopback server, as the recording
    // transport ignores the settings.
    dofmail::Ayarlar ayarlar(int tip, int port)
    {
        dofmail::Ayarlar a;
        a.MailTipi = tip;
        a.host = QStringLiteral("127.0.0.1");
        a.port = port;
        a.gonderen = QStringLiteral("kalite@ornek.com.tr");
        if (tip == 1) {
            a.kullanici = QStringLiteral("kalite");
            a.parola = QStringLiteral("gizli-parola");
        }
        // Kept short so that the case with the silent server ends well within its 15000 ms bound.
        a.zamanAsimi = 3;
        return a;
    }
    // Returns the history as one entry per mail. Lines end in CR, so the empty piece after the
    // last one is skipped.
    QStringList gecmis()
    {
        QStringList s = dof_.text(QStringLiteral("DOFGECMISI")).split(u'\r', Qt::SkipEmptyParts);
        // The last "..." is searched because an earlier one can occur: a text ending in a full
        // stop followed by "..için" already forms three dots. Cutting at the first would lose the
        // outcome of the mail.
        for (QString& l : s)
            l = l.left(l.lastIndexOf(QStringLiteral("...")) + 3); // without the time
        return s;
    }
    int id_ = 0;
    // Holds the history lines in its current row, so they add up over all sends of a test.
    DataSet dof_;
};

// The settings come from the mail parameters with the password from the protected store; a type that is
// neither 1 nor 2 leaves the client unconfigured and nothing is sent.
TEST_F(DofMailTest, SettingsComeFromTheParametersAndTheStore)
{
    sql(QStringLiteral(
        "INSERT INTO MAILPARAMETRE (MAILIDX, MAILTIPI, HOST, USERNAME, GONDERIEN, PORT) VALUES (1, 1, "
        "'smtp.ornek.com.tr', 'kalite', 'kalite@ornek.com.tr', 2525)"));
    // The key is built from the same index, 1, as the MAILIDX of the row inserted above.
    dmo_->gizliDepo().yaz(TDmo::MailParametreParolaAnahtari(1), QStringLiteral("gizli-parola"));
    QList<KayitliTasiyici::Gonderim> g;
    DofMailServisi s(std::make_unique<KayitliTasiyici>(&g));
    s.LoadMailSettings();
    EXPECT_EQ(s.ayarlar().host, QStringLiteral("smtp.ornek.com.tr"));
    EXPECT_EQ(s.ayarlar().port, 2525);
    EXPECT_EQ(s.ayarlar().parola, QStringLiteral("gizli-parola"));
    EXPECT_EQ(s.MailGonderen, QStringLiteral("kalite@ornek.com.tr"));
    EXPECT_EQ(s.FindPersonMail(QStringLiteral("P3")), QStringLiteral("mehmet@ornek.com.tr"));
    // The lookup also leaves the address it found in this member, besides returning it.
    EXPECT_EQ(s.MailAlici, QStringLiteral("mehmet@ornek.com.tr"));
    EXPECT_TRUE(s.FindPersonMail(QStringLiteral("P2")).isEmpty());
    // The password is kept nowhere in the database.
    QSqlQuery q(dmo_->pData());
    ASSERT_TRUE(q.exec(QStringLiteral("EXECUTE PROCEDURE PR_MAILPARAMETRE(1)")) && q.next());
    EXPECT_TRUE(q.value(3).toString().isEmpty());
    // Releases the result before the same table is changed below.
    q.finish();

    // The settings are held by the service, so a changed row takes effect only after the next
    // load. The password is still in the store, yet type 2 must not pick it up.
    sql(QStringLiteral("UPDATE MAILPARAMETRE SET MAILTIPI = 2"));
    s.LoadMailSettings();
    EXPECT_TRUE(s.ayarlar().parola.isEmpty()); // type 2 sends without a login
    sql(QStringLiteral("DELETE FROM MAILPARAMETRE"));
    s.LoadMailSettings();
    EXPECT_FALSE(s.ayarlar().tanimli());
    // Clears earlier messages so that the single error counted below belongs to this send.
    ui_->temizle();
    EXPECT_FALSE(s.MailMesajiGonder(&dof_, QStringLiteral("Konu"), QStringLiteral("Metin"),
                                    QStringLiteral("ali@ornek.com.tr")));
    EXPECT_TRUE(g.isEmpty());
    EXPECT_EQ(ui_->hatalar().size(), 1);
}

// The main mail and one mail per related person with an address, each to its one recipient, each with
// its history line; a person without an address is skipped silently.
TEST_F(DofMailTest, RelatedPersonsGetOneMailEachAndEachLeavesAHistoryLine)
{
    QList<KayitliTasiyici::Gonderim> g;
    DofMailServisi s(std::make_unique<KayitliTasiyici>(&g));
    s.setAyarlar(ayarlar(2, 25));
    // LoadMailSettings is not called here, so the sender is set by hand next to the settings.
    s.MailGonderen = QStringLiteral("kalite@ornek.com.tr");
    const QString metin =
        QStringLiteral("Tespit edilen Uygunsuzluk ile ilgili planlanan DÖF doğrulanmıştır.");
    ASSERT_TRUE(s.MailMesajiGonder(&dof_, QStringLiteral("DÖF Gözden Geçirme UYGUNDUR"), metin,
                                   s.FindPersonMail(QStringLiteral("P3"))));
    // Of the three related persons P1 and P3 are mailed. P3 already received the main mail and
    // still gets this one, which makes three messages in all.
    ASSERT_TRUE(s.GridekilereMailGonder(&dof_, QStringLiteral("DÖF Gözden Geçirme UYGUNDUR"),
                                        QStringLiteral(".") + metin));
    QStringList alicilar;
    for (const auto& x : g)
        alicilar << x.alici;
    EXPECT_EQ(alicilar,
              (QStringList{QStringLiteral("mehmet@ornek.com.tr"), QStringLiteral("ali@ornek.com.tr"),
                           QStringLiteral("mehmet@ornek.com.tr")}));
    for (const auto& x : g)
        EXPECT_TRUE(x.mesaj.contains("\r\nTo: <" + x.alici.toLatin1() + ">\r\n"));
    // The leading dot tells the mails to related persons from the main mail, whose text is passed
    // without it.
    EXPECT_EQ(gecmis(),
              (QStringList{metin + QStringLiteral("..için mail gönderilmiştir..."),
                           QStringLiteral(".") + metin + QStringLiteral("..için mail gönderilmiştir..."),
                           QStringLiteral(".") + metin + QStringLiteral("..için mail gönderilmiştir...")}));
    // The closing CR keeps the next history line apart from this one.
    EXPECT_TRUE(dof_.text(QStringLiteral("DOFGECMISI")).endsWith(u'\r'));
    EXPECT_TRUE(kivra::db::postAlone(&dof_)); // the step posts the row
    // A refused mail is shown, leaves its own line and stops the rest.
    auto red = std::make_unique<KayitliTasiyici>(&g);
    red->reddet = true;
    DofMailServisi r(std::move(red));
    r.setAyarlar(ayarlar(2, 25));
    r.MailGonderen = QStringLiteral("kalite@ornek.com.tr");
    g.clear();
    ui_->temizle();
    EXPECT_FALSE(r.GridekilereMailGonder(&dof_, QStringLiteral("Konu"), QStringLiteral(".Metin")));
    EXPECT_EQ(gecmis().last(), QStringLiteral(".Metin..için mail gönderilemedi..."));
    // Three lines from before plus one: the refusal for the first person ends the loop. Going on
    // to the other person with an address would have left five.
    EXPECT_EQ(gecmis().size(), 4);
    EXPECT_EQ(ui_->hatalar().size(), 1);
    // The transport's own error text has to reach the user.
    EXPECT_TRUE(ui_->hatalar().first().contains(QStringLiteral("550")))
        << ui_->hatalar().first().toStdString();
}

// Over SMTP to a server on 127.0.0.1: without a login the message arrives whole to its one recipient; a
// login to a server without TLS is refused before the password leaves; a refused recipient and a silent
// server fail, are shown and recorded, never reported as sent.
TEST_F(DofMailTest, LoopbackServerReceivesTheMailAndRefusalsAreRecorded)
{
    // No transport is passed in, so the service uses its default one and talks to a real socket.
    DofMailServisi s;
    s.MailGonderen = QStringLiteral("kalite@ornek.com.tr");
    {
        // Each block starts its own server and takes its port from it, so the transcripts do not
        // mix.
        LoopbackSmtp sunucu;
        s.setAyarlar(ayarlar(2, sunucu.port()));
        ASSERT_TRUE(s.MailMesajiGonder(&dof_, QStringLiteral("DÖF Tamamlandı"),
                                       QStringLiteral("Kalıp <düzeltildi>"),
                                       QStringLiteral("mehmet@ornek.com.tr")))
            << ui_->gosterilenler.join(u'\n').toStdString();
        const QByteArray t = sunucu.transcript();
        EXPECT_TRUE(t.contains("MAIL FROM:<kalite@ornek.com.tr>"));
        EXPECT_EQ(t.count("RCPT TO:"), 1);
        EXPECT_TRUE(t.contains("RCPT TO:<mehmet@ornek.com.tr>"));
        // Stops the test here if nothing arrived, because first() needs a non-empty list.
        ASSERT_EQ(sunucu.messages().size(), 1);
        const QByteArray m = sunucu.messages().first();
        // The added line end does no harm, since govdesi removes every CRLF from the body before
        // decoding.
        EXPECT_TRUE(govdesi(m + "\r\n")
                        .contains(QStringLiteral("Açıklama                    :Kalıp &lt;düzeltildi&gt;")));
        EXPECT_TRUE(m.contains("Content-Type: text/html; charset=iso-8859-9"));
    }
    {
        LoopbackSmtp sunucu; // offers no STARTTLS
        s.setAyarlar(ayarlar(1, sunucu.port()));
        ui_->temizle();
        EXPECT_FALSE(s.MailMesajiGonder(&dof_, QStringLiteral("Konu"), QStringLiteral("Parolalı"),
                                        QStringLiteral("mehmet@ornek.com.tr")));
        EXPECT_FALSE(sunucu.transcript().contains("gizli-parola"));
        // AUTH LOGIN sends the password base64 encoded, so the plain search alone would not notice
        // it.
        EXPECT_FALSE(sunucu.transcript().contains(QByteArray("gizli-parola").toBase64()));
        EXPECT_TRUE(sunucu.messages().isEmpty());
        EXPECT_EQ(ui_->hatalar().size(), 1);
        EXPECT_FALSE(ui_->gosterilenler.join(u'\n').contains(QStringLiteral("gizli-parola")));
    }
    {
        // The server answers with this refusal, so no message may be stored.
        LoopbackSmtp sunucu("550 5.1.1 Boyle bir kullanici yok");
        s.setAyarlar(ayarlar(2, sunucu.port()));
        EXPECT_FALSE(s.MailMesajiGonder(&dof_, QStringLiteral("Konu"), QStringLiteral("Alıcısız"),
                                        QStringLiteral("yok@ornek.com.tr")));
        EXPECT_TRUE(sunucu.messages().isEmpty());
    }
    {
        LoopbackSmtp sunucu("250 OK", true); // never greets
        s.setAyarlar(ayarlar(2, sunucu.port()));
        QElapsedTimer sure;
        sure.start();
        EXPECT_FALSE(s.MailMesajiGonder(&dof_, QStringLiteral("Konu"), QStringLiteral("Sessiz"),
                                        QStringLiteral("mehmet@ornek.com.tr")));
        // Bounds the wait in milliseconds: the send must give up by itself instead of waiting for
        // a greeting.
        EXPECT_LT(sure.elapsed(), 15000);
    }
    // One line per block in order, a success and three failures. The history keeps the text as
    // typed, with < and >, although the mail carried it escaped.
    EXPECT_EQ(gecmis(), (QStringList{QStringLiteral("Kalıp <düzeltildi>..için mail gönderilmiştir..."),
                                     QStringLiteral("Parolalı..için mail gönderilemedi..."),
                                     QStringLiteral("Alıcısız..için mail gönderilemedi..."),
                                     QStringLiteral("Sessiz..için mail gönderilemedi...")}));
}
