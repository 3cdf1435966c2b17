/*
 * Builds the database state that production tests start from and gives them short ways to extend
 * it and read it back. SetUp loads the master data, logs a user in and registers the windows, so a
 * derived fixture calls it before adding its own rows. Tests then add recipes and recipe lines,
 * act through windows or procedures, and compare results as text, with columns joined by "|".
 */
#pragma once
#include "tests/support/TestDb.h"

#include "app/AltSistemler.h"
#include "shell/AltSistemKaydi.h"

#include "platform/db/StoredProc.h"

#include <QSqlQuery>
#include <QSqlRecord>

// Units AD and KG, warehouses D1 and D2, person P1 (logged in, super user), items A1..A9 and every
// subsystem's windows.
class UretimTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        for (const char* s :
             {"INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('AD', 'Adet')",
              "INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('KG', 'Kilogram')",
              "INSERT INTO DEPOTANIMLARI VALUES ('D1', 'Ana Depo')",
              "INSERT INTO DEPOTANIMLARI VALUES ('D2', 'Üretim Depo')",
              "INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI, DURUM) "
              "VALUES ('1980-01-01', 'P1', 'Ayşe', 'Çelik', '2020-01-01', 0)"})
            sql(QString::fromUtf8(s));
        for (int i = 1; i <= 9; ++i)
            sql(QStringLiteral("INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('A%1', 'Kalem %1', "
                               "'AD')")
                    .arg(i));
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        dmo_->Oturum.SuperKullanici = 1;
        AltSistemKaydi kayit{dmo_->formlar(), dmo_->FormKodlari, dmo_->Serit};
        altSistemleriKaydet(kayit);
    }

    // A recipe header; returns its id.
    int recete(const QString& kod, double miktar, int urunTipi = 0, const QString& tip = {},
               const QString& depo = {})
    {
        sql(QStringLiteral("INSERT INTO URETIMRECETESI (STOKKODU, MIKTAR, BIRIM, URUNTIPI, TIP, DEPOKODU) "
                           "VALUES ('%1', %2, 'AD', %3, %4, %5)")
                .arg(kod)
                .arg(miktar)
                .arg(urunTipi)
                .arg(tip.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + tip + QLatin1Char('\''))
                .arg(depo.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + depo + QLatin1Char('\'')));
        // The id is looked up by stock code, not taken from the insert, so call this once per code
        // or the id of an earlier recipe may come back.
        return deger(QStringLiteral("SELECT ID FROM URETIMRECETESI WHERE STOKKODU = '%1'").arg(kod)).toInt();
    }
    // Adds a material line to the recipe whose id recete returned. The unit is fixed to AD, so a
    // line in KG or with a by-product needs its own INSERT.
    void satir(int receteId, const QString& kod, double miktar)
    {
        sql(QStringLiteral("INSERT INTO URETIMLISTESI (URETIMID, STOKKODU, BIRIM, MIKTAR) VALUES (%1, '%2', "
                           "'AD', %3)")
                .arg(receteId)
                .arg(kod)
                .arg(miktar));
    }

    // The logged-in user becomes an ordinary user without right `hak` (EKLE, DUZELT, SIL) on a form code.
    void kisitliKullanici(int formKodu, const char* hak)
    {
        sql(QStringLiteral(
            "INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P1', 'ayse', 'x')"));
        // The right is a column name pasted into the statement. The filter is the form code alone,
        // so every user's row for that form loses it, and a form code without rows changes
        // nothing.
        sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET %1 = 0 WHERE FORMID = %2")
                .arg(QLatin1String(hak))
                .arg(formKodu));
        dmo_->Oturum.SuperKullanici = 0;
    }

    // The outputs of an executable procedure joined with "|", empty ones as "-".
    QString yordam(const char* ad, const QStringList& girdiler, const QVariantList& degerler,
                   const QStringList& ciktilar)
    {
        kivra::db::StoredProc p(QStringLiteral("pData"), QLatin1String(ad), girdiler, true);
        // value(i) gives an invalid QVariant past the end, so a shorter value list leaves the last
        // inputs empty instead of reading out of range.
        for (int i = 0; i < girdiler.size(); ++i)
            p.setParam(girdiler[i], degerler.value(i));
        // A failure is recorded but does not stop the test, because the ASSERT macros cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(p.exec()) << ad << " " << p.lastError().toStdString();
        QStringList l;
        for (const QString& c : ciktilar)
            l << (p.out(c).isNull() ? QStringLiteral("-") : p.out(c).toString());
        return l.join(QLatin1Char('|'));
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
                // Dates become ISO text such as 2026-02-01. A NULL becomes empty text, not "-" as
                // in yordam, so A2, NULL, 10 reads "A2||10".
                s << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
            }
            sonuc << s.join(QLatin1Char('|'));
        }
        return sonuc;
    }
};
