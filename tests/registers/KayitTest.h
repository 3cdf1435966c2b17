#pragma once
#include "tests/content/IcerikTest.h"

#include "documents/registers/KayitlarKayit.h"

#include <QKeyEvent>
#include <QLineEdit>

// The document configuration of the register tests with the register windows, and documents in force.
class KayitTest : public IcerikTest
{
protected:
    void SetUp() override
    {
        IcerikTest::SetUp();
        kayitPencereleriniKaydet(dmo_->formlar());
    }
    // A document in force (or not), of a format, with its rich text or its bytes.
    void belgeEkle(int id, const QString& kod, int format, const QString& metin = {},
                   const QByteArray& veri = {}, int yururluk = 1, int iptal = 0,
                   const QString& tip = QStringLiteral("PR"), const QString& grup = QStringLiteral("KAL"))
    {
        yaz(QStringLiteral("INSERT INTO DOKUMANLAR (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                           "YAYINTARIHI, REVIZYONNO, FORMAT, DOKUMAN, DIAGRAM, YURURLUK, IPTAL) "
                           "VALUES (?, ?, ?, ?, ?, '2026-01-05', 2, ?, ?, ?, ?, ?)"),
            {id, kod, tip, grup, QStringLiteral("Doküman ") + kod, format,
             metin.isEmpty() ? QVariant() : metin, veri.isEmpty() ? QVariant() : veri, yururluk, iptal});
    }
    void okumaYetkisi(const QString& sicil, const QString& tip = QStringLiteral("PR"),
                      const QString& grup = QStringLiteral("KAL"))
    {
        sql(QStringLiteral(
                "INSERT INTO DOKUMANYETKILERI (DOKUMANTIPI, DOKUMANGRUP, SICILNO, TALEP, OKUMA, YAZDIR) "
                "VALUES ('%1', '%2', '%3', 0, 1, 0)")
                .arg(tip, grup, sicil));
    }
    // Types into a box as a user does (the text replaces what was there; empty clears it).
    static void klavyeyle(QLineEdit* e, const QString& metin)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        // Key events carrying their text: Turkish letters too.
        for (const QChar c : metin) {
            QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(e, &bas);
        }
    }
    void girisYap(const QString& sicil, int superKullanici = 0)
    {
        dmo_->Oturum.KullaniciSicilNo = sicil;
        dmo_->Oturum.SuperKullanici = superKullanici;
    }
    int sayi(const QString& sorgu) { return deger(sorgu).toInt(); }
    // Logs a person in as an ordinary user with every right, except the ones given per form code.
    void kullanici(const QString& sicil, const QList<QPair<int, QString>>& haklar = {})
    {
        sql(QStringLiteral("INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('%1', '%2', 'x')")
                .arg(sicil, sicil.toLower()));
        sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 1, PRINT = 1, EKLE = 1, DUZELT = 1, SIL = 1 "
                           "WHERE SICILNO = '%1'")
                .arg(sicil));
        for (const auto& [kod, hak] : haklar)
            sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET %1 WHERE SICILNO = '%2' AND FORMID = %3")
                    .arg(hak, sicil)
                    .arg(kod));
        girisYap(sicil);
    }
};
