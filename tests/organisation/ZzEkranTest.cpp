/*
 * Fills the organisation tables with sample rows and takes a picture of the person, department and
 * position windows. The test carries googletest's DISABLED_ prefix, so it is skipped unless
 * disabled tests are asked for. Each window is shown modally and its handler calls resim, which
 * runs the external program import on X display :9.
 */
#include "OrgTest.h"

#include "organisation/TfrmDepartmanlar.h"
#include "organisation/TfrmPersonelListe.h"
#include "organisation/TfrmPozisyonTanimlari.h"

#include <QProcess>

// Captures the root window, that is the whole display, so the dialog is raised and activated first
// and given 400 ms to be painted. execute waits for the program to end, which keeps the dialog
// open until the picture is taken.
static void resim(QDialog* d, const QString& name)
{
    d->raise();
    d->activateWindow();
    QTest::qWait(400);
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-display"), QStringLiteral(":9"), QStringLiteral("-window"),
                                                 QStringLiteral("root"), QStringLiteral("/tmp/") + name + QStringLiteral(".png")});
}

TEST_F(OrgTest, DISABLED_Ekran)
{
    kisiEkle(QStringLiteral("P001"), QStringLiteral("Mehmet"), QStringLiteral("Öztürk"), 0, QStringLiteral("İST"));
    kisiEkle(QStringLiteral("P002"), QStringLiteral("Ayşe"), QStringLiteral("Çelik"), 0, QStringLiteral("ANK"));
    kisiEkle(QStringLiteral("P003"), QStringLiteral("Şükrü"), QStringLiteral("Güneş"), 1);
    sql(QStringLiteral("INSERT INTO LOKASYON (LOKASYONKODU, LOKASYONTANIMI) VALUES ('İST', 'İstanbul Fabrika')"));
    sql(QStringLiteral("INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO, VEKALET, LOKASYONKODU) VALUES ('KAL', 'Kalite Güvence', 'P001', 1, 'İST')"));
    sql(QStringLiteral("INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('ALM', 'Satınalma', 'P002')"));
    sql(QStringLiteral("INSERT INTO ORGBOLUMTANIMLARI VALUES ('B1', 'Üretim Bölümü')"));
    sql(QStringLiteral("INSERT INTO PERSONELGOREVGRUP VALUES ('G1', 'Operatör')"));
    sql(QStringLiteral("INSERT INTO POZISYONTANIMLARI (POZISYONKODU, POZISYONTANIMI, BOLUMGRUPKODU, GOREVGRUPKODU, PASIF) VALUES ('OP1', 'Pres Operatörü', 'B1', 'G1', 0)"));
    auto* p = dmo_->form<TfrmPersonelListe>();
    p->CokluSecim = 1;
    ui_->ekran(QStringLiteral("TfrmPersonelListe"), [](QDialog* d) { resim(d, QStringLiteral("personel")); });
    dmo_->ui().showModal(p);
    auto* dep = dmo_->form<TfrmDepartmanlar>();
    dep->GirisModu = 1;
    ui_->ekran(QStringLiteral("TfrmDepartmanlar"), [](QDialog* d) { resim(d, QStringLiteral("departman")); });
    dmo_->ui().showModal(dep);
    auto* poz = dmo_->form<TfrmPozisyonTanimlari>();
    ui_->ekran(QStringLiteral("TfrmPozisyonTanimlari"), [poz](QDialog* d) {
        // Opens the editor in the first row's fourth column, as columns count from 0, so that the
        // picture shows the grid during editing.
        poz->izgara()->setCurrentIndex(poz->izgara()->model()->index(0, 3));
        poz->izgara()->edit(poz->izgara()->currentIndex());
        resim(d, QStringLiteral("pozisyon"));
    });
    dmo_->ui().showModal(poz);
}
