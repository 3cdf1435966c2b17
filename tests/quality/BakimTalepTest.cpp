/*
 * Plays user sessions in the maintenance request, failure list and planning windows and then
 * checks the tables they wrote. A session is a handler registered under the window's class name
 * with ui_->ekran; it runs when yetkiyleAc opens that window, so it has to be registered first.
 * Answers to questions wait in ui_->cevaplar, and the texts shown gather in ui_->gosterilenler
 * until temizle clears them. A form pointer stays usable across openings, so its mode and record
 * id are set before it is opened again.
 */
#include "EkipmanTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DateBox.h"
#include "quality/TfrmBakimArizaListesi.h"
#include "quality/TfrmBakimPlanlama.h"
#include "quality/TfrmBakimTalebi.h"
#include "quality/TfrmMakinaListesi.h"
#include "quality/rules/BakimPlani.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>

using kivra::db::postAlone;

// Subscribes a person to the action with number no. The subscription row refers to the action's
// ID, so the SELECT translates the number first; a number not in KIVRAAKSIYON inserts no row and
// raises no error. The second argument must be a string literal because QStringLiteral wraps it.
#define ABONE(no, sicil)                                                                                     \
    sql(QStringLiteral(                                                                                      \
            "INSERT INTO KIVRAAKSIYONLISTESI (AKSIYONID, SICILNO) SELECT ID, '%2' FROM KIVRAAKSIYON "        \
            "WHERE AKSIYONNO = %1")                                                                          \
            .arg(no)                                                                                         \
            .arg(QStringLiteral(sicil)))

// A request made in the window: number from series 7 and time from the server whatever was shown, the
// requester the logged-in user, subscribers of 100 told; closing it tells those of 110 once, however
// often the closed request is saved again.
TEST_F(EkipmanTest, RequestNumbersTimesAndNotifications)
{
    makina(QStringLiteral("PRES"));
    ABONE(100, "P2");
    ABONE(110, "P3");
    auto* w = dmo_->form<TfrmBakimTalebi>();
    w->GirisModu = TfrmBakimTalebi::YeniTalep;
    QString onizleme;
    // The handler only gets registered here; it runs inside yetkiyleAc(w) below, which is why
    // onizleme is filled by the time the table is checked.
    ui_->ekran(QStringLiteral("TfrmBakimTalebi"), [&](QDialog* d) {
        EXPECT_EQ(w->dtTalep->text(QStringLiteral("TALEPSICILNO")), QStringLiteral("P1"));
        onizleme = w->dtTalep->text(QStringLiteral("TALEPNO"));
        EXPECT_FALSE(onizleme.isEmpty());
        // The machine list opens from within makinaSec, so its handler must be in place before
        // that call.
        ui_->ekran(QStringLiteral("TfrmMakinaListesi"), [&](QDialog* l) {
            enter(static_cast<TfrmMakinaListesi*>(l)->izgara(), QStringLiteral("PRES"));
        });
        EXPECT_EQ(w->makinaSec(), QStringLiteral("PRES"));
        // A time typed into the request time is not the request's time.
        w->dtTalep->setValue(QStringLiteral("TALEPZAMANI"), QDateTime(QDate(2001, 1, 1), QTime(1, 0)));
        w->dtTalep->setValue(QStringLiteral("ARIZAACIKLAMA"), QStringLiteral("Yağ kaçırıyor"));
        ekranVeGoruntusu(d, "bakim_talebi", 100);
        EXPECT_TRUE(w->kaydet());
    });
    yetkiyleAc(w);
    const QString no = onizleme;
    // The number shown before saving must be the one stored, and the year must be the current one
    // although 2001 was typed into the field.
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT TALEPNO, TALEPSICILNO, MAKINAKODU, EXTRACT(YEAR FROM TALEPZAMANI) FROM "
                  "BAKIMTALEP")),
              QStringList{QStringLiteral("%1|P1|PRES|%2").arg(no).arg(QDate::currentDate().year())});
    // One saved request leaves the counter at 1: showing the number and storing it take a single
    // number between them.
    EXPECT_EQ(deger(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 7")).toInt(), 1);
    // P3, subscribed to 110, has no row yet because the request is still open.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SICILNO, BILGI, ACIKLAMA FROM BILGILENDIRME")),
              QStringList{QStringLiteral("P2|Bakim Talebi|%1 nolu Bakım Talebi yapılmıştır...").arg(no)});

    const int id = deger(QStringLiteral("SELECT ID FROM BAKIMTALEP")).toInt();
    // The same form object now shows a stored record: the mode selects viewing and KayitID names
    // the row.
    w->GirisModu = TfrmBakimTalebi::TalepGoster;
    w->KayitID = id;
    ui_->ekran(QStringLiteral("TfrmBakimTalebi"), [&](QDialog*) {
        // A failing ASSERT inside a handler leaves only the lambda; the test itself continues
        // after yetkiyleAc.
        ASSERT_TRUE(w->dtTalep->edit());
        w->dtTalep->setValue(QStringLiteral("BAKIMBITIS"), QDateTime(QDate(2027, 2, 3), QTime(10, 0)));
        w->dtTalep->setValue(QStringLiteral("BAKIMOK"), 1);
        ASSERT_TRUE(w->kaydet());
    });
    yetkiyleAc(w);
    // Second save of a request that is already closed, changing a field that has nothing to do
    // with closing.
    ui_->ekran(QStringLiteral("TfrmBakimTalebi"), [&](QDialog*) {
        ASSERT_TRUE(w->dtTalep->edit());
        w->dtTalep->setValue(QStringLiteral("BAKIMACIKLAMA"), QStringLiteral("Conta değişti"));
        ASSERT_TRUE(w->kaydet());
    });
    yetkiyleAc(w);
    // Two saves with BAKIMOK set give one row. Its date is the day of BAKIMBITIS, so 2027-02-03
    // 10:00 becomes 2027-02-03, and BAKIM_TAMAM_ID leads back to the request.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT SICILNO, TARIH, BAKIM_TAMAM_ID FROM BILGILENDIRME WHERE BILGI = "
                                "'Bakim Tamamlandi'")),
        QStringList{QStringLiteral("P3|2027-02-03|%1").arg(id)});
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join('\n').toStdString();
}

// Deleting asks first; No keeps the request; Yes takes its causes, costs and notifications with it. A
// request number that finds nothing opens nothing.
TEST_F(EkipmanTest, RequestDeleteAsksAndTakesItsRows)
{
    makina(QStringLiteral("PRES"));
    ABONE(100, "P2");
    sql(QStringLiteral("INSERT INTO BAKIMTALEP (TALEPSICILNO, MAKINAKODU) VALUES ('P1', 'PRES')"));
    const int id = deger(QStringLiteral("SELECT ID FROM BAKIMTALEP")).toInt();
    // One cause and one cost row hang on the request, so the final count can show that they went
    // with it.
    sql(QStringLiteral("INSERT INTO BAKIMARIZAANALIZI (BAKIMID, ARIZAKODU) VALUES (%1, 'A')").arg(id));
    sql(QStringLiteral("INSERT INTO BAKIMARIZAMALIYET (BAKIMTALEPID, MALIYETKODU, TUTAR) VALUES (%1, 'M', 5)")
            .arg(id));
    auto* w = dmo_->form<TfrmBakimTalebi>();
    w->GirisModu = TfrmBakimTalebi::TalepGoster;
    w->KayitID = id;
    // Holds a single answer: the first sil() uses up the No, and the later one, with nothing
    // queued, goes through as confirmed.
    ui_->cevaplar = {QMessageBox::No};
    ui_->ekran(QStringLiteral("TfrmBakimTalebi"), [&](QDialog*) {
        EXPECT_EQ(w->dtTalep->rowCount(), 1);
        EXPECT_FALSE(w->sil());
    });
    yetkiyleAc(w);
    EXPECT_EQ(sayi(QStringLiteral("BAKIMTALEP")), 1);
    w->KayitID = id;
    ui_->ekran(QStringLiteral("TfrmBakimTalebi"), [&](QDialog*) { EXPECT_TRUE(w->sil()); });
    yetkiyleAc(w);
    // Counts cannot be negative, so a sum of 0 means that all four tables are empty.
    EXPECT_EQ(sayi(QStringLiteral("BAKIMTALEP")) + sayi(QStringLiteral("BAKIMARIZAANALIZI")) +
                  sayi(QStringLiteral("BAKIMARIZAMALIYET")) + sayi(QStringLiteral("BILGILENDIRME")),
              0);
    // Clears the earlier texts, so the message looked for below can only come from the next
    // opening. The handler goes too, as it would try to delete again.
    ui_->temizle();
    ui_->pencereler.remove(QStringLiteral("TfrmBakimTalebi"));
    // This id belongs to the request just deleted, which makes it a number that finds nothing.
    w->KayitID = id;
    yetkiyleAc(w);
    EXPECT_TRUE(ui_->gosterilenler.join('|').contains(QStringLiteral("Kayıt Bulunamadı")))
        << ui_->gosterilenler.join('\n').toStdString();
}

// Without the rights of 1420 a request, its causes and costs are not written, nor deleted.
TEST_F(EkipmanTest, RequestWritesPassTheGuardsOf1420)
{
    makina(QStringLiteral("PRES"));
    sql(QStringLiteral("INSERT INTO BAKIMTALEP (TALEPSICILNO, MAKINAKODU) VALUES ('P1', 'PRES')"));
    const int id = deger(QStringLiteral("SELECT ID FROM BAKIMTALEP")).toInt();
    // P2 can enter both windows but lacks the insert, edit and delete rights of 1420.
    kullaniciP2({1420, 1430}, 1420,
                {QStringLiteral("EKLE"), QStringLiteral("DUZELT"), QStringLiteral("SIL")});
    auto* w = dmo_->form<TfrmBakimTalebi>();
    w->GirisModu = TfrmBakimTalebi::TalepGoster;
    w->KayitID = id;
    ui_->ekran(QStringLiteral("TfrmBakimTalebi"), [&](QDialog*) {
        // The refusal comes when the edit or append begins, before a value could be typed.
        EXPECT_FALSE(w->dtTalep->edit());
        EXPECT_FALSE(w->dtAriza->append());
        EXPECT_FALSE(w->dtMaliyet->append());
        EXPECT_FALSE(w->sil());
    });
    yetkiyleAc(w);
    EXPECT_EQ(sayi(QStringLiteral("BAKIMTALEP")), 1);
    // The right is checked before the question: a refused delete must not ask the user anything.
    EXPECT_TRUE(ui_->gosterilenler.filter(QStringLiteral("soru:")).isEmpty());
    // The failure list opens the request by its row.
    auto* l = dmo_->form<TfrmBakimArizaListesi>();
    // The inner handler replaces the one above for TfrmBakimTalebi, so the opening from the list
    // checks the record instead of trying the refused writes again.
    ui_->ekran(QStringLiteral("TfrmBakimArizaListesi"), [&](QDialog* d) {
        ekranVeGoruntusu(d, "bakim_ariza_listesi", 80);
        ui_->ekran(QStringLiteral("TfrmBakimTalebi"),
                   [&](QDialog*) { EXPECT_EQ(w->dtTalep->value(QStringLiteral("ID")).toInt(), id); });
        l->satirAc();
    });
    yetkiyleAc(l);
    // Nothing was cleared in between, so the two openings are the direct one and the one from the
    // list row.
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("pencere: TfrmBakimTalebi")).size(), 2);
}

// The planning window generates for the selected machine or all, tells the user, and refuses without the
// insert right of 1410; the period group delete asks and keeps realised rows.
TEST_F(EkipmanTest, PlanningWindow)
{
    const int m1 = makina(QStringLiteral("M1"));
    const int m2 = makina(QStringLiteral("M2"));
    const int p1 = periyot(m1, QStringLiteral("AY"), 30, 1);
    periyot(m2, QStringLiteral("AY"), 30);
    auto* w = dmo_->form<TfrmBakimPlanlama>();
    ui_->ekran(QStringLiteral("TfrmBakimPlanlama"), [&](QDialog* d) {
        EXPECT_EQ(w->planYili->value(), QDate::currentDate().year());
        EXPECT_EQ(w->bitis->dateTime().time().hour(), 23);
        // Fixed dates make the plan independent of today. With a period of 30 days, 2027-01-01 and
        // 2027-01-31 fall in the range, and the next date, 2027-03-02, lies after its end.
        w->baslama->setDateTime(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
        w->bitis->setDateTime(QDateTime(QDate(2027, 3, 1), QTime(0, 0)));
        w->planYili->setValue(2027);
        w->sadeceSecilen->setChecked(true);
        // With sadeceSecilen checked, the current row of dtMakina decides which machine is
        // planned.
        ASSERT_TRUE(w->dtMakina->locate(QStringLiteral("ID"), m1));
        EXPECT_TRUE(w->planla());
        w->sadeceSecilen->setChecked(false);
        EXPECT_TRUE(w->planla());
        // Planning the same range again must not double the rows: M1 is planned three times by now
        // and still has two.
        EXPECT_TRUE(w->planla());
        ekranVeGoruntusu(d, "bakim_planlama", 80);
        w->sayfalar()->setCurrentIndex(1);
        // Two rows are those of the selected M1; both machines together would give four.
        EXPECT_EQ(w->dtPlan->rowCount(), 2);
        ekranVeGoruntusu(d, "bakim_planlama_liste", 80);
        sql(QStringLiteral(
                "UPDATE BAKIMPLANI SET GERCEKLESME = 1 WHERE BAKIMID = %1 AND BASLAMA = '2027-01-01'")
                .arg(p1));
        // The No serves the first call; the second finds no queued answer and deletes.
        ui_->cevaplar = {QMessageBox::No};
        EXPECT_FALSE(w->periyotGrubunuSil());
        EXPECT_TRUE(w->periyotGrubunuSil());
    });
    yetkiyleAc(w);
    // One message for each of the three planla() calls.
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Bakımlar Bakim Planına Aktarılma İşlemi")).size(), 3);
    // M1 keeps its realised row of 2027-01-01 and loses 2027-01-31, while both rows of M2 stay
    // because they belong to another period group.
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT MAKINAKODU, BASLAMA, GERCEKLESME FROM BAKIMPLANI ORDER BY MAKINAKODU, "
                  "BASLAMA")),
              (QStringList{"M1|2027-01-01|1", "M2|2027-01-01|", "M2|2027-01-31|"}));
    // The period definition of M1 went with its group; that of M2 is left.
    EXPECT_EQ(sayi(QStringLiteral("BAKIMPERIYODIKTANIMLARI")), 1);

    kullaniciP2({1410}, 1410, {QStringLiteral("EKLE")});
    ui_->ekran(QStringLiteral("TfrmBakimPlanlama"), [&](QDialog*) { EXPECT_FALSE(w->planla()); });
    yetkiyleAc(w);
    // Still the three rows from before, so the refused planning wrote nothing.
    EXPECT_EQ(sayi(QStringLiteral("BAKIMPLANI")), 3);
}
