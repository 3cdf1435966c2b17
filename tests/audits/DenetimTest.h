#pragma once
#include "tests/organisation/OrgTest.h"

#include "app/AltSistemler.h"
#include "shell/AltSistemKaydi.h"

#include <QSqlQuery>
#include <QSqlRecord>

// Persons P1-P3 (P1 logged in), departments URT (responsible P1) and KAL (P2), a programme group and
// every subsystem's windows.
class DenetimTest : public OrgTest
{
protected:
    void SetUp() override
    {
        OrgTest::SetUp();
        ucAktifKisiEkle();
        sql(QStringLiteral("INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('URT', "
                           "'Üretim', 'P1')"));
        sql(QStringLiteral("INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('KAL', "
                           "'Kalite', 'P2')"));
        sql(QStringLiteral(
            "INSERT INTO TETKIKANAGRUP (GRUPKODU, GRUPTANIMI, YIL) VALUES ('G26', 'İç Tetkik 2026', "
            "2026)"));
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        AltSistemKaydi kayit{dmo_->formlar(), dmo_->FormKodlari, dmo_->Serit};
        altSistemleriKaydet(kayit);
    }

    // A plan of group G26 for a department, with its responsible.
    int plan(const QString& bolum, const QString& sorumlu,
             const QString& tarih = QStringLiteral("2026-03-02 09:00"))
    {
        const int id =
            deger(QStringLiteral("SELECT GEN_ID(GEN_TETKIKPLANI_ID, 1) FROM RDB$DATABASE")).toInt();
        sql(QStringLiteral(
                "INSERT INTO TETKIKPLANI (ID, TETKIKANAGRUPKODU, TETKIKKDEPARTMANKODU, SORUMLUSICILNO, "
                "TETKIKTARIHI, TETKIKBITIS) VALUES (%1, 'G26', '%2', '%3', '%4', '2026-03-03 17:00')")
                .arg(id)
                .arg(bolum, sorumlu, tarih));
        return id;
    }

    // Rows of a query, each row's columns joined with "|".
    QStringList satirlar(const QString& sorgu)
    {
        QSqlQuery q(dmo_->pData());
        QStringList sonuc;
        if (!q.exec(sorgu)) {
            ADD_FAILURE() << q.lastError().text().toStdString();
            return sonuc;
        }
        while (q.next()) {
            QStringList s;
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                s << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
            }
            sonuc << s.join(QLatin1Char('|'));
        }
        return sonuc;
    }

    // The audit notifications: recipient, title, text, date, done flag.
    QStringList bildirimler()
    {
        return satirlar(QStringLiteral("SELECT SICILNO, BILGI, ACIKLAMA, TARIH, OK FROM BILGILENDIRME "
                                       "WHERE BILGIGRUP = 'Tetkik' ORDER BY ID"));
    }
};
