/*
 * Runs the account card, the account lists and the currency windows through real modal sessions
 * and checks what they show and what reaches the database. A test sets the fields a window reads
 * on opening, then ac registers an action under the window's class name, shows the window and
 * returns once it has closed. Checks on datasets run inside the action, checks on stored rows
 * after it. dmo_ hands out the same window object on each request, so values can carry over to the
 * next showing, while ui_ holds the registered actions, queued answers and messages shown.
 */
#include "CariTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "commercial/TfrmCariKart.h"
#include "commercial/TfrmCariKartListesi.h"
#include "commercial/TfrmCariListe.h"
#include "commercial/TfrmDovizGunlukKayit.h"
#include "commercial/TfrmKurGiris.h"
#include "commercial/TfrmTicariHareket.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/FormKodTablosu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
using kivra::widgets::DataNavigator;

class CariPencereTest : public CariTest
{
protected:
    // Shows a window as the dispatcher or a caller would, acting in it while it is open.
    template <class W> W* ac(const std::function<void(W*)>& act, int girisModu = 0)
    {
        auto* w = dmo_->form<W>();
        // Tests that open an existing card pass 1 and set HesapKodu beforehand; with the default 0
        // the card starts a new record.
        w->GirisModu = girisModu;
        // Registered before showModal, which returns only after the window has closed. The cast
        // relies on the class name being the key, so the action receives a window of type W.
        ui_->ekran(QString::fromLatin1(W::staticMetaObject.className()),
                   [&](QDialog* d) { act(static_cast<W*>(d)); });
        dmo_->ui().showModal(w);
        return w;
    }
    // The fatal assertion needs a function returning void and leaves only this helper, so the test
    // goes on after a missing control. Selecting the text first makes the typed keys replace the
    // old content.
    static void alanaYaz(const QString& alan, const QString& metin, kivra::widgets::CardBinding* b)
    {
        auto* e = qobject_cast<QLineEdit*>(b->control(alan));
        ASSERT_TRUE(e) << alan.toStdString();
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, metin);
    }
};

// The picker hands back the row chosen, and only when one was chosen.
TEST_F(CariPencereTest, PickerHandsBackTheChosenRowOnlyWhenOneIsChosen)
{
    struct Durum {
        const char* ne;
        std::function<void(TfrmCariListe*)> act;
        int secimOk;
        const char* kod;
    };
    const std::vector<Durum> tablo = {
        {"Enter on a row", [](TfrmCariListe* w) { enter(w->izgara(), QStringLiteral("C2")); }, 1, "C2"},
        {"closed without a choice", [](TfrmCariListe*) {}, 0, ""},
        {"multi-selection on, one row picked",
         [](TfrmCariListe* w) {
             // With every row selected the pick is still the single row on which Enter was
             // pressed.
             w->cokluSecim()->setChecked(true);
             EXPECT_EQ(w->izgara()->selectionMode(), QAbstractItemView::ExtendedSelection);
             w->izgara()->selectAll();
             enter(w->izgara(), QStringLiteral("C1"));
         },
         1, "C1"},
        {"a row activated outside the list", [](TfrmCariListe* w) { emit w->izgara()->rowActivated(-1); }, 0,
         ""},
    };
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.ne);
        auto* w = ac<TfrmCariListe>([&](TfrmCariListe* p) {
            EXPECT_EQ(p->SecimOK, 0); // cleared on every showing
            EXPECT_EQ(p->windowTitle(), QStringLiteral("Müşteri Cari Listesi"));
            EXPECT_EQ(sutun(p->izgara(), 0), (QStringList{QStringLiteral("C1"), QStringLiteral("C2")}));
            EXPECT_TRUE(p->liste()->isReadOnly());
            d.act(p);
        });
        EXPECT_EQ(w->SecimOK, d.secimOk);
        // The second case expects an empty code although the first left C2, so a code from an
        // earlier showing must not survive.
        EXPECT_EQ(w->HesapKodu, QString::fromLatin1(d.kod));
        // The next case gets the same window, and the ticked box would otherwise carry over into
        // it.
        w->cokluSecim()->setChecked(false);
    }
    // A caller applies a pick only when there was one: the card's price group.
    auto* kart = dmo_->form<TfrmCariKart>();
    kart->HesapKodu = QStringLiteral("C1");
    ac<TfrmCariKart>(
        [&](TfrmCariKart* k) {
            ui_->pencereler.remove(QStringLiteral("TfrmCariListe")); // closed at once: no choice
            k->fiyatGrubuSec();
            EXPECT_FALSE(k->dtCari->isEditing());
            ui_->ekran(QStringLiteral("TfrmCariListe"), [](QDialog* d) {
                enter(static_cast<TfrmCariListe*>(d)->izgara(), QStringLiteral("C2"));
            });
            k->fiyatGrubuSec();
            EXPECT_EQ(k->dtCari->text(QStringLiteral("FIYATGRUBU")), QStringLiteral("C2"));
            // Queued before the action ends, because the pick left the card in edit and the
            // question comes while the window closes.
            ui_->cevaplar.push_back(QMessageBox::Yes); // save on exit
        },
        1);
    EXPECT_EQ(deger(QStringLiteral("SELECT FIYATGRUBU FROM CARIKART WHERE HESAPKODU = 'C1'")).toString(),
              QStringLiteral("C2"));
}

// An unknown code says so and opens nothing; a known one is shown; the menu starts a new card.
TEST_F(CariPencereTest, CardOpensTheCardAskedForOrNothing)
{
    // Starts true so that the check after the window also fails if the action never ran.
    bool acik = true;
    auto* w = dmo_->form<TfrmCariKart>();
    w->HesapKodu = QStringLiteral("YOK");
    ac<TfrmCariKart>(
        [&](TfrmCariKart* k) {
            EXPECT_EQ(k->dtCari->currentRow(), -1);
            QCoreApplication::processEvents();
            acik = k->isVisible();
        },
        1);
    EXPECT_FALSE(acik);
    EXPECT_TRUE(ui_->gosterilenler.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("YOK Kodlu Cari Kart Bulunamadı")));

    w->HesapKodu = QStringLiteral("C2");
    ac<TfrmCariKart>(
        [&](TfrmCariKart* k) {
            EXPECT_EQ(k->dtCari->text(QStringLiteral("UNVANI")), QStringLiteral("Beta A.Ş."));
            EXPECT_TRUE(k->durum()->text().contains(QStringLiteral("C2")));
            // Moving to an unknown card leaves the card shown as it is.
            EXPECT_FALSE(k->kartAc(QStringLiteral("YOK")));
            EXPECT_EQ(k->dtCari->text(QStringLiteral("HESAPKODU")), QStringLiteral("C2"));
            // "Ara ve Bul" opens the picker with its search dialog first; the card picked there is shown.
            bool arama = false;
            // The search dialog is modal and blocks whoever opened it, so a timer has to dismiss
            // it. It looks every 5 ms and acts only on a modal window with the search title.
            QTimer bekci;
            QObject::connect(&bekci, &QTimer::timeout, [&] {
                auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!m || m->windowTitle() != QStringLiteral("Müşteri Arama")) return;
                arama = true;
                m->reject();
            });
            bekci.start(5);
            ui_->ekran(QStringLiteral("TfrmCariListe"), [&](QDialog* d) {
                // Waits up to 400 times 5 ms, about two seconds, for the search to come and go;
                // qWait keeps events running, without which the timer could not fire. The row is
                // chosen afterwards in any case, and the check on arama reports a search that
                // never came.
                for (int i = 0; i < 400 && !arama; ++i)
                    QTest::qWait(5);
                enter(static_cast<TfrmCariListe*>(d)->izgara(), QStringLiteral("C1"));
            });
            k->cariListe(true);
            EXPECT_TRUE(arama);
            EXPECT_EQ(k->dtCari->text(QStringLiteral("HESAPKODU")), QStringLiteral("C1"));
            // The plain "Cari Liste" opens no search.
            arama = false;
            ui_->ekran(QStringLiteral("TfrmCariListe"), [&](QDialog* d) {
                // Gives the timer, still running, about ten chances to notice a search that should
                // not be there.
                QTest::qWait(50);
                enter(static_cast<TfrmCariListe*>(d)->izgara(), QStringLiteral("C2"));
            });
            k->cariListe(false);
            EXPECT_FALSE(arama);
            EXPECT_EQ(k->dtCari->text(QStringLiteral("HESAPKODU")), QStringLiteral("C2"));
        },
        1);

    sql(QStringLiteral("INSERT INTO ODEMETIP (ODEMETIP, ODEMETIPTANIMI) VALUES ('PESIN', 'Peşin')"));
    sql(QStringLiteral("INSERT INTO ODEMETIP (ODEMETIP, ODEMETIPTANIMI) VALUES ('VADE30', '30 Gün Vadeli')"));
    // The dispatcher's code 700 starts a new card each time it opens the window.
    const FormKodTablosu::Kayit* k700 = dmo_->FormKodlari.bul(700);
    ASSERT_TRUE(k700);
    ASSERT_EQ(k700->alanlar.size(), 1);
    EXPECT_EQ(k700->alanlar.first().ad, QByteArray("GirisModu"));
    EXPECT_EQ(k700->alanlar.first().deger, 0);
    // ac passes 0 by default, the value code 700 carries. The window has already shown other
    // accounts and must still begin with an insert.
    ac<TfrmCariKart>([&](TfrmCariKart* k) {
        EXPECT_EQ(k->dtCari->state(), DataSet::Insert);
        alanaYaz(QStringLiteral("HESAPKODU"), QStringLiteral("C3"), k->kart());
        alanaYaz(QStringLiteral("UNVANI"), QStringLiteral("Gama Ltd. Sti."), k->kart());
        // The payment type is chosen from the payment type codes.
        auto* odeme = qobject_cast<QComboBox*>(k->kart()->control(QStringLiteral("ODEMETIPI")));
        ASSERT_TRUE(odeme);
        const int vadeli = odeme->findText(QStringLiteral("VADE30"));
        // findText answers -1 for a missing code, and that index would clear the choice instead of
        // failing.
        ASSERT_GE(vadeli, 0);
        odeme->setCurrentIndex(vadeli);
        // A contact typed on the new card saves the card first.
        ASSERT_TRUE(k->dtIletisim->append());
        k->dtIletisim->setValue(QStringLiteral("ADI"), QStringLiteral("Ömer"));
        EXPECT_TRUE(kivra::db::postAlone(k->dtIletisim));
    });
    // The join holds only if the contact row received the code C3, which the test never sets on
    // it.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT C.UNVANI, C.ODEMETIPI, I.ADI FROM CARIKART C JOIN CARIILETISIMDETAY "
                                "I ON I.CARIKOD = C.HESAPKODU WHERE C.HESAPKODU = 'C3'")),
        QStringList{QStringLiteral("Gama Ltd. Sti.|VADE30|Ömer")});
}

// The card's tabs: ledger and balance per currency, stock movements on demand, evaluations, company
// information, audit schedule.
TEST_F(CariPencereTest, CardTabsShowAndKeepWhatBelongsToTheAccount)
{
    // Outgoing 20 x 10 is 200 in lira, incoming 3 x 10 is 30 in dollars; the amounts below follow
    // from these.
    stokHareketi(QStringLiteral("C1"), QStringLiteral("C"), 20, 10);
    stokHareketi(QStringLiteral("C1"), QStringLiteral("G"), 3, 10, QStringLiteral("USD"));
    for (const char* sinif : {"0, 49, 'C'", "50, 79, 'B'", "80, 100, 'A'"})
        sql(QStringLiteral("INSERT INTO DEGSINIFLANDIRMA (MINYUZDE, MAXYUZDE, SINIF) VALUES (%1)")
                .arg(QLatin1String(sinif)));
    auto* w = dmo_->form<TfrmCariKart>();
    w->HesapKodu = QStringLiteral("C1");
    ac<TfrmCariKart>(
        [&](TfrmCariKart* k) {
            EXPECT_EQ(k->dtHareket->rowCount(), 2);
            EXPECT_TRUE(k->dtHareket->isReadOnly());
            QStringList bakiye;
            for (int r = 0; r < k->dtBakiye->rowCount(); ++r)
                bakiye << k->dtBakiye->value(r, 0).toString().trimmed() + QLatin1Char('|') +
                              k->dtBakiye->value(r, 1).toString() + QLatin1Char('|') +
                              k->dtBakiye->value(r, 2).toString();
            // 100 is the opening credit of C1 and 30 the incoming dollar amount. Each currency has
            // its own line and no conversion takes place.
            EXPECT_EQ(bakiye, (QStringList{QStringLiteral("TL|0|100"), QStringLiteral("USD|30|0")}));

            EXPECT_FALSE(k->dtStokHareket->isOpen());
            k->stokHareketListesi();
            ASSERT_EQ(k->dtStokHareket->rowCount(), 2);
            // Outgoing positive, incoming negative, VAT at the item's sales rate.
            k->dtStokHareket->first();
            EXPECT_DOUBLE_EQ(k->dtStokHareket->value(QStringLiteral("TUTAR")).toDouble(), 200);
            // 200 plus 18 percent is 236; the tolerance is there because 0.18 has no exact binary
            // form.
            EXPECT_NEAR(k->dtStokHareket->value(QStringLiteral("KDVLITOPLAMTUTAR")).toDouble(), 236, 1e-9);
            k->dtStokHareket->next();
            EXPECT_DOUBLE_EQ(k->dtStokHareket->value(QStringLiteral("TUTAR")).toDouble(), -30);

            // A new evaluation: the server's date and the user; its result follows the criteria weights.
            ASSERT_TRUE(k->yeniDegerlendirme());
            EXPECT_EQ(k->dtDegerlendirme->text(QStringLiteral("SICILNO")), QStringLiteral("P1"));
            EXPECT_EQ(k->dtDegerlendirme->value(QStringLiteral("ZAMAN")).toDate(),
                      dmo_->SunucuZamani().date());
            // Weighted: (1 x 100 + 3 x 60) / 4 = 70, class B. A plain average would be 80, class
            // A, so the test can tell the two apart.
            for (auto [agirlik, sonuc] : {std::pair{1, 100}, std::pair{3, 60}}) {
                ASSERT_TRUE(k->dtKriter->append());
                k->dtKriter->setValue(QStringLiteral("KRITERKODU"), QStringLiteral("K%1").arg(agirlik));
                k->dtKriter->setValue(QStringLiteral("AGIRLIK"), agirlik);
                k->dtKriter->setValue(QStringLiteral("SONUC"), sonuc);
                ASSERT_TRUE(kivra::db::postAlone(k->dtKriter));
            }
            // The result is read after pending events, so that a recalculation queued by the posts
            // has run.
            QCoreApplication::processEvents();
            EXPECT_EQ(k->dtDegerlendirme->value(QStringLiteral("DEGERLENDIRMESONUCU")).toInt(), 70);
            EXPECT_EQ(k->dtDegerlendirme->text(QStringLiteral("SINIF")), QStringLiteral("B")); // 50-79: B
            EXPECT_EQ(k->dtKriter->rowCount(), 2);
            // Criteria are transferred only into an evaluation without them.
            ui_->temizle();
            EXPECT_FALSE(k->kriterleriAktar());
            EXPECT_EQ(ui_->gosterilenler.join(QLatin1Char('\n')).count(QStringLiteral("Kayıt Var")), 1);

            // Company information: one row per card, written on "Kayıt" and updated after.
            for (const char* sorumlu : {"Ali Veli", "Ali Yılmaz"}) {
                ASSERT_TRUE(k->dtFirma->edit());
                k->dtFirma->setValue(QStringLiteral("FIRMASORUMLU"), QString::fromUtf8(sorumlu));
                EXPECT_TRUE(k->firmaBilgisiKaydet());
            }
            // Audit schedule: last audit 1 March, period 365 days, next 1 March of the following year.
            ASSERT_TRUE(k->dtDenetim->append());
            // No 29 February lies between the two dates, so 365 days end on the same day of the
            // year; from 1 March 2023 they would end on 29 February 2024.
            k->dtDenetim->setValue(QStringLiteral("SONDENETLEMETARIHI"), QDate(2025, 3, 1));
            ASSERT_TRUE(kivra::db::postAlone(k->dtDenetim));
            EXPECT_EQ(k->dtDenetim->value(QStringLiteral("GELECEKDENETLEMETARIHI")).toDate(),
                      QDate(2026, 3, 1));
        },
        1);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT MUSTERIKODU, FIRMASORUMLU FROM DENETIMVERILERI")),
              QStringList{QStringLiteral("C1|Ali Yılmaz")});
}

// Lists open on their rows; the account list opens the card of a row; the currency windows keep codes and
// rates, and "Döviz Tip Aktar" adds only the rows a date lacks.
TEST_F(CariPencereTest, ListsAndCurrencyWindows)
{
    stokHareketi(QStringLiteral("C2"), QStringLiteral("G"), 5, 1, QStringLiteral("USD"));
    ac<TfrmTicariHareket>([&](TfrmTicariHareket* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Ticari Hareket"));
        // C1 has an opening credit but no movement, so only the account with the stock row
        // appears.
        EXPECT_EQ(sutun(w->izgara(), 1), QStringList{QStringLiteral("Beta A.Ş.")});
    });
    QString acilan;
    // Has to be registered before the list opens, because Enter shows the card from within the
    // list's own session; the name is kept in acilan for the check after both have closed.
    ui_->ekran(QStringLiteral("TfrmCariKart"), [&](QDialog* d) {
        acilan = static_cast<TfrmCariKart*>(d)->dtCari->text(QStringLiteral("UNVANI"));
    });
    ac<TfrmCariKartListesi>([&](TfrmCariKartListesi* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Cari Kart Listesi"));
        enter(w->izgara(), QStringLiteral("C2"));
    });
    EXPECT_EQ(acilan, QStringLiteral("Beta A.Ş."));

    ac<TfrmDovizGunlukKayit>([&](TfrmDovizGunlukKayit* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Günlük Döviz Girişleri"));
        // Neither this test nor SetUp adds currency codes, so a change to the codes a new database
        // starts with changes this 13 and the ones below.
        EXPECT_EQ(w->dtDoviz->rowCount(), 13);
    });
    // One rate stored for the date the window is moved to, so the transfer has 12 of 13 codes left
    // to add.
    sql(QStringLiteral(
        "INSERT INTO DOVIZKURLARI (TARIH, KURKODU, ALIS, SATIS) VALUES ('2026-03-02', 'USD', 30, 31)"));
    ac<TfrmKurGiris>([&](TfrmKurGiris* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Kur Girişi"));
        EXPECT_EQ(w->tarih()->value(), dmo_->SunucuZamani().date());
        w->tarih()->setValue(QDate(2026, 3, 2));
        EXPECT_EQ(w->dtKur->rowCount(), 1);
        EXPECT_TRUE(w->dovizTipAktar());
        EXPECT_EQ(w->dtKur->rowCount(), 13);
        EXPECT_TRUE(w->dovizTipAktar()); // nothing more to add
        EXPECT_EQ(w->dtKur->rowCount(), 13);
    });
    // No date in the condition: one row with 30 and 31 shows both that the stored rate was kept
    // and that USD was not added a second time.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT ALIS, SATIS FROM DOVIZKURLARI WHERE KURKODU = 'USD'")),
              QStringList{QStringLiteral("30|31")});
}

// The card and the account list as a user sees them on a 1366x768 screen.
TEST_F(CariPencereTest, CardAndListArePictured)
{
    // Codes run from M000 to M039, the number padded to three digits; the long names put the
    // column widths to the test.
    for (int i = 0; i < 40; ++i)
        sql(QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI, KARTTIPI, IL, ULKE) VALUES ('M%1', "
                           "'Müşteri Şirketi %1 Sanayi ve Ticaret A.Ş.', 'Müşteri', 'İstanbul', 'Türkiye')")
                .arg(i, 3, 10, QLatin1Char('0')));
    stokHareketi(QStringLiteral("C1"), QStringLiteral("C"), 20, 10);
    stokHareketi(QStringLiteral("C1"), QStringLiteral("G"), 3, 10, QStringLiteral("USD"));
    auto* w = dmo_->form<TfrmCariKart>();
    w->HesapKodu = QStringLiteral("C1");
    ac<TfrmCariKart>(
        [&](TfrmCariKart* k) {
            EXPECT_LE(k->width(), 1366);
            EXPECT_LE(k->height(), 768);
            k->sayfalar()->setCurrentIndex(1);
            ekranVeGoruntusu(k, "cari-kart", 150);
            k->sayfalar()->setCurrentIndex(4);
            ekranVeGoruntusu(k, "cari-kart-firma", 80);
        },
        1);
    ac<TfrmCariKartListesi>([&](TfrmCariKartListesi* l) { ekranVeGoruntusu(l, "cari-kart-listesi", 150); });
    ac<TfrmCariListe>([&](TfrmCariListe* l) { ekranVeGoruntusu(l, "cari-liste-secici", 100); });
    ac<TfrmKurGiris>([&](TfrmKurGiris* l) { ekranVeGoruntusu(l, "kur-girisi", 80); });
}

// A user without the card's insert and edit rights changes nothing on any road of the card.
TEST_F(CariPencereTest, UserWithoutRightsWritesNothingOnTheCard)
{
    // Tests above write as the same user without being granted anything, so clearing this flag is
    // what takes the rights away.
    dmo_->Oturum.SuperKullanici = 0;
    auto* w = dmo_->form<TfrmCariKart>();
    w->HesapKodu = QStringLiteral("C1");
    ac<TfrmCariKart>(
        [&](TfrmCariKart* k) {
            ui_->temizle();
            auto* unvan = qobject_cast<QLineEdit*>(k->kart()->control(QStringLiteral("UNVANI")));
            ASSERT_TRUE(unvan);
            unvan->setFocus();
            QTest::keyClicks(unvan, QStringLiteral("X"));
            // The key must be refused before the dataset enters edit; otherwise there would be a
            // change to save on closing.
            EXPECT_FALSE(k->dtCari->isEditing());
            EXPECT_FALSE(k->dtIletisim->append());
            EXPECT_FALSE(k->yeniDegerlendirme());
            EXPECT_FALSE(k->dtFirma->edit());
            ui_->pencereler.remove(QStringLiteral("TfrmCariListe"));
            k->fiyatGrubuSec();
            // The attempts above are of both sorts, so both refusals must have been shown: one for
            // changing, one for adding.
            const QString shown = ui_->gosterilenler.join(QLatin1Char('\n'));
            EXPECT_TRUE(shown.contains(QStringLiteral("Değişiklik Yapma Hakkına Sahip Değilsiniz")))
                << shown.toStdString();
            EXPECT_TRUE(shown.contains(QStringLiteral("Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz")))
                << shown.toStdString();
        },
        1);
    EXPECT_EQ(deger(QStringLiteral("SELECT UNVANI FROM CARIKART WHERE HESAPKODU = 'C1'")).toString(),
              QStringLiteral("Acme Ltd."));
    // Neither SetUp nor this test inserts into these tables, so any row would come from a refused
    // attempt.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TEDKONTOL")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM CARIILETISIMDETAY")).toInt(), 0);
}
