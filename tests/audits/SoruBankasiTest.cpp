#include "DenetimTest.h"
#include "platform/db/TransactionScope.h"

#include "audits/TfrmAnketSoruBankasi.h"
#include "audits/TfrmSoruBankasi.h"
#include "audits/TfrmTetkikBolumceSoru.h"
#include "audits/TfrmTetkikGenelSorulari.h"
#include "platform/db/DataSet.h"
#include "platform/widgets/DataGrid.h"

#include <QCheckBox>
#include <QItemSelectionModel>

// A general bank of 40 questions (numbers repeat: 1..20 twice) and a set for the production department.
class SoruBankasiTest : public DenetimTest
{
protected:
    void SetUp() override
    {
        DenetimTest::SetUp();
        for (int i = 1; i <= 40; ++i)
            sql(QStringLiteral(
                    "INSERT INTO TETKIKSORULISTESI (SORUNO, STANDARTMADDESI, SORU, SORUNOTLARI) VALUES "
                    "(%1, '%2', 'Soru %3', 'Not %3')")
                    .arg((i - 1) % 20 + 1)
                    .arg(i <= 20 ? QStringLiteral("7.1") : QStringLiteral("8.2"))
                    .arg(i));
        sql(QStringLiteral("INSERT INTO TETKIKBOLUMSORU (ID, DEPARTMANKODU) VALUES (900, 'URT')"));
    }
    // Opens the department sets on the production set and runs "Sadece Seçili Soruları Aktar" with `act`
    // done in the general bank.
    void seciliAktar(const std::function<void(TfrmTetkikGenelSorulari*)>& act)
    {
        auto* w = dmo_->form<TfrmSoruBankasi>();
        ui_->ekran(QStringLiteral("TfrmTetkikGenelSorulari"),
                   [&](QDialog* d) { act(static_cast<TfrmTetkikGenelSorulari*>(d)); });
        ui_->ekran(QStringLiteral("TfrmSoruBankasi"), [&](QDialog*) {
            ASSERT_TRUE(w->dtSetler->locate(QStringLiteral("ID"), 900));
            w->seciliSorulariAktar();
        });
        dmo_->ui().showModal(w);
    }
    QStringList kume()
    {
        return satirlar(QStringLiteral(
            "SELECT BOLUM || ':' || SORU || ':' || SORUNOTU FROM TETKIKSORUBANKASI ORDER BY ID"));
    }
};

// The transfer picker hands back row ids: 31 selected rows pass the first 30 (a repeated question number
// copies each selected row, not another row of the same number); a filter of 5 copies those 5; closing
// without a transfer button copies nothing.
TEST_F(SoruBankasiTest, SelectedAndFilteredQuestionsAreCopiedAsChosen)
{
    // Closed without pressing a transfer button.
    seciliAktar([](TfrmTetkikGenelSorulari* g) { EXPECT_TRUE(g->liste()->isReadOnly()); });
    EXPECT_TRUE(kume().isEmpty());

    // 31 selected: the first 30 in the order shown.
    seciliAktar([&](TfrmTetkikGenelSorulari* g) {
        g->cokluSecim()->setChecked(true);
        auto* grid = g->izgara();
        grid->sortByColumn(-1, Qt::AscendingOrder);
        grid->clearSelection();
        for (int r = 5; r < 36; ++r)
            grid->selectionModel()->select(grid->model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        g->cokluSecilenleriAktar();
        EXPECT_EQ(g->SonSecilen, 29);
    });
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Ctrl tuşuna basarak en fazla 30 tane seçim yapabilirsiniz...||")));
    QStringList beklenen;
    // The bank is shown by number, then by id: rows 5..34 of that order.
    const QStringList sirali = satirlar(QStringLiteral("SELECT 'URT:' || SORU || ':' || SORUNOTLARI FROM "
                                                       "TETKIKSORULISTESI ORDER BY SORUNO, ID"));
    beklenen = sirali.mid(5, 30);
    EXPECT_EQ(kume(), beklenen);

    // A filter that leaves 5 rows, then the window is closed by the user.
    sql(QStringLiteral("DELETE FROM TETKIKSORUBANKASI"));
    seciliAktar([&](TfrmTetkikGenelSorulari* g) {
        g->izgara()->filterModel()->setColumnFilter(
            3, QStringLiteral("Soru 31 or Soru 32 or Soru 33 or Soru 34 or Soru 35"));
        ASSERT_EQ(g->izgara()->model()->rowCount(), 5);
        g->filtrelenmisleriAktar();
        EXPECT_TRUE(g->isVisible()); // stays open until the user closes it
    });
    EXPECT_EQ(kume(), (QStringList{QStringLiteral("URT:Soru 31:Not 31"), QStringLiteral("URT:Soru 32:Not 32"),
                                   QStringLiteral("URT:Soru 33:Not 33"), QStringLiteral("URT:Soru 34:Not 34"),
                                   QStringLiteral("URT:Soru 35:Not 35")}));
    EXPECT_TRUE(
        dmo_->form<TfrmTetkikGenelSorulari>()->filtreliSatirIdleri().isEmpty()); // released by the caller
}

// "Tüm Soruları Aktar" asks first and copies the whole bank; the insert right of 1310 applies to it; a
// double click in the set grid closes the window.
TEST_F(SoruBankasiTest, WholeBankCopyAsksAndIsGuarded)
{
    auto* w = dmo_->form<TfrmSoruBankasi>();
    auto tumu = [&] {
        ui_->ekran(QStringLiteral("TfrmSoruBankasi"), [&](QDialog*) {
            ASSERT_TRUE(w->dtSetler->locate(QStringLiteral("ID"), 900));
            w->tumSorulariAktar();
        });
        dmo_->ui().showModal(w);
    };
    ui_->cevaplar = {QMessageBox::No};
    tumu();
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral(
        "soru: Tetkik Soru Bankasındaki Tüm Soruları Seçili Departman için Aktarmak İstermisiniz..?")));
    EXPECT_TRUE(kume().isEmpty());
    tumu();
    EXPECT_EQ(kume().size(), 40);

    sql(QStringLiteral("INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P2', 'ayse', 'x')"));
    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET EKLE = 0 WHERE FORMID = 1310"));
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P2");
    dmo_->Oturum.SuperKullanici = 0;
    tumu();
    EXPECT_EQ(kume().size(), 40);
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz....||")));

    ui_->ekran(QStringLiteral("TfrmSoruBankasi"), [&](QDialog*) {
        auto* grid = w->setIzgara();
        const QModelIndex i = grid->model()->index(0, 1);
        emit grid->doubleClicked(i);
        EXPECT_FALSE(w->isVisible());
    });
    dmo_->ui().showModal(w);
}

// The department-question picker lists the department's questions read-only; "Çıkış..." after an
// earlier pick reports no pick.
TEST_F(SoruBankasiTest, DepartmentQuestionPicker)
{
    sql(QStringLiteral(
        "INSERT INTO TETKIKSORUBANKASI (SORUID, STANDARTMADDESI, STANDARTTANIMI, SORUNO, SORU, SORUNOTU) "
        "VALUES (900, '7.5', 'Kayıtlar', 1, 'Kayıtlar tutuluyor mu?', 'Formlar')"));
    sql(QStringLiteral("INSERT INTO TETKIKBOLUMSORU (ID, DEPARTMANKODU) VALUES (901, 'KAL')"));
    sql(QStringLiteral(
        "INSERT INTO TETKIKSORUBANKASI (SORUID, SORUNO, SORU) VALUES (901, 1, 'Başka bölüm')"));
    auto* w = dmo_->form<TfrmTetkikBolumceSoru>();
    w->Bolum = QStringLiteral("URT");
    ui_->ekran(QStringLiteral("TfrmTetkikBolumceSoru"), [&](QDialog*) {
        EXPECT_EQ(w->liste()->rowCount(), 1);
        EXPECT_TRUE(w->liste()->isReadOnly());
        enter(w->izgara(), QStringLiteral("7.5"));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_EQ(QStringList({w->StandartMaddesi, w->StandartTanimi, w->Soru, w->SoruNotu}),
              (QStringList{QStringLiteral("7.5"), QStringLiteral("Kayıtlar"),
                           QStringLiteral("Kayıtlar tutuluyor mu?"), QStringLiteral("Formlar")}));
    ui_->ekran(QStringLiteral("TfrmTetkikBolumceSoru"), [](QDialog*) {});
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 0);
}

// The survey bank: a question posts its pending group first and takes its code; guarded by 1720.
TEST_F(SoruBankasiTest, SurveyBankPostsTheGroupFirst)
{
    auto* w = dmo_->form<TfrmAnketSoruBankasi>();
    ui_->ekran(QStringLiteral("TfrmAnketSoruBankasi"), [&](QDialog*) {
        ASSERT_TRUE(w->dtGruplar->append());
        w->dtGruplar->setValue(QStringLiteral("GRUPKODU"), QStringLiteral("MEM"));
        w->dtGruplar->setValue(QStringLiteral("GRUPTANIMI"), QStringLiteral("Memnuniyet"));
        w->dtGruplar->setValue(QStringLiteral("EVETHAYIR"), 1);
        ASSERT_TRUE(w->dtSorular->append());
        EXPECT_EQ(w->dtGruplar->state(), kivra::db::DataSet::Browse);
        w->dtSorular->setValue(QStringLiteral("ANKETSORUSU"), QStringLiteral("Teslimat zamanında mıydı?"));
        EXPECT_TRUE(kivra::db::postAlone(w->dtSorular));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT G.GRUPKODU, G.EVETHAYIR, S.ANKETSORUSU FROM ANKETGRUPLARI G JOIN "
                                "ANKETSORULARI S ON S.GRUPKODU = G.GRUPKODU")),
        QStringList{QStringLiteral("MEM|1|Teslimat zamanında mıydı?")});
}
