/*
 * Checks the report side of the shell: the layout catalogue RAPORLISTESI and its mirror
 * DOKUMANLAR, user defaults, the report popup, preview and designer runs, file reports, rights and
 * mail settings. SetUp signs in user 100, grants rights and opens tipler_, the dataset the reports
 * print. Modal windows are driven by handlers stored in ui_->pencereler under the class name, and
 * a handler must be in place before the call that opens its window. The standard preview handler
 * exports to a PDF whose path goes to pdf_, and pdfText reads it back. TfrmRaporListesi is one
 * shared instance, so GirisModu, FORMID and its last pick carry over between openings.
 */
#include "platform/db/TransactionScope.h"
#include "tests/support/EkranGoruntusu.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestDb.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/StoredProc.h"
#include "platform/report/DesignerDialog.h"
#include "platform/report/PreviewDialog.h"
#include "platform/security/GizliDepo.h"
#include "platform/widgets/DataGrid.h"
#include "quality/KaliteServisleri.h"
#include "shell/RaporMenusu.h"
#include "shell/TfrmRaporListesi.h"
#include "shell/TfrmTumRaporListesi.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>

using namespace kivra::report;

namespace
{

// A layout listing the document types, with the document variables in its title.
QByteArray tipListesi()
{
    // Builds the design in memory and returns it as JSON, the form in which katalogaEkle stores it
    // in the RAPOR column.
    Layout l;
    Band title;
    title.type = Band::Title;
    title.height = 10;
    Item t;
    // The angle brackets around the dates make an empty value visible as "<>", which a test can
    // search for in the printed text.
    t.text =
        QStringLiteral("Kod:[DokumanKodu] Tip:[DokumanTipi] Yayın:<[YayinTarihi]> Rev:<[RevizyonTarihi]>");
    t.rect = QRectF(0, 0, 190, 8);
    title.items << t;
    Band data;
    data.type = Band::MasterData;
    // Data-01 is the name of the first data slot, so this band repeats for the rows of the first
    // dataset handed to the run. The field texts below must use the same name.
    data.dataSet = QStringLiteral("Data-01");
    data.height = 6;
    Item a;
    a.kind = Item::Field;
    a.text = QStringLiteral("{Data-01.DOKUMANTIPI}");
    a.rect = QRectF(0, 0, 40, 5);
    // Copying keeps the Field kind, so only text and place are changed. The second column starts
    // at 45, leaving a gap of 5 after the 40 wide first one.
    Item b = a;
    b.text = QStringLiteral("{Data-01.ACIKLAMA}");
    b.rect = QRectF(45, 0, 100, 5);
    data.items << a << b;
    l.bands = {title, data};
    return l.toJson();
}

class RaporTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the lines below would go on with a fixture that is not ready.
        if (HasFatalFailure()) return;
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("100");
        // With the super user switch off, the rights rows written below decide what is allowed.
        dmo_->Oturum.SuperKullanici = 0;
        dmo_->Oturum.Adi = QStringLiteral("Elif");
        dmo_->Oturum.Soyadi = QStringLiteral("Demir");
        sql(QStringLiteral(
            "INSERT INTO DOKUMANTIPI (DOKUMANTIPI, ACIKLAMA) VALUES ('RPR', 'Rapor Formları')"));
        sql(QStringLiteral("INSERT INTO DOKUMANTIPI (DOKUMANTIPI, ACIKLAMA) VALUES ('TLM', 'Talimatlar')"));
        // The type RPR and the group GNL have to exist before katalogaEkle adds a catalogue row,
        // since the row is mirrored into the document register, which refuses unknown types.
        sql(QStringLiteral("INSERT INTO DOKUMANGRUP (DOKUMANGRUP, ACIKLAMA) VALUES ('GNL', 'Genel')"));
        sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) VALUES "
                           "('1980-01-01', '100', 'Elif', 'Demir', "
                           "'2020-01-01')"));
        sql(QStringLiteral(
            "INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('100', 'elif', 'x')"));
        // Grants everything for the form codes used below; 10045 guards the catalogue rows of the
        // report list itself. This has to follow the KIVRAUSERS insert, because yetkiVer takes the
        // user's ID from there and would insert nothing without it.
        for (int formKodu : {500, 600, 300, 2700, 4100, 7000, 10045, 1880})
            yetkiVer(formKodu, 1, 1, 1, 1);
        // Owned by dmo_, so the tests do not delete it. The fixed order puts RPR before TLM.
        tipler_ = new kivra::db::DataSet(dmo_.get());
        tipler_->setSelectSql(
            QStringLiteral("SELECT DOKUMANTIPI, ACIKLAMA FROM DOKUMANTIPI ORDER BY DOKUMANTIPI"));
        ASSERT_TRUE(tipler_->open());
        // The preview exports what it shows; the designer and the list are driven by the tests.
        ui_->pencereler[QStringLiteral("kivra::report::PreviewDialog")] = [this](QDialog* d) {
            // Each preview gets its own numbered file and pdf_ names the latest. It stays empty
            // until a preview has run, which the tests use to notice a report that did not start.
            pdf_ = dir_.filePath(QStringLiteral("onizleme%1.pdf").arg(++onizleme_));
            EXPECT_TRUE(Report::exportPrepared(static_cast<PreviewDialog*>(d)->prepared(),
                                               Report::Export::Pdf, pdf_));
            return int(QDialog::Accepted);
        };
    }

    void yetkiVer(int formKodu, int yazdir, int tasarim, int secim, int yaz)
    {
        // Deleting first lets a test call this again for the same form code, so the new rights
        // replace the old ones.
        sql(QStringLiteral("DELETE FROM KIVRAMASTERYETKI WHERE SICILNO = '100' AND FORMID = %1")
                .arg(formKodu));
        // The parameters map to columns as follows: yazdir to PRINT, tasarim to RAPOR, secim to
        // YAZ, and yaz to EKLE, DUZELT and SIL together. The arg calls fill the markers in rising
        // order, so their order must match.
        sql(QStringLiteral(
                "INSERT INTO KIVRAMASTERYETKI (SICILNO, KIVRAUSERSID, FORMID, OK, PRINT, RAPOR, YAZ, OKU, "
                "EKLE, DUZELT, SIL) "
                "SELECT '100', ID, %1, 1, %2, %3, %4, 1, %5, %5, %5 FROM KIVRAUSERS WHERE SICILNO = '100'")
                .arg(formKodu)
                .arg(yazdir)
                .arg(tasarim)
                .arg(secim)
                .arg(yaz));
    }

    // Adds a catalogue row and returns its ID. The code also makes up the other texts: TIPLER
    // gives document code D-TIPLER and title "Rapor TIPLER". The ID is read back by code, so a
    // code may be used only once in a test.
    int katalogaEkle(int formKodu, const QString& kod, const QByteArray& tasarim = {}, int tekil = 0)
    {
        sql(QStringLiteral(
                "INSERT INTO RAPORLISTESI (RAPORID, DOKUMANKODU, RAPORKODU, RAPORTANIMI, DOKUMANTIPI, "
                "DOKUMANGRUBU, TEKIL) VALUES (%1, 'D-%2', '%2', 'Rapor %2', 'RPR', 'GNL', %3)")
                .arg(formKodu)
                .arg(kod)
                .arg(tekil));
        const int id =
            deger(QStringLiteral("SELECT ID FROM RAPORLISTESI WHERE RAPORKODU = '%1'").arg(kod)).toInt();
        // Without a design the RAPOR column is left unset, which is how the tests get a layout
        // that has not been drawn yet.
        if (!tasarim.isEmpty()) {
            QSqlQuery q(dmo_->pData());
            // The design is bound and not pasted into the statement, since quotes in its JSON
            // would break the SQL.
            q.prepare(QStringLiteral("UPDATE RAPORLISTESI SET RAPOR = :R WHERE ID = :ID"));
            q.bindValue(QStringLiteral(":R"), tasarim);
            q.bindValue(QStringLiteral(":ID"), id);
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        return id;
    }

    // Answers the report list: double-clicks the row of `kod` (or closes without a pick when empty).
    void listeCevabi(const QString& kod)
    {
        // The code is captured by value because the handler runs long after this function has
        // returned. It stays registered until replaced, so it answers every later opening too.
        ui_->pencereler[QStringLiteral("TfrmRaporListesi")] = [this, kod](QDialog* d) {
            auto* liste = static_cast<TfrmRaporListesi*>(d);
            liste->show();
            acilanModlar_ << liste->GirisModu;
            acilanFormlar_ << liste->FORMID;
            // Emitting rowActivated takes the path of a double click. A code that is not in the
            // list ends like an empty one: the list is closed without a pick.
            if (!kod.isEmpty() && liste->dtRapor()->locate(QStringLiteral("RAPORKODU"), kod))
                emit liste->grid()->rowActivated(liste->dtRapor()->currentRow());
            else
                liste->close();
            return liste->result();
        };
    }

    // The directory is deleted with the fixture, taking the exported PDFs and the report files
    // along.
    QTemporaryDir dir_;
    QString pdf_;
    int onizleme_ = 0;
    kivra::db::DataSet* tipler_ = nullptr;
    // One entry per opening of the list: its mode, 1 for defining layouts and 2 for choosing one,
    // and the form code it was opened for.
    QList<int> acilanModlar_, acilanFormlar_;
};

} // namespace

TEST_F(RaporTest, CatalogueRowsAreMirroredIntoTheDocumentRegister)
{
    auto* liste = dmo_->form<TfrmRaporListesi>();
    ui_->pencereler[QStringLiteral("TfrmRaporListesi")] = [&](QDialog* d) {
        d->show();
        auto* ds = liste->dtRapor();
        EXPECT_TRUE(ds->append());
        ds->setValue(QStringLiteral("RAPORKODU"), QStringLiteral("KALIBRASYON"));
        ds->setValue(QStringLiteral("DOKUMANKODU"), QStringLiteral("RP-001"));
        ds->setValue(QStringLiteral("RAPORTANIMI"), QStringLiteral("Kalibrasyon Kartı"));
        ds->setValue(QStringLiteral("DOKUMANTIPI"), QStringLiteral("RPR"));
        ds->setValue(QStringLiteral("DOKUMANGRUBU"), QStringLiteral("GNL"));
        // Only the typed columns are set here. RAPORID, SERVER and YAYINTARIHI are filled in on
        // the way, which the queries after the window check.
        EXPECT_TRUE(kivra::db::postAlone(ds)) << ui_->gosterilenler.join(u'\n').toStdString();
        // A mirror that breaks the register's rules refuses the catalogue row with the register's message.
        EXPECT_TRUE(ds->append());
        ds->setValue(QStringLiteral("RAPORKODU"), QStringLiteral("BAKIM"));
        ds->setValue(QStringLiteral("DOKUMANKODU"), QStringLiteral("RP-002"));
        ds->setValue(QStringLiteral("RAPORTANIMI"), QStringLiteral("Bakım Planı"));
        ds->setValue(QStringLiteral("DOKUMANTIPI"), QStringLiteral("YOK"));
        ds->setValue(QStringLiteral("DOKUMANGRUBU"), QStringLiteral("GNL"));
        // Type YOK does not exist in the register, so the mirror fails and the catalogue row must
        // fail with it. The row stays in Insert with its values, and cancel drops it so that
        // nothing is pending when the window closes.
        EXPECT_FALSE(kivra::db::postAlone(ds));
        EXPECT_EQ(ds->state(), kivra::db::DataSet::Insert);
        ds->cancel();
        d->close();
        return 0;
    };
    // Mode and form code must be set before the list is shown. The form code becomes the RAPORID
    // of new rows, here 2700.
    liste->GirisModu = 1;
    liste->FORMID = 2700;
    dmo_->ui().showModal(liste);
    EXPECT_TRUE(
        ui_->hatalar().join(u'\n').contains(QStringLiteral("Dokuman Tipi, Dokuman Tipleri Bölümünde")))
        << ui_->gosterilenler.join(u'\n').toStdString();

    const int id =
        deger(QStringLiteral("SELECT ID FROM RAPORLISTESI WHERE RAPORKODU = 'KALIBRASYON'")).toInt();
    EXPECT_EQ(deger(QStringLiteral("SELECT RAPORID FROM RAPORLISTESI WHERE ID = %1").arg(id)).toInt(), 2700);
    EXPECT_EQ(deger(QStringLiteral("SELECT SERVER FROM RAPORLISTESI WHERE ID = %1").arg(id)).toInt(), 1);
    // Compared with the database's own date and not the test machine's clock, so a different time
    // zone on the server does not matter.
    EXPECT_EQ(deger(QStringLiteral("SELECT YAYINTARIHI FROM RAPORLISTESI WHERE ID = %1").arg(id)).toDate(),
              deger(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")).toDate());
    // In SQL a NULL in any part makes the whole joined text NULL, so this one comparison also
    // shows that none of the eight columns is NULL. The values 11, 1, 0 and 0 were not typed in;
    // they come from the mirroring.
    EXPECT_EQ(
        deger(QStringLiteral(
                  "SELECT DOKUMANKODU || '|' || DOKUMANADI || '|' || FORMAT || '|' || YURURLUK || '|' || "
                  "IPTAL || '|' || REVIZYONNO || '|' || DOKUMANTIPI || '|' || DOKUMANGRUBU FROM DOKUMANLAR "
                  "WHERE RAPORID = %1")
                  .arg(id))
            .toString(),
        QStringLiteral("RP-001|Kalibrasyon Kartı|11|1|0|0|RPR|GNL"));
    // One document and not two: the refused row left nothing behind in the register.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR")).toInt(), 1);

    // The change goes in as plain SQL, past the window and its dataset, so the register can follow
    // only if the mirroring also works at the database level.
    sql(QStringLiteral("UPDATE RAPORLISTESI SET DOKUMANKODU = 'RP-009', RAPORTANIMI = 'Kalibrasyon Formu', "
                       "RAPORYOLU = '/srv/rapor', DOKUMANTIPI = 'TLM' WHERE ID = %1")
            .arg(id));
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT DOKUMANKODU || '|' || DOKUMANADI || '|' || DOKUMANYOLU || '|' || DOKUMANTIPI "
                        "FROM DOKUMANLAR WHERE RAPORID = %1")
                        .arg(id))
                  .toString(),
              QStringLiteral("RP-009|Kalibrasyon Formu|/srv/rapor|TLM"));

    // Deleting through the window (after its question) takes the mirror document along.
    ui_->pencereler[QStringLiteral("TfrmRaporListesi")] = [&](QDialog* d) {
        d->show();
        // The list opens on the one row of form code 2700, which is the row removed below.
        EXPECT_EQ(liste->dtRapor()->rowCount(), 1);
        EXPECT_EQ(liste->durumMetni(), QStringLiteral("100 Elif Demir"));
        EXPECT_TRUE(kivra::db::removeAlone(liste->dtRapor()));
        d->close();
        return 0;
    };
    dmo_->ui().showModal(liste);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM RAPORLISTESI")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR")).toInt(), 0);
}

TEST_F(RaporTest, UserDefaultFallsBackToTheFirstLayout)
{
    const int ilk = katalogaEkle(500, QStringLiteral("ILK"));
    const int ikinci = katalogaEkle(500, QStringLiteral("IKINCI"));
    // Every column that is copied into the session gets a value unlike the first layout's, so the
    // checks below can tell which of the two was loaded.
    sql(QStringLiteral("UPDATE RAPORLISTESI SET TEKIL = 1, SERVER = 0, RAPORYOLU = '/srv/r' WHERE ID = %1")
            .arg(ikinci));

    // RaporID looks only for the user's own default and leaves the session fields empty when there
    // is none. RaporIlk takes the first layout of the form code, and VarsayilanRapor tries the
    // first way and then the second.
    dmo_->RaporID(500, QStringLiteral("100"));
    EXPECT_EQ(dmo_->Oturum.RaporKodu, QString());
    EXPECT_EQ(dmo_->Oturum.RaporTekKayit, 0);
    dmo_->RaporIlk(500);
    EXPECT_EQ(dmo_->Oturum.RaporKodu, QStringLiteral("ILK"));
    EXPECT_EQ(dmo_->Oturum.RaporDosyaRaporu, 1);
    EXPECT_EQ(dmo_->VarsayilanRapor(500), ilk);

    // The user picks the second layout and makes it his default.
    auto* liste = dmo_->form<TfrmRaporListesi>();
    ui_->pencereler[QStringLiteral("TfrmRaporListesi")] = [&](QDialog* d) {
        d->show();
        EXPECT_TRUE(liste->dtRapor()->locate(QStringLiteral("ID"), ikinci));
        EXPECT_TRUE(ekranGoruntusu(d, QStringLiteral("rapor-listesi")));
        // Choosing: rows cannot be changed, only picked and made the default.
        EXPECT_TRUE(liste->dtRapor()->isReadOnly());
        // Counts the two actions that are off, one hidden and one disabled. An action that is
        // missing altogether keeps the count below 2, so it fails as well.
        int kapali = 0;
        for (QAction* a : liste->findChildren<QAction*>()) {
            if (a->text() == QStringLiteral("Yeni Kayıt")) kapali += a->isVisible() ? 0 : 1;
            if (a->text() == QStringLiteral("Rapor Yolu...")) kapali += a->isEnabled() ? 0 : 1;
        }
        EXPECT_EQ(kapali, 2);
        liste->defaultRaporAta();
        d->close();
        return 0;
    };
    // Mode 2 opens the list for choosing, which is why the handler above expects a read-only
    // dataset.
    liste->GirisModu = 2;
    liste->FORMID = 500;
    dmo_->ui().showModal(liste);
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: 100 Elif Demir  için|Default Rapor Ataması Yapılmıştır...|")));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT DEFAULTID FROM RAPORDEFAULT WHERE RAPORID = 500 AND SICILNO = '100'"))
            .toInt(),
        ikinci);

    dmo_->RaporID(500, QStringLiteral("100"));
    EXPECT_EQ(dmo_->Oturum.RaporKodu, QStringLiteral("IKINCI"));
    EXPECT_EQ(dmo_->Oturum.RaporTekKayit, 1);
    // RaporDosyaRaporu follows the SERVER column: 1 for the first layout, 0 for the second, where
    // SERVER was set to 0 above.
    EXPECT_EQ(dmo_->Oturum.RaporDosyaRaporu, 0);
    EXPECT_EQ(dmo_->Oturum.RaporKlasoru, QStringLiteral("/srv/r"));
    EXPECT_EQ(dmo_->VarsayilanRapor(500), ikinci);

    // Assigning again changes the same row; another user still has no default.
    ui_->pencereler[QStringLiteral("TfrmRaporListesi")] = [&](QDialog* d) {
        d->show();
        EXPECT_TRUE(liste->dtRapor()->locate(QStringLiteral("ID"), ilk));
        liste->defaultRaporAta();
        d->close();
        return 0;
    };
    // Mode and form code are still set from the first opening, because it is the same window.
    dmo_->ui().showModal(liste);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM RAPORDEFAULT")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT DEFAULTID FROM RAPORDEFAULT")).toInt(), ilk);
    dmo_->RaporID(500, QStringLiteral("200"));
    EXPECT_EQ(dmo_->Oturum.RaporKodu, QString());

    // A file report without a code takes the user's default, else the first layout of the form code.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("200");
    // User 200 has no default, so the empty code resolves to ILK and the path becomes /rapor/ILK
    // plus the extension. No such file is there, hence the message checked below.
    dmo_->DosyaRaporGoster(500, 1, {tipler_}, 0, 1, QStringLiteral("/rapor"), QString(), QString());
    EXPECT_EQ(dmo_->Oturum.RaporDosyaYolu, QStringLiteral("/rapor/ILK") + TDmo::raporDosyaUzantisi());
    EXPECT_TRUE(
        ui_->gosterilenler.last().startsWith(QStringLiteral("mesaj: Lüfen Dosya Yolunun Doğruluğunu")));
}

TEST_F(RaporTest, PopupAsksForALayoutOfItsOwnFormCode)
{
    const int bizim = katalogaEkle(500, QStringLiteral("TIPLER"), tipListesi());
    // A layout of another form code, so that the shared list can hold a pick that does not belong
    // to the menu under test.
    katalogaEkle(600, QStringLiteral("BASKA"), tipListesi());
    QWidget pencere;
    RaporMenusu menu(500, &pencere);
    menu.setVeriKumeleri({tipler_});
    // The popup is not opened here, so the rights it normally reads on aboutToShow are applied by
    // hand.
    menu.yetkileriUygula();
    EXPECT_TRUE(menu.yazdir()->isEnabled());
    // Separators are actions too, so adding or removing one changes this count.
    EXPECT_EQ(menu.actions().size(), 7);
    EXPECT_EQ(menu.yeniRapor()->text(), QStringLiteral("Yeni Rapor Tanımlama"));

    // The list holds a choice of another window.
    listeCevabi(QStringLiteral("BASKA"));
    RaporMenusu baska(600, &pencere);
    baska.raporSecimi();
    // Precondition for what follows: the shared list now reports a pick, but for form code 600.
    // The menu of 500 must not take it for its own.
    ASSERT_EQ(dmo_->form<TfrmRaporListesi>()->SecimOK, 1);

    // "Yazdır" here asks for a layout of its own; closing the list without a pick runs nothing.
    listeCevabi(QString());
    ui_->temizle();
    menu.yazdir()->trigger();
    EXPECT_EQ(ui_->gosterilenler, (QStringList{QStringLiteral("bilgi: Lütfen Bir Rapor Seçiniz..."),
                                               QStringLiteral("pencere: TfrmRaporListesi")}));
    // The chooser was opened in mode 2 for the menu's own form code and not for the 600 used just
    // before.
    EXPECT_EQ(acilanModlar_.last(), 2);
    EXPECT_EQ(acilanFormlar_.last(), 500);
    // A second "Yazdır" opens the chooser again instead of doing nothing.
    ui_->temizle();
    listeCevabi(QStringLiteral("TIPLER"));
    menu.yazdir()->trigger();
    EXPECT_EQ(ui_->gosterilenler, (QStringList{QStringLiteral("bilgi: Lütfen Bir Rapor Seçiniz..."),
                                               QStringLiteral("pencere: TfrmRaporListesi"),
                                               QStringLiteral("pencere: kivra::report::PreviewDialog")}));
    // The run and the pick belong together: the list holds the ID of this menu's layout when the
    // preview opens.
    EXPECT_EQ(dmo_->form<TfrmRaporListesi>()->SecilenID, bizim);
    // Now chosen: the next "Yazdır" runs at once.
    ui_->temizle();
    menu.yazdir()->trigger();
    EXPECT_EQ(ui_->gosterilenler, QStringList{QStringLiteral("pencere: kivra::report::PreviewDialog")});
    // After defining layouts nothing is chosen: "Yazdır" asks again.
    listeCevabi(QString());
    // Opening the list for defining layouts drops the earlier choice, so the next print has to ask
    // again.
    menu.yeniRaporTanimlama();
    EXPECT_EQ(acilanModlar_.last(), 1);
    ui_->temizle();
    menu.yazdir()->trigger();
    EXPECT_EQ(ui_->gosterilenler.first(), QStringLiteral("bilgi: Lütfen Bir Rapor Seçiniz..."));
}

// "Yazdır" of a menu with a row choice prints only the chosen rows (a filtered grid's), in their order;
// the design and a later run without a choice see every row.
TEST_F(RaporTest, PrintShowsOnlyTheChosenRows)
{
    katalogaEkle(500, QStringLiteral("TIPLER"), tipListesi());
    listeCevabi(QStringLiteral("TIPLER"));
    RaporMenusu menu(500, nullptr);
    menu.setVeriKumeleri({tipler_});
    // Choosing the layout first lets each print below start at once, without the question and the
    // list.
    menu.raporSecimi();
    // Evaluated on the spot to get the row index of TLM, since a row choice is given as indexes
    // into the dataset and not as key values.
    const int tlm = [this] {
        tipler_->locate(QStringLiteral("DOKUMANTIPI"), QStringLiteral("TLM"));
        return tipler_->currentRow();
    }();
    std::optional<QList<int>> secim = QList<int>{tlm};
    // The callback captures the variable by reference and is asked again on every print, so
    // changing secim between the runs is enough. An empty optional means all rows, which differs
    // from a list without entries.
    menu.setSatirSecimi(tipler_, [&secim] { return secim; });
    menu.yazdir()->trigger();
    ASSERT_FALSE(pdf_.isEmpty()) << ui_->gosterilenler.join(u'\n').toStdString();
    QString text = pdfText(pdf_);
    EXPECT_TRUE(text.contains(QStringLiteral("Talimatlar"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Rapor Formları"))) << text.toStdString();
    // The report's first source sees one row although the dataset itself still holds both.
    EXPECT_EQ(dmo_->frxRep().source(0)->rowCount(), 1);
    // No choice (an unfiltered grid): every row.
    secim.reset();
    menu.yazdir()->trigger();
    text = pdfText(pdf_);
    EXPECT_TRUE(text.contains(QStringLiteral("Talimatlar")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rapor Formları")));
    // The choice lives for its run only: a plain run after a chosen one sees every row.
    secim = QList<int>{tlm};
    menu.yazdir()->trigger();
    // This run goes past the menu, so a row limit left over from the print before would show up as
    // a smaller row count.
    dmo_->RaporGoster(dmo_->form<TfrmRaporListesi>()->SecilenID, 1, tipler_);
    EXPECT_EQ(dmo_->frxRep().source(0)->rowCount(), tipler_->rowCount());
}

TEST_F(RaporTest, StoredLayoutPrintsTheWindowsData)
{
    const int id = katalogaEkle(500, QStringLiteral("TIPLER"), tipListesi());
    sql(QStringLiteral("UPDATE RAPORLISTESI SET REVIZYONNO = 3 WHERE ID = %1").arg(id));
    // The chosen row's document data are the report's variables; no publish date prints empty.
    listeCevabi(QStringLiteral("TIPLER"));
    RaporMenusu menu(500, nullptr);
    // Catalogue rows get today's date on insert, so it is removed to get an empty variable. This
    // must happen before raporSecimi, which picks up the row's document data.
    sql(QStringLiteral("UPDATE RAPORLISTESI SET YAYINTARIHI = NULL WHERE ID = %1").arg(id));
    menu.raporSecimi();
    dmo_->RaporGoster(id, 1, tipler_);
    ASSERT_FALSE(pdf_.isEmpty()) << ui_->gosterilenler.join(u'\n').toStdString();
    QString text = pdfText(pdf_);
    EXPECT_TRUE(text.contains(QStringLiteral("Kod:D-TIPLER Tip:RPR Yayın:<> Rev:<>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("RPR"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rapor Formları")));
    EXPECT_TRUE(text.contains(QStringLiteral("Talimatlar")));

    // A single-record layout prints only the current record of the first dataset.
    sql(QStringLiteral("UPDATE RAPORLISTESI SET TEKIL = 1 WHERE ID = %1").arg(id));
    // The current record is moved to TLM, the second row, so that printing the first row by
    // mistake would be noticed.
    tipler_->locate(QStringLiteral("DOKUMANTIPI"), QStringLiteral("TLM"));
    dmo_->RaporGoster(id, 1, tipler_);
    text = pdfText(pdf_);
    EXPECT_TRUE(text.contains(QStringLiteral("Talimatlar")));
    EXPECT_FALSE(text.contains(QStringLiteral("Rapor Formları")));
    // The run must leave the dataset on the record where the user had it.
    EXPECT_EQ(tipler_->text(QStringLiteral("DOKUMANTIPI")), QStringLiteral("TLM"));

    // Missing design or row: the messages, nothing runs.
    const int bos = katalogaEkle(500, QStringLiteral("BOS"));
    ui_->temizle();
    // First a layout without a design, then an ID that does not exist. Each gives one message, and
    // no window entry may appear between or after them.
    dmo_->RaporGoster(bos, 1, tipler_);
    dmo_->RaporGoster(987654, 1, tipler_);
    EXPECT_EQ(
        ui_->gosterilenler,
        (QStringList{QStringLiteral("bilgi: Rapor Tasarımı Yapılmamış..."),
                     QStringLiteral("bilgi: Rapor Dosyası Bulunamamıştır....İşlem İptal Edilmiştir...")}));
}

TEST_F(RaporTest, DesignerEditIsSavedAndUsedByTheNextRun)
{
    const int id = katalogaEkle(500, QStringLiteral("YENI"));
    auto tasarla = [this](bool degistir) {
        // The flag is captured by value because the handler is called later, when tasarla has
        // already returned.
        ui_->pencereler[QStringLiteral("kivra::report::DesignerDialog")] = [degistir](QDialog* d) {
            auto* designer = static_cast<DesignerDialog*>(d);
            if (degistir) {
                designer->addField(QStringLiteral("Data-01"), QStringLiteral("ACIKLAMA"));
                designer->select(0);
                designer->addItem(Item::Text);
                designer->textEditor()->setText(QStringLiteral("Doküman Tipleri"));
                // setText does not emit editingFinished; Qt does that on Enter or when focus is
                // lost. Emitting it here hands the new text on to the selected item.
                emit designer->textEditor()->editingFinished();
            }
            return int(QDialog::Accepted);
        };
    };
    // No change: nothing asked, nothing stored.
    tasarla(false);
    ui_->temizle();
    // Mode 2 opens the designer, while mode 1, used further down, opens the preview.
    dmo_->RaporGoster(id, 2, tipler_);
    EXPECT_EQ(ui_->gosterilenler, QStringList{QStringLiteral("pencere: kivra::report::DesignerDialog")});
    EXPECT_TRUE(deger(QStringLiteral("SELECT RAPOR FROM RAPORLISTESI WHERE ID = %1").arg(id)).isNull());

    // A change answered No is not stored.
    tasarla(true);
    // Assigning replaces the whole queue, so no answer from an earlier step can be taken by this
    // question.
    ui_->cevaplar = {QMessageBox::No};
    dmo_->RaporGoster(id, 2, tipler_);
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("bilgi: Rapor Tasarım Değişiklikleri Kayıt Edilmemiştir...")));
    EXPECT_TRUE(deger(QStringLiteral("SELECT RAPOR FROM RAPORLISTESI WHERE ID = %1").arg(id)).isNull());

    // Answered Yes it is, and the next run prints with it.
    ui_->cevaplar = {QMessageBox::Yes};
    dmo_->RaporGoster(id, 2, tipler_);
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("soru: Rapor Tasarımında Değişiklik Olmuştur...Değişilikler Kayıt Edilsin mi?...")));
    EXPECT_FALSE(deger(QStringLiteral("SELECT RAPOR FROM RAPORLISTESI WHERE ID = %1").arg(id)).isNull());
    // A fresh run, so the printed text comes from the stored design and not from the designer that
    // has just been closed.
    dmo_->RaporGoster(id, 1, tipler_);
    const QString text = pdfText(pdf_);
    EXPECT_TRUE(text.contains(QStringLiteral("Doküman Tipleri"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Talimatlar")));

    // "Kaydet" in the designer, then closing it: stored without a second question.
    ui_->pencereler[QStringLiteral("kivra::report::DesignerDialog")] = [](QDialog* d) {
        auto* designer = static_cast<DesignerDialog*>(d);
        designer->addField(QStringLiteral("Data-01"), QStringLiteral("DOKUMANGRUBU"));
        // Saving inside the designer stores the design at once and leaves nothing unsaved, so
        // closing it must not ask.
        EXPECT_TRUE(designer->save());
        return int(QDialog::Accepted);
    };
    // The stored design is read before the run, so that the final comparison can tell whether save
    // really changed it.
    const QByteArray once =
        deger(QStringLiteral("SELECT RAPOR FROM RAPORLISTESI WHERE ID = %1").arg(id)).toByteArray();
    ui_->temizle();
    dmo_->RaporGoster(id, 2, tipler_);
    EXPECT_EQ(ui_->gosterilenler, QStringList{QStringLiteral("pencere: kivra::report::DesignerDialog")});
    EXPECT_NE(deger(QStringLiteral("SELECT RAPOR FROM RAPORLISTESI WHERE ID = %1").arg(id)).toByteArray(),
              once);
}

TEST_F(RaporTest, FileReportsStayInsideTheReportFolder)
{
    const QString klasor = dir_.filePath(QStringLiteral("RAPOR"));
    QDir().mkpath(klasor);
    // Each code would leave the report folder in its own way: a parent step, an absolute path, a
    // backslash as separator and the bare parent directory.
    for (const QString& kod : {QStringLiteral("../MALIYET"), QStringLiteral("/etc/passwd"),
                               QStringLiteral("alt\\MALIYET"), QStringLiteral("..")}) {
        ui_->temizle();
        dmo_->DosyaRaporGoster(7000, 2, {tipler_}, 0, 1, klasor, QString(), kod);
        EXPECT_EQ(ui_->hatalar().size(), 1) << kod.toStdString();
        // A refused code must not become the current file name, because a later save in the
        // designer would write there.
        EXPECT_TRUE(dmo_->frxRep().fileName().isEmpty());
    }

    // A missing file in design mode: the message, then the designer saves it under the report folder.
    ui_->temizle();
    dmo_->DosyaRaporGoster(7000, 2, {tipler_}, 0, 1, klasor, QString(), QStringLiteral("MALIYET"));
    const QString yol = klasor + QStringLiteral("/MALIYET") + TDmo::raporDosyaUzantisi();
    EXPECT_EQ(
        ui_->gosterilenler.first(),
        QStringLiteral("mesaj: Rapor Dosyası Bulunamamıştır....Default Rapor Atamasını Yapınız| veya Rapor "
                       "Dosyasını Hazırlayınız...: MALIYET|"));
    // Although the file does not exist yet, its path is remembered, and this is where the
    // designer's save writes it.
    EXPECT_EQ(dmo_->frxRep().fileName(), yol);
    ui_->pencereler[QStringLiteral("kivra::report::DesignerDialog")] = [](QDialog* d) {
        auto* designer = static_cast<DesignerDialog*>(d);
        designer->addField(QStringLiteral("Data-01"), QStringLiteral("DOKUMANTIPI"));
        EXPECT_TRUE(designer->save());
        return int(QDialog::Accepted);
    };
    // File reports work in two steps: DosyaRaporGoster loads the layout and binds the data, then
    // RaporuTasarla or RaporuGoster opens the window.
    dmo_->RaporuTasarla();
    ASSERT_TRUE(QFileInfo::exists(yol));

    dmo_->DosyaRaporGoster(7000, 1, {tipler_}, 0, 1, klasor, QString(), QStringLiteral("MALIYET"));
    dmo_->RaporuGoster();
    EXPECT_TRUE(pdfText(pdf_).contains(QStringLiteral("TLM")));

    // Closing the designer of a file report with a change asks, and Yes saves into the file.
    ui_->pencereler[QStringLiteral("kivra::report::DesignerDialog")] = [](QDialog* d) {
        auto* designer = static_cast<DesignerDialog*>(d);
        designer->addField(QStringLiteral("Data-01"), QStringLiteral("ACIKLAMA"));
        // accept asks about the unsaved change before it closes, so the Yes queued below is used
        // up inside this call.
        designer->accept();
        return designer->result();
    };
    ui_->cevaplar = {QMessageBox::Yes};
    dmo_->DosyaRaporGoster(7000, 2, {tipler_}, 0, 1, klasor, QString(), QStringLiteral("MALIYET"));
    dmo_->RaporuTasarla();
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("soru: Rapor Tasarımında Değişiklik Olmuştur...Değişilikler Kayıt Edilsin mi?...")));
    // Loads the report again from disk, so the text found in the PDF proves that the change
    // reached the file.
    dmo_->DosyaRaporGoster(7000, 1, {tipler_}, 0, 1, klasor, QString(), QStringLiteral("MALIYET"));
    dmo_->RaporuGoster();
    EXPECT_TRUE(pdfText(pdf_).contains(QStringLiteral("Talimatlar")));

    // A missing file in run mode leaves nothing loaded that a later save could write elsewhere.
    ui_->temizle();
    dmo_->DosyaRaporGoster11(7000, 1, {tipler_}, 0, 0, klasor, klasor, QStringLiteral("YOK"));
    EXPECT_TRUE(ui_->gosterilenler.first().startsWith(QStringLiteral("mesaj: Lüfen Dosya Yolunun")));
    // The MALIYET layout from the run before must be gone along with its file name, not only the
    // missing file reported.
    EXPECT_TRUE(dmo_->frxRep().layout().isEmpty());
    EXPECT_TRUE(dmo_->frxRep().fileName().isEmpty());
}

TEST_F(RaporTest, AllReportsListEditsInPlace)
{
    katalogaEkle(500, QStringLiteral("A1"), tipListesi());
    // Added second but with the lower form code 300, so it becomes the first row and is the one
    // that gets edited.
    katalogaEkle(300, QStringLiteral("B1"));
    auto* tum = dmo_->form<TfrmTumRaporListesi>();
    ui_->pencereler[QStringLiteral("TfrmTumRaporListesi")] = [&](QDialog* d) {
        d->show();
        EXPECT_EQ(tum->dtRapor()->rowCount(), 2);
        EXPECT_EQ(tum->dtRapor()->value(QStringLiteral("RAPORID")).toInt(), 300);
        // The design itself is not fetched for the overview list; only its describing columns are.
        EXPECT_FALSE(tum->dtRapor()->hasField(QStringLiteral("RAPOR")));
        EXPECT_TRUE(tum->dtRapor()->edit());
        tum->dtRapor()->setValue(QStringLiteral("RAPORTANIMI"), QStringLiteral("Yeni Ad"));
        // The 0/1 columns are check boxes.
        auto* model = tum->grid()->dataModel();
        const QModelIndex tekil = model->index(0, model->columnOf(QStringLiteral("TEKIL")));
        EXPECT_EQ(model->data(tekil, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        EXPECT_TRUE(model->flags(tekil) & Qt::ItemIsUserCheckable);
        // The check box writes into the edit begun above, so the new name and TEKIL are saved by a
        // single post.
        EXPECT_TRUE(model->setData(tekil, Qt::Checked, Qt::CheckStateRole));
        EXPECT_TRUE(kivra::db::postAlone(tum->dtRapor()));
        d->close();
        return 0;
    };
    dmo_->ui().showModal(tum);
    // The new name is read from the register and not from the catalogue, so this also covers the
    // mirroring of an edit made in this list.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT DOKUMANADI FROM DOKUMANLAR D JOIN RAPORLISTESI R ON R.ID = D.RAPORID "
                             "WHERE R.RAPORKODU = 'B1'"))
            .toString(),
        QStringLiteral("Yeni Ad"));
    EXPECT_EQ(deger(QStringLiteral("SELECT TEKIL FROM RAPORLISTESI WHERE RAPORKODU = 'B1'")).toInt(), 1);

    // In the report list the form code column cannot be changed.
    auto* liste = dmo_->form<TfrmRaporListesi>();
    ui_->pencereler[QStringLiteral("TfrmRaporListesi")] = [&](QDialog* d) {
        d->show();
        auto* model = liste->grid()->dataModel();
        // The form code comes from FORMID when a row is added, so its column is fixed, while
        // RAPORKODU beside it can be edited.
        EXPECT_FALSE(model->flags(model->index(0, model->columnOf(QStringLiteral("RAPORID")))) &
                     Qt::ItemIsEditable);
        EXPECT_TRUE(model->flags(model->index(0, model->columnOf(QStringLiteral("RAPORKODU")))) &
                    Qt::ItemIsEditable);
        d->close();
        return 0;
    };
    liste->GirisModu = 1;
    liste->FORMID = 300;
    dmo_->ui().showModal(liste);
}

TEST_F(RaporTest, SixteenSlotLayoutsAddressTheirDataByName)
{
    QByteArray tasarim = tipListesi();
    // Renames the slot everywhere in the design, in the band and inside the field texts, so that
    // both still point to the same dataset.
    tasarim.replace("Data-01", "Makina Kartı");
    const int id = katalogaEkle(4100, QStringLiteral("MAKINA"), tasarim);
    QStringList adlar{QStringLiteral("Makina Kartı")};
    // Together with the first name this makes 12 names, for the slots 0 to 11. Slot 12 is named
    // separately below to show that slots past the list are not touched.
    for (int i = 2; i <= 12; ++i)
        adlar << QStringLiteral("Veri %1").arg(i);
    dmo_->frxRep().setSlotName(12, QStringLiteral("Eski Ad"));
    // Only one dataset for twelve names, so slot 1 has a name but no source.
    QList<kivra::db::DataSet*> veriler{tipler_};
    dmo_->RaporGoster16(id, 1, adlar, veriler);
    ASSERT_FALSE(pdf_.isEmpty());
    EXPECT_TRUE(pdfText(pdf_).contains(QStringLiteral("Talimatlar")));
    // Slots past the list keep their names; a slot without a dataset has no data.
    EXPECT_EQ(dmo_->frxRep().slotName(11), QStringLiteral("Veri 12"));
    EXPECT_EQ(dmo_->frxRep().slotName(12), QStringLiteral("Eski Ad"));
    EXPECT_EQ(dmo_->frxRep().source(1), nullptr);
    // The five-slot runner gives the slots their own names back.
    dmo_->RaporGoster(id, 3, tipler_);
    EXPECT_EQ(dmo_->frxRep().slotName(0), QStringLiteral("Data-01"));
}

TEST_F(RaporTest, DocumentListsFillTheTypeAndGroupColumns)
{
    katalogaEkle(500, QStringLiteral("A1"));
    // Stand-ins for the document type and group lists, which keep their last pick.
    dmo_->formlar().add(QStringLiteral("TfrmDokumanGrup"), [] {
        // The class name decides which window is created. TfrmDokumanGrup carries the property
        // DokumanTipi and TfrmDokumanTip the property DokumanGrup, so keep these pairs together
        // when changing the test.
        auto* d = new QDialog;
        d->setProperty("DokumanTipi", QStringLiteral("TLM"));
        return d;
    });
    dmo_->formlar().add(QStringLiteral("TfrmDokumanTip"), [] {
        auto* d = new QDialog;
        d->setProperty("DokumanGrup", QStringLiteral("GNL"));
        return d;
    });
    auto* liste = dmo_->form<TfrmRaporListesi>();
    // Both lists are plain QDialogs here, so one handler answers them. It returns 0, and the
    // columns are filled all the same: the pick is taken from the property and not from the dialog
    // result.
    ui_->pencereler[QStringLiteral("QDialog")] = [](QDialog*) { return 0; };
    ui_->pencereler[QStringLiteral("TfrmRaporListesi")] = [&](QDialog* d) {
        d->show();
        liste->dokumanGrubuSec();
        // The first pick puts the row into Edit by itself. The second adds to the same edit, and
        // one post saves both.
        EXPECT_EQ(liste->dtRapor()->state(), kivra::db::DataSet::Edit);
        liste->dokumanTipiSec();
        EXPECT_TRUE(kivra::db::postAlone(liste->dtRapor()));
        d->close();
        return 0;
    };
    liste->GirisModu = 1;
    liste->FORMID = 500;
    dmo_->ui().showModal(liste);
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMANTIPI || '|' || DOKUMANGRUBU FROM RAPORLISTESI")).toString(),
              QStringLiteral("TLM|GNL"));
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMANTIPI FROM DOKUMANLAR")).toString(), QStringLiteral("TLM"));
}

TEST_F(RaporTest, PopupItemsAndListFollowTheUsersRights)
{
    QWidget pencere;
    RaporMenusu menu(500, &pencere);
    // Each right is tried alone and then none at all, so an item tied to the wrong right shows up
    // in one of the cases.
    const struct {
        int yazdir, tasarim, secim;
    } durumlar[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
    for (const auto& d : durumlar) {
        yetkiVer(500, d.yazdir, d.tasarim, d.secim, 1);
        // The rights are read again each time the menu is about to open, so a change in the table
        // takes effect without building a new menu.
        emit menu.aboutToShow();
        EXPECT_EQ(menu.yazdir()->isEnabled(), d.yazdir == 1);
        EXPECT_EQ(menu.tasarim()->isEnabled(), d.tasarim == 1);
        EXPECT_EQ(menu.secim()->isEnabled(), d.secim == 1);
        // Defining new layouts has no right of its own; it goes with the design right.
        EXPECT_EQ(menu.yeniRapor()->isEnabled(), d.tasarim == 1);
    }

    // The report list guards its catalogue rows with the rights of its own form code.
    yetkiVer(10045, 1, 1, 1, 0);
    auto* liste = dmo_->form<TfrmRaporListesi>();
    ui_->pencereler[QStringLiteral("TfrmRaporListesi")] = [&](QDialog* d) {
        d->show();
        EXPECT_FALSE(liste->dtRapor()->append());
        d->close();
        return 0;
    };
    liste->GirisModu = 1;
    liste->FORMID = 500;
    ui_->temizle();
    dmo_->ui().showModal(liste);
    // Two entries: the opening of the list and the refusal of the append.
    EXPECT_EQ(ui_->gosterilenler.size(), 2) << ui_->gosterilenler.join(u'\n').toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM RAPORLISTESI")).toInt(), 0);
}

TEST_F(RaporTest, SuperUserWithoutRightsRowsGetsThePrinterMenu)
{
    QWidget pencere;
    RaporMenusu menu(500, &pencere);
    dmo_->Oturum.SuperKullanici = 1;
    // No rights row exists under this number, so only the super user switch can enable the items.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("YOK-BOYLE-SICIL");
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.yazdir()->isEnabled());
    EXPECT_TRUE(menu.tasarim()->isEnabled());
    EXPECT_TRUE(menu.secim()->isEnabled());
    EXPECT_TRUE(menu.yeniRapor()->isEnabled());
}

TEST_F(RaporTest, PreviewTakesTheUsersMailParameters)
{
    sql(QStringLiteral(
        "INSERT INTO PERSONELPARAMETRE (SICILNO, MAIL, HOST, GIRIS, PORT, ADISOYADI, SIRKETTANIMI) "
        "VALUES ('100', 'elif@ornek.com.tr', 'smtp.ornek.com.tr', 'elif', 587, 'Elif Demir', 'Örnek A.Ş.')"));
    // The insert above holds no password. It is kept in the protected store under a key made from
    // the user's number, and RaporOnizlemeHazirla has to join both sources.
    dmo_->gizliDepo().yaz(TDmo::MailParolaAnahtari(QStringLiteral("100")), QStringLiteral("s3cret"));
    MailSettings m;
    dmo_->RaporOnizlemeHazirla(m);
    EXPECT_EQ(m.fromAddress, QStringLiteral("elif@ornek.com.tr"));
    EXPECT_EQ(m.fromName, QStringLiteral("Elif Demir"));
    EXPECT_EQ(m.host, QStringLiteral("smtp.ornek.com.tr"));
    EXPECT_EQ(m.port, 587);
    EXPECT_EQ(m.login, QStringLiteral("elif"));
    EXPECT_EQ(m.password, QStringLiteral("s3cret"));
    EXPECT_EQ(m.company, QStringLiteral("Örnek A.Ş."));
}

TEST_F(RaporTest, TheMailExportStartsFromTheAddressAndSubjectAWindowSet)
{
    const int id = katalogaEkle(500, QStringLiteral("TIPLER"), tipListesi());
    // A window sets the address and subject before it runs its report; the mail dialog of the preview
    // starts from them, and a cancelled dialog sends nothing.
    dmo_->MailExport().to = QStringLiteral("kalite@ornek.com.tr");
    dmo_->MailExport().subject = QStringLiteral("DÖF 2024-17");
    QString to, subject;
    // Replaces the fixture's handler, so this preview writes no PDF and opens the mail dialog in
    // its place.
    ui_->pencereler[QStringLiteral("kivra::report::PreviewDialog")] = [&](QDialog* d) {
        static_cast<PreviewDialog*>(d)->sendByMail();
        return int(QDialog::Accepted);
    };
    ui_->pencereler[QStringLiteral("QDialog")] = [&](QDialog* d) {
        // The inputs are found by object name. If one is renamed, its text stays empty and the
        // comparison below fails.
        if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("to"))) to = e->text();
        if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("subject"))) subject = e->text();
        return int(QDialog::Rejected);
    };
    dmo_->RaporGoster(id, 1, tipler_);
    EXPECT_EQ(to, QStringLiteral("kalite@ornek.com.tr"));
    EXPECT_EQ(subject, QStringLiteral("DÖF 2024-17"));

    // The report list keeps its caption in both modes.
    auto* liste = dmo_->form<TfrmRaporListesi>();
    for (int mod : {1, 2}) {
        // Registered anew for each mode. The lambda refers to the loop variable, which holds
        // because it runs within the same pass.
        ui_->pencereler[QStringLiteral("TfrmRaporListesi")] = [&](QDialog* d) {
            d->show();
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Rapor Listesi")) << mod;
            d->close();
            return 0;
        };
        liste->GirisModu = mod;
        liste->FORMID = 500;
        dmo_->ui().showModal(liste);
    }
}

TEST_F(RaporTest, CorrectiveActionAndMailSettingsOfTheShell)
{
    // Switches of the login state start off.
    EXPECT_EQ(dmo_->Oturum.AlternatifDOF, 0);
    EXPECT_EQ(dmo_->Oturum.GirisKaliteSonucu, 0);
    EXPECT_EQ(dmo_->Oturum.SevkiyatKaliteSonucu, 0);

    // The corrective-action settings of the software parameters; an empty table answers zeros.
    sql(QStringLiteral("DELETE FROM DODDENETIMPARAMETRE"));
    // With the table emptied there is no row to read, and the answer must be zeros and not
    // leftover values.
    DOFIslemAyari a = kaliteAramalari().DOFIslemAyarlari();
    EXPECT_EQ(std::tuple(a.KACGUN, a.D2, a.D3), std::tuple(0, 0, 0));
    sql(QStringLiteral("INSERT INTO DODDENETIMPARAMETRE (ID, D2, D3, DOGRULAMATARIHI) VALUES (1, 1, 0, 30)"));
    a = kaliteAramalari().DOFIslemAyarlari();
    // KACGUN is read from the DOGRULAMATARIHI column, so the inserted (D2 1, D3 0, 30) comes back
    // as (30, 1, 0).
    EXPECT_EQ(std::tuple(a.KACGUN, a.D2, a.D3), std::tuple(30, 1, 0));

    // Mail settings by index: the password never comes from the table, only from the protected store.
    sql(QStringLiteral("INSERT INTO MAILPARAMETRE (MAILIDX, MAILTIPI, HOST, USERNAME, GONDERIEN) VALUES "
                       "(1, 1, 'smtp.ornek.com.tr', 'dof', 'dof@ornek.com.tr')"));
    MailParametresi m = dmo_->MailParametre(1);
    EXPECT_EQ(m.MailTipi, 1);
    EXPECT_EQ(m.HOST, QStringLiteral("smtp.ornek.com.tr"));
    EXPECT_EQ(m.USERNAME, QStringLiteral("dof"));
    EXPECT_EQ(m.GONDERIEN, QStringLiteral("dof@ornek.com.tr"));
    EXPECT_TRUE(m.PAROLA.isEmpty());
    // Calls the procedure directly to show that it hands out no password itself, independently of
    // what MailParametre does with its result.
    kivra::db::StoredProc proc(QStringLiteral("pData"), QStringLiteral("PR_MAILPARAMETRE"),
                               {QStringLiteral("MAILIDX")}, true);
    proc.setParam(QStringLiteral("MAILIDX"), 1);
    ASSERT_TRUE(proc.exec()) << proc.lastError().toStdString();
    EXPECT_TRUE(proc.out(QStringLiteral("PAROLA")).isNull());
    // The store key is made from the mail index, so this password belongs to index 1 only, and
    // index 2 below still gets an empty one.
    dmo_->gizliDepo().yaz(TDmo::MailParametreParolaAnahtari(1), QStringLiteral("gizli"));
    EXPECT_EQ(dmo_->MailParametre(1).PAROLA, QStringLiteral("gizli"));
    // Index 2 has no row: the answer is type 0 with empty texts and not an error.
    m = dmo_->MailParametre(2);
    EXPECT_EQ(m.MailTipi, 0);
    EXPECT_TRUE(m.HOST.isEmpty() && m.PAROLA.isEmpty());
    // A mail type other than 1 or 2 is refused in Turkish.
    ui_->temizle();
    kivra::db::DataSet ds;
    ds.setSelectSql(QStringLiteral("SELECT * FROM MAILPARAMETRE"));
    ds.setUpdateTable(QStringLiteral("MAILPARAMETRE"), {QStringLiteral("MAILIDX")});
    ASSERT_TRUE(ds.open());
    ASSERT_TRUE(ds.append());
    // Index 3 is not used by the row inserted above, so the refusal can only be about the type and
    // not about a duplicate key.
    ds.setValue(QStringLiteral("MAILIDX"), 3);
    ds.setValue(QStringLiteral("MAILTIPI"), 7);
    EXPECT_FALSE(kivra::db::postAlone(&ds));
    EXPECT_EQ(ui_->hatalar(),
              QStringList{QStringLiteral("Mail Tipi için Geçerli Bir Değer Tanımlayınız... (1 veya 2)")});
}

namespace
{

class RaporluPencere : public KivraForm
{
public:
    // The menu is added after the base has received form code 500, and it takes its code from the
    // window, as the test below checks.
    explicit RaporluPencere(kivra::db::DataSet* veri) : KivraForm(500) { menu = raporMenusuEkle({veri}); }
    RaporMenusu* menu;
};

} // namespace

TEST_F(RaporTest, AnyWindowCarriesTheReportPopupOnItsToolbar)
{
    const int id = katalogaEkle(500, QStringLiteral("TIPLER"), tipListesi());
    RaporluPencere pencere(tipler_);
    QAction* dugme = nullptr;
    // The button is found by the menu it carries and not by its caption, so the caption can be
    // checked on its own afterwards.
    for (QAction* a : pencere.findChildren<QToolBar*>().value(0)->actions())
        if (a->menu() == pencere.menu) dugme = a;
    ASSERT_NE(dugme, nullptr);
    EXPECT_EQ(dugme->text(), QStringLiteral("Rapor"));
    EXPECT_EQ(pencere.menu->formKodu(), 500);
    listeCevabi(QStringLiteral("TIPLER"));
    pencere.menu->raporSecimi();
    EXPECT_EQ(dmo_->form<TfrmRaporListesi>()->SecilenID, id);
    pencere.menu->yazdir()->trigger();
    EXPECT_TRUE(pdfText(pdf_).contains(QStringLiteral("Talimatlar")));
}
