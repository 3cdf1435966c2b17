#include "ParaTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "commercial/TfrmCariListe.h"
#include "commercial/TfrmCekSenetIslemleri.h"
#include "commercial/TfrmPortfoyCekSenet.h"
#include "commercial/TfrmTicari.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "shell/FormKodTablosu.h"
#include "shell/RaporMenusu.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using kivra::db::DataSet;

class ParaPencereTest : public ParaTest
{
protected:
    // Opens a dispatch code as the ribbon or the macro menu does, acting in the window while it is open.
    void ac(int kod, const std::function<void(TfrmTicari*)>& act)
    {
        ui_->ekran(QStringLiteral("TfrmTicari"), [&](QDialog* d) { act(static_cast<TfrmTicari*>(d)); });
        dmo_->FormAc(kod);
    }
    // The account picker answers with the account `kod`.
    void cariSecilir(const QString& kod)
    {
        ui_->ekran(QStringLiteral("TfrmCariListe"),
                   [kod](QDialog* d) { enter(static_cast<TfrmCariListe*>(d)->izgara(), kod); });
    }
    static bool kilitli(QWidget* w)
    {
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly();
        if (auto* e = qobject_cast<QAbstractSpinBox*>(w)) return e->isReadOnly();
        return !w->isEnabled();
    }
    static void yazilir(QWidget* w, const QString& metin)
    {
        auto* e = qobject_cast<QLineEdit*>(w);
        ASSERT_TRUE(e);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, metin);
    }
};

// Each dispatch code opens the window in its mode: caption, a new header of its direction and instrument,
// the instrument's tab alone, reports under the code and rights under 720. Leaving untouched saves nothing.
TEST_F(ParaPencereTest, DispatchCodesOpenTheirMode)
{
    struct Mod {
        int kod, islemTipi, odemeAraci;
        const char* baslik;
        const char* kaynak;
    };
    const Mod tablo[] = {
        {720, 1, 1, "Nakit Tahsilat....", "Nakit"}, {730, 1, 2, "Banka Havale Tahsilat...", "Banka Havale"},
        {740, 1, 3, "Çek Tahilat....", "Çek"},      {750, 1, 4, "Senet Tahsilat...", "Senet"},
        {760, 2, 1, "Nakit Ödeme...", "Nakit"},     {770, 2, 2, "Banka Havale Ödeme...", "Banka Havale"},
        {780, 2, 3, "Çek Ödeme...", "Çek"},         {790, 2, 4, "Senet Ödeme...", "Senet"},
    };
    for (const Mod& m : tablo) {
        SCOPED_TRACE(m.kod);
        const FormKodTablosu::Kayit* k = dmo_->FormKodlari.bul(m.kod);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->sinif, QStringLiteral("TfrmTicari"));
        // The dispatcher writes both fields on every opening.
        auto* pencere = dmo_->form<TfrmTicari>();
        pencere->IslemTipi = pencere->OdemeAraci = 77;
        bool acildi = false;
        ac(m.kod, [&](TfrmTicari* w) {
            acildi = true;
            EXPECT_EQ(w->IslemTipi, m.islemTipi);
            EXPECT_EQ(w->OdemeAraci, m.odemeAraci);
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(m.baslik));
            EXPECT_EQ(w->formKodu(), 720);
            EXPECT_EQ(w->rapor()->formKodu(), 720);
            EXPECT_EQ(w->rapor()->raporKodu(), m.kod);
            EXPECT_EQ(w->rapor()->veriKumeleri(), (QList<DataSet*>{w->satirlar(m.odemeAraci), w->dtTicari}));
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(w->sekmeler()->isTabEnabled(i), i == m.odemeAraci - 1) << i;
            EXPECT_EQ(w->sekmeler()->currentIndex(), m.odemeAraci - 1);
            EXPECT_EQ(w->dtTicari->state(), DataSet::Insert);
            EXPECT_EQ(w->dtTicari->value(QStringLiteral("ISLEM")).toInt(), ticari::islem(m.islemTipi));
            EXPECT_EQ(w->dtTicari->text(QStringLiteral("ISLEMKAYNAGI")), QString::fromUtf8(m.kaynak));
            EXPECT_TRUE(w->dtTicari->value(QStringLiteral("TARIH")).toDate().isValid());
            EXPECT_TRUE(w->satirlar(m.odemeAraci)->isOpen());
        });
        EXPECT_TRUE(acildi);
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TICARI")).toInt(), 0);
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    // The dialog and the portfolio have rows in the rights tree.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM FORMID WHERE FORMID IN (10006, 10007)")).toInt(), 2);
}

// A cash collection typed in the window: the header is saved before its first line, the line takes the
// header's values and the account is credited. Without an account no line is started.
TEST_F(ParaPencereTest, CashCollectionCreditsTheAccount)
{
    ac(720, [&](TfrmTicari* w) {
        // No account yet: the header is refused, so is the line.
        EXPECT_FALSE(w->dtNakit->append());
        EXPECT_FALSE(ui_->gosterilenler.isEmpty());
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TICARI")).toInt(), 0);
        cariSecilir(QStringLiteral("C1"));
        w->cariSec();
        EXPECT_EQ(w->dtTicari->text(QStringLiteral("CARIKOD")), QStringLiteral("C1"));
        yazilir(w->kart()->control(QStringLiteral("EVRAKNO")), QStringLiteral("TH-7"));
        ASSERT_TRUE(w->dtNakit->append()) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TICARI")).toInt(), 1);
        EXPECT_EQ(w->dtNakit->text(QStringLiteral("EVRAKNO")), QStringLiteral("TH-7"));
        EXPECT_EQ(w->dtNakit->text(QStringLiteral("MUSTERIKODU")), QStringLiteral("C1"));
        w->dtNakit->setValue(QStringLiteral("TUTAR"), 500);
        ASSERT_TRUE(kivra::db::postAlone(w->dtNakit));
        ekranVeGoruntusu(w, "TfrmTicari", 120);
    });
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT CARIKOD, ALACAK, BORC, KAYNAK, EVRAKNO FROM CARITICARIHAREKET")),
        QStringList{QStringLiteral("C1|500||Nakit Tahsilat|TH-7")});
    // The next opening starts a new transaction.
    ac(720, [&](TfrmTicari* w) {
        EXPECT_EQ(w->dtTicari->state(), DataSet::Insert);
        EXPECT_TRUE(w->dtTicari->text(QStringLiteral("CARIKOD")).isEmpty());
        EXPECT_EQ(w->fisler()->model()->rowCount(), 2);
    });
}

// Code 780 with "Müşteri Çeki Kullan": only the portfolio fills the cheque; a choice fills amount, maturity,
// bank and drawer, the saved payment debits the supplier and the cheque leaves the portfolio.
TEST_F(ParaPencereTest, ChequePaymentTakesACustomerChequeFromThePortfolio)
{
    const Arac& cek = araclar()[2];
    const int alinan = satir(cek, fis(QStringLiteral("C1"), 0, 3), 1000);
    ac(780, [&](TfrmTicari* w) {
        cariSecilir(QStringLiteral("C2"));
        w->cariSec();
        ui_->ekran(QStringLiteral("TfrmCekSenetIslemleri"), [&](QDialog* d) {
            auto* c = static_cast<TfrmCekSenetIslemleri*>(d);
            EXPECT_EQ(c->windowTitle(), QStringLiteral("Çek-Senet Giriş Çıkış İşlemleri"));
            EXPECT_TRUE(c->cekPortfoyu()->isVisible());
            EXPECT_FALSE(c->senetPortfoyu()->isVisible());
            EXPECT_EQ(c->sayfalar()->currentIndex(), 0);
            for (const char* alan : {"EVRAKNNO", "VADE", "TUTAR", "PARABIRIMI", "CEKKESEN", "BANKASUBE",
                                     "KESIDE", "MUSTERICEKI"})
                EXPECT_TRUE(kilitli(c->alan(QString::fromLatin1(alan)))) << alan;
            // Closing the portfolio without a choice changes nothing.
            ui_->pencereler.remove(QStringLiteral("TfrmPortfoyCekSenet"));
            c->portfoydenSec();
            EXPECT_TRUE(c->Satir->value(QStringLiteral("TUTAR")).isNull());
            ui_->ekran(QStringLiteral("TfrmPortfoyCekSenet"), [&](QDialog* p) {
                auto* l = static_cast<TfrmPortfoyCekSenet*>(p);
                EXPECT_EQ(l->windowTitle(), QStringLiteral("Çek-Senet Listesi"));
                ekranVeGoruntusu(l, "TfrmPortfoyCekSenet", 80);
                enter(l->izgara(), QStringLiteral("N-1"));
            });
            c->portfoydenSec();
            EXPECT_EQ(c->Satir->value(QStringLiteral("TUTAR")).toDouble(), 1000);
            EXPECT_EQ(c->Satir->value(QStringLiteral("VADE")).toDate(), QDate(2026, 6, 30));
            EXPECT_EQ(c->Satir->text(QStringLiteral("BANKASUBE")), QStringLiteral("Ziraat-Merkez"));
            EXPECT_EQ(c->Satir->text(QStringLiteral("CEKKESEN")), QStringLiteral("Kemal Usta"));
            EXPECT_EQ(qobject_cast<QLineEdit*>(c->alan(QStringLiteral("CEKKESEN")))->text(),
                      QStringLiteral("Kemal Usta"));
            ekranVeGoruntusu(c, "TfrmCekSenetIslemleri", 80);
            EXPECT_TRUE(c->kaydet()) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
        });
        w->cekSenetGir(ticari::EvrakCek, ticari::KaynakMusteri);
        EXPECT_EQ(w->dtCek->state(), DataSet::Browse);
        EXPECT_EQ(w->dtCek->rowCount(), 1);
        // "İptal Et" removes the new cheque line only.
        ui_->ekran(QStringLiteral("TfrmCekSenetIslemleri"),
                   [](QDialog* d) { static_cast<TfrmCekSenetIslemleri*>(d)->iptalEt(); });
        w->cekSenetGir(ticari::EvrakCek, ticari::KaynakFirma);
        EXPECT_EQ(w->dtCek->state(), DataSet::Browse);
        EXPECT_EQ(w->dtCek->rowCount(), 1);
    });
    const QString odeme = QStringLiteral("SELECT ID FROM TICARICEK WHERE PORTFOYID = %1").arg(alinan);
    ASSERT_EQ(satirlar(odeme).size(), 1);
    EXPECT_EQ(satirlar(QStringLiteral(
                           "SELECT CARIKOD, ALACAK, BORC, KAYNAK FROM CARITICARIHAREKET WHERE CEKID = %1")
                           .arg(satirlar(odeme).first())),
              QStringList{QStringLiteral("C2||1000|Cek Hareket")});
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM CEKPORTFOYU")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TICARICEK")).toInt(), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TICARISENET")).toInt(), 0);
}

// Code 740 with "Müşteri Çeki Kullan": typed in freely; a line without its maturity, drawer or bank is
// refused and the dialog stays open; the saved cheque is the customer's and waits in the portfolio.
TEST_F(ParaPencereTest, ChequeCollectionIsTypedInAndEntersThePortfolio)
{
    ac(740, [&](TfrmTicari* w) {
        cariSecilir(QStringLiteral("C1"));
        w->cariSec();
        ui_->ekran(QStringLiteral("TfrmCekSenetIslemleri"), [&](QDialog* d) {
            auto* c = static_cast<TfrmCekSenetIslemleri*>(d);
            EXPECT_FALSE(c->cekPortfoyu()->isVisible());
            for (const char* alan : {"EVRAKNNO", "TUTAR", "CEKKESEN", "BANKASUBE", "KESIDE"})
                EXPECT_FALSE(kilitli(c->alan(QString::fromLatin1(alan)))) << alan;
            EXPECT_TRUE(kilitli(c->alan(QStringLiteral("MUSTERICEKI"))));
            EXPECT_TRUE(qobject_cast<QCheckBox*>(c->alan(QStringLiteral("MUSTERICEKI")))->isChecked());
            ui_->temizle();
            EXPECT_FALSE(c->kaydet());
            EXPECT_TRUE(c->isVisible());
            EXPECT_FALSE(ui_->gosterilenler.isEmpty());
            yazilir(c->alan(QStringLiteral("CEKKESEN")), QStringLiteral("Ali Veli"));
            yazilir(c->alan(QStringLiteral("BANKASUBE")), QStringLiteral("Halk-Merkez"));
            yazilir(c->alan(QStringLiteral("PARABIRIMI")), QStringLiteral("TL"));
            c->Satir->setValue(QStringLiteral("VADE"), QDate(2026, 7, 15));
            c->Satir->setValue(QStringLiteral("TUTAR"), 250.5);
            EXPECT_TRUE(c->kaydet()) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
        });
        w->cekSenetGir(ticari::EvrakCek, ticari::KaynakMusteri);
        EXPECT_EQ(w->dtCek->rowCount(), 1);
    });
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT C.TUTAR, C.CEKKESEN, C.MUSTERIKODU, C.MUSTERICEKI FROM CEKPORTFOYU P "
                                "JOIN TICARICEK C ON C.ID = P.ID")),
        QStringList{QStringLiteral("250.5|Ali Veli|C1|1")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT CARIKOD, ALACAK, BORC FROM CARITICARIHAREKET")),
              QStringList{QStringLiteral("C1|250.5|")});
}

// The note tab follows the cheque rule: a payment with a customer's note takes it from the portfolio, the
// firm's own is typed in and stays out of the portfolio; "Çıkış..." leaves the line pending in the window.
TEST_F(ParaPencereTest, NoteTabFollowsTheChequeRule)
{
    struct Durum {
        int kod, kaynak;
        bool portfoy;
        int musteri;
    };
    const Durum tablo[] = {
        {790, ticari::KaynakMusteri, true, 1},
        {790, ticari::KaynakFirma, false, 0},
        {750, ticari::KaynakMusteri, false, 1},
        {750, ticari::KaynakFirma, false, 1},
    };
    for (const Durum& d : tablo) {
        SCOPED_TRACE(testing::Message() << d.kod << "/" << d.kaynak);
        ac(d.kod, [&](TfrmTicari* w) {
            cariSecilir(QStringLiteral("C1"));
            w->cariSec();
            ui_->ekran(QStringLiteral("TfrmCekSenetIslemleri"), [&](QDialog* dlg) {
                auto* c = static_cast<TfrmCekSenetIslemleri*>(dlg);
                EXPECT_EQ(c->sayfalar()->currentIndex(), 1);
                EXPECT_FALSE(c->sayfalar()->isTabVisible(0));
                EXPECT_EQ(c->senetPortfoyu()->isVisible(), d.portfoy);
                EXPECT_FALSE(c->cekPortfoyu()->isVisible());
                EXPECT_EQ(kilitli(c->alan(QStringLiteral("SENETHAZIRLAYAN"))), d.portfoy);
                EXPECT_TRUE(kilitli(c->alan(QStringLiteral("MUSTERISENETI"))));
                EXPECT_EQ(c->Satir->value(QStringLiteral("MUSTERISENETI")).toInt(), d.musteri);
                c->close(); // "Çıkış..."
            });
            w->cekSenetGir(ticari::EvrakSenet, d.kaynak);
            EXPECT_EQ(w->dtSenet->state(), DataSet::Insert);
            // "Çek Sil" on the note tab drops it.
            w->cekSenetSil(ticari::EvrakSenet);
            EXPECT_EQ(w->dtSenet->state(), DataSet::Browse);
        });
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TICARISENET")).toInt(), 0);
}
