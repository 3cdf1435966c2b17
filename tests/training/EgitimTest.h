/*
 * Gives the training tests a small organisation, a logged-in user with limited rights and the
 * registered windows, plus helpers to add plans and participants, read notifications and answer
 * the personnel picker. SetUp() runs before each test and the helpers build on its rows. A
 * participant needs the ID of an existing plan, so plan() comes before katilimci().
 */
#pragma once
#include "tests/organisation/OrgTest.h"

#include "organisation/OrganisationKayit.h"
#include "organisation/TfrmPersonelListe.h"
#include "training/EgitimKayit.h"

#include <QCheckBox>
#include <QSqlQuery>

// Persons P1..P6 at locations IST and ANK, two evaluation criteria, two results, one refresher
// training and one basic training; the user is P1.
class EgitimTest : public OrgTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because the inserts below need its database and the session lines
        // its dmo_. Locations are then inserted before the persons who name them.
        OrgTest::SetUp();
        sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU, LOKASYONTANIMI) VALUES ('IST', 'İstanbul')"));
        sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU, LOKASYONTANIMI) VALUES ('ANK', 'Ankara')"));
        kisiEkle(QStringLiteral("P1"), QStringLiteral("Ali"), QStringLiteral("Şahin"), 0,
                 QStringLiteral("IST"));
        kisiEkle(QStringLiteral("P2"), QStringLiteral("Ayşe"), QStringLiteral("Çelik"), 0,
                 QStringLiteral("IST"));
        kisiEkle(QStringLiteral("P3"), QStringLiteral("Mehmet"), QStringLiteral("Öz"), 0,
                 QStringLiteral("IST"));
        kisiEkle(QStringLiteral("P4"), QStringLiteral("Zeynep"), QStringLiteral("Ak"), 0,
                 QStringLiteral("ANK"));
        kisiEkle(QStringLiteral("P5"), QStringLiteral("Can"), QStringLiteral("Ekin"), 0,
                 QStringLiteral("ANK"));
        kisiEkle(QStringLiteral("P6"), QStringLiteral("Eda"), QStringLiteral("Işık"), 0,
                 QStringLiteral("IST"));
        sql(QStringLiteral("INSERT INTO EGITIMDEGKRITERI (KRITER) VALUES ('SINAV')"));
        sql(QStringLiteral("INSERT INTO EGITIMDEGKRITERI (KRITER) VALUES ('GOZLEM')"));
        sql(QStringLiteral("INSERT INTO EGITIMSONUCLARI (SONUCTANIMI) VALUES ('BASARILI')"));
        sql(QStringLiteral("INSERT INTO EGITIMSONUCLARI (SONUCTANIMI) VALUES ('BASARISIZ')"));
        // ISG has a basic duration of 16 beside the normal 4 and a refresher period of 365. KALITE
        // sets only its duration of 8, so the two cover the cases with and without a refresher.
        sql(QStringLiteral(
            "INSERT INTO EGITIMTANIMLARI (EGITIMKODU, EGITIMTANIMI, TEMELEGITIMTANIMI, EGITIMSURESI, "
            "TEMELEGITIMSURESI, TAZELEMEEGITIMI, TAZELEMESURESI) VALUES ('ISG', 'İş Güvenliği', "
            "'Temel İş Güvenliği', 4, 16, 1, 365)"));
        sql(QStringLiteral("INSERT INTO EGITIMTANIMLARI (EGITIMKODU, EGITIMTANIMI, EGITIMSURESI) VALUES "
                           "('KALITE', 'Kalite Bilinci', 8)"));
        // P1 is logged in with an account of his own: the rights rows decide, not the super-user.
        sql(QStringLiteral(
            "INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P1', 'p1', 'x')"));
        // The session is filled in directly, with no login window involved.
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        dmo_->Oturum.SuperKullanici = 0;
        // He may enter every window (pickers included); the record rights are each test's own.
        sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 1 WHERE SICILNO = 'P1'"));
        // The organisation windows are needed too, since training windows open the personnel
        // picker among them by name.
        organizasyonPencereleriniKaydet(dmo_->formlar());
        egitimPencereleriniKaydet(dmo_->formlar());
    }

    // A plan of a training with both criteria; returns its ID.
    int plan(const QString& kod = QStringLiteral("ISG"),
             const QString& baslama = QStringLiteral("2026-04-06"))
    {
        // The ID is drawn from the generator before the insert, so it can be both written and
        // returned. RDB$DATABASE has a single row, so the generator moves by exactly one.
        const int id =
            deger(QStringLiteral("SELECT GEN_ID(GEN_EGITIMPLANI_ID, 1) FROM RDB$DATABASE")).toInt();
        // %3 appears twice, so the plan begins and ends on the same day. The year is fixed at 2026
        // and does not follow baslama.
        sql(QStringLiteral(
                "INSERT INTO EGITIMPLANI (ID, EGITIMKODU, EGITIMYILI, EGITIMBASLAMA, EGITIMBITIS, "
                "EGITIMSURE, PERSONELDEGKRITERI, EGITMENDEGKRITERI) VALUES (%1, '%2', 2026, '%3', '%3', "
                "4, 'SINAV', 'GOZLEM')")
                .arg(id)
                .arg(kod, baslama));
        return id;
    }
    // Adds a person to the plan with the same two criteria that plan() uses. The ID returned is
    // that of the participant row, not of the plan.
    int katilimci(int planId, const QString& sicil)
    {
        const int id =
            deger(QStringLiteral("SELECT GEN_ID(GEN_EGITIMPERSONEL_ID, 1) FROM RDB$DATABASE")).toInt();
        sql(QStringLiteral(
                "INSERT INTO EGITIMPERSONEL (ID, EGITIMID, SICILNO, EGITMENDEGKRITERI, PERSONELDEGKRITERI) "
                "VALUES (%1, %2, '%3', 'GOZLEM', 'SINAV')")
                .arg(id)
                .arg(planId)
                .arg(sicil));
        return id;
    }
    // The training notifications: sicil|BILGI|ACIKLAMA|TARIH|OK|OKU|participant row, in insert order.
    QStringList bildirimler()
    {
        QSqlQuery q(dmo_->pData());
        q.exec(QStringLiteral(
            "SELECT SICILNO, BILGI, ACIKLAMA, TARIH, OK, OKU, EGITIM_ALAN_ID FROM BILGILENDIRME "
            "WHERE BILGIGRUP = 'Egitim' ORDER BY ID"));
        QStringList satirlar;
        // The seven values go in with one arg() call, which replaces in a single pass, so a text
        // that itself contains something like %3 stays as it is. A null column becomes empty text,
        // giving two bars in a row.
        while (q.next())
            satirlar << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                            .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                 q.value(3).toDate().toString(Qt::ISODate), q.value(4).toString(),
                                 q.value(5).toString(), q.value(6).toString());
        return satirlar;
    }
    // Answers the next personnel picker with the rows showing these sicil numbers (several: the
    // multi-selection).
    void personelSecilecek(const QStringList& siciller)
    {
        // Call this before the action that opens the picker. The list is captured by value because
        // the handler runs after this function has returned.
        ui_->ekran(QStringLiteral("TfrmPersonelListe"), [siciller](QDialog* d) {
            auto* p = static_cast<TfrmPersonelListe*>(d);
            if (siciller.size() == 1) {
                p->CB1->setChecked(false);
                enter(p->izgara(), siciller.first());
                return;
            }
            // Several numbers bypass the grid and fill the selection directly. An empty list also
            // lands here and confirms with nothing chosen.
            p->CB1->setChecked(true);
            for (int i = 0; i < siciller.size(); ++i)
                p->Secilenler[size_t(i)] = siciller[i];
            // Holds the index of the last entry, not a count: P2 and P3 give 1, an empty list
            // gives -1. It has to be set before secimTamam() reads the selection.
            p->SonSecilen = int(siciller.size()) - 1;
            p->secimTamam();
        });
    }
};
