/*
 * Exercises the organisation chart at three levels: the rules object that writes ORGANIGRAM, the
 * free functions that turn stored values into labels, shapes and sizes, and the chart window with
 * its section dialog. Rule tests call `kurallar` directly and read the table back by SQL, so they
 * check what was stored and not what an object remembers. Window tests first register a script for
 * a window name with `ui_->ekran`, then call `showModal`, which runs the script while the window
 * is open; the mode has to be set before that call. Messages and questions raised on the way
 * collect in `ui_` and are checked as text.
 */
#include "OrgTest.h"

#include "organisation/TfrmOrgBolumEkle.h"
#include "organisation/TfrmOrgSema.h"
#include "organisation/rules/OrgSemaKurallari.h"
#include "platform/diagram/NodeItem.h"
#include "platform/diagram/TreeDiagram.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPdfWriter>
#include <QSqlQuery>

using org::EklemeYeri;

// GoogleTest builds a new fixture for every test, so `kurallar` starts without an earlier error
// text. The node ids the tests use are the return values of `bolumEkle`, where 0 means refused.
class OrgSemaTest : public OrgTest
{
protected:
    // Children of a node (0: the top) in their order.
    QStringList cocuklar(int ust)
    {
        QSqlQuery q(dmo_->pData());
        // Top nodes are stored with a NULL parent, and in SQL `PARENTID = NULL` matches no row, so
        // 0 needs a statement of its own. ORDIR alone decides the order; ids and names play no
        // part.
        q.exec(ust ? QStringLiteral("SELECT NAME FROM ORGANIGRAM WHERE PARENTID = %1 ORDER BY ORDIR").arg(ust)
                   : QStringLiteral("SELECT NAME FROM ORGANIGRAM WHERE PARENTID IS NULL ORDER BY ORDIR"));
        QStringList l;
        while (q.next())
            l << q.value(0).toString();
        return l;
    }
    // Fills in the title alone; the other fields keep the defaults of `org::Bolum`.
    org::Bolum bolum(const QString& ad)
    {
        org::Bolum b;
        b.name = ad;
        return b;
    }
    org::OrgSema kurallar;
};

TEST_F(OrgSemaTest, InsertPositionsBeforeLastChildAndTop)
{
    // On an empty table there is nothing to stand before, so parent 0 with `Once` creates the
    // first top node.
    const int gm = kurallar.bolumEkle(bolum("Genel Müdür"), 0, EklemeYeri::Once);
    ASSERT_GT(gm, 0);
    const int kalite = kurallar.bolumEkle(bolum("Kalite"), gm, EklemeYeri::SonAltBolum);
    const int uretim = kurallar.bolumEkle(bolum("Üretim"), gm, EklemeYeri::SonAltBolum);
    EXPECT_EQ(cocuklar(gm), (QStringList{"Kalite", "Üretim"}));   // last child each time
    // With `Once` the second argument is the sibling to stand before, not the parent: Satış takes
    // its parent from Üretim and pushes Üretim one place on.
    kurallar.bolumEkle(bolum("Satış"), uretim, EklemeYeri::Once); // before the selected, same level
    EXPECT_EQ(cocuklar(gm), (QStringList{"Kalite", "Satış", "Üretim"}));
    kurallar.bolumEkle(bolum("Planlama"), kalite, EklemeYeri::Once);
    EXPECT_EQ(cocuklar(gm), (QStringList{"Planlama", "Kalite", "Satış", "Üretim"}));
    kurallar.bolumEkle(bolum("Danışma Kurulu"), 0, EklemeYeri::SonAltBolum); // nothing selected: a top node
    kurallar.bolumEkle(bolum("Yönetim Kurulu"), gm, EklemeYeri::Once);       // before a top node
    // Genel Müdür came first, Danışma Kurulu was appended behind it, and Yönetim Kurulu was then
    // put before Genel Müdür, which gives this order.
    EXPECT_EQ(cocuklar(0), (QStringList{"Yönetim Kurulu", "Genel Müdür", "Danışma Kurulu"}));
    // An empty title is refused.
    EXPECT_EQ(kurallar.bolumEkle(bolum("  "), gm, EklemeYeri::Once), 0);
    // Two blanks count as an empty title. A refusal is reported by the return value 0 together
    // with the text in `sonHata()`.
    EXPECT_EQ(kurallar.sonHata(),
              QStringLiteral("Dikkat GÖREVİ Alanı için Geçerli Bir Değer Girmelisiniz..."));
}

TEST_F(OrgSemaTest, ARefusedInsertLeavesTheSiblingsWhereTheyWere)
{
    const int gm = kurallar.bolumEkle(bolum("Genel Müdür"), 0, EklemeYeri::Once);
    const int kalite = kurallar.bolumEkle(bolum("Kalite"), gm, EklemeYeri::SonAltBolum);
    kurallar.bolumEkle(bolum("Üretim"), gm, EklemeYeri::SonAltBolum);
    // Compares the raw order numbers instead of the names. If a shift from, say, 1,2 to 2,3 were
    // left behind, the names would still come out in the same order and hide it. The inner SELECT
    // sorts first because LIST joins the rows as they arrive.
    const QString sira = QStringLiteral("SELECT LIST(ORDIR, ',') FROM (SELECT ORDIR FROM ORGANIGRAM WHERE "
                                        "PARENTID = %1 ORDER BY ORDIR)")
                             .arg(gm);
    const QString once = deger(sira).toString();
    // The insert is refused after the siblings were moved on to make room: the move is undone too.
    sql(QStringLiteral("CREATE EXCEPTION E_ORG_RED 'Bu bölüm eklenemez'"));
    // The trigger rejects one name, so it can stay in place while the later insert of Satış goes
    // through. The exception has to exist before a trigger can name it.
    sql(QStringLiteral("CREATE TRIGGER ORGANIGRAM_RED FOR ORGANIGRAM BEFORE INSERT AS BEGIN "
                       "IF (NEW.NAME = 'Red') THEN EXCEPTION E_ORG_RED; END"));
    // The new section is aimed before Kalite, the first child, so both siblings have to make room
    // before the insert fails.
    EXPECT_EQ(kurallar.bolumEkle(bolum("Red"), kalite, EklemeYeri::Once), 0);
    // The database's own message has to reach the user through `sonHata()`, not just a general
    // failure.
    EXPECT_TRUE(kurallar.sonHata().contains(QStringLiteral("Bu bölüm eklenemez")))
        << kurallar.sonHata().toStdString();
    EXPECT_EQ(deger(sira).toString(), once);
    EXPECT_EQ(cocuklar(gm), (QStringList{"Kalite", "Üretim"}));
    // The next insert works.
    EXPECT_GT(kurallar.bolumEkle(bolum("Satış"), kalite, EklemeYeri::Once), 0);
    EXPECT_EQ(cocuklar(gm), (QStringList{"Satış", "Kalite", "Üretim"}));
}

TEST_F(OrgSemaTest, ReparentRefusesCyclesAndDeleteRefusesNodesWithChildren)
{
    // Builds A with the children B and D, and C under B.
    const int a = kurallar.bolumEkle(bolum("A"), 0, EklemeYeri::Once);
    const int b = kurallar.bolumEkle(bolum("B"), a, EklemeYeri::SonAltBolum);
    const int c = kurallar.bolumEkle(bolum("C"), b, EklemeYeri::SonAltBolum);
    const int d = kurallar.bolumEkle(bolum("D"), a, EklemeYeri::SonAltBolum);
    // Three ways to close a loop: A under its grandchild C, A under itself, and B under its direct
    // child C.
    for (auto [id, ust] : {std::pair{a, c}, {a, a}, {b, c}}) {
        EXPECT_FALSE(kurallar.tasi(id, ust));
        EXPECT_EQ(kurallar.sonHata(), QStringLiteral("Bir Bölüm Kendi Alt Bölümünün Altına Taşınamaz..."));
    }
    // The database refuses a cycle written past the rules too.
    QSqlQuery q(dmo_->pData());
    // Writes A under C by plain SQL, past `tasi`, so the refusal here can come from nothing but
    // the database.
    EXPECT_FALSE(q.exec(QStringLiteral("UPDATE ORGANIGRAM SET PARENTID = %1 WHERE ID = %2").arg(c).arg(a)));
    // C leaves B for D, another branch. D is not below C, so this is no cycle.
    EXPECT_TRUE(kurallar.tasi(c, d));
    EXPECT_EQ(cocuklar(d), QStringList{"C"});
    EXPECT_TRUE(kurallar.tasi(d, 0)); // to the top, after the others
    EXPECT_EQ(cocuklar(0), (QStringList{"A", "D"}));

    // D has had C below it since the move above. The count of 4 afterwards proves that the refused
    // delete removed neither the node nor its child.
    EXPECT_FALSE(kurallar.sil(d));
    EXPECT_TRUE(kurallar.altBolumuVar(d));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ORGANIGRAM")).toInt(), 4);
    // Children go first: once C is deleted D is a leaf and may be deleted too, leaving A and B.
    EXPECT_TRUE(kurallar.sil(c));
    EXPECT_TRUE(kurallar.sil(d));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ORGANIGRAM")).toInt(), 2);
}

TEST_F(OrgSemaTest, LabelsShapesAndSizes)
{
    // The fields are, in order, title, registry number, first name, surname, unit, department and
    // the acting flag, as the expected labels below show.
    org::DugumMetni m{"Kalite Müdürü", "P001", "Ayşe", "Çelik", "Kalite Birimi", "Quality", false};
    EXPECT_EQ(org::etiket(m, org::EtiketModu::Unvan), QStringLiteral("Kalite Müdürü"));
    EXPECT_EQ(org::etiket(m, org::EtiketModu::UnvanSorumlu),
              QStringLiteral("Kalite Müdürü\nP001\nAyşe\nÇelik"));
    EXPECT_EQ(org::etiket(m, org::EtiketModu::Sorumlu), QStringLiteral("P001\nAyşe\nÇelik"));
    EXPECT_EQ(org::etiket(m, org::EtiketModu::SicilBirim),
              QStringLiteral("Kalite Birimi\nP001\nAyşe\nÇelik"));
    EXPECT_EQ(org::etiket(m, org::EtiketModu::PersonelDepartman),
              QStringLiteral("Quality\nP001\nAyşe\nÇelik"));
    // The flag puts one more line directly after the title. It stays set for the size check
    // further down, which relies on it to reach five lines.
    m.vekaleten = true;
    EXPECT_EQ(org::etiket(m, org::EtiketModu::UnvanSorumlu),
              QStringLiteral("Kalite Müdürü\nvekaleten\nP001\nAyşe\nÇelik"));
    for (auto [tip, ix] : {std::pair{"Dörtgen", 0},
                           {"eliptik dörtgen", 1},
                           {"daire", 2},
                           {"DAIRE", 2},
                           {"Baklava", 3},
                           {"", 0},
                           {"Yıldız", 0}})
        EXPECT_EQ(org::sekilIndeksi(QString::fromUtf8(tip)), ix) << tip;
    // Width and height are judged separately against 50. A stored 50 gives way to the default and
    // 51 is kept; with a null width and a height of 200 the result is 120 by 200, half default and
    // half stored.
    const QSizeF v(120, 64);
    EXPECT_EQ(org::dugumBoyutu(50, 50, v), v);
    EXPECT_EQ(org::dugumBoyutu(51, 51, v), QSizeF(51, 51));
    EXPECT_EQ(org::dugumBoyutu(QVariant(), 200, v), QSizeF(120, 200));

    // Labels of four and five lines fit a node of the default size, five with a smaller type.
    const QRectF metin = QRectF(QPointF(0, 0), v).adjusted(6, 4, -6, -4);
    // The text area is 120 - 12 = 108 wide and 64 - 8 = 56 high. `SicilBirim` stays at four lines
    // although the acting flag is set, while `UnvanSorumlu` shows the flag and so has five.
    for (auto [mod, satir] :
         {std::pair{org::EtiketModu::SicilBirim, 4}, {org::EtiketModu::UnvanSorumlu, 5}}) {
        const QString etiket = org::etiket(m, mod);
        // Lines are newlines plus one. Stopping here keeps the height check from passing on a
        // label shorter than intended.
        ASSERT_EQ(etiket.count(QLatin1Char('\n')) + 1, satir);
        const QFont f = kivra::diagram::labelFont(QFont(), metin, etiket);
        EXPECT_LE(QFontMetricsF(f).boundingRect(metin, kivra::diagram::kLabelFlags, etiket).height(),
                  metin.height())
            << etiket.toStdString();
        if (satir == 5) {
            EXPECT_LT(f.pointSizeF(), 8);
        }
    }
    // A one-line label is not shrunk, so 8 points is the size the longer labels start from.
    EXPECT_EQ(kivra::diagram::labelFont(QFont(), metin, QStringLiteral("Kalite")).pointSizeF(), 8);
}

TEST_F(OrgSemaTest, SixtyNodesLayOutWithoutOverlapAndPrintOnOnePageWhenFitted)
{
    // A tree of 60 sections: 1 top, 6 departments, 8 teams each, five experts under the first team.
    const int gm = kurallar.bolumEkle(bolum("Genel Müdür"), 0, EklemeYeri::Once);
    // Stays 0 until the first team is stored; ids are above 0, so 0 can mean "not set yet". The
    // count is 1 + 6 + 6 × 8 + 5 = 60.
    int ilkTakim = 0;
    for (int d = 0; d < 6; ++d) {
        const int dep =
            kurallar.bolumEkle(bolum(QStringLiteral("Departman %1").arg(d)), gm, EklemeYeri::SonAltBolum);
        for (int t = 0; t < 8; ++t) {
            const int id = kurallar.bolumEkle(bolum(QStringLiteral("Takım %1-%2").arg(d).arg(t)), dep,
                                              EklemeYeri::SonAltBolum);
            if (!ilkTakim) ilkTakim = id;
        }
    }
    for (int u = 0; u < 5; ++u)
        kurallar.bolumEkle(bolum(QStringLiteral("Uzman %1").arg(u)), ilkTakim, EklemeYeri::SonAltBolum);
    sql(QStringLiteral(
        "UPDATE ORGANIGRAM SET TIP = 'daire', GENISLIK = 160, YUKSEKLIK = 80 WHERE NAME = 'Uzman 0'"));
    ASSERT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ORGANIGRAM")).toInt(), 60);

    auto* w = dmo_->form<TfrmOrgSema>();
    w->GirisModu = TfrmOrgSema::Goruntule;
    ui_->ekran(QStringLiteral("TfrmOrgSema"), [&](QDialog*) {
        // Checks the layout with the rotate action on and off. Ending with false leaves the chart
        // unrotated for the steps that follow.
        for (bool dondur : {true, false}) {
            w->acDondur->setChecked(dondur);
            const QHash<int, QRectF> r = w->sema->nodeRects();
            ASSERT_EQ(r.size(), 60);
            // Compares every pair once, 60 × 59 / 2 = 1770 of them for each setting.
            // `QRectF::intersects` is false for rectangles that merely share an edge, so touching
            // nodes are allowed.
            const QList<QRectF> l = r.values();
            for (int i = 0; i < l.size(); ++i)
                for (int j = i + 1; j < l.size(); ++j)
                    EXPECT_FALSE(l[i].intersects(l[j])) << i << " " << j;
        }
        // "daire" draws an ellipse; a stored size above 50 is taken.
        const int uzman = deger(QStringLiteral("SELECT ID FROM ORGANIGRAM WHERE NAME = 'Uzman 0'")).toInt();
        EXPECT_EQ(w->sema->item(uzman)->nodeShape(), kivra::diagram::Shape::Ellipse);
        EXPECT_EQ(w->sema->item(uzman)->size(), QSizeF(160, 80));
        // Collapsed nodes drop out of `nodeRects()`, which leaves the single top node.
        w->sema->collapseAll();
        EXPECT_EQ(w->sema->nodeRects().size(), 1);
        w->sema->expandAll();

        // Declared before the writer so that it is destroyed after it; the directory is deleted
        // only once the PDF is closed.
        QTemporaryDir dir;
        QPdfWriter pdf(dir.filePath(QStringLiteral("org.pdf")));
        EXPECT_EQ(w->yazdir(&pdf), 1); // fitted: one page
        EXPECT_TRUE(w->sema->isEditable() == false);
    });
    dmo_->ui().showModal(w);
    // The page settings were stored, in our own format, and read back unchanged.
    const QByteArray kayit = deger(QStringLiteral("SELECT ORGPRINT FROM ORGPRINT")).toByteArray();
    EXPECT_TRUE(kayit.contains("kivra-page-settings"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ORGPRINT")).toInt(), 1);

    // Not fitted: the same chart spreads over several pages, and the choice is kept between prints.
    auto ayar = kivra::diagram::PageSettings::fromBytes(kayit);
    // Starts from the stored record and changes two values, so the rest of the settings stays as
    // the window wrote it. The result goes back into the table while the window is closed.
    ayar.fitToPage = false;
    ayar.orientation = QPageLayout::Portrait;
    sql(QStringLiteral("UPDATE ORGPRINT SET ORGPRINT = '%1'").arg(QString::fromUtf8(ayar.toBytes())));
    ui_->ekran(QStringLiteral("TfrmOrgSema"), [&](QDialog*) {
        w->acDondur->setChecked(false);
        QTemporaryDir dir;
        QPdfWriter pdf1(dir.filePath(QStringLiteral("a.pdf")));
        EXPECT_GT(w->yazdir(&pdf1), 1);
        // The second print guards against the first one resetting the page choice; the settings
        // compared afterwards must still equal the edited record.
        QPdfWriter pdf2(dir.filePath(QStringLiteral("b.pdf")));
        EXPECT_GT(w->yazdir(&pdf2), 1);
        EXPECT_EQ(w->sayfaAyarlari(), ayar);
    });
    dmo_->ui().showModal(w);
}

TEST_F(OrgSemaTest, ChartEditsThroughTheSectionDialogAndViewModeWritesNothing)
{
    kisiEkle(QStringLiteral("P001"), QStringLiteral("Ayşe"), QStringLiteral("Çelik"));
    const int gm = kurallar.bolumEkle(bolum("Genel Müdür"), 0, EklemeYeri::Once);
    const int kalite = kurallar.bolumEkle(bolum("Kalite"), gm, EklemeYeri::SonAltBolum);
    auto* w = dmo_->form<TfrmOrgSema>();
    auto* dlg = dmo_->form<TfrmOrgBolumEkle>();

    // View mode: no section actions, no writes.
    w->GirisModu = TfrmOrgSema::Goruntule;
    ui_->ekran(QStringLiteral("TfrmOrgSema"), [&](QDialog*) {
        EXPECT_FALSE(w->acDuzenleme->isVisible());
        EXPECT_FALSE(w->sema->isEditable());
        // A node is selected on purpose, so that the delete fails because of the view mode and not
        // for want of a selection.
        w->sema->setCurrentId(kalite);
        w->bolumSil();
        EXPECT_FALSE(w->dtOrg->edit());
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ORGANIGRAM")).toInt(), 2);

    w->GirisModu = TfrmOrgSema::Duzenleme;
    ui_->ekran(QStringLiteral("TfrmOrgSema"), [&](QDialog*) {
        EXPECT_TRUE(w->acDuzenleme->isVisible());
        // Closing the dialog without "Tamam" adds nothing.
        ui_->ekran(QStringLiteral("TfrmOrgBolumEkle"), [&](QDialog*) { dlg->edGorevi->setText("Yeni"); });
        w->sema->setCurrentId(kalite);
        // This call opens the section dialog modally and returns after it closes, so the dialog's
        // script has to be registered beforehand. Afterwards the dialog's `GirisModu` tells the
        // outcome: 1 for closed without confirming, 0 for confirmed.
        w->bolumEkle(true);
        EXPECT_EQ(dlg->GirisModu, 1);
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ORGANIGRAM")).toInt(), 2);
        // An empty title keeps the dialog open with its message; then a round shape is confirmed.
        ui_->ekran(QStringLiteral("TfrmOrgBolumEkle"), [&](QDialog*) {
            // Also proves that the dialog opens blank: had "Yeni" from the cancelled round
            // remained, this call would have accepted it and closed the dialog.
            dlg->tamam();
            EXPECT_TRUE(dlg->isVisible());
            dlg->edGorevi->setText(QStringLiteral("Laboratuvar"));
            dlg->edSicilNo->setText(QStringLiteral("P001"));
            // Index 2 is the same number `sekilIndeksi` gives for "daire", hence the ellipse
            // expected below.
            dlg->cbSekil->setCurrentIndex(2);
            dlg->tamam();
        });
        w->bolumEkle(true);
        EXPECT_EQ(dlg->GirisModu, 0);
        // The chart moves its selection to the section just added, which is how its id is found
        // here.
        const int lab = w->sema->currentId();
        EXPECT_EQ(w->sema->item(lab)->nodeShape(), kivra::diagram::Shape::Ellipse);
        EXPECT_EQ(cocuklar(kalite), QStringList{"Laboratuvar"});
        // Deleting a node with children is refused; the tree stays as it was.
        w->sema->setCurrentId(kalite);
        // Empties the recorded messages so that the next check cannot be satisfied by an older
        // one.
        ui_->temizle();
        w->bolumSil();
        EXPECT_TRUE(ui_->gosterilenler.join('|').contains(QStringLiteral("Silemezsiniz !")));
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ORGANIGRAM")).toInt(), 3);
        // Dragging a node under its own child is refused.
        ui_->temizle();
        // Emits the chart's signal by hand in place of a mouse drag. The stored parent is checked
        // because the refusal must leave the table unchanged.
        emit w->sema->reparentRequested(kalite, lab);
        EXPECT_EQ(deger(QStringLiteral("SELECT PARENTID FROM ORGANIGRAM WHERE ID = %1").arg(kalite)).toInt(),
                  gm);
        EXPECT_TRUE(ui_->gosterilenler.join('|').contains(QStringLiteral("Kendi Alt Bölümünün")));
        // In-place rename.
        emit w->sema->textEdited(lab, QStringLiteral("Kalibrasyon Lab."));
        EXPECT_EQ(deger(QStringLiteral("SELECT NAME FROM ORGANIGRAM WHERE ID = %1").arg(lab)).toString(),
                  QStringLiteral("Kalibrasyon Lab."));
        // A name longer than the column is refused and the stored one stays whole.
        ui_->temizle();
        emit w->sema->textEdited(lab, QString(51, QLatin1Char('x')));
        EXPECT_EQ(deger(QStringLiteral("SELECT NAME FROM ORGANIGRAM WHERE ID = %1").arg(lab)).toString(),
                  QStringLiteral("Kalibrasyon Lab."));
        EXPECT_TRUE(ui_->gosterilenler.join('|').contains(QStringLiteral("uzun")))
            << ui_->gosterilenler.join('|').toStdString();
        // Deleting a leaf asks once and removes it.
        w->sema->setCurrentId(lab);
        ui_->temizle();
        w->bolumSil();
        // Questions are recorded with the prefix "soru:". No answer is queued here and the delete
        // still goes ahead, so an unqueued question counts as agreed.
        EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("soru:")).size(), 1);
        EXPECT_EQ(cocuklar(kalite), QStringList{});
    });
    dmo_->ui().showModal(w);
    // Reopened from a link without a mode: the last mode stays.
    w->GirisModu = 7;
    ui_->ekran(QStringLiteral("TfrmOrgSema"), [&](QDialog*) { EXPECT_TRUE(w->sema->isEditable()); });
    dmo_->ui().showModal(w);
}

TEST_F(OrgSemaTest, DeletingASectionSaysThatItsYearlyGoalsGoWithIt)
{
    const int gm = kurallar.bolumEkle(bolum("Genel Müdür"), 0, EklemeYeri::Once);
    sql(QStringLiteral("INSERT INTO SURECHEDEFTANIMLARI (HEDEFKODU) VALUES ('H1')"));
    // SURECID ties both yearly rows to the section about to be deleted, which is where the 2 in
    // the question text comes from.
    for (int yil : {2025, 2026})
        sql(QStringLiteral(
                "INSERT INTO HEDEFYILLIK (HEDEFGRUPKODU, YIL, HEDEF, HEDEFBIRIMI, AYLIKTAKIP, SURECID) "
                "VALUES ('H1', %1, 10, 'Adet', 'Toplama', %2)")
                .arg(yil)
                .arg(gm));
    auto* w = dmo_->form<TfrmOrgSema>();
    w->GirisModu = TfrmOrgSema::Duzenleme;
    ui_->ekran(QStringLiteral("TfrmOrgSema"), [&](QDialog*) {
        w->sema->setCurrentId(gm);
        // The queued No answers the first delete, which must leave both goals in place. The second
        // `bolumSil` has no queued answer and is therefore agreed to.
        ui_->cevaplar.push_back(QMessageBox::No);
        w->bolumSil();
        EXPECT_TRUE(ui_->gosterilenler.join('|').contains(QStringLiteral("2 Yıllık Hedef de Silinecektir")));
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM HEDEFYILLIK")).toInt(), 2);
        w->bolumSil();
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ORGANIGRAM")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM HEDEFYILLIK")).toInt(), 0);
}
