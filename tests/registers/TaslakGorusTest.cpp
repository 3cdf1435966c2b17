/*
 * Runs the draft comment window three times: for reviewer P2 answering No, for P2 answering Yes,
 * and for P4, who has no review row. The rows are then read back to see that P2's carries the
 * comment with a fresh time and that P3's stayed empty.
 */
#include "KayitTest.h"

#include "documents/registers/TfrmTaslkaGorus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>

TEST_F(KayitTest, DraftCommentEditsOnlyTheReviewersRowWithTheServersTime)
{
    sql(QStringLiteral(
        "INSERT INTO TASLAKDOKUMANLAR (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI) "
        "VALUES (5, 'T-01', 'PR', 'KAL', 'Taslak')"));
    // The time from 2020 is there to be overwritten, so a stamp that was not renewed is noticed.
    sql(QStringLiteral("INSERT INTO TASLAKDOKUMAN (TASLAKDOKUMANID, SICILNO, ZAMAN) VALUES (5, 'P2', "
                       "'2020-01-01 10:00')"));
    sql(QStringLiteral("INSERT INTO TASLAKDOKUMAN (TASLAKDOKUMANID, SICILNO) VALUES (5, 'P3')"));
    struct Durum {
        QString sicil;
        QMessageBox::StandardButton cevap;
        bool kutu;
        bool yazildi;
    };
    for (const Durum& d : {Durum{QStringLiteral("P2"), QMessageBox::No, true, false},
                           Durum{QStringLiteral("P2"), QMessageBox::Yes, true, true},
                           Durum{QStringLiteral("P4"), QMessageBox::Yes, false, false}}) {
        SCOPED_TRACE(d.sicil.toStdString());
        girisYap(d.sicil);
        // The P4 pass expects no question, so messages left by the P2 passes must be gone first.
        ui_->temizle();
        // The answer is queued before the window opens, because the question comes up while tamam
        // is running.
        ui_->cevaplar.push_back(d.cevap);
        auto* w = dmo_->form<TfrmTaslkaGorus>();
        // The window needs to know its draft before it is shown.
        w->KayitID = 5;
        ac<TfrmTaslkaGorus>([&](TfrmTaslkaGorus* t) {
            t->sonuc->button(1)->click();
            t->findChild<QPlainTextEdit*>(QStringLiteral("GEREKCE"))
                ->setPlainText(QStringLiteral("Şekil eksik"));
            t->findChild<QCheckBox*>()->setChecked(d.kutu);
            t->tamam();
        });
        EXPECT_EQ(gosterildi(QStringLiteral("İŞARETLENDİĞİ İçin")), d.sicil == QStringLiteral("P2"));
    }
    // The chosen button's id 1, the reason and the ticked box must all be stored. A NULL in any of
    // them would make the joined text NULL.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SONUC || ':' || GEREKCE || ':' || TASLAKKONTROLOK FROM TASLAKDOKUMAN "
                             "WHERE SICILNO = 'P2'"))
            .toString(),
        QStringLiteral("1:Şekil eksik:1"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM TASLAKDOKUMAN WHERE SICILNO = 'P2' AND ZAMAN > "
                                  "DATEADD(-1 MINUTE TO CURRENT_TIMESTAMP)")),
              1);
    // The other reviewer's row is untouched.
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM TASLAKDOKUMAN WHERE SICILNO = 'P3' AND SONUC IS NULL AND "
                            "ZAMAN IS NULL")),
        1);
}
