/*
 * Drives the lookups of the data module (dmo_) and of the trade, quality and production services
 * against a seeded test database. Many single-value lookups run through one table of cases; those
 * that return several values, write to the login state or guard stock have tests of their own. A
 * lookup may answer in two places, its return value and dmo_->Oturum, so several tests check both,
 * and the order of calls matters where two lookups write the same field. The last tests cover
 * failure and connection behaviour: a dropped procedure, rows committed elsewhere, the shared read
 * transaction and overlong keys.
 */
#include "AramaFixture.h"
#include "production/UretimServisleri.h"
#include "quality/KaliteServisleri.h"

#include "commercial/TicariServisleri.h"
#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/security/GizliDepo.h"

#include <QSqlQuery>

#include <functional>

namespace
{

// A lookup with a known key and with a key that has no row.
struct Durum {
    // Label for the failure trace; it takes no part in the comparison.
    const char* ad;
    // Takes the data module as an argument, though the cases that go through a service accessor
    // ignore it. That lets both kinds of lookup share one table.
    std::function<QVariant(TDmo&)> bilinen;
    // The type stored here selects the comparison: a double is compared as a number, everything
    // else as text. Write 7.0 and not 7 when the lookup returns a floating-point value.
    QVariant beklenen;
    // Must give empty text, 0 or false. A lookup whose answer for an unknown key is something else
    // does not fit this table and needs its own test.
    std::function<QVariant(TDmo&)> bilinmeyen;
};

// Wraps text so that text lookups yield the same QVariant as the numeric and boolean ones, which
// are wrapped in place.
QVariant t(const QString& s)
{
    return s;
}

} // namespace

// Runs the known and the unknown key of a case back to back, so an unknown key that merely
// repeated the previous answer would be caught.
TEST_F(AramaTest, EveryLookupAnswersForAKnownKeyAndIsEmptyForAnUnknownOne)
{
    // The [&] lambdas below hold a reference to this string, so it has to outlive the table. Both
    // are locals of this test, and the calls happen before it ends.
    const QString yok = QStringLiteral("YOK");
    // Adding a lookup means adding a case here, with its expected value taken from the fixture's
    // rows. Lookups with numeric keys use an unused number such as 999 in place of the shared text
    // key.
    const std::vector<Durum> durumlar = {
        {"PersonelLokasyonu", [](TDmo& d) { return t(d.PersonelLokasyonu("S1")); }, "IST",
         [&](TDmo& d) { return t(d.PersonelLokasyonu(yok)); }},
        {"GorevGrupTanimi", [](TDmo& d) { return t(d.GorevGrupTanimi("G1")); }, "Kalite Ekibi",
         [&](TDmo& d) { return t(d.GorevGrupTanimi(yok)); }},
        {"SurecCikti", [](TDmo& d) { return t(d.SurecCikti("K1")); }, "Çıktı",
         [&](TDmo& d) { return t(d.SurecCikti(yok)); }},
        {"SurecFaliyet", [](TDmo& d) { return t(d.SurecFaliyet("K1")); }, "Faaliyet",
         [&](TDmo& d) { return t(d.SurecFaliyet(yok)); }},
        {"SurecGirdi", [](TDmo& d) { return t(d.SurecGirdi("K1")); }, "Girdi",
         [&](TDmo& d) { return t(d.SurecGirdi(yok)); }},
        {"SurecKaynak", [](TDmo& d) { return t(d.SurecKaynak("K1")); }, "Kaynak",
         [&](TDmo& d) { return t(d.SurecKaynak(yok)); }},
        {"SurecKontrol", [](TDmo& d) { return t(d.SurecKontrol("K1")); }, "Kontrol",
         [&](TDmo& d) { return t(d.SurecKontrol(yok)); }},
        {"SurecPerformans", [](TDmo& d) { return t(d.SurecPerformans("K1")); }, "Performans",
         [&](TDmo& d) { return t(d.SurecPerformans(yok)); }},
        {"SurecPeriyod", [](TDmo& d) { return t(d.SurecPeriyod("K1")); }, "Periyot",
         [&](TDmo& d) { return t(d.SurecPeriyod(yok)); }},
        {"SurecProses", [](TDmo& d) { return t(d.SurecProses("K1")); }, "Proses",
         [&](TDmo& d) { return t(d.SurecProses(yok)); }},
        {"SurecKritik", [](TDmo& d) { return t(d.SurecKritik("K1")); }, "Kritik",
         [&](TDmo& d) { return t(d.SurecKritik(yok)); }},
        {"SurecGrupTanimi", [](TDmo& d) { return t(d.SurecGrupTanimi("SG1")); }, "Ana Süreçler",
         [&](TDmo& d) { return t(d.SurecGrupTanimi(yok)); }},
        {"TedarikciStokTanimi", [](TDmo&) { return t(ticariAramalari().TedarikciStokTanimi("ST1")); },
         "Screw M8", [&](TDmo&) { return t(ticariAramalari().TedarikciStokTanimi(yok)); }},
        {"LotNoAl", [](TDmo&) { return t(ticariAramalari().LotNoAl("71")); }, "LOT-71",
         [](TDmo&) { return t(ticariAramalari().LotNoAl("abc")); }},
        {"MusteriHataKaynakTanimi", [](TDmo&) { return t(kaliteAramalari().MusteriHataKaynakTanimi("HK1")); },
         "Tedarikçi", [&](TDmo&) { return t(kaliteAramalari().MusteriHataKaynakTanimi(yok)); }},
        {"MusteriHataTanimi", [](TDmo&) { return t(kaliteAramalari().MusteriHataTanimi("H1")); }, "Çizik",
         [&](TDmo&) { return t(kaliteAramalari().MusteriHataTanimi(yok)); }},
        {"PozisyonTanimi", [](TDmo& d) { return t(d.PozisyonTanimi("P1")); }, "Kalite Müdürü",
         [&](TDmo& d) { return t(d.PozisyonTanimi(yok)); }},
        {"BakimMaliyetTanimi", [](TDmo&) { return t(kaliteAramalari().BakimMaliyetTanimi("MG1")); },
         "Yedek Parça", [&](TDmo&) { return t(kaliteAramalari().BakimMaliyetTanimi(yok)); }},
        {"BakimTanimi", [](TDmo&) { return t(kaliteAramalari().BakimTanimi("B1")); }, "Filtre Değişimi",
         [&](TDmo&) { return t(kaliteAramalari().BakimTanimi(yok)); }},
        {"EgitimTanimi", [](TDmo& d) { return t(d.EgitimTanimi("E1", 1)); }, "İSG Temel",
         [&](TDmo& d) { return t(d.EgitimTanimi(yok, 0)); }},
        {"EgitimAdi", [](TDmo& d) { return t(d.EgitimAdi("E1")); }, "İSG Tazeleme",
         [&](TDmo& d) { return t(d.EgitimAdi(yok)); }},
        {"MakProsParams", [](TDmo&) { return t(uretimAramalari().MakProsParams("PP1")); }, "Basınç",
         [&](TDmo&) { return t(uretimAramalari().MakProsParams(yok)); }},
        {"IKATanimi", [](TDmo& d) { return t(d.IKATanimi("IKA1")); }, "Montaj İşçiliği",
         [&](TDmo& d) { return t(d.IKATanimi(yok)); }},
        {"DepoTanimi", [](TDmo&) { return t(ticariAramalari().DepoTanimi("D01")); }, "Ana Depo",
         [&](TDmo&) { return t(ticariAramalari().DepoTanimi(yok)); }},
        {"OpAdi", [](TDmo&) { return t(uretimAramalari().OpAdi("OP1")); }, "Kesim",
         [&](TDmo&) { return t(uretimAramalari().OpAdi(yok)); }},
        {"CariMail", [](TDmo&) { return t(ticariAramalari().CariMail("C1")); }, "satis@acme.com",
         [&](TDmo&) { return t(ticariAramalari().CariMail(yok)); }},
        {"DokumanIDFormat", [](TDmo& d) { return t(d.DokumanIDFormat(9)); }, "PDF",
         [](TDmo& d) { return t(d.DokumanIDFormat(999)); }},
        {"DOFUygunsuz", [](TDmo&) { return t(kaliteAramalari().DOFUygunsuz("U1")); }, "Ölçü Dışı",
         [&](TDmo&) { return t(kaliteAramalari().DOFUygunsuz(yok)); }},
        {"DOFKok", [](TDmo&) { return t(kaliteAramalari().DOFKok("K1")); }, "Eğitim Eksik",
         [&](TDmo&) { return t(kaliteAramalari().DOFKok(yok)); }},
        {"DOFSonuc", [](TDmo&) { return t(kaliteAramalari().DOFSonuc("F1")); }, "Etkin",
         [&](TDmo&) { return t(kaliteAramalari().DOFSonuc(yok)); }},
        {"HedefTanimi", [](TDmo& d) { return t(d.HedefTanimi("H1")); }, "Müşteri Memnuniyeti",
         [&](TDmo& d) { return t(d.HedefTanimi(yok)); }},
        {"GirisKaliteKriteri", [](TDmo&) { return t(kaliteAramalari().GirisKaliteKriteri("GK1")); },
         "Boyut Kontrolü", [&](TDmo&) { return t(kaliteAramalari().GirisKaliteKriteri(yok)); }},
        {"BolumTetkikSoru", [](TDmo&) { return t(kaliteAramalari().BolumTetkikSoru(5, 3)); },
         "Kayıtlar tutuluyor mu?", [](TDmo&) { return t(kaliteAramalari().BolumTetkikSoru(5, 4)); }},
        {"SurecID", [](TDmo& d) { return QVariant(d.SurecID("SR1")); }, 7,
         [&](TDmo& d) { return QVariant(d.SurecID(yok)); }},
        {"DokumanID", [](TDmo& d) { return QVariant(d.DokumanID("DK1")); }, 9,
         [&](TDmo& d) { return QVariant(d.DokumanID(yok)); }},
        {"DokumanAdi", [](TDmo& d) { return t(d.DokumanAdi("DK1")); }, "Kalite El Kitabı",
         [&](TDmo& d) { return t(d.DokumanAdi(yok)); }},
        {"SatinAlinanID", [](TDmo&) { return QVariant(ticariAramalari().SatinAlinanID(31)); }, 301,
         [](TDmo&) { return QVariant(ticariAramalari().SatinAlinanID(999)); }},
        {"SiparisID", [](TDmo&) { return QVariant(ticariAramalari().SiparisID(41)); }, 401,
         [](TDmo&) { return QVariant(ticariAramalari().SiparisID(999)); }},
        {"UretimID", [](TDmo&) { return QVariant(uretimAramalari().UretimID(51)); }, 81,
         [](TDmo&) { return QVariant(uretimAramalari().UretimID(999)); }},
        {"StokBirimi", [](TDmo&) { return t(ticariAramalari().StokBirimi("ST1")); }, "AD",
         [&](TDmo&) { return t(ticariAramalari().StokBirimi(yok)); }},
        {"StokCinsi", [](TDmo&) { return t(ticariAramalari().StokCinsi("ST1")); }, "Vida M8",
         [&](TDmo&) { return t(ticariAramalari().StokCinsi(yok)); }},
        // Opening 5, ledger rows +7 -2 -1.5, the fixture's receipt line +1 and production +10.
        {"StokBakiye", [](TDmo&) { return QVariant(ticariAramalari().StokBakiye("ST1")); }, 19.5,
         [&](TDmo&) { return QVariant(ticariAramalari().StokBakiye(yok)); }},
        {"SatinAlmaToplamGelen", [](TDmo&) { return QVariant(ticariAramalari().SatinAlmaToplamGelen(11)); },
         7.0, [](TDmo&) { return QVariant(ticariAramalari().SatinAlmaToplamGelen(999)); }},
        {"SiparisToplamSevk", [](TDmo&) { return QVariant(ticariAramalari().SiparisToplamSevk(21)); }, 3.5,
         [](TDmo&) { return QVariant(ticariAramalari().SiparisToplamSevk(999)); }},
        {"MakinaAdi", [](TDmo&) { return t(kaliteAramalari().MakinaAdi("M1")); }, "Pres 1",
         [&](TDmo&) { return t(kaliteAramalari().MakinaAdi(yok)); }},
        {"MusteriAdi", [](TDmo&) { return t(ticariAramalari().MusteriAdi("C1")); }, "Acme Ltd.",
         [&](TDmo&) { return t(ticariAramalari().MusteriAdi(yok)); }},
        // 08:00 to 17:00 holds both breaks: 60 + 15 minutes; over two days twice that.
        {"Dinlenme",
         [](TDmo& d) {
             return QVariant(d.Dinlenme(QDateTime(QDate(2024, 3, 15), QTime(8, 0)),
                                        QDateTime(QDate(2024, 3, 15), QTime(17, 0))));
         },
         75,
         [](TDmo& d) {
             // 13:00 to 15:00 lies between the breaks, so the result has to be 0. This case has no
             // unknown key; a window without a break plays that part.
             return QVariant(d.Dinlenme(QDateTime(QDate(2024, 3, 15), QTime(13, 0)),
                                        QDateTime(QDate(2024, 3, 15), QTime(15, 0))));
         }},
        {"Dinlenme iki gün",
         [](TDmo& d) {
             // Exactly 24 hours pass, so each time of day occurs once although two dates are
             // involved. The total is therefore 60 + 15 = 75 and not 150; a break cut by the start
             // is completed at the end.
             return QVariant(d.Dinlenme(QDateTime(QDate(2024, 3, 15), QTime(12, 30)),
                                        QDateTime(QDate(2024, 3, 16), QTime(12, 30))));
         },
         75,
         [](TDmo& d) {
             // The end lies before the start. The result must be 0, because a negative number of
             // minutes would fail the emptiness check below.
             return QVariant(d.Dinlenme(QDateTime(QDate(2024, 3, 15), QTime(17, 0)),
                                        QDateTime(QDate(2024, 3, 15), QTime(8, 0))));
         }},
        {"UretimReceteVar", [](TDmo&) { return QVariant(uretimAramalari().UretimReceteVar("ST1")); }, true,
         [&](TDmo&) { return QVariant(uretimAramalari().UretimReceteVar(yok)); }},
        {"Lokasyon", [](TDmo& d) { return t(d.Lokasyon("IST")); }, "İstanbul Merkez",
         [&](TDmo& d) { return t(d.Lokasyon(yok)); }},
        {"BakimPeriyodTanimi", [](TDmo&) { return t(kaliteAramalari().BakimPeriyodTanimi("AY")); }, "Aylık",
         [&](TDmo&) { return t(kaliteAramalari().BakimPeriyodTanimi(yok)); }},
        {"SiparisAcikla", [](TDmo&) { return QVariant(ticariAramalari().SiparisAcikla(61)); }, true,
         [](TDmo&) { return QVariant(ticariAramalari().SiparisAcikla(62)); }},
        {"RemoteBul", [](TDmo& d) { return t(d.RemoteBul()); }, "", [](TDmo& d) { return t(d.RemoteBul()); }},
    };
    for (const Durum& d : durumlar) {
        // The assertions below are shared by all cases, so without this label a failure would not
        // tell which lookup it belongs to.
        SCOPED_TRACE(d.ad);
        const QVariant bilinen = d.bilinen(*dmo_);
        // Floating-point results such as 19.5 are compared with a small tolerance. Integers and
        // booleans go through their text form, so 7 has to read "7" and true has to read "true".
        if (d.beklenen.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(bilinen.toDouble(), d.beklenen.toDouble());
        else
            EXPECT_EQ(bilinen.toString(), d.beklenen.toString());
        const QVariant bos = d.bilinmeyen(*dmo_);
        // Covers the three forms an empty answer takes as text: an empty string, "0" for integers
        // and doubles, and "false" for booleans.
        EXPECT_TRUE(bos.toString().isEmpty() || bos.toString() == QLatin1String("0") ||
                    bos.toString() == QLatin1String("false"))
            << bos.toString().toStdString();
    }
    // Checked once after the loop: an unknown key is a normal answer, so none of the calls may
    // have reported an error to the user interface.
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
}

// The known person has to come first. It fills the login state, so the empty names at the end show
// that the second call overwrote them and not that they were never set.
TEST_F(AramaTest, AdSoyadiClearsTheNamesOfAnUnknownPerson)
{
    AdSoyad r = dmo_->AdSoyadi(QStringLiteral("S1"));
    EXPECT_EQ(r.Adi, QStringLiteral("Ayşe"));
    EXPECT_EQ(dmo_->Oturum.Soyadi, QStringLiteral("Yılmaz"));
    // Both the returned names and the copies in Oturum must be emptied, otherwise a window reading
    // Oturum would show the previous person for the wrong number.
    r = dmo_->AdSoyadi(QStringLiteral("YOK"));
    EXPECT_TRUE(r.Adi.isEmpty() && r.Soyadi.isEmpty());
    EXPECT_TRUE(dmo_->Oturum.Adi.isEmpty());
    EXPECT_TRUE(dmo_->Oturum.Soyadi.isEmpty());
}

// Some checks read the returned structure and others read Oturum, so between them they cover both
// ways a caller can pick up the result.
TEST_F(AramaTest, LookupsWithSeveralValuesReturnThemAndLeaveThemInTheLoginState)
{
    const DepartmanBilgisi dep = dmo_->DepartmanSicil(QStringLiteral("D1"));
    EXPECT_EQ(dep.DT, QStringLiteral("Kalite Güvence"));
    EXPECT_EQ(dmo_->Oturum.SN, QStringLiteral("S1"));
    const SurecSorumluBilgisi sorumlu = dmo_->SurecSorumlu(QStringLiteral("SR1"));
    EXPECT_EQ(sorumlu.SSICILNO, QStringLiteral("S1"));
    // First name and surname arrive joined by a space in a single field, unlike AdSoyadi, which
    // returns them apart.
    EXPECT_EQ(sorumlu.SADI, QStringLiteral("Ayşe Yılmaz"));

    const DepoBakiyeBilgisi depo = ticariAramalari().DepoBakiye(QStringLiteral("ST1"), QStringLiteral("D01"));
    EXPECT_DOUBLE_EQ(depo.DepoDevir, 5);
    EXPECT_DOUBLE_EQ(depo.GMiktar, 7);
    EXPECT_DOUBLE_EQ(depo.CMiktar, 2);
    // The balance is opening plus receipts minus issues: 5 + 7 - 2 = 10. The stock sufficiency
    // test further down relies on this same figure.
    EXPECT_DOUBLE_EQ(dmo_->Oturum.DepoBakiye, 10);

    // Lowest price times the buying rate, highest times the selling rate; no rate that day gives 0.
    const TedarikciFiyatBilgisi fiyat =
        ticariAramalari().TedarikciFiyat(QStringLiteral("ST1"), QDate(2024, 3, 15));
    EXPECT_DOUBLE_EQ(fiyat.MINFIYAT, 60);
    EXPECT_DOUBLE_EQ(fiyat.MAXFIYAT, 93);
    EXPECT_DOUBLE_EQ(ticariAramalari().TedarikciFiyat(QStringLiteral("ST1"), QDate(2024, 3, 16)).MAXFIYAT, 0);

    const StokFizikiBilgisi fizik = ticariAramalari().StokFiziki(QStringLiteral("ST1"));
    // The six quantities are all different, so two columns read in the wrong order would fail the
    // comparison.
    EXPECT_EQ(QList<double>({fizik.NA, fizik.BA, fizik.DA, fizik.NH, fizik.BH, fizik.DH}),
              QList<double>({1, 2, 3, 4, 5, 6}));
    const BirimOraniBilgisi birim = ticariAramalari().BirimOrani(QStringLiteral("ST1"));
    EXPECT_EQ(birim.BIRIMII, QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(birim.B2, 0.25);
    const HizmetBilgisi hizmet = kaliteAramalari().HizmetTanimi(QStringLiteral("A1"), QStringLiteral("D1"));
    EXPECT_EQ(hizmet.ANATANIM, QStringLiteral("Bakım Hizmeti"));
    EXPECT_EQ(dmo_->Oturum.DETAYTANIM, QStringLiteral("Yağlama"));

    const FiyatBilgisi alis = ticariAramalari().SatinalmaFiyati(QStringLiteral("ST1"));
    EXPECT_DOUBLE_EQ(alis.Fiyat, 1.5);
    EXPECT_EQ(alis.ParaBirimi, QStringLiteral("USD"));
    EXPECT_EQ(dmo_->Oturum.BIRIM, QStringLiteral("AD"));
    const FiyatBilgisi satis = ticariAramalari().SatisFiyati(QStringLiteral("ST1"));
    EXPECT_EQ(satis.ParaBirimi, QStringLiteral("EUR"));
    // The return value is ignored on purpose, since the price is read from Oturum below. The call
    // has to follow SatisFiyati: the sale left EUR in the shared currency field, and TL afterwards
    // proves that the production price replaced it.
    uretimAramalari().UretimFiyati(QStringLiteral("ST1"));
    // One currency field serves the sale and the production price.
    EXPECT_DOUBLE_EQ(dmo_->Oturum.URETIMFIYATI, 2.5);
    EXPECT_EQ(dmo_->Oturum.SatisUretimParaBirimi, QStringLiteral("TL"));

    // Starts at 0 so that 30 can only have been written by the call. The pointer is optional; the
    // table above calls the same lookup without it.
    int gun = 0;
    EXPECT_EQ(kaliteAramalari().BakimPeriyodTanimi(QStringLiteral("AY"), &gun), QStringLiteral("Aylık"));
    EXPECT_EQ(gun, 30);
    // The trailing underscore is needed because "not" is a reserved operator word in C++.
    QString not_;
    EXPECT_TRUE(ticariAramalari().SiparisAcikla(61, &not_));
    EXPECT_EQ(not_, QStringLiteral("Acil teslim"));

    // Kisisel takes no argument and works for the user named here, so the staff number must be set
    // before the call.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("S1");
    dmo_->Kisisel();
    EXPECT_EQ(dmo_->Oturum.MailGonderen, QStringLiteral("ayse@firma.com"));
    EXPECT_EQ(dmo_->Oturum.MailHost, QStringLiteral("smtp.firma.com"));
    EXPECT_EQ(dmo_->Oturum.MailPort, 587);
    EXPECT_EQ(dmo_->Oturum.MailGonderenAdi, QStringLiteral("Ayşe Yılmaz"));
    // Nothing has been stored for this user yet, so the password is empty while the other mail
    // settings are already filled.
    EXPECT_TRUE(dmo_->Oturum.MailParola.isEmpty());
    // The password comes from the secret store, under a key derived from the staff number, and not
    // with the other mail settings. Writing it does not touch Oturum, which is why Kisisel has to
    // run again before the value appears there.
    dmo_->gizliDepo().yaz(TDmo::MailParolaAnahtari(QStringLiteral("S1")), QStringLiteral("gizli"));
    dmo_->Kisisel();
    EXPECT_EQ(dmo_->Oturum.MailParola, QStringLiteral("gizli"));
}

// The two users hold opposite rights, so a check that looked at the wrong event, or answered the
// same for everybody, would fail for one of them.
TEST_F(AramaTest, ApprovalRightsFollowTheEventSubscriptions)
{
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("S1"); // listed under order approval
    EXPECT_TRUE(ticariAramalari().SiparisOnayi());
    EXPECT_FALSE(ticariAramalari().SatinalmaOnayi());
    // Changing the staff number alone must change both answers. The right is worked out for the
    // current user at each call and not remembered from the previous one.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("S2");
    EXPECT_FALSE(ticariAramalari().SiparisOnayi());
    EXPECT_TRUE(ticariAramalari().SatinalmaOnayi());
}

// S1 belongs to IST, as the lookup table above shows. The same letters in lower case must be
// refused, and so must the right location with another person.
TEST_F(AramaTest, LokasyonKontrolComparesExactly)
{
    EXPECT_TRUE(dmo_->LokasyonKontrol(QStringLiteral("IST"), QStringLiteral("S1")));
    EXPECT_FALSE(dmo_->LokasyonKontrol(QStringLiteral("ist"), QStringLiteral("S1")));
    EXPECT_FALSE(dmo_->LokasyonKontrol(QStringLiteral("IST"), QStringLiteral("S2")));
}

// The rule is that balance minus requested quantity may not fall below zero. The remainder is
// handed back through the optional pointer, also when the answer is no.
TEST_F(AramaTest, StokYeterliLetsTheBalanceReachZeroButNotBelow)
{
    // Depot D01 holds 10 of ST1.
    double kalan = 99;
    // 10 - 10 = 0 is still enough. The starting value 99 shows that the call really wrote the
    // remainder.
    EXPECT_TRUE(ticariAramalari().StokYeterli(QStringLiteral("D01"), QStringLiteral("ST1"), 10, &kalan));
    EXPECT_DOUBLE_EQ(kalan, 0);
    EXPECT_DOUBLE_EQ(dmo_->Oturum.StokKalan, 0);
    // 10 - 10.5 = -0.5, so the request is refused, yet the caller still receives the shortfall and
    // can display it.
    EXPECT_FALSE(ticariAramalari().StokYeterli(QStringLiteral("D01"), QStringLiteral("ST1"), 10.5, &kalan));
    EXPECT_DOUBLE_EQ(kalan, -0.5);
    // Changing a line of 4 to 14: the old 4 is already out of the balance.
    EXPECT_TRUE(
        ticariAramalari().StokYeterliDegisim(QStringLiteral("D01"), QStringLiteral("ST1"), 14, 4, &kalan));
    // The old quantity is added back before the new one is taken off: 10 + 4 - 14 = 0.
    EXPECT_DOUBLE_EQ(kalan, 0);
    // 10 + 4 - 15 = -1, one unit too many. Leaving out the pointer must not change the decision.
    EXPECT_FALSE(ticariAramalari().StokYeterliDegisim(QStringLiteral("D01"), QStringLiteral("ST1"), 15, 4));
    // Inside a unit of work (where a movement is saved) the item is locked first; the answers are the same.
    {
        // The enclosing braces end this scope before the parameter is updated below, so that
        // update does not run inside the unit of work.
        kivra::db::TransactionScope birim(QStringLiteral("pData"));
        EXPECT_TRUE(ticariAramalari().StokYeterliDegisim(QStringLiteral("D01"), QStringLiteral("ST1"), 14, 4,
                                                         &kalan));
        EXPECT_DOUBLE_EQ(kalan, 0);
        EXPECT_FALSE(
            ticariAramalari().StokYeterli(QStringLiteral("D01"), QStringLiteral("ST1"), 10.5, &kalan));
        EXPECT_DOUBLE_EQ(kalan, -0.5);
    }

    // Shortage allowed: always enough, the remainder stays as it was.
    sql(QStringLiteral("UPDATE YAZPARAMETRE SET STOKEKSI = 1"));
    // The parameter was changed by plain SQL, past the dataset that holds it, so the rows have to
    // be loaded again before the next check can see the new setting.
    dmo_->dtYAZ->refresh();
    // A marker that none of the calculations here would give; finding it unchanged shows that the
    // call left the remainder alone.
    dmo_->Oturum.StokKalan = 123;
    EXPECT_TRUE(ticariAramalari().StokYeterli(QStringLiteral("D02"), QStringLiteral("ST1"), 50));
    EXPECT_DOUBLE_EQ(dmo_->Oturum.StokKalan, 123);
}

// The stocks are asked in an order that exposes leftovers: ST3 follows a finished product, so a
// state that was not reset would come back as MamulUrun instead of Belirsiz.
TEST_F(AramaTest, YariMamulGivesADefinedStateForEveryStock)
{
    EXPECT_EQ(uretimAramalari().YariMamul(QStringLiteral("ST1")), YariMamulUrun);
    EXPECT_EQ(uretimAramalari().YariMamul(QStringLiteral("ST2")), MamulUrun);
    // A product type that is neither does not repeat the previous answer.
    EXPECT_EQ(uretimAramalari().YariMamul(QStringLiteral("ST3")), Belirsiz);
    // An unknown stock counts as one without a recipe, which is a different answer from a recipe
    // whose product type is neither of the two.
    EXPECT_EQ(uretimAramalari().YariMamul(QStringLiteral("YOK")), RecetesiYok);
    // Oturum holds the state of the latest call, so code that reads it must do so before asking
    // about another stock.
    EXPECT_EQ(dmo_->Oturum.YariMamulDurum, RecetesiYok);
}

TEST_F(AramaTest, SerbestDokumanDagitimInformsTheInformationMatrix)
{
    // People to inform belong to a variation of a known type and group.
    sql(QStringLiteral("INSERT INTO DOKUMANGRUP (DOKUMANGRUP) VALUES ('X')"));
    // The two type and group pairs go in before the people who refer to them, as the comment above
    // requires.
    sql(QStringLiteral("INSERT INTO DOKUMANSUREC (DOKUMANTIPI, DOKUMANGRUBU) VALUES ('T', 'G')"));
    sql(QStringLiteral("INSERT INTO DOKUMANSUREC (DOKUMANTIPI, DOKUMANGRUBU) VALUES ('T', 'X')"));
    sql(QStringLiteral(
        "INSERT INTO DOKUMANBILGILENDIRME (DOKUMANTIPI, DOKUMANGRUP, SICILNO) VALUES ('T', 'G', 'S1')"));
    sql(QStringLiteral(
        "INSERT INTO DOKUMANBILGILENDIRME (DOKUMANTIPI, DOKUMANGRUP, SICILNO) VALUES ('T', 'G', 'S2')"));
    // S2 is listed under a second group as well. Only group G is distributed, so this row must add
    // nothing; ignoring the group would give three notices instead of two.
    sql(QStringLiteral(
        "INSERT INTO DOKUMANBILGILENDIRME (DOKUMANTIPI, DOKUMANGRUP, SICILNO) VALUES ('T', 'X', 'S2')"));
    // The last argument selects the kind of notice. With 1 the id 9 is stored as DOKUMAN_ID, with
    // the text for a new publication, once for S1 and once for S2.
    ASSERT_TRUE(
        dmo_->SerbestDokumanDagitim(QStringLiteral("T"), QStringLiteral("G"), QStringLiteral("DK1"), 9, 1));
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT COUNT(*) FROM BILGILENDIRME WHERE DOKUMAN_ID = 9 AND BILGIGRUP = 'DOKUMAN' "
                        "AND BILGI = 'Yeni Dokuman Yayını' AND BILGIZAMANI IS NOT NULL"))
                  .toInt(),
              2);
    // With 0 the same id is stored as REVIZYON_ID together with a revision number. The caller
    // passes no such number, so the 2 expected below is found by the method itself.
    ASSERT_TRUE(
        dmo_->SerbestDokumanDagitim(QStringLiteral("T"), QStringLiteral("G"), QStringLiteral("DK1"), 9, 0));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE REVIZYON_ID = 9 AND REVIZYONNO = 2"))
            .toInt(),
        2);
}

// Uses the shared procedure objects the way a window does: set the input, execute, then read the
// output by name. Execution is asserted because outputs mean nothing after a failed call.
TEST_F(AramaTest, SharedComponentsAnswerWindowsDirectly)
{
    dmo_->pr_Departman->setParam(QStringLiteral("DK"), QStringLiteral("D1"));
    ASSERT_TRUE(dmo_->pr_Departman->exec());
    EXPECT_EQ(dmo_->pr_Departman->outText(QStringLiteral("DT")), QStringLiteral("Kalite Güvence"));
    // Parameter names belong to the individual procedure. DK took a department code just above and
    // takes a document code here.
    dmo_->pr_DokumanFormati->setParam(QStringLiteral("DK"), QStringLiteral("DK1"));
    ASSERT_TRUE(dmo_->pr_DokumanFormati->exec());
    EXPECT_EQ(dmo_->pr_DokumanFormati->outText(QStringLiteral("DFORMAT")), QStringLiteral("7"));
    dmo_->pr_StokBilgi->setParam(QStringLiteral("SK"), QStringLiteral("ST1"));
    ASSERT_TRUE(dmo_->pr_StokBilgi->exec());
    EXPECT_EQ(dmo_->pr_StokBilgi->outText(QStringLiteral("IUNIT")), QStringLiteral("AD"));
    dmo_->pr_StokDokumani->setParam(QStringLiteral("SKODU"), QStringLiteral("ST1"));
    ASSERT_TRUE(dmo_->pr_StokDokumani->exec());
    EXPECT_EQ(dmo_->pr_StokDokumani->outText(QStringLiteral("DKODU")), QStringLiteral("DK1"));
    dmo_->pr_GorevBolumSec->setParam(QStringLiteral("SICILNO"), QStringLiteral("S1"));
    ASSERT_TRUE(dmo_->pr_GorevBolumSec->exec());
    EXPECT_EQ(dmo_->pr_GorevBolumSec->outText(QStringLiteral("GOREVKODU")), QStringLiteral("P1"));
    ASSERT_TRUE(dmo_->dtKart->open());
    // An exact count, so adding or removing a fixture row that dtKart reads means changing this
    // number too.
    EXPECT_EQ(dmo_->dtKart->rowCount(), 3);
    ASSERT_TRUE(dmo_->dtDepoTanim->open());
    EXPECT_EQ(dmo_->dtDepoTanim->text(QStringLiteral("DEPOKODU")), QStringLiteral("D01"));
}

// A failed call is kept apart from an unknown person: the unknown person clears the names in
// Oturum, whereas a failure leaves them as they were and shows a message.
TEST_F(AramaTest, AMissingProcedureIsShownAndLeavesTheLoginState)
{
    sql(QStringLiteral("DROP PROCEDURE SP_ADISOYADI"));
    // A recognisable earlier value, needed to tell "left alone" from "cleared" after the failing
    // call.
    dmo_->Oturum.Adi = QStringLiteral("Önceki");
    const AdSoyad r = dmo_->AdSoyadi(QStringLiteral("S1"));
    EXPECT_TRUE(r.Adi.isEmpty());
    EXPECT_EQ(dmo_->Oturum.Adi, QStringLiteral("Önceki"));
    EXPECT_FALSE(ui_->gosterilenler.isEmpty());
}

TEST_F(AramaTest, ALookupSeesRowsCommittedAfterItsFirstCall)
{
    // This first call matters even though it finds nothing. If it left a transaction with a fixed
    // view of the data open, the row inserted afterwards would stay invisible to the last check.
    EXPECT_TRUE(ticariAramalari().StokCinsi(QStringLiteral("ST9")).isEmpty());
    {
        // A second connection under its own name makes the insert come from outside the connection
        // the lookups use, as if another workstation had saved the item.
        auto other = kivra::db::openConnection(QStringLiteral("baska"), dmo_->pDataAyarlari);
        ASSERT_TRUE(other.isOpen());
        QSqlQuery(other).exec(
            QStringLiteral("INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('ST9', 'Yeni', 'AD')"));
        other.close();
    }
    // Qt expects no handle to a connection to remain when it is removed. The block above ends the
    // life of the local handle first, so this line must stay outside it.
    QSqlDatabase::removeDatabase(QStringLiteral("baska"));
    EXPECT_EQ(ticariAramalari().StokCinsi(QStringLiteral("ST9")), QStringLiteral("Yeni"));
}

TEST_F(AramaTest, ReadsShareOneTransactionThatEndsBeforeTheirConnectionCloses)
{
    // Firebird keeps the monitoring tables unchanged within a transaction once they are read, so
    // each count needs a fresh one. The query is local to the lambda and ends with it. A failed
    // count gives -1, which cannot satisfy the once + 1 check below.
    auto baglantilar = [&] {
        QSqlQuery q(dmo_->pData());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS"));
        return q.next() ? q.value(0).toInt() : -1;
    };
    // The starting count includes this test's own connection and whatever else is attached, so
    // later checks are relative to it and not to a fixed number.
    const int once = baglantilar();
    const QString ad = QStringLiteral("baska");
    // Created with a connection name before any connection of that name is open, and kept through
    // both openings. It therefore has to find the current connection when it executes.
    kivra::db::FbStatement hangi(ad, QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE"),
                                 kivra::db::Access::ReadOnly);
    for (int acilis = 0; acilis < 2; ++acilis) { // opened, then opened again over the open one
        ASSERT_TRUE(kivra::db::openConnection(ad, dmo_->pDataAyarlari).isOpen());
        ASSERT_TRUE(hangi.execute({})) << hangi.lastError().toStdString();
        // The transaction number is compared between two reads of the same round: equal numbers
        // mean that both ran in one transaction. Numbers from different rounds are not compared,
        // since the connection has been opened again.
        const QVariant ilk = hangi.value(0);
        ASSERT_TRUE(hangi.execute({}));
        EXPECT_EQ(hangi.value(0), ilk);
        // Still one extra attachment in the second round. If reopening left the earlier attachment
        // behind, the count would be once + 2.
        EXPECT_EQ(baglantilar(), once + 1);
    }
    // The statement object is still alive here, so closing must end its read transaction without
    // waiting for the object to be destroyed.
    kivra::db::closeConnection(ad, true);
    EXPECT_EQ(baglantilar(), once); // detached, not held open by its read transaction
}

// Firebird reports a truncation error when a text does not fit its parameter. A key too long for
// the column cannot match a row, so the lookups must answer as for any unknown key, without a
// message to the user.
TEST_F(AramaTest, AKeyLongerThanTheColumnIsUnknownNotAnError)
{
    EXPECT_TRUE(ticariAramalari().StokCinsi(QString(40, QLatin1Char('X'))).isEmpty());
    // The same rule is checked on a second path, the person lookup that also writes to the login
    // state.
    EXPECT_TRUE(dmo_->AdSoyadi(QString(20, QLatin1Char('S'))).Adi.isEmpty());
    EXPECT_TRUE(ui_->gosterilenler.isEmpty()) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
}
