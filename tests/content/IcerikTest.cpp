/*
 * Exercises the content side of documents: the rules that turn a mode or link into a decision are
 * checked as plain tables, and the windows are driven against the fixture's database. A window
 * test sets GirisModu and KayitID on a form, registers under the window's name a callback that
 * plays the user, and then calls showModal. What the window did is read back from the columns,
 * from the recorded messages, or from a page loaded out of the stored text. Closing is where most
 * storing happens, so the checks on stored content stand after showModal. Session, answers and
 * callbacks are shared state, and for that reason the order of cases inside a test matters.
 */
#include "IcerikTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "documents/content/MetinBelgesi.h"
#include "documents/content/MetinEditoru.h"
#include "documents/content/MetinPenceresi.h"
#include "documents/content/SablonPenceresi.h"
#include "documents/content/TfrmBagla.h"
#include "documents/content/TfrmHyper.h"
#include "documents/content/TfrmIcerikDosyasi.h"
#include "documents/content/TfrmSablonAlani.h"
#include "documents/content/rules/EditorProtokolu.h"
#include "documents/content/rules/IcerikFormati.h"
#include "documents/workflow/TfrmDokumanImza.h"
#include "documents/workflow/TfrmDokumanYetki1.h"
#include "platform/db/DataTreeModel.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Uygulama.h"
#include "tests/support/PdfText.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QTreeView>

using namespace icerik;

namespace
{

// A page holding every kind of content: text with letters outside the code page, formatting, a list, a
// table with merged cells, a picture, a merge field, the date object, a bookmark, a link, a header and a
// footer with signature placeholders.
QString herSeyiTutanSayfa(MetinBelgesi& b)
{
    // One cursor builds the page from top to bottom, so each insertion starts where the last one
    // ended; the return value is the saved text, while b keeps the live page.
    QTextCursor c(b.govde());
    QTextCharFormat kalin;
    kalin.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Başlık Şğüİöç "), kalin);
    // The last character is given as four UTF-8 bytes and takes two QChar units, a surrogate pair.
    // Both units are outside the code page, so saving has to escape them as a pair for the
    // character to come back whole.
    c.insertText(QString::fromUtf8("✓ ok € \xF0\x9F\x98\x80"));
    c.insertBlock();
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListDecimal);
    c.createList(lf);
    c.insertText(QStringLiteral("birinci madde"));
    c.insertBlock();
    c.insertText(QStringLiteral("ikinci madde"));
    // A fresh block format takes the new paragraph out of the list. A plain insertBlock() would
    // inherit the list and add a third item, where the round trip test counts two.
    c.insertBlock(QTextBlockFormat());
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 30), QTextLength(QTextLength::PercentageLength, 70)});
    QTextTable* t = c.insertTable(3, 2, tf);
    // Row 0, column 0, spanning one row and two columns: afterwards cellAt(0, 1) answers with the
    // merged cell, whose column is 0.
    t->mergeCells(0, 0, 1, 2);
    t->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("birleşik"));
    t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("hücre"));
    QTextCursor r = t->cellAt(2, 0).firstCursorPosition();
    // The picture's bytes are kept under a name and the text holds just a reference of that name,
    // so both calls must use the same one.
    b.resimEkle(QStringLiteral("resim-1.png"), png(Qt::red));
    MetinBelgesi::resimYerlestir(r, QStringLiteral("resim-1.png"), QSizeF(40, 20));
    // insertTable leaves the cursor in the first cell. One past the table's last position is the
    // paragraph after it; without this move the following text would land inside the table.
    c.setPosition(t->lastPosition() + 1);
    c.insertText(QStringLiteral("Kod: "));
    MetinBelgesi::alanYerlestir(c, QStringLiteral("DOKUMANKODU"));
    c.insertText(QStringLiteral(" tarih: "));
    MetinBelgesi::metinNesnesiYerlestir(c, QStringLiteral("DATE"));
    QTextCharFormat yerImi;
    yerImi.setAnchor(true);
    yerImi.setAnchorNames({QStringLiteral("bolum1")});
    c.insertText(QStringLiteral(" yer imi"), yerImi);
    QTextCharFormat bag;
    bag.setAnchor(true);
    bag.setAnchorHref(QStringLiteral("PR-002"));
    // A link is marked by this property in addition to the href, and the round trip test requires
    // both on the same fragment.
    bag.setProperty(kBaglanti, true);
    c.insertText(QStringLiteral(" bağlantı"), bag);
    QTextCursor u(b.ustBilgi(true));
    u.insertText(QStringLiteral("Üst bilgi"));
    // The footer is never asked for here: adding the first placeholder creates it. Step 2 gets two
    // placeholders of the same name, so a save that merged equal pictures would show up as a count
    // of one.
    b.imzaYeriEkle(imzaAdi(1), png(Qt::gray));
    b.imzaYeriEkle(imzaAdi(2), png(Qt::gray));
    b.imzaYeriEkle(imzaAdi(2), png(Qt::gray));
    b.sayfa.sol = 30;
    return b.kaydet();
}

// Counts the pictures of one name in the whole document, table cells included, because the walk
// goes over all blocks. Neighbouring pictures with equal formats share one fragment, with one
// character for each picture, so the length is added: two equal placeholders side by side give one
// fragment of length 2, and counting fragments would report 1.
int resimSayisi(QTextDocument* d, const QString& ad)
{
    int n = 0;
    for (QTextBlock bl = d->begin(); bl.isValid(); bl = bl.next())
        for (auto it = bl.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat() &&
                it.fragment().charFormat().toImageFormat().name() == ad)
                n += it.fragment().length();
    return n;
}

} // namespace

// Pins what the mode number alone decides: source table, read-only state, way of closing and
// starting content. The second half checks how the answer of the step dialog combines with mode
// and format.
TEST(EditorProtokolu, ModesTablesAndClosing)
{
    struct Satir {
        int mod;
        const char* tablo;
        bool salt;
        Kapanis kapanis;
        BaslangicIcerigi baslangic;
    };
    // The read-only modes 3, 7, 22 and 23 all end in Kapat with no starting content, but Kapat
    // does not imply read-only: mode 5 has it too, is writable and names no table. A new mode
    // needs a row here with all four answers.
    const Satir tablo[] = {
        {1, "DOKUMANLAR", false, Kapanis::AdimDiyalogu, BaslangicIcerigi::VaryasyonSayfasi},
        {2, "DOKUMANLAR", false, Kapanis::AdimDiyalogu, BaslangicIcerigi::Yok},
        {3, "DOKUMANLAR", true, Kapanis::Kapat, BaslangicIcerigi::Yok},
        {4, "DOKUMANREVIZYON", false, Kapanis::AdimDiyalogu, BaslangicIcerigi::VaryasyonAltBilgisi},
        {5, "", false, Kapanis::Kapat, BaslangicIcerigi::Yok},
        {6, "DOKUMANREVIZYON", false, Kapanis::AdimDiyalogu, BaslangicIcerigi::Yok},
        {7, "DOKUMANLREVIZE", true, Kapanis::Kapat, BaslangicIcerigi::Yok},
        {8, "DOKUMANLAR", false, Kapanis::KaydetSerbest, BaslangicIcerigi::Yok},
        {9, "DOKUMANLAR", false, Kapanis::KaydetSerbest, BaslangicIcerigi::TipSayfasi},
        {11, "DOKUMANLAR", false, Kapanis::KaydetBildir, BaslangicIcerigi::Yok},
        {21, "DOKUMANLAR", false, Kapanis::KaydetBildir, BaslangicIcerigi::Yok},
        {22, "DOKUMANLAR", true, Kapanis::Kapat, BaslangicIcerigi::Yok},
        {23, "DOKUMANREVIZE", true, Kapanis::Kapat, BaslangicIcerigi::Yok},
        {41, "DOKUMANLAR", false, Kapanis::KaydetMesaj, BaslangicIcerigi::Yok},
    };
    for (const auto& s : tablo) {
        SCOPED_TRACE(s.mod);
        EXPECT_EQ(kaynakTablo(s.mod), QString::fromLatin1(s.tablo));
        EXPECT_EQ(saltOkunur(s.mod), s.salt);
        EXPECT_EQ(kapanis(s.mod), s.kapanis);
        EXPECT_EQ(baslangicIcerigi(s.mod), s.baslangic);
    }
    // After the step dialog: only the rich text in mode 2 closes on a cancel, storing its text itself.
    const dokuman::DevirSonucu iptal{false, false}, onay{true, true};
    // Text (format 0) in these modes follows the dialog: a refusal keeps the window open, a
    // confirmation lets it close.
    for (int mod : {1, 4, 6}) {
        EXPECT_FALSE(adimKarari(mod, 0, iptal).kapanir) << mod;
        EXPECT_TRUE(adimKarari(mod, 0, onay).kapanir) << mod;
    }
    EXPECT_TRUE(adimKarari(2, 0, iptal).kapanir);
    EXPECT_TRUE(adimKarari(2, 0, iptal).kendisiKaydeder);
    EXPECT_FALSE(adimKarari(2, 7, iptal).kapanir); // a PDF stays open
    EXPECT_FALSE(adimKarari(2, 7, iptal).kendisiKaydeder);
    for (int format :
         {2, 4, 5, 6}) { // a picture, a video, a workbook or a block diagram stays open and keeps it
        EXPECT_FALSE(adimKarari(1, format, iptal).kapanir);
        EXPECT_TRUE(adimKarari(1, format, iptal).kendisiKaydeder);
        // After a confirmation the window must not store by itself, even for the formats that do
        // so on a cancel; otherwise the content would be written a second time after the dialog
        // has dealt with it.
        EXPECT_FALSE(adimKarari(4, format, onay).kendisiKaydeder);
    }
}

// Checks how the text of a link and the format of its document choose the target. Form code and
// window name are compared in every row, so a target of one kind must leave the field of the other
// kind at 0 or empty.
TEST(EditorProtokolu, LinkTargets)
{
    using H = BaglantiHedefi;
    struct Satir {
        const char* metin;
        const char* dformat;
        H::Tur tur;
        int formKodu;
        const char* pencere;
    };
    // Without a format the text is read as a form code, with or without the ?*? prefix: 1100 gives
    // form 1100, 0 gives nothing, and PR-X is reported as an invalid number. With a format the
    // text is a document code and the format picks the viewer. The padded "1      " must still
    // match 1, as a fixed-width column would deliver it.
    const Satir tablo[] = {
        {"?*?1100", "", H::FormKodu, 1100, ""},
        {"?*?abc", "", H::GecersizSayi, 0, ""},
        {"1100", "", H::FormKodu, 1100, ""},
        {"0", "", H::Hicbiri, 0, ""},
        {"PR-X", "", H::GecersizSayi, 0, ""},
        {"PR-1", "0", H::Goruntuleyici, 0, "TfrmHyper"},
        {"PR-1", "1      ", H::Goruntuleyici, 0, "TFlowForm"},
        {"PR-1", "3", H::Hicbiri, 0, ""},
        {"PR-1", "6", H::Goruntuleyici, 0, "TfrmDiagramLink"},
        {"PR-1", "7", H::Goruntuleyici, 0, "TfrmPDF"},
        {"PR-1", "8", H::Goruntuleyici, 0, "TfrmFlowHyper"},
        {"PR-1", "11", H::Rapor, 0, ""},
    };
    for (const auto& s : tablo) {
        SCOPED_TRACE(s.metin + std::string(" / ") + s.dformat);
        const H h = baglantiHedefi(QString::fromLatin1(s.metin), QString::fromLatin1(s.dformat));
        EXPECT_EQ(h.tur, s.tur);
        EXPECT_EQ(h.formKodu, s.formKodu);
        EXPECT_EQ(h.pencere, QString::fromLatin1(s.pencere));
    }
}

// Saves the full page, sends it through the database, loads it into a second page and saves again.
// Equal text proves stability; the structural checks afterwards are still needed, because content
// dropped by the first save would be missing from both texts alike.
TEST_F(IcerikTest, EveryKindOfContentRoundTripsByteStableThroughTheDatabase)
{
    MetinBelgesi b;
    const QString ilk = herSeyiTutanSayfa(b);
    // Letters the code page lacks travel as escapes: the text is storable and comes back the same.
    for (QChar ch : ilk)
        ASSERT_TRUE(win1254Karakteri(ch)) << int(ch.unicode());
    dokumanEkle(1, QStringLiteral("PR-001"), ilk);
    const QString okunan = dokumanIcerigi(1);
    // An ASSERT, since everything below loads this text and would fail for misleading reasons if
    // the column had changed it.
    ASSERT_EQ(okunan, ilk);

    MetinBelgesi ikinci;
    ikinci.yukle(okunan);
    EXPECT_EQ(ikinci.kaydet(), ilk); // byte-stable after a second save
    EXPECT_EQ(ikinci.sayfa.sol, 30);
    ASSERT_TRUE(ikinci.ustBilgiVar());
    ASSERT_TRUE(ikinci.altBilgiVar());
    EXPECT_EQ(resimSayisi(ikinci.altBilgi(), imzaAdi(2)), 2);
    EXPECT_EQ(resimSayisi(ikinci.govde(), QStringLiteral("resim-1.png")), 1);
    // Sampling one pixel is enough, as the test picture is a single colour; it proves that the
    // bytes travelled and not just the name.
    EXPECT_EQ(QImage::fromData(ikinci.resim(QStringLiteral("resim-1.png"))).pixelColor(1, 1),
              QColor(Qt::red));

    // The plain text is drawn from the stored form directly, without the loaded page. The header's
    // words are expected in it too, so header text counts as part of the document's text.
    const QString metin = duzMetin(ilk);
    for (const char* parca : {"Başlık Şğüİöç", "✓ ok €", "birinci madde", "birleşik", "hücre", "Üst bilgi"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
    EXPECT_TRUE(metin.contains(QString::fromUtf8("\xF0\x9F\x98\x80")));

    // Structure: a list of two, a table with its merged first row, the merge field, the date and the link.
    QTextDocument* g = ikinci.govde();
    // These are gathered in one walk over the blocks. Table cells are blocks of the same document,
    // so the walk reaches them without a separate pass.
    int listeOgeleri = 0, alan = 0, tarih = 0, baglanti = 0, yerImi = 0;
    QTextTable* tablo = nullptr;
    for (QTextBlock bl = g->begin(); bl.isValid(); bl = bl.next()) {
        if (bl.textList()) ++listeOgeleri;
        // The first block lying inside a table yields it; later blocks leave the pointer alone.
        if (!tablo) tablo = QTextCursor(bl).currentTable();
        for (auto it = bl.begin(); !it.atEnd(); ++it) {
            const auto f = it.fragment().charFormat();
            // Merge field and date object are told apart by object type, and the name property
            // says which field or object it is. Both have to survive for the content to be filled
            // in again after loading.
            if (f.objectType() == kAlanNesnesi &&
                f.property(kNesneAdi).toString() == QLatin1String("DOKUMANKODU"))
                ++alan;
            if (f.objectType() == kMetinNesnesi && f.property(kNesneAdi).toString() == QLatin1String("DATE"))
                ++tarih;
            if (f.property(kBaglanti).toBool() && f.anchorHref() == QLatin1String("PR-002")) ++baglanti;
            if (f.anchorNames().contains(QStringLiteral("bolum1"))) ++yerImi;
        }
    }
    EXPECT_EQ(listeOgeleri, 2);
    ASSERT_NE(tablo, nullptr);
    EXPECT_EQ(tablo->rows(), 3);
    EXPECT_EQ(tablo->cellAt(0, 1).column(), 0); // covered by the merged cell
    EXPECT_EQ(tablo->format().columnWidthConstraints().size(), 2);
    EXPECT_EQ(alan, 1);
    EXPECT_EQ(tarih, 1);
    EXPECT_EQ(baglanti, 1);
    EXPECT_EQ(yerImi, 1);
    EXPECT_GE(ikinci.sayfaSayisi(), 1);

    // Text from elsewhere opens as plain text.
    MetinBelgesi duz;
    duz.yukle(QStringLiteral("eski düz metin"));
    EXPECT_EQ(duz.govde()->toPlainText(), QStringLiteral("eski düz metin"));
}

// Follows placeholders from insertion to stamping. A placeholder is a footer picture whose name
// carries the step number, and imzaAdi() without a number is the general one that belongs to no
// step.
TEST_F(IcerikTest, PlaceholdersCreateTheFooterAndEveryPlaceholderOfTheStepIsStamped)
{
    MetinBelgesi b;
    ASSERT_FALSE(b.altBilgiVar());
    b.imzaYeriEkle(imzaAdi(10), png(Qt::gray));
    ASSERT_TRUE(b.altBilgiVar()); // the first placeholder makes the footer
    b.imzaYeriEkle(imzaAdi(20), png(Qt::gray));
    b.imzaYeriEkle(imzaAdi(20), png(Qt::gray));
    b.imzaYeriEkle(imzaAdi(), png(Qt::gray));
    const QString sayfa = b.kaydet();

    bool degisti = false;
    // The page holds one placeholder for step 10, two for step 20 and a general one. Stamping step
    // 20 returns a new text and leaves sayfa as it was, which is why sayfa can be reused for the
    // cases below.
    const QString imzali = imzaYerlestir(sayfa, 20, png(Qt::blue), &degisti);
    EXPECT_TRUE(degisti);
    MetinBelgesi sonra;
    sonra.yukle(imzali);
    EXPECT_EQ(resimSayisi(sonra.altBilgi(), imzaAdi(20)), 2); // names kept
    // Both placeholders of step 20 refer to the same picture name, so exchanging the bytes under
    // that name changes both. The names stay, and the page could be stamped again later.
    EXPECT_EQ(QImage::fromData(sonra.resim(imzaAdi(20))).pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(QImage::fromData(sonra.resim(imzaAdi(10))).pixelColor(1, 1), QColor(Qt::gray));
    // No signature, an unknown step and the plain type placeholder change nothing.
    EXPECT_EQ(imzaYerlestir(sayfa, 20, {}), sayfa);
    EXPECT_EQ(imzaYerlestir(sayfa, 35, png(Qt::blue)), sayfa);
    EXPECT_EQ(QImage::fromData(sonra.resim(imzaAdi())).pixelColor(1, 1), QColor(Qt::gray));
}

namespace
{
// The workflow's step dialog, played by the test: it records what it was handed and answers as told;
// a confirmed forward writes the content with the signature of the step's person and the step fields.
class DenemeAkisi : public dokuman::AdimDiyaloglari
{
public:
    // Installs itself as the program's step dialogs for as long as it lives, and the destructor
    // clears the entry so that no pointer to a dead object stays behind. The TDmo is borrowed and
    // must outlive this object.
    explicit DenemeAkisi(TDmo* dmo) : dmo_(dmo) { dokuman::adimDiyaloglariniKur(this); }
    ~DenemeAkisi() override { dokuman::adimDiyaloglariniKur(nullptr); }
    // The answer for the next handover. It is read at the time of the call, so a test can change
    // it between two attempts to close.
    dokuman::DevirSonucu sonuc;
    QList<dokuman::EditorDevri> devirler;
    dokuman::DevirSonucu devret(const dokuman::EditorDevri& d) override
    {
        // Recorded before the answer is looked at, so a refused handover leaves a trace as well.
        devirler << d;
        if (sonuc.onaylandi) {
            // The handover is const, so the signature goes into a copy. Signing happens only on a
            // forward: confirmed without forwarding stores the content unsigned.
            QHash<QString, QVariant> icerik = d.icerik;
            if (sonuc.iletildi) icerik = d.imzala(icerik, 10, QStringLiteral("P1"));
            QSqlQuery q(dmo_->pData());
            // A table name cannot be bound as a parameter, so it is put into the text; it comes
            // from the editor's handover. Only the DOKUMAN column is written, which limits this
            // class to rich text when it confirms.
            q.prepare(
                QStringLiteral("UPDATE %1 SET DOKUMAN = ?, SURECNO = 10, SURECSICILNO = 'P1' WHERE ID = ?")
                    .arg(d.tablo));
            q.addBindValue(icerik.value(QStringLiteral("DOKUMAN")));
            q.addBindValue(d.id);
            q.exec();
        }
        return sonuc;
    }

private:
    TDmo* dmo_;
};
} // namespace

// Closes the rich-text editor under different modes and answers, and checks three things: whether
// the window stays, what was handed over, and what ends up in the row. The blue signature against
// the gray placeholders makes stamping visible by colour.
TEST_F(IcerikTest, ClosingHandsOverToTheStepDialog)
{
    yaz(QStringLiteral("UPDATE PERSONEL SET IMZA = ? WHERE SICILNO = 'P1'"), {png(Qt::blue)});
    MetinBelgesi sablon;
    QTextCursor(sablon.govde()).insertText(QStringLiteral("gövde"));
    sablon.imzaYeriEkle(imzaAdi(10), png(Qt::gray));
    sablon.imzaYeriEkle(imzaAdi(10), png(Qt::gray));
    dokumanEkle(5, QStringLiteral("PR-005"), sablon.kaydet());
    // A revision request of it, edited in mode 4.
    yaz(QStringLiteral(
            "INSERT INTO DOKUMANREVIZYON (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, FORMAT, "
            "DOKUMAN, DOKUMANID) VALUES (6, 'PR-005', 'PR', 'KAL', 'Rev', 0, ?, 5)"),
        {sablon.kaydet()});
    DenemeAkisi akis(dmo_.get());
    auto* w = dmo_->form<TEditForm1>();

    // kapanir says whether the first attempt to close succeeds; tablo and id are the row that the
    // handover has to name.
    struct Durum {
        int mod;
        dokuman::DevirSonucu sonuc;
        bool kapanir;
        const char* tablo;
        int id;
    };
    // A refused forward leaves the editor open with what was typed (modes 1 and 4).
    const Durum durumlar[] = {
        {1, {false, false}, false, "DOKUMANLAR", 5},   {4, {false, false}, false, "DOKUMANREVIZYON", 6},
        {2, {false, false}, true, "DOKUMANLAR", 5},    {2, {true, false}, true, "DOKUMANLAR", 5},
        {4, {true, true}, true, "DOKUMANREVIZYON", 6}, {1, {true, true}, true, "DOKUMANLAR", 5},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.mod);
        akis.sonuc = d.sonuc;
        // Cleared for each case so that first() below is this case's own first attempt and not one
        // left from the case before.
        akis.devirler.clear();
        w->GirisModu = d.mod;
        w->KayitID = d.id;
        bool acikKaldi = false;
        // Typing before the close gives the handover something to carry. reject() runs the closing
        // protocol, and a refusal leaves the dialog visible, which is what isVisible() reads right
        // afterwards.
        ui_->ekran(QStringLiteral("TEditForm1"), [&](QDialog* p) {
            w->editor()->govdeAlani()->textCursor().insertText(QStringLiteral("ek "));
            p->reject();
            acikKaldi = p->isVisible();
            if (acikKaldi) { // the user confirms on the second try
                // A refused window would keep showModal from returning, so the second attempt is
                // confirmed. {true, false} confirms without forwarding, so no signature is stamped
                // on this path.
                akis.sonuc = {true, false};
                p->reject();
            }
        });
        dmo_->ui().showModal(w);
        EXPECT_EQ(acikKaldi, !d.kapanir);
        ASSERT_FALSE(akis.devirler.isEmpty());
        const auto& devri = akis.devirler.first();
        EXPECT_EQ(devri.tablo, QString::fromLatin1(d.tablo));
        EXPECT_EQ(devri.id, d.id);
        EXPECT_EQ(devri.girisModu, d.mod);
        EXPECT_EQ(devri.format, 0);
        EXPECT_TRUE(duzMetin(devri.icerik.value(QStringLiteral("DOKUMAN")).toString())
                        .contains(QStringLiteral("ek ")));
    }
    // The forward stamped both placeholders of step 10 with P1's signature in the stored text.
    MetinBelgesi son;
    // Of the cases above only the last one forwards row 5 of DOKUMANLAR; the earlier forward went
    // to DOKUMANREVIZYON. A blue picture here therefore comes from that last close, and the count
    // of two shows that it kept both placeholders.
    son.yukle(dokumanIcerigi(5));
    EXPECT_EQ(QImage::fromData(son.resim(imzaAdi(10))).pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(resimSayisi(son.altBilgi(), imzaAdi(10)), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT SURECNO FROM DOKUMANLAR WHERE ID = 5")).toInt(), 10);
}

// Gives each possible source of starting text its own words: the variation's page, the type's page
// and the document's own. The text found in the editor then tells which source a mode used, for
// body and footer separately.
TEST_F(IcerikTest, InitialContentFollowsTheMode)
{
    // With an empty alt the footer is not created at all, which is different from an empty footer.
    // The type page uses this to stand for a page without one.
    auto sayfa = [](const QString& govde, const QString& alt) {
        MetinBelgesi b;
        QTextCursor(b.govde()).insertText(govde);
        if (!alt.isEmpty()) QTextCursor(b.altBilgi(true)).insertText(alt);
        return b.kaydet();
    };
    yaz(QStringLiteral("UPDATE DOKUMANSUREC SET SAYFA = ? WHERE DOKUMANTIPI = 'PR' AND DOKUMANGRUBU = 'KAL'"),
        {sayfa(QStringLiteral("VARYASYON GÖVDE"), QStringLiteral("VARYASYON ALT"))});
    yaz(QStringLiteral("UPDATE DOKUMANTIPI SET SAYFA = ? WHERE DOKUMANTIPI = 'PR'"),
        {sayfa(QStringLiteral("TİP GÖVDE"), {})});
    const QString kendi = sayfa(QStringLiteral("KENDİ GÖVDE"), QStringLiteral("KENDİ ALT"));
    dokumanEkle(7, QStringLiteral("PR-007"), kendi);
    yaz(QStringLiteral(
            "INSERT INTO DOKUMANREVIZYON (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, FORMAT, "
            "DOKUMAN, DOKUMANID) VALUES (8, 'PR-007', 'PR', 'KAL', 'Rev', 0, ?, 7)"),
        {kendi});
    // Expected body, footer and read-only state for one opening. Mode 4 is the mixed case: it
    // keeps the document's own body and takes the footer of the variation.
    struct Durum {
        int mod, id;
        const char* govde;
        const char* alt;
        bool salt;
    };
    // Ordered so that each close (which keeps the content when no workflow takes it) leaves the next
    // case its own starting text.
    const Durum durumlar[] = {{2, 7, "KENDİ GÖVDE", "KENDİ ALT", false},
                              {3, 7, "KENDİ GÖVDE", "KENDİ ALT", true},
                              {4, 8, "KENDİ GÖVDE", "VARYASYON ALT", false},
                              {9, 7, "TİP GÖVDE", "", false},
                              {1, 7, "VARYASYON GÖVDE", "VARYASYON ALT", false}};
    auto* w = dmo_->form<TEditForm1>();
    // Modes 9 and 1 replace the text of row 7 and store it on close, so they come after modes 2
    // and 3, which expect the document's own text. Mode 4 works on row 8 in the other table.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.mod);
        w->GirisModu = d.mod;
        w->KayitID = d.id;
        ui_->ekran(QStringLiteral("TEditForm1"), [&](QDialog*) {
            auto* b = w->editor()->belge();
            EXPECT_EQ(b->govde()->toPlainText(), QString::fromUtf8(d.govde));
            // The footer is asked for only when there is one; a missing footer is compared as
            // empty text.
            EXPECT_EQ(b->altBilgiVar() ? b->altBilgi()->toPlainText() : QString(), QString::fromUtf8(d.alt));
            EXPECT_EQ(w->editor()->govdeAlani()->isReadOnly(), d.salt);
            EXPECT_EQ(w->editor()->eylem(QStringLiteral("tabloEkle"))->isEnabled(), !d.salt);
        });
        // Queued again for every case because mode 9 asks about distribution on closing; No keeps
        // the case free of notifications.
        ui_->cevaplar = {QMessageBox::No};
        dmo_->ui().showModal(w);
    }
    // Nothing was written before a step dialog (no workflow here: the content is kept on close).
    EXPECT_EQ(duzMetin(dokumanIcerigi(8, QStringLiteral("DOKUMANREVIZYON")))
                  .contains(QStringLiteral("VARYASYON ALT")),
              true);
    // A record that is not there opens nothing.
    ui_->temizle();
    w->GirisModu = 3;
    w->KayitID = 999;
    // The loop left its check registered under this window's name. It is taken out because the
    // missing record must produce the message without the window being played.
    ui_->pencereler.remove(QStringLiteral("TEditForm1"));
    dmo_->ui().showModal(w);
    EXPECT_TRUE(gosterildi(QStringLiteral("İlgili Dokuman Bulunamadı...")));
}

// Modes 8 and 9 store freely on close and then ask whether to inform the people listed for the
// type and group. The text has to be stored whichever way the question is answered.
TEST_F(IcerikTest, FreeDocumentsAskAboutDistribution)
{
    sql(QStringLiteral(
        "INSERT INTO DOKUMANBILGILENDIRME (DOKUMANTIPI, DOKUMANGRUP, SICILNO) VALUES ('PR', 'KAL', 'P2')"));
    dokumanEkle(11, QStringLiteral("PR-011"), QStringLiteral("metin"));
    auto* w = dmo_->form<TEditForm1>();
    // The count runs over the whole table, so the order matters: mode 8 with No must leave 0 rows,
    // then mode 9 with Yes adds the one for P2. Turned round, the No case would find the row of
    // the Yes case.
    for (auto [mod, cevap, bilgi] : {std::tuple{8, QMessageBox::No, 0}, {9, QMessageBox::Yes, 1}}) {
        w->GirisModu = mod;
        w->KayitID = 11;
        ui_->cevaplar = {cevap};
        ui_->ekran(QStringLiteral("TEditForm1"), [&](QDialog*) {
            w->editor()->govdeAlani()->textCursor().insertText(QStringLiteral("yeni "));
        });
        dmo_->ui().showModal(w);
        EXPECT_TRUE(duzMetin(dokumanIcerigi(11)).contains(QStringLiteral("yeni "))) << mod;
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE SICILNO = 'P2'")).toInt(),
                  bilgi);
    }
}

// Runs the link picker in both modes, then without a mode, then for an ordinary user. The change
// to the ordinary user comes last because it narrows the tree for whatever opens afterwards.
TEST_F(IcerikTest, LinkPickerModesAndTheWindowTree)
{
    dokumanEkle(21, QStringLiteral("PR-021"));
    dokumanEkle(22, QStringLiteral("PR-022"));
    sql(QStringLiteral("UPDATE DOKUMANLAR SET IPTAL = 1 WHERE ID = 22"));
    auto* b = dmo_->form<TfrmBagla>();

    // Mode 0: a document gives its code, a window its form code.
    b->GirisModu = 0;
    ui_->ekran(QStringLiteral("TfrmBagla"), [&](QDialog*) {
        EXPECT_FALSE(sutun(b->izgara(), 2).contains(QStringLiteral("PR-022"))); // cancelled: not offered
        enter(b->izgara(), QStringLiteral("PR-021"), 2);
    });
    dmo_->ui().showModal(b);
    EXPECT_EQ(b->SecimOK, 1);
    EXPECT_EQ(b->BaglantiKodu, QStringLiteral("PR-021"));

    // Searches the tree depth first for a form code and returns an invalid index when it is
    // absent, which the rights check at the end relies on. The lambda is held in a std::function
    // so that it can call itself.
    auto agactaAra = [b](int kod) -> QModelIndex {
        auto* m = b->agac()->model();
        std::function<QModelIndex(const QModelIndex&)> ara = [&](const QModelIndex& p) -> QModelIndex {
            for (int r = 0; r < m->rowCount(p); ++r) {
                const QModelIndex i = m->index(r, 0, p);
                // Tree position and data set row differ, so the model translates the index before
                // FORMID is read. The cast requires the tree to be showing a DataTreeModel.
                const int satir = static_cast<kivra::db::DataTreeModel*>(m)->dataSetRow(i);
                if (b->dtMakro->value(satir, b->dtMakro->fieldIndex(QStringLiteral("FORMID"))).toInt() == kod)
                    return i;
                if (auto j = ara(i); j.isValid()) return j;
            }
            return {};
        };
        return ara({});
    };
    // The mode is given again before each opening. It does not carry over from the last one, as
    // the call further down without a mode shows.
    b->GirisModu = 0;
    ui_->ekran(QStringLiteral("TfrmBagla"), [&](QDialog*) { b->agacSec(agactaAra(1130)); });
    dmo_->ui().showModal(b);
    EXPECT_EQ(b->SecimOK, 1);
    EXPECT_EQ(b->BaglantiKodu, QStringLiteral("1130"));

    // Mode 1: a document gives its fields; a window is no pick.
    b->GirisModu = 1;
    // Picking a window in mode 1 must leave the dialog open; the document chosen next is what
    // closes it with a result.
    ui_->ekran(QStringLiteral("TfrmBagla"), [&](QDialog* p) {
        b->agacSec(agactaAra(1130));
        EXPECT_TRUE(p->isVisible());
        enter(b->izgara(), QStringLiteral("PR-021"), 2);
    });
    dmo_->ui().showModal(b);
    EXPECT_EQ(b->SecimOK, 1);
    EXPECT_EQ(b->DokumanKodu, QStringLiteral("PR-021"));
    EXPECT_EQ(b->ID, 21);
    EXPECT_EQ(b->YayinTarihi.date(), QDate(2026, 1, 5));

    // A caller that did not say the mode gets nothing; closing without a pick leaves SecimOK clear.
    ui_->temizle();
    ui_->pencereler.remove(QStringLiteral("TfrmBagla"));
    dmo_->ui().showModal(b);
    EXPECT_EQ(b->SecimOK, 0);
    EXPECT_FALSE(ui_->hatalar().isEmpty());

    // A user sees only the windows he may open.
    sql(QStringLiteral(
        "INSERT INTO KIVRAUSERS (ID, SICILNO, KULLANICIADI, PAROLA) VALUES (50, 'P1', 'ali', 'x')"));
    sql(QStringLiteral(
        "INSERT INTO KIVRAMASTERYETKI (SICILNO, KIVRAUSERSID, FORMID, OK) VALUES ('P1', 50, 1130, 1)"));
    // Rights are looked up for the user in the session, and as a super user the tree was not
    // narrowed. P1 has been granted form 1130 only, so 1120 serves as the counter-check.
    dmo_->Oturum.SuperKullanici = 0;
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    b->GirisModu = 0;
    ui_->ekran(QStringLiteral("TfrmBagla"), [&](QDialog*) {
        EXPECT_TRUE(agactaAra(1130).isValid());
        EXPECT_FALSE(agactaAra(1120).isValid());
    });
    dmo_->ui().showModal(b);
}

// Covers viewers opened by document code and the right needed to follow a link. The first part
// runs before the session becomes P1, so only the last part is subject to rights.
TEST_F(IcerikTest, ViewersAndLinksRespectCodesAndRights)
{
    MetinBelgesi b;
    QTextCursor(b.govde()).insertText(QStringLiteral("bağlı metin"));
    dokumanEkle(31, QStringLiteral("PR-031"), b.kaydet());
    dokumanEkle(32, QStringLiteral("PR-032"), {}, 6);
    auto* h = dmo_->form<TfrmHyper>();
    h->DokumanKodu = QStringLiteral("YOK-1");
    dmo_->ui().showModal(h);
    EXPECT_TRUE(gosterildi(QStringLiteral("Dikkat Bağlantı Bulunamamıştır...")));
    // Lets queued events run first, so that a close left to the event loop has taken effect before
    // visibility is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(h->isVisible());

    h->DokumanKodu = QStringLiteral("PR-031");
    ui_->ekran(QStringLiteral("TfrmHyper"), [&](QDialog*) {
        EXPECT_EQ(h->editor()->belge()->govde()->toPlainText(), QStringLiteral("bağlı metin"));
        EXPECT_TRUE(h->editor()->govdeAlani()->isReadOnly());
        for (const char* ad : {"kalin", "tabloEkle", "geriAl", "yapistir", "disaAktar"})
            EXPECT_FALSE(h->editor()->eylem(QString::fromLatin1(ad))->isEnabled()) << ad;
        EXPECT_TRUE(h->editor()->eylem(QStringLiteral("kopyala"))->isEnabled());
    });
    dmo_->ui().showModal(h);

    auto* d = dmo_->form<TfrmDiagramLink>();
    d->DokumanKodu = QStringLiteral("PR-032");
    ui_->ekran(QStringLiteral("TfrmDiagramLink"),
               [&](QDialog*) { EXPECT_TRUE(d->bilgi()->text().startsWith(QStringLiteral("PR-032"))); });
    dmo_->ui().showModal(d);

    // Following a link opens the viewer only for a user with the entry right of the viewer.
    dokumanEkle(33, QStringLiteral("PR-033"), QStringLiteral("x"));
    auto* w = dmo_->form<TEditForm1>();
    w->GirisModu = 3;
    w->KayitID = 33;
    dmo_->Oturum.SuperKullanici = 0;
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    // The viewer was opened earlier in this test, so the record is emptied; otherwise the check
    // that TfrmHyper was not shown could meet that older entry.
    ui_->temizle();
    ui_->ekran(QStringLiteral("TEditForm1"), [&](QDialog*) { w->baglantiyiIzle(QStringLiteral("PR-031")); });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(gosterildi(QStringLiteral("Bu Pencereye Giriş Yetkiniz Bulunmamaktadır...")));
    EXPECT_FALSE(gosterildi(QStringLiteral("pencere: TfrmHyper")));
}

// Edits the template of a variation with its windows nested as in use, then copies it to another
// group. The variation PR/URT is added at the start so that the copy has a target besides the
// source.
TEST_F(IcerikTest, TemplatesEditCopyAndPlacePlaceholders)
{
    varyasyonEkle(QStringLiteral("PR"), QStringLiteral("URT"));
    auto* yetki = dmo_->form<TfrmDokumanYetki1>();
    auto* sablon = dmo_->form<TfrmSablonUu>();
    // The variation template: a merge field and a placeholder of step 20 are written back on close.
    ui_->ekran(QStringLiteral("TfrmDokumanYetki1"), [&](QDialog*) {
        // The template window works on the variation that is current in this data set, so the row
        // is chosen before it opens. An ASSERT inside a callback leaves just the callback, and the
        // test itself goes on.
        ASSERT_TRUE(yetki->dtVaryasyon->locate(QStringLiteral("DOKUMANGRUBU"), QStringLiteral("KAL")));
        // Registered ahead of need: imzaAlaniEkle() below opens this step list, and the callback
        // answers it by choosing step 20.
        ui_->ekran(QStringLiteral("TfrmDokumanImza"), [&](QDialog*) {
            enter(dmo_->form<TfrmDokumanImza>()->izgara(), QStringLiteral("20"), 2);
        });
        ui_->ekran(QStringLiteral("TfrmSablonUu"), [&](QDialog*) {
            sablon->editor()->alanEkle(QStringLiteral("DOKUMANADI"));
            sablon->imzaAlaniEkle();
        });
        dmo_->ui().showModal(sablon);
    });
    dmo_->ui().showModal(yetki);
    MetinBelgesi okunan;
    okunan.yukle(
        deger(QStringLiteral(
                  "SELECT SAYFA FROM DOKUMANSUREC WHERE DOKUMANTIPI = 'PR' AND DOKUMANGRUBU = 'KAL'"))
            .toString());
    ASSERT_TRUE(okunan.altBilgiVar());
    EXPECT_EQ(resimSayisi(okunan.altBilgi(), imzaAdi(20)), 1);

    // Copy: onto the same type and group refused and nothing written; onto another group done.
    auto* kopya = dmo_->form<TfrmSablonKopyala>();
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmSablonKopyala"), [&](QDialog*) {
        // The first aktar() has source and target on KAL and must be refused; moving only the
        // target to URT makes the second one valid. Both happen in one showing, so a refusal must
        // leave the window usable.
        satiraGit(kopya->kaynak(), QStringLiteral("KAL"), 1);
        satiraGit(kopya->hedef(), QStringLiteral("KAL"), 1);
        kopya->aktar();
        satiraGit(kopya->hedef(), QStringLiteral("URT"), 1);
        kopya->aktar();
    });
    dmo_->ui().showModal(kopya);
    EXPECT_TRUE(gosterildi(QStringLiteral("Aynı Dokuman Tipi,Grubuna Aktarılamaz..")));
    EXPECT_TRUE(gosterildi(QStringLiteral("Şablon Kopyalama İşlemi Tamamlanmıştır...")));
    // The two columns are compared with each other, so the copy has to be exact, including the
    // placeholder added above.
    EXPECT_EQ(deger(QStringLiteral("SELECT SAYFA FROM DOKUMANSUREC WHERE DOKUMANGRUBU = 'URT'")).toString(),
              deger(QStringLiteral("SELECT SAYFA FROM DOKUMANSUREC WHERE DOKUMANGRUBU = 'KAL'")).toString());
}

// Pictures of the windows as a user sees them, kept in the build folder's artifacts.
TEST_F(IcerikTest, Screenshots)
{
    uygulamayiHazirla(*qApp); // icons and Turkish texts as in the program
    auto kaydet = [](QWidget* w, const char* ad) { ekranVeGoruntusu(w, ad, 80); };
    MetinBelgesi b;
    QTextCursor c(b.govde());
    QTextCharFormat baslik;
    baslik.setFontWeight(QFont::Bold);
    baslik.setFontPointSize(16);
    QTextBlockFormat orta;
    orta.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(orta);
    c.insertText(QStringLiteral("DOKÜMAN KONTROL PROSEDÜRÜ"), baslik);
    // Both formats are reset, otherwise the next paragraph would inherit the centring and the
    // large bold type of the title.
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextCharFormat normal;
    c.insertText(QStringLiteral("1. Amaç"), [] {
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        return f;
    }());
    c.insertBlock(QTextBlockFormat(), normal);
    c.insertText(
        QStringLiteral("Bu prosedürün amacı, kalite yönetim sistemi kapsamındaki tüm dokümanların "
                       "hazırlanması, gözden geçirilmesi, onaylanması, dağıtılması ve güncel tutulması "
                       "için uyulacak kuralları belirlemektir. Doküman kodu: "),
        normal);
    MetinBelgesi::alanYerlestir(c, QStringLiteral("DOKUMANKODU"));
    c.insertBlock();
    c.insertText(QStringLiteral("2. Sorumluluklar"), [] {
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        return f;
    }());
    c.insertBlock(QTextBlockFormat(), normal);
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderCollapse(true);
    tf.setCellPadding(4);
    tf.setCellSpacing(0);
    tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable* t = c.insertTable(3, 2, tf);
    const QStringList hucreler{QStringLiteral("Görev"),         QStringLiteral("Sorumlu"),
                               QStringLiteral("Hazırlama"),     QStringLiteral("Bölüm Yöneticisi"),
                               QStringLiteral("Onay ve Yayın"), QStringLiteral("Kalite Müdürü")};
    // Fills the table row by row from a flat list: index 3 goes to row 1, column 1, which puts
    // "Bölüm Yöneticisi" beside "Hazırlama".
    for (int i = 0; i < hucreler.size(); ++i)
        t->cellAt(i / 2, i % 2).firstCursorPosition().insertText(hucreler.at(i));
    c.setPosition(t->lastPosition() + 1);
    c.insertText(QStringLiteral("Yazdırma zamanı: "));
    MetinBelgesi::metinNesnesiYerlestir(c, QStringLiteral("DATE"));
    QTextCursor u(b.ustBilgi(true));
    u.insertText(QStringLiteral("Kivra A.Ş. — Kalite El Kitabı"));
    QTextCursor a(b.altBilgi(true));
    a.insertText(QStringLiteral("Hazırlayan / Onaylayan"));
    b.imzaYeriEkle(imzaAdi(10), SablonPenceresi::yerTutucuResmi("PNG"));
    dokumanEkle(41, QStringLiteral("PR-041"), b.kaydet());

    auto* w = dmo_->form<TEditForm1>();
    w->GirisModu = 2;
    w->KayitID = 41;
    // Mode 2 hands over to the step dialog on closing. The confirming answer is installed before
    // the window opens, so it closes at the first attempt once its picture is taken.
    DenemeAkisi akis(dmo_.get());
    akis.sonuc = {true, false};
    ui_->ekran(QStringLiteral("TEditForm1"), [&](QDialog*) {
        w->resize(1366, 740);
        w->move(0, 0);
        kaydet(w, "icerik-metin-editoru");
    });
    dmo_->ui().showModal(w);

    auto* bagla = dmo_->form<TfrmBagla>();
    bagla->GirisModu = 1;
    ui_->ekran(QStringLiteral("TfrmBagla"), [&](QDialog*) { kaydet(bagla, "icerik-bagla"); });
    dmo_->ui().showModal(bagla);

    dokumanEkle(42, QStringLiteral("PR-042"), {}, 5);
    // The plain content window of a kind without an editor of its own.
    dmo_->formlar().add(QStringLiteral("IcerikDosyasi"), [] {
        return new TfrmIcerikDosyasi(5, QStringLiteral("IcerikDosyasi"), QStringLiteral("Tablo Formatı"));
    });
    QDialog* pdf = qobject_cast<QDialog*>(dmo_->formlar().instance(QStringLiteral("IcerikDosyasi")));
    // The window is held as a plain QDialog here, so mode and record are set through property
    // names instead of members.
    pdf->setProperty("GirisModu", 2);
    pdf->setProperty("KayitID", 42);
    ui_->ekran(QStringLiteral("TfrmIcerikDosyasi"), [&](QDialog* p) {
        kaydet(p, "icerik-dosya");
        akis.sonuc = {true, false};
    });
    dmo_->ui().showModal(pdf);

    auto* kopya = dmo_->form<TfrmSablonKopyala>();
    ui_->ekran(QStringLiteral("TfrmSablonKopyala"),
               [&](QDialog*) { kaydet(kopya, "icerik-sablon-kopyala"); });
    dmo_->ui().showModal(kopya);

    auto* hyper = dmo_->form<TfrmHyper>();
    hyper->DokumanKodu = QStringLiteral("PR-041");
    ui_->ekran(QStringLiteral("TfrmHyper"), [&](QDialog*) {
        hyper->resize(1200, 720);
        kaydet(hyper, "icerik-hyper");
        // The viewer greys every tool it cannot use; printing, copying and finding stay.
        QStringList acik;
        // Collects the texts of the usable toolbar actions without the mnemonic sign. They are
        // sorted so that toolbar order does not matter; the sort goes by character code, which is
        // why "Çıkış..." comes after "Yazdır..." in the expected list.
        for (auto* arac : hyper->findChildren<QToolBar*>())
            for (QAction* a : arac->actions())
                if (!a->isSeparator() && a->isVisible() && a->isEnabled() && !a->text().isEmpty())
                    acik << a->text().remove(QLatin1Char('&'));
        acik.sort();
        EXPECT_EQ(acik, (QStringList{QStringLiteral("Baskı Önizleme..."), QStringLiteral("Bul..."),
                                     QStringLiteral("Kopyala"), QStringLiteral("Yardım..."),
                                     QStringLiteral("Yazdır..."), QStringLiteral("Çıkış...")}));
    });
    dmo_->ui().showModal(hyper);

    // The page built above becomes the variation's template, so the template window has real
    // content to show.
    yaz(QStringLiteral("UPDATE DOKUMANSUREC SET SAYFA = ? WHERE DOKUMANTIPI = 'PR' AND DOKUMANGRUBU = 'KAL'"),
        {dokumanIcerigi(41)});
    auto* yetki = dmo_->form<TfrmDokumanYetki1>();
    auto* sablon = dmo_->form<TfrmSablonUu>();
    ui_->ekran(QStringLiteral("TfrmDokumanYetki1"), [&](QDialog*) {
        yetki->dtVaryasyon->locate(QStringLiteral("DOKUMANGRUBU"), QStringLiteral("KAL"));
        ui_->ekran(QStringLiteral("TfrmSablonUu"), [&](QDialog*) {
            sablon->resize(1366, 740);
            sablon->editor()->altAlani()->setFocus();
            kaydet(sablon, "icerik-sablon");
        });
        dmo_->ui().showModal(sablon);
    });
    dmo_->ui().showModal(yetki);
}

// Takes a file through the content window in three openings: viewing refuses to take it in, mode 9
// takes it in and stores it on close, and viewing again can still write it out. The bytes are
// compared in the column and in the exported file, so a change on either leg is found.
TEST_F(IcerikTest, PlainContentWindowCarriesAFileThroughItsColumn)
{
    const QByteArray pdf("%PDF-1.4 ornek\x00\x01\x02", 19);
    const QString dosya = evKlasoru() + QStringLiteral("/ornek.pdf");
    {
        // The inner scope closes the file, so its content is flushed to disk before the window
        // reads it.
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf);
    }
    dokumanEkle(51, QStringLiteral("PR-051"), {}, 5);
    // The window is registered under a name with a factory, and instance() builds it from there.
    // The 5 passed here is the format it serves, and it matches the format of the record added
    // above.
    dmo_->formlar().add(QStringLiteral("IcerikDosyasi"), [] {
        return new TfrmIcerikDosyasi(5, QStringLiteral("IcerikDosyasi"), QStringLiteral("Tablo Formatı"));
    });
    auto* w = qobject_cast<TfrmIcerikDosyasi*>(dmo_->formlar().instance(QStringLiteral("IcerikDosyasi")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->format(), 5);
    w->GirisModu = 3; // view: nothing can be taken in
    w->KayitID = 51;
    ui_->ekran(QStringLiteral("TfrmIcerikDosyasi"), [&](QDialog*) { EXPECT_FALSE(w->dosyadanAl(dosya)); });
    dmo_->ui().showModal(w);
    // Mode 9 stores on closing without a step dialog, and the queued No answers its question about
    // distribution.
    w->GirisModu = 9;
    ui_->cevaplar = {QMessageBox::No};
    ui_->ekran(QStringLiteral("TfrmIcerikDosyasi"), [&](QDialog*) { EXPECT_TRUE(w->dosyadanAl(dosya)); });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT DIAGRAM FROM DOKUMANLAR WHERE ID = 51")).toByteArray(), pdf);
    // Exported back byte for byte.
    w->GirisModu = 3;
    const QString geri = evKlasoru() + QStringLiteral("/geri.pdf");
    ui_->ekran(QStringLiteral("TfrmIcerikDosyasi"), [&](QDialog*) { EXPECT_TRUE(w->dosyayaKaydet(geri)); });
    dmo_->ui().showModal(w);
    QFile g(geri);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), pdf);
}

// Follows a draft from its first edit to the reviewers. Draft 1 belongs to PR/KAL, which has P3 as
// reviewer; draft 2 belongs to TL/URT, which has none, so the same action must end differently.
TEST_F(IcerikTest, DraftsGoToTheirReviewersOnce)
{
    sql(QStringLiteral(
        "INSERT INTO DOKUMANTASLAKYETKI (DOKUMANTIPI, DOKUMANGRUP, SICILNO) VALUES ('PR', 'KAL', 'P3')"));
    sql(QStringLiteral(
        "INSERT INTO TASLAKDOKUMANLAR (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, FORMAT) "
        "VALUES (1, 'T-1', 'PR', 'KAL', 'Taslak', 0)"));
    sql(QStringLiteral(
        "INSERT INTO TASLAKDOKUMANLAR (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, FORMAT) "
        "VALUES (2, 'T-2', 'TL', 'URT', 'Taslak', 0)"));
    auto* w = dmo_->form<TEditForm1>();
    // Opens a draft, optionally types into it and closes it. The sending takes place on close, so
    // the results are ready once this returns.
    auto ac = [&](int mod, int id, const QString& ek) {
        w->GirisModu = mod;
        w->KayitID = id;
        ui_->ekran(QStringLiteral("TEditForm1"), [&](QDialog*) {
            if (!ek.isEmpty()) w->editor()->govdeAlani()->textCursor().insertText(ek);
        });
        dmo_->ui().showModal(w);
    };
    // The Yes agrees to send the draft. It has to be queued before the window opens, and the
    // second draft gets one of its own.
    ui_->cevaplar = {QMessageBox::Yes};
    ac(111, 1, QStringLiteral("ilk taslak"));
    EXPECT_TRUE(duzMetin(dokumanIcerigi(1, QStringLiteral("TASLAKDOKUMANLAR")))
                    .contains(QStringLiteral("ilk taslak")));
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT COUNT(*) FROM TASLAKDOKUMAN WHERE TASLAKDOKUMANID = 1 AND SICILNO = 'P3'"))
                  .toInt(),
              1);
    EXPECT_EQ(deger(QStringLiteral("SELECT TASLAKGONDER FROM TASLAKDOKUMANLAR WHERE ID = 1")).toInt(), 1);

    // Reopened after it was sent: shown only, nothing stored, and the user is told.
    ui_->temizle();
    w->GirisModu = 112;
    w->KayitID = 1;
    ui_->ekran(QStringLiteral("TEditForm1"),
               [&](QDialog*) { EXPECT_TRUE(w->editor()->govdeAlani()->isReadOnly()); });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(gosterildi(QStringLiteral("Daha Önce İncelenmek İçin Gönderilmiştir")));
    // Counted over the whole table: the one row is still P3's from the first sending, so reopening
    // did not send the draft a second time.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TASLAKDOKUMAN")).toInt(), 1);

    // A variation without reviewers: the user is told, nothing is marked sent.
    ui_->temizle();
    ui_->cevaplar = {QMessageBox::Yes};
    ac(111, 2, {});
    EXPECT_TRUE(gosterildi(QStringLiteral("İnceleyecek Yetkililer Tanımlanmımıştır")));
    // Agreeing to send is not enough: without a reviewer the mark stays 0.
    EXPECT_EQ(deger(QStringLiteral("SELECT TASLAKGONDER FROM TASLAKDOKUMANLAR WHERE ID = 2")).toInt(), 0);
}

// Checks two things in one opening: printing asks the installed gate each time, and the exported
// PDF repeats header and footer. The page break makes two pages, which gives the repetition
// something to show.
TEST_F(IcerikTest, PrintingPassesTheGateAndPutsHeaderAndFooterOnEveryPage)
{
    MetinBelgesi b;
    QTextCursor c(b.govde());
    c.insertText(QStringLiteral("Birinci sayfa"));
    QTextBlockFormat sonu;
    sonu.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(sonu);
    c.insertText(QStringLiteral("İkinci sayfa"));
    QTextCursor(b.ustBilgi(true)).insertText(QStringLiteral("ÜSTBİLGİ"));
    QTextCursor(b.altBilgi(true)).insertText(QStringLiteral("ALTBİLGİ"));
    dokumanEkle(61, QStringLiteral("PR-061"), b.kaydet());

    QList<dokuman::YazdirmaBilgisi> kayitlar;
    bool izin = false;
    // The gate records each request before it answers, so the refused one is logged too. It holds
    // references to the two locals above and must be taken out again before they go.
    dokuman::yazdirmaKapisiniKur([&](const dokuman::YazdirmaBilgisi& bilgi) {
        kayitlar << bilgi;
        return izin;
    });
    auto* w = dmo_->form<TEditForm1>();
    w->GirisModu = 3;
    w->KayitID = 61;
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P2");
    const QString pdf = evKlasoru() + QStringLiteral("/baski.pdf");
    ui_->ekran(QStringLiteral("TEditForm1"), [&](QDialog*) {
        EXPECT_FALSE(w->editor()->yazdirmaOnayi()); // the print log was cancelled: no print
        // The gate reads this variable when called, so the same question now gets the other answer
        // without a new gate.
        izin = true;
        EXPECT_TRUE(w->editor()->yazdirmaOnayi());
        EXPECT_TRUE(w->editor()->pdfeAktar(pdf));
    });
    dmo_->ui().showModal(w);
    // An empty function removes the gate; left in place it would refer to locals of a finished
    // test.
    dokuman::yazdirmaKapisiniKur({});
    // One entry for the refusal and one for the approval. The PDF export adds none, so it does not
    // ask the gate itself. The ASSERT also protects the indexing below.
    ASSERT_EQ(kayitlar.size(), 2);
    EXPECT_EQ(kayitlar[0].dokumanKodu, QStringLiteral("PR-061"));
    EXPECT_EQ(kayitlar[0].sicilNo, QStringLiteral("P2"));
    EXPECT_EQ(kayitlar[0].dokumanTipi, QStringLiteral("PR"));
    EXPECT_EQ(kayitlar[0].format, QStringLiteral("0"));
    EXPECT_EQ(kayitlar[0].tur, QStringLiteral("Metin Tip Dokuman"));
    EXPECT_EQ(kayitlar[0].yayinTarihi, QDate(2026, 1, 5));

    const QString metin = pdfText(pdf);
    // Two pages, so each text has to appear exactly twice: once would mean a page without it, more
    // would mean it was drawn repeatedly on a page.
    EXPECT_EQ(metin.count(QStringLiteral("ÜSTBİLGİ")), 2);
    EXPECT_EQ(metin.count(QStringLiteral("ALTBİLGİ")), 2);
    // Pages are separated by a form feed in the extracted text, so the first body text must come
    // before the first one and the second after it.
    EXPECT_LT(metin.indexOf(QStringLiteral("Birinci sayfa")), metin.indexOf(QChar(u'\f')));
    EXPECT_GT(metin.indexOf(QStringLiteral("İkinci sayfa")), metin.indexOf(QChar(u'\f')));
}
