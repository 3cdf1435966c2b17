/*
 * Checks that opening a window from another window asks for the entry right of the second one. A
 * table holds the roads, and one loop walks each of them twice, first without and then with the
 * right to the target. What the user would see is read from ui_->gosterilenler, where windows
 * stand as "pencere: name" and messages as "mesaj: text". Rights are taken away for all forms in
 * SetUp and handed out per road, so a road cannot pass on a right left over from another.
 */
#include "EgitimTest.h"

#include "shell/PencereAcici.h"

#include "organisation/TfrmHedefTespiti.h"
#include "organisation/TfrmPersonelTumListe.h"
#include "organisation/TfrmToplantiSonuc.h"
#include "training/TfrmEgitimPlani.h"

#include <QAction>

// Roads from one window into another, walked by a user who may enter the first window and not the
// second: the second is never shown and the user is told; with the right it opens.
class PencereYollariTest : public EgitimTest
{
protected:
    void SetUp() override
    {
        EgitimTest::SetUp(); // P1 logged in with an account of his own
        // Clears the right on all of P1's forms at once; the tests then give back just the ones
        // they need.
        sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 0 WHERE SICILNO = 'P1'"));
    }
    // Gives or takes the entry and insert rights of one form. It only updates, so P1 must already
    // have a row for that form code. The first arg fills %1, the second fills both places of %2.
    void giris(int kod, int ok)
    {
        sql(QStringLiteral(
                "UPDATE KIVRAMASTERYETKI SET OK = %2, EKLE = %2 WHERE SICILNO = 'P1' AND FORMID = %1")
                .arg(kod)
                .arg(ok));
    }
};

namespace
{
// One road: the window it starts in, the window it leads to and the codes under which their rights
// are stored. The forms are fetched through functions, so they are not created until the road is
// walked.
struct Yol {
    const char* cagiran;
    int cagiranKodu;
    const char* hedef;
    int hedefKodu;
    std::function<KivraForm*(TDmo&)> pencere;
    std::function<void(TDmo&)> yuru; // what the user does in the calling window
};
} // namespace

TEST_F(PencereYollariTest, EveryRoadIntoAWindowChecksItsEntryRight)
{
    // Data for the roads to walk over: a meeting of today whose group P1 may see, and a chart
    // position.
    sql(QStringLiteral("INSERT INTO TOPGRUP (TOPLANTIGRUP) VALUES ('YK')"));
    sql(QStringLiteral("INSERT INTO TOPLANTIYETKI (TOPLANTIGRUP, TOPLANTIYETKISICILNO) VALUES ('YK', 'P1')"));
    sql(QStringLiteral("INSERT INTO YGG (TARIH, BASKAN, TOPLANTIGRUP) VALUES (CURRENT_DATE, 'P1', 'YK')"));
    sql(QStringLiteral("INSERT INTO ORGANIGRAM (ID, NAME) VALUES (1, 'Kalite')"));
    const Yol yollar[] = {
        {"TfrmPersonelTumListe", TfrmPersonelTumListe::FormKodu, "TfrmPersonelKarti01", 1000,
         [](TDmo& d) -> KivraForm* { return d.form<TfrmPersonelTumListe>(); },
         [](TDmo& d) { d.form<TfrmPersonelTumListe>()->kartiAc(0); }},
        {"TfrmToplantiSonuc", TfrmToplantiSonuc::FormKodu, "TfrmYGG", 1610,
         [](TDmo& d) -> KivraForm* { return d.form<TfrmToplantiSonuc>(); },
         [](TDmo& d) { d.form<TfrmToplantiSonuc>()->toplantiAc(); }},
        {"TfrmEgitimPlani", TfrmEgitimPlani::FormKodu, "TfrmEgitimLokasyonBazli", 200201,
         [](TDmo& d) -> KivraForm* { return d.form<TfrmEgitimPlani>(); },
         [](TDmo& d) { d.form<TfrmEgitimPlani>()->tazelemeDugmesi->trigger(); }},
        {"TfrmHedefTespiti", TfrmHedefTespiti::FormKodu, "TfrmHedefTanimlari", 2820,
         [](TDmo& d) -> KivraForm* { return d.form<TfrmHedefTespiti>(); },
         [](TDmo& d) {
             // The target code is chosen for a record being entered, so one is appended first and
             // cancelled afterwards; nothing is stored in either round.
             auto* w = d.form<TfrmHedefTespiti>();
             ASSERT_TRUE(w->dtHedefler->append());
             w->hedefKoduSec();
             w->dtHedefler->cancel();
         }},
    };
    const QString red = QStringLiteral("mesaj: Bu Pencereye Giriş Yetkiniz Bulunmamaktadır...||");
    for (const Yol& y : yollar) {
        SCOPED_TRACE(y.cagiran);
        const QString cagiran = QString::fromLatin1(y.cagiran);
        const QString hedef = QStringLiteral("pencere: ") + QString::fromLatin1(y.hedef);
        giris(y.cagiranKodu, 1);
        // Without the right first, then with it, so the second round also shows that a changed
        // right takes effect without a new login.
        for (const int hakki : {0, 1}) {
            giris(y.hedefKodu, hakki);
            // Emptied for each round, otherwise the window or refusal of the previous round would
            // satisfy the checks below.
            ui_->temizle();
            ui_->ekran(cagiran, [&](QDialog*) { y.yuru(*dmo_); });
            yetkiyleAc(y.pencere(*dmo_));
            EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("pencere: ") + cagiran))
                << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
            // Checked in both directions: the target appears exactly when the right is there, and
            // the refusal exactly when it is not.
            EXPECT_EQ(ui_->gosterilenler.contains(hedef), hakki == 1)
                << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(ui_->gosterilenler.contains(red), hakki == 0);
        }
        // Both rights go back to 0, so the next road starts with none.
        giris(y.cagiranKodu, 0);
        giris(y.hedefKodu, 0);
    }
    // Nor is the first window of a road shown without its own right.
    ui_->temizle();
    // The loop has taken this window's right away again. The whole record is compared, so the
    // refusal must be the only thing shown.
    yetkiyleAc(dmo_->form<TfrmEgitimPlani>());
    EXPECT_EQ(ui_->gosterilenler, QStringList{red});
}
