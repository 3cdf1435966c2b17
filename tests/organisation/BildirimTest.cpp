#include "BildirimTest.h"
#include "platform/db/TransactionScope.h"

#include "organisation/BildirimAcici.h"
#include "organisation/BilgilendirmePaneli.h"
#include "organisation/TfrmGorevim.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/TfrmKivraMenu.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QTest>
#include <QTimer>

#include <QMenu>
#include <QToolButton>

using bildirim::Kutu;
using kivra::db::DataSet;

namespace
{
// Writes the done flag and then the read flag as two digits, so "10" is done but unread. Used as a
// notice's title, it lets the grid itself tell which pairs a filter let through.
QString ikili(int ok, int oku)
{
    return QStringLiteral("%1%2").arg(ok).arg(oku);
}
} // namespace

// Every OK / OKU pair for the user and for someone else: each filter lists exactly its pairs of the
// user's rows.
TEST_F(BildirimTest, EightFiltersListTheirPairsOfTheUsersRowsOnly)
{
    for (int ok : {0, 1})
        for (int oku : {0, 1}) {
            bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), ikili(ok, oku), ok, oku);
            // The same four pairs for P2 would double the results of a filter that forgot the
            // recipient.
            bildirim(QStringLiteral("P2"), QStringLiteral("Stok"), ikili(ok, oku), ok, oku);
        }
    struct Durum {
        const char* baslik;
        QStringList satirlar;
    };
    // The entries stand in the order of the menu, since both are walked with the same index. The
    // pairs inside an entry are sorted as text, to match the sorted titles read from the grid.
    const QList<Durum> tablo{
        {"Tüm Bilgilendirmelerim", {"00", "01", "10", "11"}},
        {"Okunmuş Bilgilendirmelerim", {"01", "11"}},
        {"OkunMamış Bilgilendirmelerim", {"00", "10"}},
        {"Tamamlanmış Bilgilendirmelerim", {"10", "11"}},
        {"TamamlanMamış Bilgilendirmelerim", {"00", "01"}},
        {"Okunmuş Tamamlanmış Bilgilendirmelerim", {"11"}},
        {"OkunMamış Tamamlanmış Bilgilendirmelerim", {"10"}},
        {"OkunMamış TamamlanMamış Bilgilendirmelerim", {"00"}},
    };
    auto* w = dmo_->form<TfrmGorevim>();
    ui_->ekran(QStringLiteral("TfrmGorevim"), [&](QDialog*) {
        const auto menu = w->gorevlerimDugmesi()->menu()->actions();
        ASSERT_EQ(menu.size(), tablo.size());
        // Column 10 shows the recipient. Four rows of P1 are expected out of the eight in the
        // table.
        EXPECT_EQ(sutun(w->izgara(), 10), QStringList(4, QStringLiteral("P1"))); // all rows at first
        for (int i = 0; i < tablo.size(); ++i) {
            EXPECT_EQ(menu[i]->text(), QString::fromUtf8(tablo[i].baslik));
            menu[i]->trigger();
            QStringList gorulen = sutun(w->izgara(), 1);
            gorulen.sort();
            EXPECT_EQ(gorulen, tablo[i].satirlar) << tablo[i].baslik;
            // removeDuplicates returns how many entries it removed. With n rows of one recipient
            // that is n - 1; a second recipient among them would make it smaller.
            EXPECT_EQ(sutun(w->izgara(), 10).removeDuplicates(), tablo[i].satirlar.size() - 1);
        }
        // Leaves the read filter chosen when the window closes, which the second showing below
        // relies on.
        menu[1]->trigger();
    });
    dmo_->ui().showModal(w);
    // The last filter chosen stays in force for the next showing.
    ui_->ekran(QStringLiteral("TfrmGorevim"), [&](QDialog*) {
        EXPECT_EQ(sutun(w->izgara(), 1), (QStringList{QStringLiteral("01"), QStringLiteral("11")}));
    });
    dmo_->ui().showModal(w);
}

// The router's table: (group, title) to (window, entry mode, record id) in both inboxes, through the
// real opening road with stand-in windows. "-7" is a field the router leaves alone.
TEST_F(BildirimTest, RouterOpensTheWindowOfEachGroupAndTitle)
{
    yerTutucular();
    // The second argument is the document's format, and it decides the window: 0 opens TEditForm,
    // 3 TfrmCadDokuman and 5 TfrmExcel, while 4 opens nothing in this table.
    const int metin = belge(QStringLiteral("PR-001"), 0);
    const int cad = belge(QStringLiteral("PR-002"), 3);
    const int tablo = belge(QStringLiteral("PR-003"), 5);
    const int video = belge(QStringLiteral("PR-004"), 4);
    const int isId = is({});
    // One routing case: the notice's group and title, the column holding its source id, and the
    // expected opening for either inbox.
    struct Durum {
        const char* grup;
        const char* bilgi;
        const char* sutun;
        int id;
        QString gorevim; // what the notification window opens ("" nothing)
        QString panel;   // what the main window's panel opens
    };
    auto h = [](const char* sinif, int mod, int kayit) {
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(sinif)).arg(mod).arg(kayit);
    };
    // Purchase and order notices open from the panel but not from the notification window, so
    // their first expectation is empty. Approval requests use mode 3 where the other purchase and
    // order notices use 2. The training and audit plan windows are expected with record 0 although
    // their notices name 14 and 15. The last row shows that the group is compared with its case:
    // "dof" opens nothing where "DOF" does.
    const QList<Durum> tablolar{
        {"DOKUMAN", "Dokuman Revizyonu", "REVIZYON_ID", metin, h("TEditForm", 22, metin),
         h("TEditForm", 22, metin)},
        {"DOKUMAN", "Yeni Dokuman Yayını", "DOKUMAN_ID", cad, h("TfrmCadDokuman", 22, cad),
         h("TfrmCadDokuman", 22, cad)},
        {"DOKUMAN", "Yeni Dokuman Yayını", "DOKUMAN_ID", tablo, h("TfrmExcel", 22, tablo),
         h("TfrmExcel", 22, tablo)},
        {"DOKUMAN", "Yeni Dokuman Yayını", "DOKUMAN_ID", video, {}, {}},
        {"DOF", "DOF Faaliyeti Acildi", "DOF_ACILAN_ID", 11, h("TfrmDuzelticiFaaliyet", 2, 11),
         h("TfrmDuzelticiFaaliyet", 2, 11)},
        {"DOF", "DOF Faaliyeti Takibi", "DOF_TAKIP_ID", 12, h("TfrmDuzelticiFaaliyet", 2, 12),
         h("TfrmDuzelticiFaaliyet", 2, 12)},
        {"DOF", "DOF Faaliyeti Kapandı", "DOF_TAKIP_ID", 12, {}, {}},
        {"Toplanti", "Toplantı Faaliyeti", "ANA_YGG_ID", 13, h("TfrmYGG", 2, 13), h("TfrmYGG", 2, 13)},
        {"Egitim", "Eğitim Planı", "EGITIM_ALAN_ID", 14, h("TfrmEgitimPlani", -7, 0),
         h("TfrmEgitimPlani", -7, 0)},
        {"Tetkik", "Tetkik Plani", "TETKIK_PLAN_ID", 15, h("TfrmTetkikPlanHazirla", 2, 0),
         h("TfrmTetkikPlanHazirla", 2, 0)},
        {"Tetkik", "Tetkik Gorevi", "TETKIKCI_PLAN_ID", 15, h("TfrmTetkikPlanHazirla", 2, 0),
         h("TfrmTetkikPlanHazirla", 2, 0)},
        {"Tetkik", "Tetkik DOF Faaliyeti Acildi", "TETKIK_DOF_ID", 16, h("TfrmTetkikDOFu", 2, 16),
         h("TfrmTetkikDOFu", 2, 16)},
        {"Tetkik", "Tetkik DOF Faaliyeti Takibi", "TETKIK_DOFTAKIP_ID", 17, h("TfrmTetkikDOFu", 2, 17),
         h("TfrmTetkikDOFu", 2, 17)},
        {"Bakim", "Bakim Talebi", "BAKIM_TALEP_ID", 18, h("TfrmBakimTalebi", 2, 18),
         h("TfrmBakimTalebi", 2, 18)},
        {"Bakim", "Bakim Tamamlandi", "BAKIM_TAMAM_ID", 19, h("TfrmBakimTalebi", 2, 19),
         h("TfrmBakimTalebi", 2, 19)},
        {"Bilgilendirme", "Bilgilendirme Atamasi", "BILGILENIRME_ID", isId, h("TfrmGorevAtama", 2, isId),
         h("TfrmGorevAtama", 2, isId)},
        {"Satinalma", "Satinalma Bilgisi", "SATIN_TALEP_ID", 20, {}, h("TfrmTalepler", 2, 20)},
        {"Satinalma", "Satinalma Onayi", "SATIN_ONAY_ID", 21, {}, h("TfrmTalepler", 3, 21)},
        {"Satinalma", "Satinalma Onay Bilgisi", "SATIN_ONAY_OK_ID", 22, {}, h("TfrmTalepler", 2, 22)},
        {"Siparis", "Siparis Bilgisi", "SIPARIS_GELDI_ID", 23, {}, h("TfrmSiparis", 2, 23)},
        {"Siparis", "Siparis Onayi Isteme", "SIPARIS_ONAY_ISTE_ID", 24, {}, h("TfrmSiparis", 3, 24)},
        {"Siparis", "Siparis Onay Bilgisi", "SIPARIS_ONAY_OK_ID", 25, {}, h("TfrmSiparis", 2, 25)},
        {"Siparis", "Yeni Proforma", "PROFORMA_KAYIT", 26, {}, h("TfrmProforma", 2, 26)},
        {"Siparis",
         "Proforma Siparise Donustu..",
         "PROFORMA_SIPARIS_OLDU_ID",
         27,
         {},
         h("TfrmProforma", 2, 27)},
        {"Stok", "Stok Kritik", "KIVRAKONTROL_STOKID", 28, {}, {}},
        {"dof", "DOF Faaliyeti Acildi", "DOF_ACILAN_ID", 11, {}, {}},
    };

    // These ids are the ones the Tetkik rows above name, so the two places have to change
    // together.
    tetkikKaynaklari(15, {16, 17});
    // The proformas the proforma rows name.
    for (int proforma : {26, 27})
        sql(QStringLiteral("INSERT INTO PROFORMA (ID, PROFORMATARIHI) VALUES (%1, '2026-01-01')")
                .arg(proforma));

    for (Kutu kutu : {Kutu::Gorevim, Kutu::Panel}) {
        // The first pass leaves rows read and stamped. Starting again with new rows lets the
        // second inbox be checked from the same untouched state.
        sql(QStringLiteral("DELETE FROM BILGILENDIRME"));
        QList<int> idler;
        // The ids are collected in table order and the data set below sorts by ID, so index i
        // means the same case in tablolar, idler and ds.
        for (const Durum& d : tablolar)
            idler << bildirim(QStringLiteral("P1"), QString::fromUtf8(d.grup), QString::fromUtf8(d.bilgi), 0,
                              0, QLatin1String(d.sutun), d.id);
        DataSet ds;
        ds.setSelectSql(QStringLiteral("SELECT * FROM BILGILENDIRME ORDER BY ID"));
        ds.setUpdateTable(QStringLiteral("BILGILENDIRME"));
        ASSERT_TRUE(ds.open());
        for (int i = 0; i < tablolar.size(); ++i) {
            const Durum& d = tablolar[i];
            // Without this, the openings of earlier rows would still be in the list compared
            // below.
            YerTutucu::acilanlar().clear();
            ASSERT_TRUE(ds.setCurrentRow(i));
            const auto sonuc = bildirim::kaynagiAc(&ds, kutu);
            const QString beklenen = kutu == Kutu::Panel ? d.panel : d.gorevim;
            const QString ad = QStringLiteral("%1/%2 %3")
                                   .arg(QString::fromUtf8(d.grup), QString::fromUtf8(d.bilgi),
                                        kutu == Kutu::Panel ? "panel" : "gorevim");
            // An empty list joins to an empty string, which is the expectation for "opens
            // nothing". A second window opened by mistake would show after a '|'.
            EXPECT_EQ(YerTutucu::acilanlar().join(QLatin1Char('|')), beklenen) << ad.toStdString();
            // The returned result has to agree with what happened: Acildi exactly where a window
            // was expected.
            EXPECT_EQ(sonuc == bildirim::AcmaSonucu::Acildi, !beklenen.isEmpty()) << ad.toStdString();
            // Opened rows are read and carry the visit; the others are untouched.
            EXPECT_EQ(satir(idler[i], QStringLiteral("OKU, CLICKZAMANI IS NULL, CIKISZAMANI IS NULL")),
                      beklenen.isEmpty() ? QStringLiteral("0 true true") : QStringLiteral("1 false false"))
                << ad.toStdString();
        }
    }
}

// Click time before, exit time after, both from the server; a later visit replaces the earlier one.
TEST_F(BildirimTest, OpeningStampsTheVisitWithTheServerClock)
{
    yerTutucular();
    const int id = bildirim(QStringLiteral("P1"), QStringLiteral("DOF"),
                            QStringLiteral("DOF Faaliyeti Acildi"), 0, 0, QStringLiteral("DOF_ACILAN_ID"), 5);
    auto* w = dmo_->form<TfrmGorevim>();
    QDateTime ilkKlik;
    ui_->ekran(QStringLiteral("YerTutucu"), [&](QDialog*) {
        QTest::qWait(30);
        ilkKlik = deger(QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE")).toDateTime();
        QTest::qWait(1100);
    });
    ui_->ekran(QStringLiteral("TfrmGorevim"), [&](QDialog*) {
        EXPECT_EQ(sutun(w->izgara(), 7), QStringList{QStringLiteral("0,00")}); // never opened
        enter(w->izgara(), QStringLiteral("DOF")); // Enter on the row, as a double click
    });
    dmo_->ui().showModal(w);
    const QDateTime klik =
        deger(QStringLiteral("SELECT CLICKZAMANI FROM BILGILENDIRME WHERE ID = %1").arg(id)).toDateTime();
    const QDateTime cikis =
        deger(QStringLiteral("SELECT CIKISZAMANI FROM BILGILENDIRME WHERE ID = %1").arg(id)).toDateTime();
    ASSERT_TRUE(klik.isValid() && cikis.isValid())
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    // The time taken during the visit must lie between the two stamps. All three come from the
    // server, so a difference between the clocks of client and server cannot disturb the
    // comparison.
    EXPECT_LE(klik, ilkKlik);
    EXPECT_GE(cikis, ilkKlik);
    EXPECT_GE(klik.secsTo(cikis), 1);
    // Opening a notice marks it read but not done.
    EXPECT_EQ(satir(id, QStringLiteral("OKU, OK")), QStringLiteral("1 0"));
    EXPECT_EQ(YerTutucu::acilanlar(), QStringList{QStringLiteral("TfrmDuzelticiFaaliyet 2 5")});

    // A second visit replaces the first.
    ui_->ekran(QStringLiteral("YerTutucu"), [&](QDialog*) { QTest::qWait(1100); });
    ui_->ekran(QStringLiteral("TfrmGorevim"), [&](QDialog*) {
        w->satirAc(0);
        // Once a visit has been stamped, column 7 no longer shows the zero of a notice that was
        // not opened.
        EXPECT_NE(sutun(w->izgara(), 7).value(0), QStringLiteral("0,00"));
    });
    dmo_->ui().showModal(w);
    // The new click is later than the previous exit, so the second visit has overwritten the first
    // instead of being ignored.
    EXPECT_GT(
        deger(QStringLiteral("SELECT CLICKZAMANI FROM BILGILENDIRME WHERE ID = %1").arg(id)).toDateTime(),
        cikis);
}

// A window not in the program opens nothing and leaves the row unread and unstamped; a recipient with
// only the view right of his notices opens his own notice without any right of its target.
TEST_F(BildirimTest, ARecipientOpensHisOwnNoticeWithTheViewRightOnly)
{
    yerTutucular({QStringLiteral("TfrmTetkikDOFu")});
    tetkikKaynaklari(2, {3});
    hesap();
    const int tetkik =
        bildirim(QStringLiteral("P1"), QStringLiteral("Tetkik"),
                 QStringLiteral("Tetkik DOF Faaliyeti Acildi"), 0, 0, QStringLiteral("TETKIK_DOF_ID"), 3);
    const int dof =
        bildirim(QStringLiteral("P1"), QStringLiteral("DOF"), QStringLiteral("DOF Faaliyeti Acildi"), 0, 0,
                 QStringLiteral("DOF_ACILAN_ID"), 4);
    const QString bos = QStringLiteral("0 true true");
    const QString alanlar = QStringLiteral("OKU, CLICKZAMANI IS NULL, CIKISZAMANI IS NULL");
    auto* w = dmo_->form<TfrmGorevim>();

    // No entry right of the target window (1200), no change right of the notices (2700): it opens all
    // the same and the visit is stamped; the audit action window is not in this program.
    ui_->ekran(QStringLiteral("TfrmGorevim"), [&](QDialog*) {
        w->satirAc(1);
        w->satirAc(0);
    });
    dmo_->ui().showModal(w);
    // The entries marked "mesaj:" are looked for, so neither the missing rights nor the missing
    // window may have produced a message.
    EXPECT_TRUE(ui_->gosterilenler.filter(QStringLiteral("mesaj:")).isEmpty())
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(YerTutucu::acilanlar().size(), 1);
    EXPECT_EQ(satir(dof, QStringLiteral("OKU, CLICKZAMANI IS NULL")), QStringLiteral("1 false"));
    // The row whose window is missing keeps all three fields as they were: unread, with no click
    // time and no exit time.
    EXPECT_EQ(satir(tetkik, alanlar), bos);
    // The window's own change right still guards a change the user makes in the list.
    ui_->temizle();
    // The same list refuses edit(), although opening a notice from it has just written the read
    // flag and the stamps. The stamping therefore must not be made to depend on the user's change
    // right.
    ui_->ekran(QStringLiteral("TfrmGorevim"), [&](QDialog*) { EXPECT_FALSE(w->liste()->edit()); });
    dmo_->ui().showModal(w);
}

TEST_F(BildirimTest, NotificationWindowInsertsNothingAndTouchesOnlyTheUsersRows)
{
    // Both rows carry the same group and title, so the recipient is what tells them apart.
    const int benim = bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), QStringLiteral("Stok Kritik"));
    const int baskasi = bildirim(QStringLiteral("P2"), QStringLiteral("Stok"), QStringLiteral("Stok Kritik"));
    auto* w = dmo_->form<TfrmGorevim>();
    ui_->ekran(QStringLiteral("TfrmGorevim"), [&](QDialog*) {
        auto* ds = w->dtGorevim();
        auto* gezgin = w->findChild<kivra::widgets::DataNavigator*>();
        // Inserting is closed in two ways: the button is hidden, and the data set refuses an
        // append that comes by another road.
        EXPECT_FALSE(gezgin->action(kivra::widgets::DataNavigator::Insert)->isVisible());
        EXPECT_FALSE(ds->append());
        // The done tick is the one editable cell; it is posted.
        auto* model = w->izgara()->model();
        // Column 9 is the done tick. Column 2 stands for the cells that a user can read but not
        // edit.
        EXPECT_TRUE(model->flags(model->index(0, 9)) & Qt::ItemIsUserCheckable);
        EXPECT_FALSE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
        ASSERT_TRUE(model->setData(model->index(0, 9), Qt::Checked, Qt::CheckStateRole));
        // The tick may leave the row in edit state. It is posted here in that case, so that the
        // edit below starts on a saved row.
        if (ds->isEditing()) {
            ASSERT_TRUE(kivra::db::postAlone(ds));
        }
        // Another user's row cannot be reached by changing the row's recipient.
        ASSERT_TRUE(ds->edit());
        // Moves the user's own row to P2 and then deletes it. If the write or the delete found its
        // row by recipient and not by id, P2's notice would be changed or lost, which the checks
        // after the window closes would show.
        ds->setValue(QStringLiteral("SICILNO"), QStringLiteral("P2"));
        ds->setValue(QStringLiteral("ACIKLAMA"), QStringLiteral("değişti"));
        ASSERT_TRUE(kivra::db::postAlone(ds));
        // The delete asks for confirmation, so the answer has to be waiting before removeAlone is
        // called.
        ui_->cevaplar.push_back(QMessageBox::Yes);
        ASSERT_TRUE(kivra::db::removeAlone(ds));
    });
    dmo_->ui().showModal(w);
    // "<yok>" is what satir gives for a row that is no longer there.
    EXPECT_EQ(satir(benim, QStringLiteral("OK")), QStringLiteral("<yok>"));
    EXPECT_EQ(satir(baskasi, QStringLiteral("SICILNO, OK, ACIKLAMA")),
              QStringLiteral("P2 0 Stok Kritik açıklaması"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME")).toInt(), 1);
}

// The panel lists the user's unread rows; "Tümünü Okunmuş olarak İşaretle" marks those listed, in one
// go, and leaves other users' rows and rows posted meanwhile alone.
TEST_F(BildirimTest, PanelListsUnreadRowsAndMarksThemAllRead)
{
    yerTutucular();
    const int a = bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), QStringLiteral("Stok Kritik"));
    const int b = bildirim(QStringLiteral("P1"), QStringLiteral("Bakim"), QStringLiteral("Bakim Talebi"), 1,
                           0, QStringLiteral("BAKIM_TALEP_ID"), 7);
    bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), QStringLiteral("okundu"), 0, 1);
    const int c = bildirim(QStringLiteral("P2"), QStringLiteral("Stok"), QStringLiteral("Stok Kritik"));
    BilgilendirmePaneli panel;
    panel.show();
    // Lists a and b. The notice already read and the one for P2 are left out, although b is marked
    // done: the panel looks at the read flag, not at the done flag.
    EXPECT_EQ(panel.dtGorev()->rowCount(), 2);
    EXPECT_TRUE(panel.izgara()->isColumnHidden(8));
    // Posted after the panel has read its list, so it is in the table but not on the screen. The
    // later checks depend on this difference.
    const int d = bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), QStringLiteral("sonra geldi"));
    EXPECT_EQ(panel.dtGorev()->rowCount(), 2);
    panel.satirAc(1); // the maintenance request
    EXPECT_EQ(YerTutucu::acilanlar(), QStringList{QStringLiteral("TfrmBakimTalebi 2 7")});
    EXPECT_EQ(satir(b, QStringLiteral("OKU")), QStringLiteral("1"));
    // Row 0 is still the stock alert after the other notice was opened and read, so opening a row
    // does not shift the rows under the user.
    panel.satirAc(0); // a stock alert opens nothing
    EXPECT_EQ(satir(a, QStringLiteral("OKU, CLICKZAMANI IS NULL")), QStringLiteral("0 true"));
    panel.tumunuOkuDugmesi()->trigger();
    // Of the three unread notices left in the table, a is the one that was listed, and it alone
    // changes. P2's row and d, which the user has not seen, stay unread.
    EXPECT_EQ(satir(a, QStringLiteral("OKU")), QStringLiteral("1"));
    EXPECT_EQ(satir(c, QStringLiteral("OKU")), QStringLiteral("0"));
    EXPECT_EQ(satir(d, QStringLiteral("OKU")), QStringLiteral("0"));
    EXPECT_EQ(panel.dtGorev()->rowCount(), 1); // reloaded: the row posted meanwhile
    // Sliding out reads the list again.
    sql(QStringLiteral("UPDATE BILGILENDIRME SET OKU = 1 WHERE ID = %1").arg(d));
    // The panel still shows one row from its last reading. d was marked read directly in the
    // table, so the 0 below proves that opening reads the list again.
    panel.setOpen(true);
    EXPECT_EQ(panel.dtGorev()->rowCount(), 0);
    panel.tumunuOkuDugmesi()->trigger(); // nothing listed, nothing done
    // Four rows of P1 and one of P2 are still there: marking as read removes rows from the list
    // but not from the table.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME")).toInt(), 5);
}

// A row the database refuses in the middle: none of the listed rows is marked, the user is told.
TEST_F(BildirimTest, MarkingAllReadIsAllOrNothing)
{
    const int a = bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), QStringLiteral("Stok Kritik"));
    const int b = bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), QStringLiteral("Stok Az"));
    const int c = bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), QStringLiteral("Stok Bitti"));
    // The exception has to exist before the trigger that names it can be created.
    sql(QStringLiteral("CREATE EXCEPTION E_TEST_RED 'reddedildi'"));
    // Refuses an update of the middle notice alone. The other two could be saved, so any of them
    // found marked afterwards would mean that the marking is not one unit of work.
    sql(QStringLiteral("CREATE TRIGGER T_TEST_RED FOR BILGILENDIRME BEFORE UPDATE AS BEGIN IF (NEW.ID = %1) "
                       "THEN EXCEPTION E_TEST_RED; END")
            .arg(b));
    BilgilendirmePaneli panel;
    panel.show();
    ASSERT_EQ(panel.dtGorev()->rowCount(), 3);
    panel.tumunuOkuDugmesi()->trigger();
    // One message for the whole action, not one for each listed row.
    EXPECT_EQ(ui_->hatalar().size(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE OKU = 1 AND ID IN (%1, %2, %3)")
                        .arg(a)
                        .arg(b)
                        .arg(c))
                  .toInt(),
              0);
    // The failed attempt leaves all three notices on the panel, so the user can try again.
    EXPECT_EQ(panel.dtGorev()->rowCount(), 3);
}

TEST_F(BildirimTest, ApprovedOrdersMarkEarlierNoticesReadForProcessFollowers)
{
    // SURECKONTROL decides whose earlier notices are marked: 1 for P1, 0 for P2. P2's notice about
    // the same order therefore stays unread.
    sql(QStringLiteral("INSERT INTO PERSONELPARAMETRE (SICILNO, SURECKONTROL) VALUES ('P1', 1)"));
    sql(QStringLiteral("INSERT INTO PERSONELPARAMETRE (SICILNO, SURECKONTROL) VALUES ('P2', 0)"));
    const QString s = QStringLiteral("Satinalma");
    // The first two notices are P1's about purchase order 5. The ones after them differ in one
    // respect each, namely the order, the person or the kind of order, and must not be touched by
    // the purchase approval.
    const int talep = bildirim(QStringLiteral("P1"), s, QStringLiteral("Satinalma Bilgisi"), 0, 0,
                               QStringLiteral("SATIN_TALEP_ID"), 5);
    const int onay = bildirim(QStringLiteral("P1"), s, QStringLiteral("Satinalma Onayi"), 0, 0,
                              QStringLiteral("SATIN_ONAY_ID"), 5);
    const int baskaSiparis = bildirim(QStringLiteral("P1"), s, QStringLiteral("Satinalma Bilgisi"), 0, 0,
                                      QStringLiteral("SATIN_TALEP_ID"), 6);
    const int takipEtmeyen = bildirim(QStringLiteral("P2"), s, QStringLiteral("Satinalma Bilgisi"), 0, 0,
                                      QStringLiteral("SATIN_TALEP_ID"), 5);
    const int satis =
        bildirim(QStringLiteral("P1"), QStringLiteral("Siparis"), QStringLiteral("Siparis Bilgisi"), 0, 0,
                 QStringLiteral("SIPARIS_GELDI_ID"), 5);
    // The approval notice belongs to P3, while the notices it settles belong to P1: they are
    // linked by the order id and not by the recipient.
    const int onaylandi = bildirim(QStringLiteral("P3"), s, QStringLiteral("Satinalma Onay Bilgisi"), 0, 0,
                                   QStringLiteral("SATIN_ONAY_OK_ID"), 5);
    // An update of a row without an approval id changes nothing else.
    sql(QStringLiteral("UPDATE BILGILENDIRME SET OK = 1 WHERE ID = %1").arg(baskaSiparis));
    EXPECT_EQ(satir(talep, QStringLiteral("OKU")), QStringLiteral("0"));

    // An update of the approval notice sets off the marking. Its insertion did not, as the check
    // just above shows with talep still unread.
    sql(QStringLiteral("UPDATE BILGILENDIRME SET OKU = 1 WHERE ID = %1").arg(onaylandi));
    EXPECT_EQ(satir(talep, QStringLiteral("OKU")), QStringLiteral("1"));
    EXPECT_EQ(satir(onay, QStringLiteral("OKU")), QStringLiteral("1"));
    EXPECT_EQ(satir(baskaSiparis, QStringLiteral("OKU")), QStringLiteral("0"));
    EXPECT_EQ(satir(takipEtmeyen, QStringLiteral("OKU")), QStringLiteral("0"));
    EXPECT_EQ(satir(satis, QStringLiteral("OKU")), QStringLiteral("0")); // a sales order of the same id

    const int satisOnay =
        bildirim(QStringLiteral("P3"), QStringLiteral("Siparis"), QStringLiteral("Siparis Onay Bilgisi"), 0,
                 0, QStringLiteral("SIPARIS_ONAY_OK_ID"), 5);
    // Touches a different column than before, so it is the update of an approval notice that
    // counts and not a change of its read flag. Purchase and sales orders are numbered apart,
    // which is why satis waited for this approval although both ids are 5.
    sql(QStringLiteral("UPDATE BILGILENDIRME SET REVIZYONZAMANI = CURRENT_TIMESTAMP WHERE ID = %1")
            .arg(satisOnay));
    EXPECT_EQ(satir(satis, QStringLiteral("OKU")), QStringLiteral("1"));
}

TEST_F(BildirimTest, DeletingASourceDeletesItsNotifications)
{
    const int dok = belge(QStringLiteral("PR-010"), 0);
    const int yeni = bildirim(QStringLiteral("P1"), QStringLiteral("DOKUMAN"),
                              QStringLiteral("Yeni Dokuman Yayını"), 0, 0, QStringLiteral("DOKUMAN_ID"), dok);
    // The same document is named through another column and for another person. Both kinds of
    // reference must lead to the deletion.
    const int rev = bildirim(QStringLiteral("P2"), QStringLiteral("DOKUMAN"),
                             QStringLiteral("Dokuman Revizyonu"), 0, 0, QStringLiteral("REVIZYON_ID"), dok);
    // No training record is created for 999 and the insert is still accepted, which shows that
    // this column is not checked against a source table.
    const int diger = bildirim(QStringLiteral("P2"), QStringLiteral("Egitim"), QStringLiteral("Eğitim Planı"),
                               1, 0, QStringLiteral("EGITIM_ALAN_ID"), 999);
    sql(QStringLiteral("DELETE FROM DOKUMANLAR WHERE ID = %1").arg(dok));
    EXPECT_EQ(satir(yeni, QStringLiteral("ID")), QStringLiteral("<yok>"));
    EXPECT_EQ(satir(rev, QStringLiteral("ID")), QStringLiteral("<yok>"));
    EXPECT_EQ(satir(diger, QStringLiteral("OK")), QStringLiteral("1")); // no reference: outlives its source

    // A notification cannot name a document that does not exist.
    QSqlQuery q(dmo_->pData());
    // A plain query is used because the failure is the expected result; 424242 is an id that no
    // document in this test has.
    EXPECT_FALSE(
        q.exec(QStringLiteral("INSERT INTO BILGILENDIRME (SICILNO, DOKUMAN_ID) VALUES ('P1', 424242)")));
}

TEST_F(BildirimTest, MainWindowCarriesThePanelOnItsRightEdge)
{
    bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), QStringLiteral("Stok Kritik"));
    TfrmKivraMenu menu;
    auto* panel = menu.findChild<BilgilendirmePaneli*>();
    ASSERT_NE(panel, nullptr);
    // The panel sits directly inside its dock, so the parent is the widget whose area can be asked
    // for. If another widget were placed between them, the cast would give null and the test would
    // stop here.
    auto* dock = qobject_cast<QDockWidget*>(panel->parentWidget());
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(menu.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    // The panel starts closed, so the count below belongs to the reading done when it opens.
    EXPECT_FALSE(panel->isOpen());
    panel->setOpen(true); // slides out: the list is read
    EXPECT_EQ(panel->dtGorev()->rowCount(), 1);
    EXPECT_EQ(panel->izgara()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Grup"));
}

// The panel's tab counts the unread notices; a notice that arrives shows on the panel's timer and
// when the user comes back to the main window, and an open list is read again with it.
TEST_F(BildirimTest, PanelCountsUnreadNoticesAsTheyArrive)
{
    bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), QStringLiteral("Stok Kritik"));
    bildirim(QStringLiteral("P2"), QStringLiteral("Stok"), QStringLiteral("başkasının"));
    TfrmKivraMenu menu;
    // Replaces the action that ends the program with one that does nothing, so that the main
    // window cannot end the test run.
    menu.programiBitir = [](int) {};
    menu.show();
    auto* panel = menu.findChild<BilgilendirmePaneli*>();
    ASSERT_NE(panel, nullptr);
    // The tab counts 1 although two unread notices exist, because the other belongs to P2. The
    // count is there before the panel has been opened.
    EXPECT_EQ(panel->tab()->text(), QStringLiteral("Sistem Bilgilendirmeleri (1)"));
    EXPECT_TRUE(panel->zamanlayici()->isActive());

    // On the timer, the panel closed.
    const int yeni = bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), QStringLiteral("yeni"));
    // Restarts the panel's own timer with a 1 ms interval instead of waiting for its normal one.
    // The wait after it runs the event loop, without which the timer could not fire.
    panel->zamanlayici()->start(1);
    QTest::qWait(50);
    EXPECT_EQ(panel->tab()->text(), QStringLiteral("Sistem Bilgilendirmeleri (2)"));

    // Coming back to the main window, the panel out: the list is read again.
    panel->setOpen(true);
    ASSERT_EQ(panel->dtGorev()->rowCount(), 2);
    bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), QStringLiteral("bir daha"));
    // Sent directly, because real activation depends on the desktop the test runs on.
    QEvent geri(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&menu, &geri);
    // The list and the counter must agree after the return to the window: three unread notices of
    // P1, with P2's left out.
    EXPECT_EQ(panel->dtGorev()->rowCount(), 3);
    EXPECT_EQ(panel->okunmamis(), 3);

    // All read: the caption loses its count.
    sql(QStringLiteral("UPDATE BILGILENDIRME SET OKU = 1 WHERE SICILNO = 'P1' AND ID <> %1").arg(yeni));
    panel->tumunuOkuDugmesi()->trigger();
    // With nothing unread the caption has no number at all, rather than "(0)".
    EXPECT_EQ(panel->tab()->text(), QStringLiteral("Sistem Bilgilendirmeleri"));
}
