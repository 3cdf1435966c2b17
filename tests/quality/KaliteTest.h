#pragma once
#include "tests/organisation/OrgTest.h"

#include "app/AltSistemler.h"
#include "platform/db/TransactionScope.h"
#include "shell/AltSistemKaydi.h"
#include "shell/KivraForm.h"
#include "shell/PencereAcici.h"

#include <QSqlQuery>
#include <QSqlRecord>

// Persons P1-P3 (P1 logged in as the super-user) and every subsystem's windows.
class KaliteTest : public OrgTest
{
protected:
    void SetUp() override
    {
        OrgTest::SetUp();
        ucAktifKisiEkle();
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        AltSistemKaydi kayit{dmo_->formlar(), dmo_->FormKodlari, dmo_->Serit};
        altSistemleriKaydet(kayit);
    }

    // P2 logs in as a plain user who may enter every form code given, without the rights named in `kapali`
    // ("EKLE", "DUZELT", "SIL") on `kod`.
    void kullaniciP2(const QList<int>& kodlar, int kod = 0, const QStringList& kapali = {})
    {
        sql(QStringLiteral(
            "INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P2', 'ayse', 'x')"));
        for (int k : kodlar)
            sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 1 WHERE SICILNO = 'P2' AND FORMID = %1")
                    .arg(k));
        for (const QString& hak : kapali)
            sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET %1 = 0 WHERE SICILNO = 'P2' AND FORMID = %2")
                    .arg(hak)
                    .arg(kod));
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P2");
        dmo_->Oturum.SuperKullanici = 0;
    }

    // Shows a registered window with an entry mode, acts in it as a user and closes it.
    template <typename W> W* goster(const QString& sinif, int mod, const std::function<void(W*)>& act)
    {
        auto* w = qobject_cast<W*>(dmo_->formlar().instance(sinif));
        EXPECT_TRUE(w) << sinif.toStdString();
        if (!w) return nullptr;
        w->GirisModu = mod;
        ui_->ekran(sinif, [&](QDialog*) { act(w); });
        yetkiyleAc(w);
        return w;
    }

    // The output of an executable procedure.
    QVariant cikti(const QString& cagri)
    {
        QSqlQuery q(dmo_->pData());
        if (!q.exec(QStringLiteral("EXECUTE PROCEDURE ") + cagri) || !q.next()) {
            ADD_FAILURE() << cagri.toStdString() << ": " << q.lastError().text().toStdString();
            return {};
        }
        return q.value(0);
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
            for (int i = 0; i < q.record().count(); ++i)
                s << (q.isNull(i) ? QString() : q.value(i).toString().trimmed());
            sonuc << s.join(QLatin1Char('|'));
        }
        return sonuc;
    }
};
