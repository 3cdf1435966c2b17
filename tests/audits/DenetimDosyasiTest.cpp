#include "DenetimTest.h"

#include "audits/TfrmDenetimKapsami.h"
#include "audits/TfrmTetkikDOFListesi.h"
#include "audits/TfrmTetkikDOFu.h"
#include "audits/TfrmTetkikHazirlik.h"
#include "platform/db/DataSet.h"
#include "platform/widgets/CardBinding.h"

#include <QButtonGroup>
#include <QTabWidget>

using kivra::db::DataSet;

namespace
{
QString yil()
{
    return QString::number(QDate::currentDate().year());
}
} // namespace

class DenetimDosyasiTest : public DenetimTest
{
protected:
    void SetUp() override
    {
        DenetimTest::SetUp();
        planUrt_ = plan(QStringLiteral("URT"), QStringLiteral("P1"));
        planKal_ = plan(QStringLiteral("KAL"), QStringLiteral("P2"));
        // The production department's question set.
        sql(QStringLiteral("INSERT INTO TETKIKBOLUMSORU (ID, DEPARTMANKODU) VALUES (900, 'URT')"));
        sql(QStringLiteral(
            "INSERT INTO TETKIKSORUBANKASI (SORUID, STANDARTMADDESI, SORUNO, SORU, SORUNOTU) VALUES "
            "(900, '7.5', 1, 'Kayıtlar tutuluyor mu?', 'Formlara bakınız')"));
        sql(QStringLiteral("INSERT INTO TETKIKSORUBANKASI (SORUID, STANDARTMADDESI, SORUNO, SORU) VALUES "
                           "(900, '8.5', 2, 'Talimatlar yerinde mi?')"));
    }
    // Shows the execution file on a plan and runs `act` in it.
    void dosyada(int planId, const std::function<void(TfrmTetkikHazirlik*)>& act)
    {
        auto* w = dmo_->form<TfrmTetkikHazirlik>();
        ui_->ekran(QStringLiteral("TfrmTetkikHazirlik"), [&](QDialog*) {
            ASSERT_TRUE(w->dtPlanlar->locate(QStringLiteral("ID"), planId));
            act(w);
        });
        dmo_->ui().showModal(w);
    }
    QStringList kontrolListesi(int planId)
    {
        return satirlar(QStringLiteral("SELECT BOLUM, STANDARTMADDESI, SORUNO, SORU, UYGUN, DOF FROM "
                                       "TETKIKBOLUMBAZINDASORULAR WHERE BOLUMIX = %1 ORDER BY SORUNO, ID")
                            .arg(planId));
    }
    int planUrt_ = 0;
    int planKal_ = 0;
};

// "Bölüm Soruları Aktar": the department's set is copied once into an empty checklist; a checklist
// with a hand-added row, or a department without a set, keeps what it has and is told so.
TEST_F(DenetimDosyasiTest, DepartmentQuestionsAreCopiedOnlyIntoAnEmptyChecklist)
{
    const QString mesaj = QStringLiteral(
        "mesaj: Daha Önceden Bölüm Soruları Aktarılmış veya Bölüm Bazında Soru Listesi Tanımlanmamış||");
    const int elle = plan(QStringLiteral("URT"), QStringLiteral("P1"));
    sql(QStringLiteral("INSERT INTO TETKIKBOLUMBAZINDASORULAR (BOLUMIX, SORU) VALUES (%1, 'Elle eklenen')")
            .arg(elle));
    const struct {
        int plan;
        QStringList sonra;
        bool mesajVar;
    } durumlar[] = {
        {planUrt_,
         {QStringLiteral("URT|7.5|1|Kayıtlar tutuluyor mu?|0|0"),
          QStringLiteral("URT|8.5|2|Talimatlar yerinde mi?|0|0")},
         false},
        {planUrt_, // a second time: already copied
         {QStringLiteral("URT|7.5|1|Kayıtlar tutuluyor mu?|0|0"),
          QStringLiteral("URT|8.5|2|Talimatlar yerinde mi?|0|0")},
         true},
        {elle, {QStringLiteral("URT||0|Elle eklenen|0|0")}, true},
        {planKal_, {}, true}, // no question set for the quality department
    };
    for (const auto& d : durumlar) {
        ui_->temizle();
        dosyada(d.plan, [](TfrmTetkikHazirlik* w) { w->bolumSorulariAktar(); });
        EXPECT_EQ(kontrolListesi(d.plan), d.sonra) << d.plan;
        EXPECT_EQ(ui_->gosterilenler.contains(mesaj), d.mesajVar) << d.plan;
    }
    // The copied question keeps its note for the action window.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SORUNOTU FROM TETKIKBOLUMBAZINDASORULAR WHERE SORUNO = 1")).toString(),
        QStringLiteral("Formlara bakınız"));
}

// The action flag of a question is whether an action exists for it: saving the action sets it and
// clears compliance, closing without saving leaves it as the actions say, deleting the action (after
// the question) clears it; a question with an action cannot be marked compliant.
TEST_F(DenetimDosyasiTest, ActionFlagAndComplianceFollowTheActionWindow)
{
    dosyada(planUrt_, [](TfrmTetkikHazirlik* w) { w->bolumSorulariAktar(); });
    sql(QStringLiteral("UPDATE TETKIKBOLUMBAZINDASORULAR SET UYGUN = 1 WHERE SORUNO = 1"));
    const int soru =
        deger(QStringLiteral("SELECT ID FROM TETKIKBOLUMBAZINDASORULAR WHERE SORUNO = 1")).toInt();
    auto* dof = dmo_->form<TfrmTetkikDOFu>();
    auto dofAc = [&](const std::function<void()>& act) {
        ui_->ekran(QStringLiteral("TfrmTetkikDOFu"), [&](QDialog*) { act(); });
        dosyada(planUrt_, [&](TfrmTetkikHazirlik* w) {
            w->sekmeler()->setCurrentIndex(TfrmTetkikHazirlik::Sorular);
            ASSERT_TRUE(w->dtSorular->locate(QStringLiteral("ID"), soru));
            w->soruIleIlgiliDofAc();
        });
    };
    const QString durum =
        QStringLiteral("SELECT UYGUN || '|' || DOF FROM TETKIKBOLUMBAZINDASORULAR WHERE ID = %1").arg(soru);

    // Closed without saving a new action: nothing is stored.
    dofAc([&] {
        EXPECT_EQ(dof->dtDOF->state(), DataSet::Insert);
        EXPECT_EQ(dof->soruMetni(), QStringLiteral("Kayıtlar tutuluyor mu?"));
        EXPECT_EQ(dof->soruNotu(), QStringLiteral("Formlara bakınız"));
    });
    EXPECT_EQ(dof->OnayOK, 0);
    EXPECT_EQ(deger(durum).toString(), QStringLiteral("1|0"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TETKIKDOF")).toInt(), 0);

    // "DÖF'ü Ekle": the action takes the number, the department and the responsible of its own plan.
    dofAc([&] { dof->dofEkle(); });
    EXPECT_EQ(dof->OnayOK, 1);
    EXPECT_EQ(deger(durum).toString(), QStringLiteral("0|1"));
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT RAPORNO, DEPARTMANKODU, SICILNO, TETKIKID, BOLUMIX, TETKIKTARIHI FROM "
                  "TETKIKDOF")),
              QStringList{QStringLiteral("00001\\%1|URT|P1|%2|%2|2026-03-02").arg(yil()).arg(planUrt_)});
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT SICILNO, BILGI FROM BILGILENDIRME WHERE TETKIK_DOF_ID IS NOT NULL")),
        QStringList{QStringLiteral("P1|Tetkik DOF Faaliyeti Acildi")});

    // Marking it compliant is refused and the box returns to unticked.
    ui_->temizle();
    dosyada(planUrt_, [&](TfrmTetkikHazirlik* w) {
        w->sekmeler()->setCurrentIndex(TfrmTetkikHazirlik::Sorular);
        ASSERT_TRUE(w->dtSorular->locate(QStringLiteral("ID"), soru));
        ASSERT_TRUE(w->dtSorular->edit());
        w->dtSorular->setValue(QStringLiteral("UYGUN"), 1);
        EXPECT_EQ(w->dtSorular->value(QStringLiteral("UYGUN")).toInt(), 0);
        EXPECT_TRUE(w->dtSorular->post());
    });
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral(
        "mesaj: Bu soru ile ilgili DÖF açılmış. Lütfen Öncelikle DÖF Silerek tekrar deneyiniz...||")));
    EXPECT_EQ(deger(durum).toString(), QStringLiteral("0|1"));
    // The database holds to it too.
    sql(QStringLiteral("UPDATE TETKIKBOLUMBAZINDASORULAR SET UYGUN = 1 WHERE ID = %1").arg(soru));
    EXPECT_EQ(deger(durum).toString(), QStringLiteral("0|1"));

    // Reopened from the same question: the first action, not a second; closing without saving keeps it.
    dofAc([&] {
        EXPECT_EQ(dof->dtDOF->state(), DataSet::Edit);
        EXPECT_EQ(dof->dtDOF->text(QStringLiteral("RAPORNO")), QStringLiteral("00001\\") + yil());
    });
    EXPECT_EQ(dof->OnayOK, 0);
    EXPECT_EQ(deger(durum).toString(), QStringLiteral("0|1"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TETKIKDOF")).toInt(), 1);

    // "DÖF'ü Sil" asks first: No keeps the action, Yes deletes it and its notifications.
    ui_->cevaplar = {QMessageBox::No};
    dofAc([&] { dof->dofSil(); });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TETKIKDOF")).toInt(), 1);
    ui_->cevaplar = {QMessageBox::Yes};
    dofAc([&] { dof->dofSil(); });
    EXPECT_EQ(dof->OnayOK, 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TETKIKDOF")).toInt(), 0);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE TETKIK_DOF_ID IS NOT NULL")).toInt(),
        0);
    EXPECT_EQ(deger(durum).toString(), QStringLiteral("0|0"));
    sql(QStringLiteral("UPDATE TETKIKBOLUMBAZINDASORULAR SET UYGUN = 1 WHERE ID = %1").arg(soru));
    EXPECT_EQ(deger(durum).toString(), QStringLiteral("1|0"));
    // The series advanced once per stored action, also for the deleted one.
    EXPECT_EQ(deger(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 11")).toInt(), 1);
}

// The action window's result and follow-up: "Kapatıldı" closes the action, "DÖF Tekrarı" reopens it; a
// follow-up person named later is told then and a change moves the notice; the closed and open views.
TEST_F(DenetimDosyasiTest, ActionResultFollowUpAndListViews)
{
    sql(QStringLiteral("INSERT INTO TETKIKBOLUMBAZINDASORULAR (ID, BOLUMIX, SORU) VALUES (501, %1, 'S1')")
            .arg(planUrt_));
    sql(QStringLiteral("INSERT INTO TETKIKDOF (BOLUMIX, SORUID) VALUES (%1, 501)").arg(planUrt_));
    const int id = deger(QStringLiteral("SELECT ID FROM TETKIKDOF")).toInt();
    auto* dof = dmo_->form<TfrmTetkikDOFu>();
    dof->GirisModu = 2;
    dof->KayitID = id;
    ui_->ekran(QStringLiteral("TfrmTetkikDOFu"), [&](QDialog*) {
        ASSERT_EQ(dof->dtDOF->value(QStringLiteral("ID")).toInt(), id);
        dof->sonucGrubu()->button(0)->click(); // "Kapatıldı"
        EXPECT_EQ(dof->dtDOF->value(QStringLiteral("OK")).toInt(), 1);
        dof->dtDOF->setValue(QStringLiteral("TAKIPSICILNO"), QStringLiteral("P3"));
        dof->dtDOF->setValue(QStringLiteral("KAPATILMATARIHI"), QDate(2026, 6, 1));
        dof->dofEkle();
    });
    dmo_->ui().showModal(dof);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT OK, SONUC, KAPATILMATARIHI FROM TETKIKDOF")),
              QStringList{QStringLiteral("1|0|2026-06-01")});
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT SICILNO FROM BILGILENDIRME WHERE TETKIK_DOFTAKIP_ID IS NOT NULL")),
        QStringList{QStringLiteral("P3")});
    sql(QStringLiteral("UPDATE TETKIKDOF SET TAKIPSICILNO = 'P2'"));
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT SICILNO FROM BILGILENDIRME WHERE TETKIK_DOFTAKIP_ID IS NOT NULL")),
        QStringList{QStringLiteral("P2")});

    auto* liste = dmo_->form<TfrmTetkikDOFListesi>();
    ui_->ekran(QStringLiteral("TfrmTetkikDOFListesi"), [&](QDialog*) {
        EXPECT_EQ(liste->liste()->rowCount(), 1);
        liste->goster(TfrmTetkikDOFListesi::Acik);
        EXPECT_EQ(liste->liste()->rowCount(), 0);
        liste->goster(TfrmTetkikDOFListesi::Kapali);
        ASSERT_EQ(liste->liste()->rowCount(), 1);
        // A double click opens the action by its id.
        ui_->ekran(QStringLiteral("TfrmTetkikDOFu"), [&](QDialog*) {
            EXPECT_EQ(dof->GirisModu, 2);
            EXPECT_EQ(dof->dtDOF->value(QStringLiteral("ID")).toInt(), id);
            dof->sonucGrubu()->button(1)->click(); // "DÖF Tekrarı"
            dof->dofEkle();
        });
        liste->dofAc(0);
        EXPECT_EQ(liste->liste()->rowCount(), 0); // read again: no longer closed
        liste->goster(TfrmTetkikDOFListesi::Acik);
        EXPECT_EQ(liste->liste()->rowCount(), 1);
    });
    dmo_->ui().showModal(liste);
    // An action id that finds nothing is said so and opens nothing.
    ui_->temizle();
    dof->GirisModu = 2;
    dof->KayitID = 99999;
    dmo_->ui().showModal(dof);
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Dikkat Aradığınız Tetkik DÖF Kaydı Bulunamamıştır...||")));
}

// "Denetim Tamamlandı" closes only an audit whose every question is assessed and writes 0 over an
// earlier 1 otherwise; the report row is made on the first visit and numbered when stored.
TEST_F(DenetimDosyasiTest, AuditClosesOnlyWhenEveryQuestionIsAssessed)
{
    sql(QStringLiteral("INSERT INTO TETKIKDEGERLENDIRME VALUES ('A', 'Uygun')"));
    const QString onizleme = dmo_->OtomatikNo(105);
    dosyada(planUrt_, [&](TfrmTetkikHazirlik* w) {
        EXPECT_EQ(w->sekmeler()->currentIndex(), TfrmTetkikHazirlik::Raporlar);
        EXPECT_EQ(w->dtRapor->state(), DataSet::Insert);
        EXPECT_EQ(w->dtRapor->text(QStringLiteral("DENETIMNO")), onizleme);
        EXPECT_EQ(deger(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 105")).toInt(),
                  0);
        w->kayitEt();
        w->bolumSorulariAktar();
    });
    EXPECT_EQ(satirlar(QStringLiteral("SELECT DENETIMNO, DENETIMOK FROM TETKIKDETAYRAPORU")),
              QStringList{QStringLiteral("00001\\%1|0").arg(yil())});
    const QString mesaj =
        QStringLiteral("mesaj: Dikkat Tetkik için Hazırlanmış Tüm Soruların Kontrol Edilmediği "
                       "Görülmektedir. Denetim Kapatılamaz...||");
    const struct {
        const char* degerlendirme; // marks of question 2 (question 1 is compliant)
        int ok;
    } durumlar[] = {{"UYGUN = 1", 1},   {"UYGUN = 0", 0},
                    {"GOZLEM = 1", 1},  {"GOZLEM = 0, SONUC = NULL", 0},
                    {"SONUC = 'A'", 1}, {"SONUC = NULL, TAVSIYE = 0", 0},
                    {"TAVSIYE = 1", 1}};
    sql(QStringLiteral("UPDATE TETKIKBOLUMBAZINDASORULAR SET UYGUN = 1 WHERE SORUNO = 1"));
    for (const auto& d : durumlar) {
        sql(QStringLiteral("UPDATE TETKIKBOLUMBAZINDASORULAR SET %1 WHERE SORUNO = 2")
                .arg(QLatin1String(d.degerlendirme)));
        ui_->temizle();
        dosyada(planUrt_, [](TfrmTetkikHazirlik* w) { w->denetimTamamlandi(); });
        EXPECT_EQ(deger(QStringLiteral("SELECT DENETIMOK FROM TETKIKDETAYRAPORU")).toInt(), d.ok)
            << d.degerlendirme;
        EXPECT_EQ(ui_->gosterilenler.contains(mesaj), d.ok == 0) << d.degerlendirme;
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TETKIKDETAYRAPORU")).toInt(), 1);
}

// Two workstations at once: a report and an action are numbered from their own series side by side;
// two actions never share a number (the second waits for the first and is refused, then saved again).
TEST_F(DenetimDosyasiTest, TwoConnectionsNumberReportsAndActionsAtOnce)
{
    sql(QStringLiteral("INSERT INTO TETKIKBOLUMBAZINDASORULAR (ID, BOLUMIX, SORU) VALUES (601, %1, 'S1')")
            .arg(planUrt_));
    sql(QStringLiteral("INSERT INTO TETKIKBOLUMBAZINDASORULAR (ID, BOLUMIX, SORU) VALUES (602, %1, 'S2')")
            .arg(planUrt_));
    auto ekle = [](QSqlDatabase db, const QString& sql) {
        QSqlQuery q(db);
        return q.exec(sql) ? QStringLiteral("tamam") : QStringLiteral("hata: ") + q.lastError().text();
    };
    QString rapor, ikinciDof;
    ASSERT_NO_FATAL_FAILURE(ikiIstasyon(
        [&](QSqlDatabase a) {
            EXPECT_EQ(ekle(a, QStringLiteral("INSERT INTO TETKIKDOF (BOLUMIX, SORUID) VALUES (%1, 601)")
                                  .arg(planUrt_)),
                      QStringLiteral("tamam"));
        },
        [&](QSqlDatabase db) {
            rapor = ekle(
                db, QStringLiteral("INSERT INTO TETKIKDETAYRAPORU (TETKIKID) VALUES (%1)").arg(planKal_));
            ikinciDof = ekle(
                db, QStringLiteral("INSERT INTO TETKIKDOF (BOLUMIX, SORUID) VALUES (%1, 602)").arg(planUrt_));
        }));
    EXPECT_EQ(rapor, QStringLiteral("tamam"));
    if (ikinciDof != QStringLiteral("tamam"))
        sql(QStringLiteral("INSERT INTO TETKIKDOF (BOLUMIX, SORUID) VALUES (%1, 602)").arg(planUrt_));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SORUID, RAPORNO FROM TETKIKDOF ORDER BY RAPORNO")),
              (QStringList{QStringLiteral("601|00001\\") + yil(), QStringLiteral("602|00002\\") + yil()}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT DENETIMNO FROM TETKIKDETAYRAPORU")),
              QStringList{QStringLiteral("00001\\") + yil()});
}

// An action tells only the persons it names: none without a responsible or a follow-up person; a person
// named later is told then, and a change moves the notice instead of adding one.
TEST_F(DenetimDosyasiTest, ActionNotificationsFollowThePersonsItNames)
{
    const int p = plan(QStringLiteral("URT"), QStringLiteral("P1"));
    sql(QStringLiteral("UPDATE TETKIKPLANI SET SORUMLUSICILNO = NULL WHERE ID = %1").arg(p));
    sql(QStringLiteral("INSERT INTO TETKIKBOLUMBAZINDASORULAR (ID, BOLUMIX, SORU) VALUES (801, %1, 'S')")
            .arg(p));
    sql(QStringLiteral(
            "INSERT INTO TETKIKDOF (BOLUMIX, SORUID, ONGORUKAPANMATARIHI) VALUES (%1, 801, '2026-07-01')")
            .arg(p));
    const QString sorgu = QStringLiteral("SELECT SICILNO, BILGI, TARIH FROM BILGILENDIRME WHERE "
                                         "TETKIK_DOF_ID IS NOT NULL OR TETKIK_DOFTAKIP_ID IS NOT "
                                         "NULL ORDER BY ID");
    EXPECT_TRUE(satirlar(sorgu).isEmpty());
    const struct {
        const char* degisiklik;
        QStringList sonra;
    } adimlar[] = {
        {"TAKIPSICILNO = 'P3'", {QStringLiteral("P3|Tetkik DOF Faaliyeti Takibi|2026-07-01")}},
        {"TAKIPSICILNO = 'P2', ONGORUKAPANMATARIHI = '2026-08-01'",
         {QStringLiteral("P2|Tetkik DOF Faaliyeti Takibi|2026-08-01")}},
        {"SICILNO = 'P1'",
         {QStringLiteral("P2|Tetkik DOF Faaliyeti Takibi|2026-08-01"),
          QStringLiteral("P1|Tetkik DOF Faaliyeti Acildi|2026-03-02")}},
        {"SICILNO = 'P3'",
         {QStringLiteral("P2|Tetkik DOF Faaliyeti Takibi|2026-08-01"),
          QStringLiteral("P3|Tetkik DOF Faaliyeti Acildi|2026-03-02")}},
    };
    for (const auto& a : adimlar) {
        sql(QStringLiteral("UPDATE TETKIKDOF SET %1").arg(QLatin1String(a.degisiklik)));
        EXPECT_EQ(satirlar(sorgu), a.sonra) << a.degisiklik;
    }
}
