#include "EgitimTest.h"
#include "platform/db/TransactionScope.h"

#include "platform/db/DbErrors.h"
#include "platform/widgets/DataNavigator.h"
#include "training/TfrmEgitimPlanListesi.h"
#include "training/TfrmEgitimPlani.h"
#include "training/TfrmEgitimTanimlari.h"

#include "platform/widgets/TwoLevelGrid.h"
#include <QSqlError>

using kivra::db::DataSet;
using kivra::widgets::DataNavigator;

namespace
{
const QString kDavet =
    QStringLiteral("Eğitim Planında:İş Güvenliği eğitimi planlanmıştır.Lütfen İlgili Eğitime Katılınız...");
const QString kIptal = QStringLiteral("Eğitim İptali: İş Güvenliği Eğitimi İptal Edildi/Silindi...");
} // namespace

class EgitimPlaniTest : public EgitimTest
{
};

// Adding a participant tells him; changing the row rewrites his notification and keeps its flags;
// removing him leaves one cancellation notice marked done; a changed plan reaches the notifications
// at once; deleting a plan leaves one readable notice per participant.
TEST_F(EgitimPlaniTest, ParticipantTriggersKeepTheNotifications)
{
    const int p = plan();
    const int k2 = katilimci(p, QStringLiteral("P2"));
    const QString k2s = QString::number(k2);
    EXPECT_EQ(bildirimler(),
              QStringList{QStringLiteral("P2|Eğitim Planı|%1|2026-04-06|0|0|%2").arg(kDavet, k2s)});

    // The user read it; a result is entered: the text and date follow the plan, the flags stay.
    sql(QStringLiteral("UPDATE BILGILENDIRME SET OKU = 1 WHERE EGITIM_ALAN_ID = %1").arg(k2));
    sql(QStringLiteral("UPDATE EGITIMPLANI SET EGITIMBASLAMA = '2026-05-04' WHERE ID = %1").arg(p));
    EXPECT_EQ(bildirimler(),
              QStringList{QStringLiteral("P2|Eğitim Planı|%1|2026-05-04|0|1|%2").arg(kDavet, k2s)});
    sql(QStringLiteral(
            "UPDATE EGITIMPERSONEL SET PERSONELDEGERSONUC = 'BASARILI', SICILNO = 'P3' WHERE ID = %1")
            .arg(k2));
    EXPECT_EQ(bildirimler(),
              QStringList{QStringLiteral("P3|Eğitim Planı|%1|2026-05-04|0|1|%2").arg(kDavet, k2s)});
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE REVIZYONZAMANI IS NOT NULL")).toInt(),
        1);

    sql(QStringLiteral("DELETE FROM EGITIMPERSONEL WHERE ID = %1").arg(k2));
    EXPECT_EQ(bildirimler(),
              QStringList{QStringLiteral("P3|Eğitim Planı|%1|2026-05-04|1|0|%2").arg(kIptal, k2s)});

    // A plan of three participants goes with three readable notices.
    const int k4 = katilimci(p, QStringLiteral("P4")), k5 = katilimci(p, QStringLiteral("P5")),
              k6 = katilimci(p, QStringLiteral("P6"));
    EXPECT_EQ(bildirimler().size(), 4);
    sql(QStringLiteral("DELETE FROM EGITIMPLANI WHERE ID = %1").arg(p));
    QStringList beklenen{QStringLiteral("P3|Eğitim Planı|%1|2026-05-04|1|0|%2").arg(kIptal, k2s)};
    for (auto [sicil, id] : {std::pair{"P4", k4}, {"P5", k5}, {"P6", k6}})
        beklenen << QStringLiteral("%1|Eğitim Planı|%2|2026-05-04|1|0|%3")
                        .arg(QString::fromLatin1(sicil), kIptal, QString::number(id));
    EXPECT_EQ(bildirimler(), beklenen);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMPERSONEL")).toInt(), 0);
}

// What the database refuses, with the messages the user sees; the references keep a used training,
// criterion, person or reminded plan from being deleted, and follow a changed criterion.
TEST_F(EgitimPlaniTest, ConstraintsAndReferences)
{
    const int p = plan();
    katilimci(p, QStringLiteral("P2"));
    sql(QStringLiteral("INSERT INTO HATIRLATMA (SICILNO, EGITIMPLAN_ID) VALUES ('P1', %1)").arg(p));
    const struct {
        const char* sql;
        const char* mesaj;
    } durumlar[] = {
        {"INSERT INTO EGITIMPLANI (EGITIMYILI, EGITIMBASLAMA, EGITIMBITIS, EGITIMSURE, PERSONELDEGKRITERI, "
         "EGITMENDEGKRITERI) VALUES (2026, '2026-01-01', '2026-01-01', 1, 'SINAV', 'SINAV')",
         "Eğitim Kodu Geçerli için Geçerli Bir Değer Giriniz..."},
        {"INSERT INTO EGITIMPLANI (EGITIMKODU, EGITIMYILI, EGITIMBASLAMA, EGITIMBITIS, EGITIMSURE, "
         "PERSONELDEGKRITERI, EGITMENDEGKRITERI) VALUES ('ISG', 2026, '2026-01-01', '2026-01-01', 0, "
         "'SINAV', "
         "'SINAV')",
         "Eğitim Süresi için Geçerli Bir Değer Giriniz"},
        {"INSERT INTO EGITIMPLANI (EGITIMKODU, EGITIMYILI, EGITIMBASLAMA, EGITIMBITIS, EGITIMSURE, "
         "EGITMENDEGKRITERI) VALUES ('ISG', 2026, '2026-01-01', '2026-01-01', 2, 'SINAV')",
         "Personel Değerlendirme Kriteri İçin Geçerli Bir Değer Olmalıdır..."},
        {"INSERT INTO EGITIMPLANI (EGITIMKODU, EGITIMYILI, EGITIMBASLAMA, EGITIMBITIS, EGITIMSURE, "
         "PERSONELDEGKRITERI) VALUES ('ISG', 2026, '2026-01-01', '2026-01-01', 2, 'SINAV')",
         "Eğitmen Değerlendirme Kriteri için Geçerli Bir Değer Belirleyiniz..."},
        {"INSERT INTO EGITIMPLANI (EGITIMKODU, EGITIMYILI, EGITIMBASLAMA, EGITIMBITIS, EGITIMSURE, "
         "PERSONELDEGKRITERI, EGITMENDEGKRITERI) VALUES ('ISG', 2026, '2026-01-01', '2026-01-01', 2, 'YOK', "
         "'SINAV')",
         "Personel Değerlendirme Kriteri, Eğtim Değ.Kriterlerinde Tanımlı Geçerli Bir Değer Olmalıdır.Eğer "
         "Değ.Kriterlerinde Silme İşlemi Gerçekleştiriyorsanız Öncelikle Eğ.Pln. ki İlgili Kaydı Siliniz."},
        {"DELETE FROM EGITIMTANIMLARI WHERE EGITIMKODU = 'ISG'",
         "Eğitim Kodu , Eğitim Tanımları Bölümünde Tanımlı Geçerli Bir Değer Olmalıdır..Eğitim Tanımları "
         "Bölümünde Silme İşlemi Gerçekleştiriyorsanız Öncelikle Eğitim Planında ki İlgili Kaydı Siliniz..."},
        {"DELETE FROM PERSONEL WHERE SICILNO = 'P2'",
         "Sicil No Personel Kartında Tanımlı Geçerli Bir Değer Olmalıdır..Eğer Personel Kartı Bölümünde "
         "Silme "
         "İşlemini Gerçekleştiriyorsanız Öncelikle Eğitim Planında İlgili Kaydı Siliniz..."},
        {"DELETE FROM EGITIMPLANI",
         "Bu Eğitim Planına Bağlı Hatırlatma Kayıtları Olduğu İçin Eğitim Planı Silinemez..."},
        {"INSERT INTO EGITIMTANIMLARI (EGITIMKODU, EGITIMTANIMI) VALUES ('ISG', 'x')",
         "Eğitim Kodu Tekil Bir Alandır. Farklı Bir Eğitim Kodu Tanımlayınız..."},
        {"INSERT INTO EGITIMTANIMLARI (EGITIMKODU) VALUES ('YENI')",
         "Eğitim Tanımı Alanına Geçerli Bir Değer Olmalıdır...."},
        {"INSERT INTO EGITIMDEGKRITERI (KRITER) VALUES ('SINAV')",
         "Eğitim Değerlendirme Kriter Alanı Tekil Olmalıdır. Farklı bir Değerlendirme Kriteri "
         "Tanımlayınız..."},
    };
    for (const auto& d : durumlar) {
        QSqlQuery q(dmo_->pData());
        EXPECT_FALSE(q.exec(QString::fromUtf8(d.sql))) << d.sql;
        EXPECT_EQ(kivra::db::userMessage(q.lastError(), dmo_->pData()), QString::fromUtf8(d.mesaj)) << d.sql;
    }
    // A criterion in use cannot go; a renamed one is followed by plans and participants.
    QSqlQuery q(dmo_->pData());
    EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM EGITIMDEGKRITERI WHERE KRITER = 'GOZLEM'")));
    sql(QStringLiteral("UPDATE EGITIMDEGKRITERI SET KRITER = 'GOZ' WHERE KRITER = 'GOZLEM'"));
    EXPECT_EQ(deger(QStringLiteral("SELECT EGITMENDEGKRITERI FROM EGITIMPLANI")).toString(),
              QStringLiteral("GOZ"));
    EXPECT_EQ(deger(QStringLiteral("SELECT EGITMENDEGKRITERI FROM EGITIMPERSONEL")).toString(),
              QStringLiteral("GOZ"));
    // A renamed training is followed by its plans.
    sql(QStringLiteral("UPDATE EGITIMTANIMLARI SET EGITIMKODU = 'ISG2' WHERE EGITIMKODU = 'ISG'"));
    EXPECT_EQ(deger(QStringLiteral("SELECT EGITIMKODU FROM EGITIMPLANI")).toString(), QStringLiteral("ISG2"));
}

// The planning window as a user works in it: a new plan takes the server's year; a participant begun
// while the plan is new stores the plan first, and a refused plan begins no participant; a multi-
// selection of five adds five rows with the plan's criteria, in one unit, each told by a notification.
TEST_F(EgitimPlaniTest, PlanningWindowAddsPlansAndParticipants)
{
    auto* w = dmo_->form<TfrmEgitimPlani>();
    ui_->ekran(QStringLiteral("TfrmEgitimPlani"), [&](QDialog*) {
        w->planGezgini->trigger(DataNavigator::Insert);
        ASSERT_EQ(w->dtPlan->state(), DataSet::Insert);
        EXPECT_EQ(w->dtPlan->value(QStringLiteral("EGITIMYILI")).toInt(), dmo_->SunucuZamani().date().year());
        EXPECT_EQ(w->dtPlan->value(QStringLiteral("OK")).toInt(), 0);
        // Without its staff criterion the plan is refused, and so is the participant.
        w->dtPlan->setValue(QStringLiteral("EGITIMKODU"), QStringLiteral("ISG"));
        w->dtPlan->setValue(QStringLiteral("EGITIMBASLAMA"), QDate(2026, 4, 6));
        w->dtPlan->setValue(QStringLiteral("EGITIMBITIS"), QDate(2026, 4, 7));
        w->dtPlan->setValue(QStringLiteral("EGITIMSURE"), 8.0);
        w->dtPlan->setValue(QStringLiteral("EGITMENDEGKRITERI"), QStringLiteral("GOZLEM"));
        w->katilanGezgini->trigger(DataNavigator::Insert);
        EXPECT_NE(w->dtKatilimci->state(), DataSet::Insert);
        EXPECT_EQ(w->dtPlan->state(), DataSet::Insert);
        EXPECT_TRUE(ui_->hatalar()
                        .join(QLatin1Char('\n'))
                        .contains(QStringLiteral(
                            "Personel Değerlendirme Kriteri İçin Geçerli Bir Değer Olmalıdır...")));
        w->dtPlan->setValue(QStringLiteral("PERSONELDEGKRITERI"), QStringLiteral("SINAV"));
        w->katilanGezgini->trigger(DataNavigator::Insert);
        ASSERT_EQ(w->dtKatilimci->state(), DataSet::Insert);
        EXPECT_EQ(w->dtPlan->state(), DataSet::Browse);
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMPLANI")).toInt(), 1);
        EXPECT_EQ(w->dtKatilimci->text(QStringLiteral("PERSONELDEGKRITERI")), QStringLiteral("SINAV"));
        w->dtKatilimci->cancel();

        personelSecilecek({QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4"),
                           QStringLiteral("P5"), QStringLiteral("P5")});
        w->katilimcilarSec();
        EXPECT_EQ(w->dtKatilimci->rowCount(), 5);
        EXPECT_EQ(
            deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMPERSONEL WHERE EGITMENDEGKRITERI = 'GOZLEM' "
                                 "AND PERSONELDEGKRITERI = 'SINAV'"))
                .toInt(),
            5);
        EXPECT_EQ(bildirimler().size(), 5);
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE SICILNO = 'P5'")).toInt(),
                  2);

        // A selection with an unknown person adds nobody.
        personelSecilecek({QStringLiteral("P6"), QStringLiteral("YOK")});
        w->katilimcilarSec();
        EXPECT_EQ(w->dtKatilimci->rowCount(), 5);
        EXPECT_EQ(bildirimler().size(), 5);
        // A cancelled picker changes nothing.
        ui_->pencereler[QStringLiteral("TfrmPersonelListe")] = [](QDialog*) { return 0; };
        w->katilimcilarSec();
        EXPECT_EQ(w->dtKatilimci->rowCount(), 5);
    });
    dmo_->ui().showModal(w);
}

// Evaluating: a result rewrites the participant's notification; without the edit right of 1010 the
// row stays as it was.
TEST_F(EgitimPlaniTest, EvaluationFollowsTheRights)
{
    const int p = plan();
    katilimci(p, QStringLiteral("P2"));
    auto* w = dmo_->form<TfrmEgitimPlani>();
    ui_->ekran(QStringLiteral("TfrmEgitimPlani"), [&](QDialog*) {
        ASSERT_EQ(w->dtKatilimci->rowCount(), 1);
        ASSERT_TRUE(w->dtKatilimci->edit());
        w->dtKatilimci->setValue(QStringLiteral("PERSONELDEGERSONUC"), QStringLiteral("BASARILI"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtKatilimci));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE REVIZYONZAMANI IS NOT NULL")).toInt(),
        1);

    sql(QStringLiteral(
        "UPDATE KIVRAMASTERYETKI SET DUZELT = 0, SIL = 0 WHERE SICILNO = 'P1' AND FORMID = 1010"));
    ui_->ekran(QStringLiteral("TfrmEgitimPlani"), [&](QDialog*) {
        EXPECT_FALSE(w->dtKatilimci->edit());
        EXPECT_FALSE(kivra::db::removeAlone(w->dtPlan));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMPLANI")).toInt(), 1);
}

// The planning window shows every plan with its participants as rows under it: a result typed there is
// stored when the user moves on, a participant added beside shows under its plan, and without the edit
// right of 1010 nothing is typed in.
TEST_F(EgitimPlaniTest, PlanningWindowShowsEachPlansParticipantsUnderIt)
{
    const int p1 = plan(), p2 = plan(QStringLiteral("KALITE"));
    katilimci(p1, QStringLiteral("P2"));
    const int k3 = katilimci(p1, QStringLiteral("P3"));
    katilimci(p2, QStringLiteral("P4"));
    auto* w = dmo_->form<TfrmEgitimPlani>();
    auto* m = w->devamModeli;
    const int sonuc = 5; // "Personel Değerlendirme Sonucu"
    ui_->ekran(QStringLiteral("TfrmEgitimPlani"), [&](QDialog*) {
        ASSERT_EQ(m->rowCount(), 2);
        EXPECT_EQ(m->detailCount(0), 2);
        EXPECT_EQ(m->detailCount(1), 1);
        EXPECT_TRUE(w->devamIzgara->isExpanded(m->index(0, 0)));
        EXPECT_EQ(m->headerData(sonuc, Qt::Horizontal).toString(),
                  QStringLiteral("Personel Değerlendirme Sonucu"));
        EXPECT_FALSE(m->flags(m->index(1, 1, m->index(0, 0))) & Qt::ItemIsEditable); // "Adı"
        const QModelIndex hucre = m->index(1, sonuc, m->index(0, 0));
        w->devamIzgara->setCurrentIndex(hucre);
        ASSERT_TRUE(m->setData(hucre, QStringLiteral("BASARILI")));
        EXPECT_EQ(m->data(hucre).toString(), QStringLiteral("BASARILI"));
        // Moving to the second plan stores the row; the plan beside follows.
        w->devamIzgara->setCurrentIndex(m->index(0, 0, m->index(1, 0)));
        EXPECT_FALSE(w->dtDevam->isEditing());
        EXPECT_EQ(w->dtPlan->value(QStringLiteral("ID")).toInt(), p2);
        ASSERT_EQ(w->dtKatilimci->rowCount(), 1);
        EXPECT_EQ(w->dtKatilimci->text(QStringLiteral("SICILNO")), QStringLiteral("P4"));
        personelSecilecek({QStringLiteral("P5"), QStringLiteral("P6")});
        w->katilimcilarSec();
        EXPECT_EQ(m->detailCount(1), 3);
        EXPECT_EQ(m->detailCount(0), 2);
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT PERSONELDEGERSONUC FROM EGITIMPERSONEL WHERE ID = %1").arg(k3))
                  .toString(),
              QStringLiteral("BASARILI"));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMPERSONEL WHERE EGITIMID = %1").arg(p2)).toInt(), 3);

    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET DUZELT = 0 WHERE SICILNO = 'P1' AND FORMID = 1010"));
    ui_->ekran(QStringLiteral("TfrmEgitimPlani"), [&](QDialog*) {
        EXPECT_FALSE(m->setData(m->index(0, sonuc, m->index(0, 0)), QStringLiteral("BASARISIZ")));
        EXPECT_FALSE(w->dtDevam->isEditing());
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM EGITIMPERSONEL WHERE PERSONELDEGERSONUC = 'BASARISIZ'"))
            .toInt(),
        0);
}

// The training and trainer pickers of a plan write only a pick; "Çıkış..." with nothing unsaved asks
// nothing.
TEST_F(EgitimPlaniTest, PickersWriteOnlyAPick)
{
    plan(QStringLiteral("KALITE"));
    auto* w = dmo_->form<TfrmEgitimPlani>();
    ui_->ekran(QStringLiteral("TfrmEgitimPlani"), [&](QDialog*) {
        ui_->pencereler[QStringLiteral("TfrmEgitimTanimlari")] = [](QDialog*) { return 0; };
        EXPECT_EQ(w->egitimSec(), QString());
        EXPECT_EQ(w->dtPlan->state(), DataSet::Browse);
        ui_->ekran(QStringLiteral("TfrmEgitimTanimlari"), [](QDialog* d) {
            auto* t = static_cast<TfrmEgitimTanimlari*>(d);
            EXPECT_FALSE(t->liste()->edit()); // the picker is read-only
            enter(t->izgara(), QStringLiteral("ISG"));
        });
        EXPECT_EQ(w->egitimSec(), QStringLiteral("ISG"));
        personelSecilecek({QStringLiteral("P3")});
        EXPECT_EQ(w->egitmenSec(), QStringLiteral("P3"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtPlan));
        EXPECT_EQ(w->dtPlan->text(QStringLiteral("EGITIMTANIMI")), QStringLiteral("İş Güvenliği"));
        EXPECT_EQ(w->dtPlan->text(QStringLiteral("ADISOYADI")), QStringLiteral("Mehmet Öz"));
        ui_->temizle();
        w->close();
        EXPECT_FALSE(ui_->gosterilenler.join(QLatin1Char('\n')).contains(QStringLiteral("soru:")));
    });
    dmo_->ui().showModal(w);
}

// The plan list shows every plan with its participants and hands the report the current plan's.
TEST_F(EgitimPlaniTest, PlanListGroupsParticipantsUnderTheirPlan)
{
    const int a = plan(), b = plan(QStringLiteral("KALITE"));
    katilimci(a, QStringLiteral("P2"));
    katilimci(a, QStringLiteral("P3"));
    katilimci(b, QStringLiteral("P4"));
    auto* w = dmo_->form<TfrmEgitimPlanListesi>();
    ui_->ekran(QStringLiteral("TfrmEgitimPlanListesi"), [&](QDialog*) {
        EXPECT_EQ(w->model->rowCount(), 2);
        EXPECT_EQ(w->model->detailCount(0), 2);
        EXPECT_EQ(w->model->detailCount(1), 1);
        w->izgara->setCurrentIndex(w->model->index(1, 0));
        EXPECT_EQ(w->dtKatilimci->rowCount(), 1);
        EXPECT_EQ(w->dtKatilimci->text(QStringLiteral("SICILNO")), QStringLiteral("P4"));
        EXPECT_FALSE(w->dtPlan->edit());
    });
    dmo_->ui().showModal(w);
}
