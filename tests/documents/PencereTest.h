#pragma once
#include "DokumanTest.h"

#include "documents/workflow/DokumanKayit.h"
#include "organisation/OrganisationKayit.h"
#include "shell/KivraListeForm.h"

// The windows of organisation and documents registered over the small configuration, with a variation
// TL/KAL of one step (5, P4).
class PencereTest : public DokumanTest
{
protected:
    void SetUp() override
    {
        DokumanTest::SetUp();
        organizasyonPencereleriniKaydet(dmo_->formlar());
        dokumanPencereleriniKaydet(dmo_->formlar());
        ornekKur();
        varyasyonEkle(QStringLiteral("TL"), QStringLiteral("KAL"));
        adimEkle(QStringLiteral("TL"), QStringLiteral("KAL"), 5, QStringLiteral("Yazan"),
                 QStringLiteral("P4"));
    }
    // Logs in P1 as an ordinary user with the given rights on a form code.
    void kullanici(int formKodu, const QString& haklar)
    {
        sql(QStringLiteral(
            "INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P1', 'ali', 'x')"));
        sql(QStringLiteral(
            "UPDATE KIVRAMASTERYETKI SET OK = 1, EKLE = 1, DUZELT = 1, SIL = 1 WHERE SICILNO = 'P1'"));
        sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET %1 WHERE SICILNO = 'P1' AND FORMID = %2")
                .arg(haklar)
                .arg(formKodu));
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        dmo_->Oturum.SuperKullanici = 0;
    }
    // The picker of a class answers by pressing Enter on a row, or closes without a pick.
    void secimYap(const QString& sinif, const QString& satir, int sutunNo = 0)
    {
        ui_->ekran(sinif, [satir, sutunNo](QDialog* d) {
            if (!satir.isEmpty()) enter(static_cast<KivraListeForm*>(d)->izgara(), satir, sutunNo);
        });
    }
};
