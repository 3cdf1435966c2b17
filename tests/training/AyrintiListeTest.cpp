#include "EgitimTest.h"

#include "organisation/TfrmGorevYetki.h"
#include "organisation/TfrmPersonelGrup.h"
#include "organisation/TfrmToplantiYetkilendirme.h"
#include "platform/db/MasterDetail.h"
#include "training/TfrmEgitimDegerlendirme.h"

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

// Windows with an upper list and a lower list that follows it: a row typed in the lower list is saved
// when the user moves the upper list, and a row the database refuses keeps the upper list where it was.
class AyrintiListeTest : public EgitimTest
{
protected:
    void SetUp() override
    {
        EgitimTest::SetUp();
        dmo_->Oturum.SuperKullanici = 1; // the rights are not what is looked at here
    }
};

namespace
{
struct AyrintiPenceresi {
    const char* ad;
    std::function<KivraForm*(TDmo&)> pencere;
    QStringList hazirlik;
    const char* alan;         // field typed in the lower list
    QString iyi, reddedilen;  // a value the database takes, one it refuses
    const char* kayitSorgusu; // counts the rows holding the good value
};

DataSet* ayrinti(QWidget* w)
{
    for (auto* ds : w->findChildren<DataSet*>())
        if (auto* m = kivra::db::masterDataSet(ds); m && m->rowCount() >= 2) return ds;
    return nullptr;
}

DataGrid* izgarasi(QWidget* w, DataSet* ds)
{
    for (auto* g : w->findChildren<DataGrid*>())
        if (g->dataSet() == ds) return g;
    return nullptr;
}
} // namespace

TEST_F(AyrintiListeTest, ARowTypedBelowIsSavedBeforeTheUpperListMovesOrKeepsItWhenRefused)
{
    const QString uzun(40, QLatin1Char('x'));
    const AyrintiPenceresi pencereler[] = {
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
    };
    for (const auto& p : pencereler) {
        SCOPED_TRACE(p.ad);
        for (const QString& s : p.hazirlik)
            sql(s);
        KivraForm* w = p.pencere(*dmo_);
        ui_->ekran(QString::fromLatin1(p.ad), [&](QDialog*) {
            DataSet* alt = ayrinti(w);
            ASSERT_TRUE(alt);
            DataSet* ust = kivra::db::masterDataSet(alt);
            DataGrid* ustIzgara = izgarasi(w, ust);
            ASSERT_TRUE(ustIzgara);
            ustIzgara->setCurrentIndex(ustIzgara->model()->index(0, 0));
            ASSERT_EQ(ust->currentRow(), 0);

            // Typed, then the upper list moves: the row is saved first.
            ASSERT_TRUE(alt->append());
            alt->setValue(QString::fromLatin1(p.alan), p.iyi);
            ustIzgara->setCurrentIndex(ustIzgara->model()->index(1, 0));
            EXPECT_EQ(ust->currentRow(), 1);
            EXPECT_EQ(deger(QString::fromLatin1(p.kayitSorgusu)).toInt(), 1);
            EXPECT_EQ(alt->rowCount(), 0); // the second upper row's own rows

            // A row the database refuses: the upper list stays, the row stays typed, the user is told.
            ui_->temizle();
            ASSERT_TRUE(alt->append());
            alt->setValue(QString::fromLatin1(p.alan), p.reddedilen);
            ustIzgara->setCurrentIndex(ustIzgara->model()->index(0, 0));
            EXPECT_EQ(ust->currentRow(), 1);
            EXPECT_EQ(ustIzgara->currentIndex().row(), 1);
            EXPECT_EQ(alt->state(), DataSet::Insert);
            EXPECT_EQ(alt->text(QString::fromLatin1(p.alan)), p.reddedilen);
            EXPECT_FALSE(ui_->gosterilenler.isEmpty());
            // Re-reading the upper list is refused the same way.
            EXPECT_FALSE(ust->refresh());
            EXPECT_EQ(alt->state(), DataSet::Insert);
            alt->cancel();
        });
        dmo_->ui().showModal(w);
    }
}
