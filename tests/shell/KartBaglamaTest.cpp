#include "platform/db/TransactionScope.h"
#include "tests/support/OrnekResim.h"
#include "tests/support/TestDb.h"

#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/KivraForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

using kivra::db::DataSet;
using kivra::widgets::CardBinding;

namespace
{

// A personnel card with one control of each kind.
class Kart : public KivraForm
{
public:
    Kart() : KivraForm(0)
    {
        ds = new DataSet(this);
        ds->setSelectSql(QStringLiteral("SELECT SICILNO, ADI, SOYADI, AYRILISTARIH, DOGUMYERI, CINSIYET, "
                                        "NETUCRET, BILGIMAIL, PARABIRIMI, "
                                        "CV, FOTOGRAF FROM PERSONEL ORDER BY SICILNO"));
        ds->setUpdateTable(QStringLiteral("PERSONEL"));
        kart = new CardBinding(ds, this);
        sicil = kart->bind(new QLineEdit(this), QStringLiteral("SICILNO"));
        adi = kart->bind(new QLineEdit(this), QStringLiteral("ADI"));
        ayrilis = kart->bind(new QDateEdit(this), QStringLiteral("AYRILISTARIH"));
        auto* yer = new QComboBox(this);
        yer->setEditable(true);
        yer->addItems({QStringLiteral("Ankara"), QStringLiteral("İzmir")});
        dogumYeri = kart->bind(yer, QStringLiteral("DOGUMYERI"));
        cinsiyet = kart->bind(new QSpinBox(this), QStringLiteral("CINSIYET"));
        ucret = kart->bind(new QDoubleSpinBox(this), QStringLiteral("NETUCRET"));
        ucret->setMaximum(1e9);
        bilgi = kart->bind(new QCheckBox(this), QStringLiteral("BILGIMAIL"));
        para = kart->bindCodes(new QComboBox(this), QStringLiteral("PARABIRIMI"),
                               {{QStringLiteral("TL"), QStringLiteral("Türk Lirası")},
                                {QStringLiteral("EUR"), QStringLiteral("Avro")}});
        cv = kart->bind(new QPlainTextEdit(this), QStringLiteral("CV"));
        foto = kart->bind(new QLabel(this), QStringLiteral("FOTOGRAF"));
        foto->resize(40, 40);
    }
    DataSet* ds;
    CardBinding* kart;
    QLineEdit *sicil, *adi;
    QDateEdit* ayrilis;
    QComboBox *dogumYeri, *para;
    QSpinBox* cinsiyet;
    QDoubleSpinBox* ucret;
    QCheckBox* bilgi;
    QPlainTextEdit* cv;
    QLabel* foto;
};

} // namespace

class KartBaglamaTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        sql(QStringLiteral(
            "INSERT INTO PERSONEL (SICILNO, ADI, SOYADI, AYRILISTARIH, DOGUMYERI, CINSIYET, "
            "NETUCRET, BILGIMAIL, PARABIRIMI, CV, BASLAMATARIHI, DOGUMTARIHI) VALUES ('A1', 'Ayşe', 'Şahin', "
            "'1990-05-17', 'İzmir', 2, 1234.5, 1, 'EUR', 'Birinci satır', '2020-01-01', '1970-01-01')"));
        sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                           "('1980-01-01', 'B2', 'Ömer', 'Çelik', "
                           "'2021-01-01')"));
        QSqlQuery q(dmo_->pData());
        q.prepare(QStringLiteral("UPDATE PERSONEL SET FOTOGRAF = ? WHERE SICILNO = 'A1'"));
        q.addBindValue(png(Qt::red, QSize(20, 10)));
        ASSERT_TRUE(q.exec());
        w = std::make_unique<Kart>();
        ASSERT_TRUE(w->ds->open());
    }
    std::unique_ptr<Kart> w;
};

TEST_F(KartBaglamaTest, ControlsShowTheCurrentRecordInTheirTypesAndFollowIt)
{
    EXPECT_EQ(w->adi->text(), QStringLiteral("Ayşe"));
    EXPECT_EQ(w->adi->maxLength(), 15); // from the column
    EXPECT_EQ(w->ayrilis->date(), QDate(1990, 5, 17));
    EXPECT_EQ(w->dogumYeri->currentText(), QStringLiteral("İzmir"));
    EXPECT_EQ(w->cinsiyet->value(), 2);
    EXPECT_DOUBLE_EQ(w->ucret->value(), 1234.5);
    EXPECT_TRUE(w->bilgi->isChecked());
    EXPECT_EQ(w->para->currentText(), QStringLiteral("Avro"));
    EXPECT_EQ(w->cv->toPlainText(), QStringLiteral("Birinci satır"));
    EXPECT_FALSE(w->foto->pixmap().isNull());

    // The next record: NULLs show empty, never the values of the record before.
    ASSERT_TRUE(w->ds->next());
    EXPECT_EQ(w->adi->text(), QStringLiteral("Ömer"));
    EXPECT_EQ(w->ayrilis->text().trimmed(), QString());
    EXPECT_EQ(w->dogumYeri->currentText(), QString());
    EXPECT_EQ(w->cinsiyet->value(), 0);
    EXPECT_FALSE(w->bilgi->isChecked());
    EXPECT_EQ(w->para->currentText(), QStringLiteral("Türk Lirası")); // the column's default
    EXPECT_TRUE(
        w->cv->toPlainText().startsWith(QStringLiteral("Adı Soyadı :"))); // the CV template of a new person
    EXPECT_TRUE(w->foto->pixmap().isNull());

    // A value set in code shows at once.
    ASSERT_TRUE(w->ds->edit());
    w->ds->setValue(QStringLiteral("ADI"), QStringLiteral("Ömer Faruk"));
    EXPECT_EQ(w->adi->text(), QStringLiteral("Ömer Faruk"));
    EXPECT_FALSE(w->kart->isModified()); // not the user's change
    w->ds->cancel();
    EXPECT_EQ(w->adi->text(), QStringLiteral("Ömer"));
}

TEST_F(KartBaglamaTest, WhatTheUserChangesIsSavedInTheFieldsTypesAndEmptyMeansNull)
{
    // Typing puts the record into edit.
    QTest::keyClicks(w->adi, QStringLiteral("x"));
    EXPECT_EQ(w->ds->state(), DataSet::Edit);
    EXPECT_TRUE(w->kart->isModified());
    w->ayrilis->setFocus();
    QTest::keyClick(w->ayrilis, Qt::Key_Delete);
    w->dogumYeri->setEditText(QStringLiteral("Kars"));
    w->cinsiyet->setValue(1);
    w->ucret->setValue(99.25);
    w->bilgi->setChecked(false);
    w->para->setCurrentIndex(1); // "Türk Lirası"
    w->cv->setPlainText(QStringLiteral("İki\nsatır"));
    ASSERT_TRUE(kivra::db::postAlone(w->ds));
    EXPECT_FALSE(w->kart->isModified());

    const QString where = QStringLiteral(" FROM PERSONEL WHERE SICILNO = 'A1'");
    EXPECT_EQ(deger(QStringLiteral("SELECT ADI") + where).toString(), QStringLiteral("Ayşex"));
    EXPECT_TRUE(deger(QStringLiteral("SELECT AYRILISTARIH") + where).isNull());
    EXPECT_EQ(deger(QStringLiteral("SELECT DOGUMYERI") + where).toString(), QStringLiteral("Kars"));
    EXPECT_EQ(deger(QStringLiteral("SELECT CINSIYET") + where).toInt(), 1);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT NETUCRET") + where).toDouble(), 99.25);
    EXPECT_EQ(deger(QStringLiteral("SELECT BILGIMAIL") + where).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT PARABIRIMI") + where).toString(), QStringLiteral("TL"));
    EXPECT_EQ(deger(QStringLiteral("SELECT CV") + where).toString(), QStringLiteral("İki\nsatır"));

    // Emptying a text and a code stores NULL.
    w->adi->clear();
    emit w->adi->textEdited(QString());
    w->para->setCurrentIndex(0);
    w->ds->setValue(QStringLiteral("ADI"), QStringLiteral("Ayşe"));
    ASSERT_TRUE(kivra::db::postAlone(w->ds));
    EXPECT_TRUE(deger(QStringLiteral("SELECT PARABIRIMI") + where).isNull());
}

TEST_F(KartBaglamaTest, ViewModeIsReadOnlyAllTheWayDown)
{
    w->kart->setReadOnly(true);
    EXPECT_TRUE(w->adi->isReadOnly());
    EXPECT_TRUE(w->ayrilis->isReadOnly());
    EXPECT_TRUE(w->cv->isReadOnly());
    EXPECT_FALSE(w->bilgi->isEnabled());
    EXPECT_FALSE(w->para->isEnabled());
    // A change that reaches the binding anyway is refused and undone on screen.
    w->bilgi->setChecked(false);
    EXPECT_TRUE(w->bilgi->isChecked());
    EXPECT_EQ(w->ds->state(), DataSet::Browse);
    EXPECT_FALSE(w->ds->edit());
    EXPECT_FALSE(w->kart->isModified());

    // Back to editing: a control that was read-only when bound stays so.
    auto* sabit = new QLineEdit(w.get());
    sabit->setReadOnly(true);
    w->kart->bind(sabit, QStringLiteral("SOYADI"));
    w->kart->setReadOnly(false);
    EXPECT_FALSE(w->adi->isReadOnly());
    EXPECT_TRUE(w->bilgi->isEnabled());
    EXPECT_TRUE(sabit->isReadOnly());
    EXPECT_EQ(sabit->text(), QStringLiteral("Şahin"));
}

TEST_F(KartBaglamaTest, TheWindowAsksAboutWhatTheUserChangedOnly)
{
    w->show();
    // A new record filled in code is no change of the user's: closing asks nothing and saves nothing.
    ASSERT_TRUE(w->ds->append());
    w->ds->setValue(QStringLiteral("SICILNO"), QStringLiteral("C3"));
    w->ds->setValue(QStringLiteral("ADI"), QStringLiteral("Can"));
    ui_->temizle();
    w->close();
    EXPECT_TRUE(ui_->gosterilenler.isEmpty());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PERSONEL")).toInt(), 2);

    // A typed change asks; "No" drops it, "Yes" saves it.
    ASSERT_TRUE(w->ds->open());
    w->show();
    QTest::keyClicks(w->adi, QStringLiteral("y"));
    ui_->cevaplar.push_back(QMessageBox::No);
    w->close();
    EXPECT_EQ(ui_->gosterilenler.size(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT ADI FROM PERSONEL WHERE SICILNO = 'A1'")).toString(),
              QStringLiteral("Ayşe"));
    ASSERT_TRUE(w->ds->open());
    w->show();
    QTest::keyClicks(w->adi, QStringLiteral("z"));
    ui_->cevaplar.push_back(QMessageBox::Yes);
    w->close();
    EXPECT_EQ(deger(QStringLiteral("SELECT ADI FROM PERSONEL WHERE SICILNO = 'A1'")).toString(),
              QStringLiteral("Ayşez"));
}

TEST_F(KartBaglamaTest, GridEditorsFollowTheirFieldWhereverTheColumnStands)
{
    kivra::widgets::DataGrid grid;
    grid.setDataSet(w->ds);
    auto* editor = new kivra::widgets::EllipsisDelegate([](const QModelIndex&) { return QString(); }, &grid);
    grid.setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil")},
                     {QStringLiteral("ADI"), QStringLiteral("Adı")}});
    grid.setFieldDelegate(QStringLiteral("ADI"), editor);
    EXPECT_EQ(grid.itemDelegateForColumn(1), editor);
    grid.setColumns({{QStringLiteral("ADI"), QStringLiteral("Adı")},
                     {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                     {QStringLiteral("SICILNO"), QStringLiteral("Sicil")}});
    EXPECT_EQ(grid.itemDelegateForColumn(0), editor);
    EXPECT_EQ(grid.itemDelegateForColumn(1), nullptr);
}
