/*
 * Checks the registry of code lists and the windows that show them. The first test needs no
 * fixture and compares the registry with a literal table; the others run on KaliteTest and go from
 * menu form code to window to written or picked row. A window class and its GirisModu together
 * select one list, which decides whether the window edits its table or only hands a row back
 * through SecimOK, SecilenDeger and SecilenKod. The fixture's goster sets GirisModu before
 * opening, runs the callback while the window is up and returns the window, so picked values are
 * read after it has closed.
 */
#include "KaliteTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "platform/widgets/DataGrid.h"
#include "quality/TfrmDuzelticiServis.h"
#include "quality/TfrmKazaParametreListeleri.h"
#include "quality/TfrmServisGirisleri.h"
#include "quality/rules/KodListeleri.h"
#include "shell/FormKodTablosu.h"

#include <QLabel>

using Liste = KodListesiPenceresi;

// The registry as one table: window, list code, table, key, edit form code (0: pick list), window caption
// and the fields a pick hands back.
TEST(KodListeleri, EveryListCodeAsOneTable)
{
    // One expected registry entry. deger and kod_ name the columns that a pick copies into
    // SecilenDeger and SecilenKod; an empty string means the list fills no such field. kod_
    // carries its underscore because kod already holds the list code.
    struct Satir {
        const char* pencere;
        int kod;
        const char* tablo;
        const char* anahtar;
        int formKodu;
        const char* baslik;
        const char* deger;
        const char* kod_;
    };
    const char* D = "TfrmDuzelticiServis";
    const char* S = "TfrmServisGirisleri";
    const char* K = "TfrmKazaParametreListeleri";
    // Entries are compared by position, so a list added to the registry needs its row at the same
    // index here. A table may appear twice: DOFUYGUNSUZLUKTANIM is edited by list 4 under form
    // code 1220 and picked from by list 44 with form code 0.
    const QList<Satir> beklenen{
        {D, 4, "DOFUYGUNSUZLUKTANIM", "UYGUNSUZLUKNO", 1220, "DÖF Faaliyet Uygunsuzluk Tanımları", "", ""},
        {D, 44, "DOFUYGUNSUZLUKTANIM", "UYGUNSUZLUKNO", 0, "Uygunsuzluk Tanımları...", "", "UYGUNSUZLUKNO"},
        {D, 5, "DOFKOKTANIM", "KOKNO", 1230, "DÖF Faaliyet Kök Neden Tanımları", "", ""},
        {D, 55, "DOFKOKTANIM", "KOKNO", 0, "", "", "KOKNO"},
        {D, 6, "DOFFAALIYETSONUCU", "FALIYETKODU", 1240, "DÖF Faaliyet Sonuç Tanımları", "", ""},
        {D, 66, "DOFFAALIYETSONUCU", "FALIYETKODU", 0, "", "FALIYETKODU", "FALIYETSONUCU"},
        {D, 9, "ISGRUPLARI", "ISGRUP", 2740, "İş Atama Grup Tanımları...", "", ""},
        {D, 99, "ISGRUPLARI", "ISGRUP", 0, "İş Atama Grup Tanımları...", "ISGRUP", ""},
        {D, 10, "ODEMETIP", "ODEMETIP", 150, "Ödeme Tip Tanımları", "", ""},
        {D, 1212, "DOFMUSSIKGRUPTANIM", "SIKAYETKODU", 0, "Müşteri Şikayet Grup Listesi", "SIKAYETKODU", ""},
        {D, 1313, "DOFMUSCOZUMTANIM", "COZUMKODU", 0, "Müşteri Çözüm Listesi", "COZUMKODU", ""},
        {D, 1414, "DOFMUSAKSIYONTANIM", "AKSIYONKODU", 0, "Müşteri Şikayet Aksiyon Tanımları", "AKSIYONKODU",
         ""},
        {D, 1717, "DOFMUSPERSONELSIKAYETTANIMI", "SIKAYETKODU", 0,
         "Müşteri Şikayetleri Personel Şikayet Tanımları", "SIKAYETKODU", ""},
        {D, 2323, "TETKIKTIPTANIMLARI", "TETKIKTIPKODU", 1336, "Tetkik Tip Tanımları...", "", ""},
        {D, 2324, "TETKIKTIPTANIMLARI", "TETKIKTIPKODU", 0, "Tetkik Tip Tanımları...", "TETKIKTIPKODU", ""},
        {D, 3338, "MUSSIKHATAKAYNAKTANIM", "HATAKAYNAKKODU", 0,
         "Müşteri Şikayet Hata Kaynak Tanımları Listesi...", "HATAKAYNAKKODU", ""},
        {D, 3838, "MUSTERISIKAYETKONUTANIMLARI", "SIKAYETKONUKODU", 0,
         "Müşteri Ana Şikayet Tanımları Listesi...", "SIKAYETKONUKODU", ""},
        {D, 5959, "DOFGRUPTANIM", "GRUPKODU", 0, "DÖF Grup Tanimlari Listesi...", "GRUPKODU", ""},
        {D, 60, "TETKIKSTANDARTGRUP", "STANDARTGRUPKODU", 1337, "Denetim Standart Grup Tanımları...", "", ""},
        {D, 6060, "TETKIKSTANDARTGRUP", "STANDARTGRUPKODU", 0, "Denetim Standart Grup Tanımları...",
         "STANDARTGRUPKODU", ""},
        {D, 7070, "DOFBILDIRIMTANIMLARI", "DOFBILDIRIMKODU", 0, "Uygunsuzluk Bildirim Kaynakları...",
         "DOFBILDIRIMKODU", ""},
        {D, 2727, "TETKIKDEGERLENDIRME", "DEGERLENDIRMEKODU", 1338, "Tetkik Değerlendirme Tanımları...", "",
         ""},
        {S, 1, "LOKASYON", "ID", 2512, "Lokasyon Tanımları", "", ""},
        {S, 11, "LOKASYON", "ID", 0, "Lokasyon Tanımları", "", "LOKASYONKODU"},
        {S, 8181, "PERSONELGOREVGRUP", "GOREVGRUPKODU", 0, "Personel Görev Grup Tanımları..", "",
         "GOREVGRUPKODU"},
        {S, 8282, "ORGBOLUMTANIMLARI", "BOLUMKODU", 0, "Organizasyon Bölüm Tanımları...", "", "BOLUMKODU"},
        {K, 17, "BAKIMARIZATANIMLARI", "ARIZAKODU", 0, "Arıza Tanım Listesi...", "", "ARIZAKODU"},
        {K, 18, "BAKIMMALIYETGRUPTANIM", "GRUPKODU", 0, "Bakım Maliyet Grup Tanımları Listesi...", "",
         "GRUPKODU"},
        {K, 19, "BAKIMPERIYOTLARI", "PERIYOTKODU", 0, "Bakım Periyod Tanımlar...", "", "PERIYOTKODU"},
        {K, 20, "BAKIMGRUPTANIMLARI", "BAKIMKODU", 0, "Bakım Grup Tanımları Listesi...", "", "BAKIMKODU"},
    };
    // Turns a null pointer into a null QString, which Qt compares equal to an empty one, so "" in
    // the table matches a registry field that is either null or empty.
    const auto metin = [](const char* s) { return s ? QString::fromUtf8(s) : QString(); };
    // Must be fatal: the loop indexes the registry up to beklenen.size(), and a shorter registry
    // would be read past its end.
    ASSERT_EQ(kodListeleri().size(), beklenen.size());
    for (int i = 0; i < beklenen.size(); ++i) {
        const Satir& b = beklenen[i];
        const KodListesi& l = kodListeleri()[i];
        SCOPED_TRACE(b.kod);
        EXPECT_STREQ(l.pencere, b.pencere);
        EXPECT_EQ(l.kod, b.kod);
        EXPECT_STREQ(l.tablo, b.tablo);
        EXPECT_STREQ(l.anahtar, b.anahtar);
        EXPECT_EQ(l.formKodu, b.formKodu);
        EXPECT_EQ(metin(l.pencereBasligi), QString::fromUtf8(b.baslik));
        EXPECT_EQ(metin(l.degerAlani), QString::fromUtf8(b.deger));
        EXPECT_EQ(metin(l.kodAlani), QString::fromUtf8(b.kod_));
        // Compares addresses, not contents: the lookup has to return the registry's own entry, and
        // a copy with equal fields would fail.
        EXPECT_EQ(kodListesi(QString::fromLatin1(b.pencere), b.kod), &l);
    }
    // A code belongs to its own window only.
    EXPECT_EQ(kodListesi(QStringLiteral("TfrmServisGirisleri"), 4), nullptr);
    // The codes of this window end at 20, so 21 is the first one after them and has to give null.
    EXPECT_EQ(kodListesi(QStringLiteral("TfrmKazaParametreListeleri"), 21), nullptr);
}

// The main menu's form codes open the edit lists of the registry.
TEST_F(KaliteTest, MenuFormCodesOpenTheirEditLists)
{
    for (const KodListesi& l : kodListeleri()) {
        // Pick lists have form code 0 in the table above, so they have no code to look up in the
        // menu table.
        if (l.secici()) continue;
        const FormKodTablosu::Kayit* g = dmo_->FormKodlari.bul(l.formKodu);
        ASSERT_TRUE(g) << l.formKodu;
        EXPECT_EQ(g->sinif, QLatin1String(l.pencere)) << l.formKodu;
        // Fatal because alanlar[0] is read next; it also ensures that the menu entry sets nothing
        // besides GirisModu.
        ASSERT_EQ(g->alanlar.size(), 1) << l.formKodu;
        EXPECT_EQ(g->alanlar[0].ad, QByteArray("GirisModu"));
        // The menu selects the list through the window's entry mode: form code 1220 must open
        // TfrmDuzelticiServis with GirisModu 4.
        EXPECT_EQ(g->alanlar[0].deger, l.kod) << l.formKodu;
    }
}

// Every list opens its table on a fresh database; edit lists are writable, pick lists read-only all the way
// down; an unknown code opens nothing.
TEST_F(KaliteTest, EveryListOpensItsTable)
{
    for (const KodListesi& l : kodListeleri()) {
        SCOPED_TRACE(l.kod);
        // Working through the common base KodListesiPenceresi lets one callback serve all three
        // window classes.
        goster<Liste>(QLatin1String(l.pencere), l.kod, [&](Liste* w) {
            EXPECT_TRUE(w->liste()->isOpen());
            EXPECT_EQ(w->seciciModda(), l.secici());
            EXPECT_EQ(w->liste()->isReadOnly(), l.secici());
            // Checked apart from the data set's read-only flag, because the grid has its own
            // switch for starting an editor.
            EXPECT_EQ(w->izgara()->editTriggers() == QAbstractItemView::NoEditTriggers, l.secici());
            // A list without a caption in the registry has no expected title, so its window title
            // is left unchecked.
            if (l.pencereBasligi) {
                EXPECT_EQ(w->windowTitle(), QString::fromUtf8(l.pencereBasligi));
            }
        });
    }
    // Read once after the loop, so an error reported while any of the lists was open fails here
    // with its text.
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
    goster<Liste>(QStringLiteral("TfrmKazaParametreListeleri"), 21,
                  [](Liste* w) { EXPECT_FALSE(w->liste()->isOpen()); });
}

// A user without the insert right of 1220 cannot add a nonconformity through list 4, while list 5 under
// 1230 takes one; pick list 44 writes nothing for anybody.
TEST_F(KaliteTest, EditListsApplyTheGuardsOfTheirOwnFormCode)
{
    // P2 may enter both form codes but loses EKLE on 1220 alone, so a refusal in list 4 next to a
    // success in list 5 shows that each list asks for the rights of its own form code.
    kullaniciP2({1220, 1230}, 1220, {QStringLiteral("EKLE")});
    goster<Liste>(QStringLiteral("TfrmDuzelticiServis"), 4,
                  [](Liste* w) { EXPECT_FALSE(w->liste()->append()); });
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz....||")));
    // The same window class is opened again with another mode, so nothing of list 4's refusal may
    // carry over to list 5.
    goster<Liste>(QStringLiteral("TfrmDuzelticiServis"), 5, [](Liste* w) {
        ASSERT_TRUE(w->liste()->append());
        w->liste()->setValue(QStringLiteral("KOKNO"), QStringLiteral("K1"));
        w->liste()->setValue(QStringLiteral("KOKTANIMI"), QStringLiteral("Eğitim eksikliği"));
        EXPECT_TRUE(kivra::db::postAlone(w->liste()));
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT KOKTANIMI FROM DOFKOKTANIM WHERE KOKNO = 'K1'")).toString(),
              QStringLiteral("Eğitim eksikliği"));
    // List 55 reads the same table as list 5, where P2 has just inserted a row, so the refusal
    // comes from the pick list and not from a missing right on 1230.
    goster<Liste>(QStringLiteral("TfrmDuzelticiServis"), 55, [](Liste* w) {
        EXPECT_FALSE(w->liste()->edit());
        EXPECT_FALSE(w->liste()->append());
    });
    // Without the entry right of 1240 the result list does not open at all.
    ui_->temizle();
    // Opened without goster, which drops the result of yetkiyleAc; here that result is what is
    // tested.
    auto* w = dmo_->formlar().instance(QStringLiteral("TfrmDuzelticiServis"));
    // The instance is not cast to its class here, so the mode is set by property name, as the menu
    // table also names it. List 6 belongs to form code 1240, which P2 was not given.
    w->setProperty("GirisModu", 6);
    EXPECT_EQ(yetkiyleAc(qobject_cast<QDialog*>(w)), PencereReddedildi);
}

// A pick hands back whole values, only into the fields its list names; an edit list picks nothing.
TEST_F(KaliteTest, PicksHandBackWholeCodes)
{
    const QString uzunSonuc = QStringLiteral("Faaliyet etkin bulundu, izleme sürüyor");
    sql(QStringLiteral("INSERT INTO DOFFAALIYETSONUCU VALUES ('S-001', '%1')").arg(uzunSonuc));
    sql(QStringLiteral("INSERT INTO DOFUYGUNSUZLUKTANIM VALUES ('UYG-2026-000001', 'Ölçü dışı')"));
    sql(QStringLiteral("INSERT INTO BAKIMPERIYOTLARI VALUES ('AYLIK', 'Aylık', 30)"));
    auto* d =
        goster<TfrmDuzelticiServis>(QStringLiteral("TfrmDuzelticiServis"), 66, [](TfrmDuzelticiServis* w) {
            enter(w->izgara(), QStringLiteral("S-001"));
        });
    // List 66 is the one list that names both fields: FALIYETKODU goes to SecilenDeger and
    // FALIYETSONUCU to SecilenKod.
    EXPECT_EQ(d->SecimOK, 1);
    EXPECT_EQ(d->SecilenDeger, QStringLiteral("S-001"));
    EXPECT_EQ(d->SecilenKod, uzunSonuc); // longer than 22 characters, not cut
    goster<TfrmDuzelticiServis>(QStringLiteral("TfrmDuzelticiServis"), 44, [](TfrmDuzelticiServis* w) {
        enter(w->izgara(), QStringLiteral("UYG-2026-000001"));
    });
    // Read through the pointer from the first call: the form registry has to hand out the same
    // window object again, otherwise this value would still be the one from list 66.
    EXPECT_EQ(d->SecilenKod, QStringLiteral("UYG-2026-000001"));
    EXPECT_EQ(d->SecilenDeger, QStringLiteral("S-001")); // list 44 leaves SecilenDeger alone
    // The edit list of the same table closes nothing and picks nothing on Enter.
    goster<TfrmDuzelticiServis>(QStringLiteral("TfrmDuzelticiServis"), 4, [](TfrmDuzelticiServis* w) {
        // Makes a row current first, so that Enter has something it could pick and the unchanged
        // window is not just the result of an empty selection.
        w->izgara()->setCurrentIndex(w->izgara()->model()->index(0, 0));
        QTest::keyClick(w->izgara(), Qt::Key_Return);
        EXPECT_TRUE(w->isVisible());
    });
    // SecimOK was 1 after the earlier picks, so 0 shows that opening the window clears the last
    // result. Callers can therefore trust it only until the next opening.
    EXPECT_EQ(d->SecimOK, 0);
    auto* k = goster<TfrmKazaParametreListeleri>(QStringLiteral("TfrmKazaParametreListeleri"), 19,
                                                 [](TfrmKazaParametreListeleri* w) {
                                                     // Code, description and day count: the grid has to
                                                     // show the third column of BAKIMPERIYOTLARI as well,
                                                     // not just a code and its text.
                                                     EXPECT_EQ(w->izgara()->model()->columnCount(), 3);
                                                     enter(w->izgara(), QStringLiteral("AYLIK"));
                                                 });
    // List 19 names only a kodAlani, so the code arrives in SecilenKod.
    EXPECT_EQ(k->SecimOK, 1);
    EXPECT_EQ(k->SecilenKod, QStringLiteral("AYLIK"));
}

// The generic list as a user sees it: an edit list and a pick list.
TEST_F(KaliteTest, GenericListIsPictured)
{
    // Both pictured tables get rows first, since a fresh database would show empty grids.
    sql(QStringLiteral("INSERT INTO DOFUYGUNSUZLUKTANIM VALUES ('U01', 'Ölçü dışı ürün sevk edilmiş')"));
    sql(QStringLiteral(
        "INSERT INTO DOFUYGUNSUZLUKTANIM VALUES ('U02', 'Kalibrasyonu geçmiş cihaz kullanılmış')"));
    sql(QStringLiteral("INSERT INTO BAKIMPERIYOTLARI VALUES ('HAFTALIK', 'Haftalık Kontrol', 7)"));
    goster<Liste>(QStringLiteral("TfrmDuzelticiServis"), 4, [](Liste* w) {
        // A fixed size keeps the picture independent of the size the window would open with.
        w->resize(1366, 768);
        ekranVeGoruntusu(w, "kalite-kod-listesi", 150);
    });
    goster<Liste>(QStringLiteral("TfrmKazaParametreListeleri"), 19,
                  [](Liste* w) { ekranVeGoruntusu(w, "kalite-kaza-listesi", 150); });
}
