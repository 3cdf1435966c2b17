#include "DenetimTest.h"

#include "audits/TfrmDenetimKapsami.h"
#include "audits/TfrmSoruBankasi.h"
#include "audits/TfrmTetkikHazirlik.h"
#include "audits/TfrmTetkikPlanHazirla.h"
#include "tests/organisation/AyrintiListesi.h"

// The audit windows with an upper list and a lower list that follows it.
class DenetimAyrintiListeTest : public AyrintiListesiTesti<DenetimTest>
{
protected:
    void SetUp() override
    {
        DenetimTest::SetUp();
        dmo_->Oturum.SuperKullanici = 1; // the rights are not what is looked at here
    }
};

TEST_F(DenetimAyrintiListeTest, ARowTypedBelowIsSavedBeforeTheUpperListMovesOrKeepsItWhenRefused)
{
    const QString uzun(100, QLatin1Char('x'));
    plan(QStringLiteral("URT"), QStringLiteral("P1"));
    plan(QStringLiteral("KAL"), QStringLiteral("P2"));
    dene({
        {"TfrmDenetimKapsami",
         [](TDmo& d) -> KivraForm* {
             auto* w = d.form<TfrmDenetimKapsami>();
             w->GirisModu = TfrmDenetimKapsami::Duzenleme;
             return w;
         },
         {QStringLiteral("INSERT INTO DENETIMKAPSAMI (KAPSAMI) VALUES ('A')"),
          QStringLiteral("INSERT INTO DENETIMKAPSAMI (KAPSAMI) VALUES ('B')")},
         "MADDETANIMI",
         QStringLiteral("madde"),
         uzun,
         "SELECT COUNT(*) FROM KAPSAMDETAYI WHERE KAPSAMI = 'A' AND MADDETANIMI = 'madde'"},
        // Question sets of KAL and URT; the process questions have no processes here.
        {"TfrmSoruBankasi",
         [](TDmo& d) -> KivraForm* { return d.form<TfrmSoruBankasi>(); },
         {QStringLiteral("INSERT INTO TETKIKBOLUMSORU (DEPARTMANKODU) VALUES ('KAL')"),
          QStringLiteral("INSERT INTO TETKIKBOLUMSORU (DEPARTMANKODU) VALUES ('URT')")},
         "STANDARTTANIMI",
         QStringLiteral("ISO"),
         uzun,
         "SELECT COUNT(*) FROM TETKIKSORUBANKASI WHERE BOLUM = 'KAL' AND STANDARTTANIMI = 'ISO'",
         [](KivraForm* w) { return static_cast<TfrmSoruBankasi*>(w)->dtSorular; }},
        // The two plans of the programme group, made above; their auditors below.
        {"TfrmTetkikPlanHazirla",
         [](TDmo& d) -> KivraForm* {
             auto* w = d.form<TfrmTetkikPlanHazirla>();
             w->GirisModu = TfrmTetkikPlanHazirla::Duzenleme;
             return w;
         },
         {},
         "SICILNO",
         QStringLiteral("P3"),
         QStringLiteral("YOK"),
         "SELECT COUNT(*) FROM TETKIKCILER WHERE SICILNO = 'P3'",
         [](KivraForm* w) { return static_cast<TfrmTetkikPlanHazirla*>(w)->dtTetkikci; }},
        // The same two plans in the preparation; the people met during the audit below.
        {"TfrmTetkikHazirlik",
         [](TDmo& d) -> KivraForm* { return d.form<TfrmTetkikHazirlik>(); },
         {},
         "SICILNO",
         QStringLiteral("P3"),
         QStringLiteral("YOK"),
         "SELECT COUNT(*) FROM DENETIMGORUSULENLER WHERE SICILNO = 'P3'",
         [](KivraForm* w) { return static_cast<TfrmTetkikHazirlik*>(w)->dtGorusulenler; }},
    });
}
