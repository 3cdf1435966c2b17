#include "KaliteTest.h"
#include "tests/support/EkranGoruntusu.h"
#include "tests/support/LoopbackSmtp.h"

#include "platform/widgets/DataNavigator.h"
#include "quality/DofAkisServisi.h"
#include "quality/TfrmAlternatifDuzelticiFaaliyet.h"
#include "quality/TfrmDOFAciklamaDetayi.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using kivra::db::DataSet;
using Nav = kivra::widgets::DataNavigator;

namespace
{
const QString kAkisSinifi = QStringLiteral("TfrmAlternatifDuzelticiFaaliyet");
}

class AlternatifDofTest : public KaliteTest
{
protected:
    void SetUp() override
    {
        KaliteTest::SetUp();
        sql(QStringLiteral("UPDATE PERSONEL SET MAIL = 'ali@ornek.com.tr' WHERE SICILNO = 'P1'"));
        sql(QStringLiteral("UPDATE PERSONEL SET MAIL = 'ayse@ornek.com.tr' WHERE SICILNO = 'P2'"));
        sql(QStringLiteral("UPDATE PERSONEL SET MAIL = 'mehmet@ornek.com.tr' WHERE SICILNO = 'P3'"));
    }
    // Mails go to the server on 127.0.0.1.
    void postaSunucusu(int port)
    {
        sql(QStringLiteral(
                "INSERT INTO MAILPARAMETRE (MAILIDX, MAILTIPI, HOST, GONDERIEN, PORT) VALUES (1, 2, "
                "'127.0.0.1', 'kalite@ornek.com.tr', %1)")
                .arg(port));
    }
    // An action reported by P1, opened to P3, followed by `takip`.
    int dofEkle(const QString& takip = QStringLiteral("P1"))
    {
        sql(QStringLiteral(
                "INSERT INTO DOFALIYETLER (TARIH, TERMIN, TESPITSICILNO, TAKIPSICILNO, ACILANSICILNO, "
                "LOKASYONKODU, DOFBILDIRIMKODU, GENELACIKLAMA, DEPARTMANKODU, UYGUNSUZLUKNO) VALUES "
                "('2026-03-01', '2026-03-11', 'P1', '%1', 'P3', 'L1', 'B1', 'Pres hatası', 'D1', 'U1')")
                .arg(takip));
        return deger(QStringLiteral("SELECT MAX(ID) FROM DOFALIYETLER")).toInt();
    }
    TfrmAlternatifDuzelticiFaaliyet* ac(int mod, int kayit,
                                        const std::function<void(TfrmAlternatifDuzelticiFaaliyet*)>& act)
    {
        auto* w = qobject_cast<TfrmAlternatifDuzelticiFaaliyet*>(dmo_->formlar().instance(kAkisSinifi));
        EXPECT_TRUE(w);
        if (!w) return nullptr;
        w->KayitID = kayit;
        return goster<TfrmAlternatifDuzelticiFaaliyet>(kAkisSinifi, mod, act);
    }
    QString alanlar(int id, const QString& sutunlar)
    {
        return satirlar(QStringLiteral("SELECT %1 FROM DOFALIYETLER WHERE ID = %2").arg(sutunlar).arg(id))
            .value(0);
    }
};

// A new action from mode 1: the preview number, the defaults, the creation line of the history; the
// reporter fills the reporting sections and, with no follow-up person, section 1.4; the later groups
// wait. A user without the insert right gets no new row.
TEST_F(AlternatifDofTest, NewActionHasItsDefaultsAndInsertsAreGuarded)
{
    sql(QStringLiteral("UPDATE DODDENETIMPARAMETRE SET DOGRULAMATARIHI = 10"));
    ac(1, 0, [&](TfrmAlternatifDuzelticiFaaliyet* w) {
        ASSERT_EQ(w->dtDOF->state(), DataSet::Insert);
        EXPECT_FALSE(w->dtDOF->text(QStringLiteral("RAPORNO")).isEmpty());
        EXPECT_EQ(w->dtDOF->text(QStringLiteral("TESPITSICILNO")), QStringLiteral("P1"));
        EXPECT_EQ(w->dtDOF->value(QStringLiteral("TARIH"))
                      .toDate()
                      .daysTo(w->dtDOF->value(QStringLiteral("TERMIN")).toDate()),
                  10);
        EXPECT_EQ(w->dtDOF->value(QStringLiteral("DOFDOGRULANDI")).toInt(), -1);
        EXPECT_TRUE(w->dtDOF->text(QStringLiteral("DOFGECMISI"))
                        .startsWith(QStringLiteral(
                            "Yeni Düzeltici Önleyici Faaliyet Açıldı...P1 tarafından açıldı..:")));
        EXPECT_TRUE(w->alanKullanilir(QStringLiteral("GENELACIKLAMA")));
        EXPECT_TRUE(w->alanKullanilir(QStringLiteral("MUSTERIKODU")));
        EXPECT_FALSE(w->alanKullanilir(QStringLiteral("TAKIPSICILNO"))); // locked while inserting
        EXPECT_FALSE(w->alanKullanilir(QStringLiteral("KOKMADDENO")));
        EXPECT_TRUE(w->raporNoDugmesi()->isEnabled());
        EXPECT_TRUE(w->gezgin()->action(Nav::Delete)->isEnabled());
        EXPECT_FALSE(w->webDugmesi()->isEnabled());
        // The number is there: no second one.
        ui_->temizle();
        w->raporNoDugmesi()->click();
        EXPECT_TRUE(ui_->gosterilenler.join(u'\n').contains(
            QStringLiteral("Rapor No Tanımlı Olduğu için Yeni Rapor No Alınamaz")));
        ekranVeGoruntusu(w, "alternatif-dof-yeni", 80);
        w->sayfalar()->setCurrentIndex(1);
        ekranVeGoruntusu(w, "alternatif-dof-planlama", 80);
        w->sayfalar()->setCurrentIndex(2);
        ekranVeGoruntusu(w, "alternatif-dof-kapatma", 80);
        w->dtDOF->cancel();
    });
    // Without the insert right: no new row, the refusal said.
    kullaniciP2({1200}, 1200, {QStringLiteral("EKLE")});
    ui_->temizle();
    ac(1, 0, [&](TfrmAlternatifDuzelticiFaaliyet* w) { EXPECT_NE(w->dtDOF->state(), DataSet::Insert); });
    EXPECT_FALSE(ui_->gosterilenler.isEmpty());
}

// Steps through the window: the opened-to person's box is not his to tick; the reporter notifies; the
// opened-to person plans and says ready; the follow-up person verifies. Each step leaves its task and
// the controls follow the new state. Deleting is refused here.
TEST_F(AlternatifDofTest, StepsRunFromTheirControlsAndTheControlsFollow)
{
    LoopbackSmtp sunucu;
    postaSunucusu(sunucu.port());
    const int id = dofEkle();
    sql(QStringLiteral(
        "INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P3', 'mehmet', 'x')"));
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 1 WHERE SICILNO = 'P3' AND FORMID = 1200"));
    const auto kim = [this](const char* s) {
        dmo_->Oturum.KullaniciSicilNo = QLatin1String(s);
        dmo_->Oturum.SuperKullanici = QLatin1String(s) == QLatin1String("P1") ? 1 : 0;
    };
    kim("P3");
    ac(2, id, [&](TfrmAlternatifDuzelticiFaaliyet* w) {
        EXPECT_FALSE(w->bildirKutusu()->isEnabled()); // section 1.4 is the follow-up person's
        EXPECT_FALSE(w->alanKullanilir(QStringLiteral("GENELACIKLAMA")));
    });
    kim("P1");
    ac(2, id, [&](TfrmAlternatifDuzelticiFaaliyet* w) {
        ASSERT_TRUE(w->bildirKutusu()->isEnabled());
        // No: nothing happens and the box is unticked again.
        ui_->cevaplar = {QMessageBox::No};
        w->bildirKutusu()->click();
        EXPECT_FALSE(w->bildirKutusu()->isChecked());
        EXPECT_EQ(alanlar(id, QStringLiteral("TESPITEDENIMZA")), QStringLiteral("0"));
        ui_->temizle();
        w->bildirKutusu()->click();
        EXPECT_TRUE(w->bildirKutusu()->isChecked());
        EXPECT_FALSE(w->bildirKutusu()->isEnabled());
        EXPECT_FALSE(w->alanKullanilir(QStringLiteral("GENELACIKLAMA")));
        EXPECT_TRUE(
            w->dtDOF->text(QStringLiteral("DOFGECMISI")).contains(QStringLiteral("mail gönderilmiştir")));
        // Deleting is not done here.
        ui_->temizle();
        EXPECT_FALSE(w->dtDOF->remove());
        EXPECT_TRUE(ui_->gosterilenler.join(u'\n').contains(
            QStringLiteral("Silme İşlemi Bu Form Üzerinden Yapılamaz...")));
    });
    EXPECT_EQ(alanlar(id, QStringLiteral("TESPITEDENIMZA")), QStringLiteral("1"));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT GOREVNO, SORUMLU FROM DOFGOREVLER WHERE DOFID = %1").arg(id)),
              QStringList{QStringLiteral("1|P3")});
    EXPECT_EQ(sunucu.messages().size(), 1);

    kim("P3");
    ac(2, id, [&](TfrmAlternatifDuzelticiFaaliyet* w) {
        EXPECT_TRUE(w->alanKullanilir(QStringLiteral("KOKMADDENO")));
        EXPECT_TRUE(w->hazirKutusu()->isEnabled());
        // A missing planning field stops the step with its message; the tick goes away.
        ui_->temizle();
        w->hazirKutusu()->click();
        EXPECT_TRUE(ui_->gosterilenler.join(u'\n').contains(
            QStringLiteral("Lütfen Kök Nedeni Kodunu Tanımlayınız...")));
        EXPECT_FALSE(w->hazirKutusu()->isChecked());
        ASSERT_TRUE(w->dtDOF->isEditing() || w->dtDOF->edit());
        w->dtDOF->setValue(QStringLiteral("KOKMADDENO"), QStringLiteral("K1"));
        w->dtDOF->setValue(QStringLiteral("DOFFALIYETTERMINTARIHI"), QDate(2026, 4, 30));
        w->dtDOF->setValue(QStringLiteral("FALIYETDETAYACIKLAMA"), QStringLiteral("Kalıp değişecek"));
        w->dtDOF->setValue(QStringLiteral("GRUPKODU"), QStringLiteral("G1"));
        w->hazirKutusu()->click();
        EXPECT_TRUE(w->hazirKutusu()->isChecked());
        EXPECT_FALSE(w->alanKullanilir(QStringLiteral("KOKMADDENO")));
    });
    EXPECT_EQ(alanlar(id, QStringLiteral("DOFDOGRULAMAYAHAZIR, KOKMADDENO")), QStringLiteral("1|K1"));

    kim("P1");
    ac(2, id, [&](TfrmAlternatifDuzelticiFaaliyet* w) {
        ASSERT_TRUE(w->dogrulamaGrubu()->button(0)->isEnabled());
        // "Evet" without a verification date: refused, the radio cleared.
        ui_->temizle();
        w->dogrulamaGrubu()->button(0)->click();
        EXPECT_TRUE(ui_->gosterilenler.join(u'\n').contains(
            QStringLiteral("Lütfen DÖF Doğrulama Tarihini Belirleyiniz..")));
        EXPECT_EQ(w->dogrulamaGrubu()->checkedId(), -1);
        ASSERT_TRUE(w->dtDOF->isEditing() || w->dtDOF->edit());
        w->dtDOF->setValue(QStringLiteral("DOFDOGRULAMATARIHI"), QDate(2026, 3, 20));
        w->dogrulamaGrubu()->button(0)->click();
        EXPECT_EQ(w->dogrulamaGrubu()->checkedId(), 0);
        EXPECT_FALSE(w->dogrulamaGrubu()->button(0)->isEnabled());
        w->sekmeler()->setCurrentIndex(0);
        ekranVeGoruntusu(w, "alternatif-dof-dogrulandi", 80);
    });
    EXPECT_EQ(satirlar(QStringLiteral("SELECT GOREVNO, SORUMLU, TAMAMLANDI FROM DOFGOREVLER WHERE DOFID = %1 "
                                      "ORDER BY ID")
                           .arg(id)),
              (QStringList{QStringLiteral("1|P3|1"), QStringLiteral("2|P1|1"), QStringLiteral("3|P3|0")}));
}

// A related person added on the action hears of it by mail once his row is saved; one without an address
// is saved with the message and without a mail. The detail window shows the text of its number.
TEST_F(AlternatifDofTest, NewRelatedPersonIsToldAndDetailShowsItsText)
{
    LoopbackSmtp sunucu;
    postaSunucusu(sunucu.port());
    const int id = dofEkle();
    sql(QStringLiteral("UPDATE PERSONEL SET MAIL = NULL WHERE SICILNO = 'P3'"));
    ac(2, id, [&](TfrmAlternatifDuzelticiFaaliyet* w) {
        for (const char* s : {"P2", "P3"}) {
            ASSERT_TRUE(w->dtKisiler->append());
            w->dtKisiler->setValue(QStringLiteral("SICILNO"), QLatin1String(s));
            ui_->temizle();
            ASSERT_TRUE(kivra::db::postAlone(w->dtKisiler));
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(ui_->gosterilenler.join(u'\n').contains(dofakis::AdresYokMesaji));
        auto* detay = dmo_->form<TfrmDOFAciklamaDetayi>();
        ui_->ekran(QStringLiteral("TfrmDOFAciklamaDetayi"), [&](QDialog*) {
            EXPECT_EQ(detay->windowTitle(), QStringLiteral("1.1 Açıklama Detayı"));
            EXPECT_EQ(detay->metin()->toPlainText(), QStringLiteral("Pres hatası"));
            EXPECT_TRUE(detay->metin()->isReadOnly());
        });
        w->aciklamaDetayi(1);
    });
    EXPECT_EQ(sunucu.messages().size(), 1);
    EXPECT_TRUE(sunucu.transcript().contains("RCPT TO:<ayse@ornek.com.tr>"));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SICILNO FROM DOFKISILER WHERE DOFID = %1 ORDER BY ID").arg(id)),
              (QStringList{QStringLiteral("P2"), QStringLiteral("P3")}));
    EXPECT_TRUE(alanlar(id, QStringLiteral("DOFGECMISI")).contains(QStringLiteral("GÖREVLENDİRİLMİŞ")));
}

// The switch AlternatifDOF chooses the window a complaint opens its action in; the portal address is a
// setting: without one the web button opens nothing and says so.
TEST_F(AlternatifDofTest, SwitchChoosesTheWindowAndTheWebAddressIsASetting)
{
    EXPECT_EQ(dofPenceresi(), QStringLiteral("TfrmDuzelticiFaaliyet"));
    EXPECT_EQ(dmo_->Oturum.AlternatifDOF, 0);
    sql(QStringLiteral("UPDATE DODDENETIMPARAMETRE SET ALTERNATIFDOF = 1"));
    EXPECT_EQ(dofPenceresi(), kAkisSinifi);
    EXPECT_EQ(dmo_->Oturum.AlternatifDOF, 1);

    const int id = dofEkle();
    EXPECT_TRUE(dmo_->RemoteBul().isEmpty());
    ac(2, id, [&](TfrmAlternatifDuzelticiFaaliyet* w) {
        ui_->temizle();
        w->webDugmesi()->click();
        EXPECT_TRUE(
            ui_->gosterilenler.join(u'\n').contains(QStringLiteral("WEB Portal Adresi Tanımlı Değil...")));
    });
    sql(QStringLiteral("UPDATE DODDENETIMPARAMETRE SET PORTALADRESI = 'https://portal.ornek.com.tr/dof'"));
    EXPECT_EQ(DofMailServisi::webAdresi(id),
              QStringLiteral("https://portal.ornek.com.tr/dof?Kivra=DOF&ID=%1").arg(id));
}
