#include "EgitimTest.h"

#include "organisation/TfrmGorevYetki.h"
#include "organisation/TfrmPersonelGrup.h"
#include "organisation/TfrmToplantiYetkilendirme.h"
#include "tests/organisation/AyrintiListesi.h"
#include "training/TfrmEgitimDegerlendirme.h"
#include "training/TfrmEgitimPlani.h"

// Windows with an upper list and a lower list that follows it: a row typed in the lower list is saved
// when the user moves the upper list, and a row the database refuses keeps the upper list where it was.
class AyrintiListeTest : public AyrintiListesiTesti<EgitimTest>
{
protected:
    void SetUp() override
    {
        EgitimTest::SetUp();
        dmo_->Oturum.SuperKullanici = 1; // the rights are not what is looked at here
    }
};

TEST_F(AyrintiListeTest, ARowTypedBelowIsSavedBeforeTheUpperListMovesOrKeepsItWhenRefused)
{
    const QString uzun(40, QLatin1Char('x'));
    plan();
    plan(QStringLiteral("KALITE"));
    dene({
        {"TfrmPersonelGrup",
         [](TDmo& d) -> KivraForm* {
             auto* w = d.form<TfrmPersonelGrup>();
             w->GirisModu = TfrmPersonelGrup::Bakim;
             return w;
         },
         {QStringLiteral("INSERT INTO PERSONELGRUP (GRUPKODU) VALUES ('A')"),
          QStringLiteral("INSERT INTO PERSONELGRUP (GRUPKODU) VALUES ('B')")},
         "SICILNO",
         QStringLiteral("P1"),
         QStringLiteral("YOK"),
         "SELECT COUNT(*) FROM PERSONELGRUPLARI WHERE GRUP = 'A' AND SICILNO = 'P1'"},
        {"TfrmGorevYetki",
         [](TDmo& d) -> KivraForm* { return d.form<TfrmGorevYetki>(); },
         {QStringLiteral("INSERT INTO BILGILENDIRMEYETKILILER (SICILNO) VALUES ('P1')"),
          QStringLiteral("INSERT INTO BILGILENDIRMEYETKILILER (SICILNO) VALUES ('P2')")},
         "SICILNO",
         QStringLiteral("P3"),
         QStringLiteral("YOK"),
         "SELECT COUNT(*) FROM BILGILENDIRMEERISIM WHERE YETKISICILNO = 'P1' AND SICILNO = 'P3'"},
        {"TfrmToplantiYetkilendirme",
         [](TDmo& d) -> KivraForm* {
             auto* w = d.form<TfrmToplantiYetkilendirme>();
             w->GirisModu = TfrmToplantiYetkilendirme::Bakim;
             return w;
         },
         {QStringLiteral("INSERT INTO TOPGRUP (TOPLANTIGRUP) VALUES ('A')"),
          QStringLiteral("INSERT INTO TOPGRUP (TOPLANTIGRUP) VALUES ('B')")},
         "TOPLANTIYETKISICILNO",
         QStringLiteral("P2"),
         QStringLiteral("YOK"),
         "SELECT COUNT(*) FROM TOPLANTIYETKI WHERE TOPLANTIGRUP = 'A' AND TOPLANTIYETKISICILNO = 'P2'"},
        // Two locations (IST, ANK) come with the fixture.
        {"TfrmEgitimDegerlendirme",
         [](TDmo& d) -> KivraForm* { return d.form<TfrmEgitimDegerlendirme>(); },
         {},
         "SICILNO",
         QStringLiteral("P2"),
         uzun,
         "SELECT COUNT(*) FROM EGITIMLOKASYONSORUMLU WHERE SICILNO = 'P2'"},
        // Two plans, made above.
        {"TfrmEgitimPlani",
         [](TDmo& d) -> KivraForm* { return d.form<TfrmEgitimPlani>(); },
         {},
         "SICILNO",
         QStringLiteral("P2"),
         QStringLiteral("YOK"),
         "SELECT COUNT(*) FROM EGITIMPERSONEL WHERE SICILNO = 'P2'"},
    });
}
