/*
 * Checks the corrective action workflow at two levels. The plain tests feed the rule functions
 * with field values from a hash and compare lock states, roles, required fields and step effects
 * with tables of expected results. The DofAkisiTest fixture then runs the same steps through
 * DofAkisServisi on a database row, with mails going to a local SMTP server. A step there takes
 * the pending edit of dof_, checks, asks, writes the row, tasks and history, and mails afterwards;
 * the tests read the outcome back by SQL. Later steps depend on the fields written by earlier
 * ones, so their order within a test matters.
 */
#include "KaliteTest.h"
#include "tests/support/LoopbackSmtp.h"

#include "organisation/rules/BildirimKurallari.h"
#include "quality/DofAkisServisi.h"
#include "quality/DofMailServisi.h"
#include "quality/rules/DofAkisi.h"

using kivra::db::DataSet;

namespace dofakis
{

namespace
{
// Turns a hash into the field reader that the rules expect. The hash is captured by value, so a
// reader does not see later inserts and has to be made again after a change. A field not in the
// hash reads as an invalid QVariant, which stands for an empty column.
Satir akisHaritasi(const QVariantHash& h)
{
    return [h](const QString& alan) { return h.value(alan); };
}

// The open groups of a lock state as letters: R reporting, U nonconformity, A opened-to, T follow-up,
// K root cause, P planning, C completion, S closing.
QString akisAcikGruplar(const KilitDurumu& k)
{
    // The position of a letter is the group's index in k.acik, so the string must follow the order
    // of the groups and have a letter for each of the GrupSayisi entries. Open groups 4 and 5 give
    // "KP".
    QString s;
    const char harfler[] = "RUATKPCS";
    for (int g = 0; g < GrupSayisi; ++g)
        if (k.acik[g]) s += QLatin1Char(harfler[g]);
    return s;
}

// The single controls of a lock state as letters: b notify box, v verification radio, d its date, r its
// reason, c completion box, g review radio, e its date, s its reason, o result radio, n report number,
// x delete, y reporting controls of a new record.
QString akisAcikKontroller(const KilitDurumu& k)
{
    // The order of these pairs is the order of letters in the result, so expected strings must
    // keep it: verification radio, date and reason give "vdr", not "drv". A new control needs a
    // pair here, or the tests will not notice it.
    QString s;
    const std::pair<char, bool> kontroller[] = {{'b', k.bildirKutusu},
                                                {'v', k.dogrulamaRadyo},
                                                {'d', k.dogrulamaTarihi},
                                                {'r', k.dogrulamaGerekcesi},
                                                {'c', k.tamamlandiKutusu},
                                                {'g', k.gozdenRadyo},
                                                {'e', k.gozdenTarihi},
                                                {'s', k.gozdenGerekcesi},
                                                {'o', k.sonucRadyo},
                                                {'n', k.raporNoDugmesi},
                                                {'x', k.silme},
                                                {'y', k.yeniKayit}};
    for (const auto& [harf, acik] : kontroller)
        if (acik) s += QLatin1Char(harf);
    return s;
}
} // namespace

// The step rule over the states a record passes through, each with the groups and controls it opens.
TEST(DofAkisi, LockStateFollowsTheStepFieldsInOrder)
{
    // One row of the table: a name for the failure message, the flags and insert state to feed in,
    // and the letters expected from the two helpers above.
    struct Durum {
        const char* ad;
        Bayraklar f;
        bool ekleniyor;
        const char* gruplar;
        const char* kontroller;
    };
    Bayraklar bildirildi;
    bildirildi.bildirildi = true;
    // Takes the flags by value and returns the changed copy, so a state can be built on an earlier
    // one without altering it.
    auto ile = [](Bayraklar b, auto degistir) {
        degistir(b);
        return b;
    };
    const Bayraklar hazir = ile(bildirildi, [](Bayraklar& b) { b.dogrulamayaHazir = true; });
    // In dogrulandi and gozdenGecirildi 0 means yes and 1 means no, so 0 must not be read as
    // unset.
    const Bayraklar dogrulandi = ile(hazir, [](Bayraklar& b) { b.dogrulandi = 0; });
    const Bayraklar tamam = ile(dogrulandi, [](Bayraklar& b) { b.tamamlandi = true; });
    const Bayraklar etkin = ile(tamam, [](Bayraklar& b) { b.gozdenGecirildi = 0; });
    // The states build on each other: etkin carries notified, ready, verified, completed and
    // reviewed at once, and the latest of them decides what opens. The first two rows have the
    // same empty flags and differ only in ekleniyor: a saved row gains follow-up (T) and loses the
    // report number, delete and new-record controls.
    const Durum durumlar[] = {
        {"new row", {}, true, "RUA", "bnxy"},
        {"saved, not notified", {}, false, "RUAT", "by"},
        {"notified: planning", bildirildi, false, "KP", ""},
        {"awaiting verification", hazir, false, "", "vdr"},
        {"no action needed", ile(bildirildi, [](Bayraklar& b) { b.gerekliDegil = true; }), false, "S", "o"},
        {"verified: implementation", dogrulandi, false, "C", "dc"},
        {"not verified: back to planning", ile(bildirildi, [](Bayraklar& b) { b.dogrulandi = 1; }), false,
         "KPC", "c"},
        {"completed: awaiting review", tamam, false, "", "dges"},
        {"reviewed: result", etkin, false, "S", "do"},
        {"not effective: completion again", ile(dogrulandi, [](Bayraklar& b) { b.gozdenGecirildi = 1; }),
         false, "C", "dc"},
        {"closed", ile(etkin, [](Bayraklar& b) { b.sonuc = 1; }), false, "", "d"},
        {"repeat", ile(etkin, [](Bayraklar& b) { b.sonuc = 2; }), false, "", "d"},
        {"open result", ile(etkin, [](Bayraklar& b) { b.sonuc = 0; }), false, "", "d"},
        {"closed without action",
         ile(bildirildi,
             [](Bayraklar& b) {
                 // Closing without action skips verification, so not even the verification date
                 // stays open, unlike in the other closed rows.
                 b.gerekliDegil = true;
                 b.sonuc = 1;
             }),
         false, "", ""},
    };
    for (const Durum& d : durumlar) {
        const KilitDurumu k = lockState(d.f, d.ekleniyor);
        EXPECT_EQ(akisAcikGruplar(k), QLatin1String(d.gruplar)) << d.ad;
        EXPECT_EQ(akisAcikKontroller(k), QLatin1String(d.kontroller)) << d.ad;
    }
    // A row being inserted never opens the later groups, whatever its fields say.
    EXPECT_EQ(akisAcikGruplar(lockState(etkin, true)), QString());
    // The report number button follows the insert state, not the step flags, so it is open even
    // with the flags of a reviewed record.
    EXPECT_TRUE(lockState(etkin, true).raporNoDugmesi);
}

// Who may fill which section; with no follow-up person section 1.4 is the reporter's.
TEST(DofAkisi, SectionsFollowTheRolesOfTheUser)
{
    // P1 reports, P3 is the person the action is opened to and P2 closes it. TAKIPSICILNO is left
    // out on purpose, to exercise the case without a follow-up person.
    QVariantHash h{{QStringLiteral("TESPITSICILNO"), QStringLiteral("P1")},
                   {QStringLiteral("ACILANSICILNO"), QStringLiteral("P3")},
                   {QStringLiteral("DOFKAPATMASORUMLU"), QStringLiteral("P2")}};
    // The four values are the sections in order. P1 gets the second one as well, because nobody is
    // set for follow-up.
    EXPECT_EQ(doldurmaYetkisi(QStringLiteral("P1"), akisHaritasi(h), false),
              (Bolumler{true, true, false, false}));
    EXPECT_EQ(doldurmaYetkisi(QStringLiteral("P3"), akisHaritasi(h), false),
              (Bolumler{false, false, true, false}));
    // With the third argument true, P2 gains the third section although the action was opened to
    // P3; the fourth comes from being the closing person.
    EXPECT_EQ(doldurmaYetkisi(QStringLiteral("P2"), akisHaritasi(h), true),
              (Bolumler{false, false, true, true}));
    // An empty user gets nothing even with the third argument true, so it must not match person
    // fields that are empty too.
    EXPECT_EQ(doldurmaYetkisi(QString(), akisHaritasi(h), true), Bolumler{});
    // Naming P2 for follow-up moves the second section from P1 to P2. The calls below build a new
    // reader and therefore see the insert.
    h.insert(QStringLiteral("TAKIPSICILNO"), QStringLiteral("P2"));
    EXPECT_EQ(doldurmaYetkisi(QStringLiteral("P1"), akisHaritasi(h), false),
              (Bolumler{true, false, false, false}));
    EXPECT_EQ(doldurmaYetkisi(QStringLiteral("P2"), akisHaritasi(h), false),
              (Bolumler{false, true, false, true}));
}

// Each step's checks in their order with their messages: filling the field a message names brings
// the next message, until the step passes.
TEST(DofAkisi, StepChecksComeInOrderWithTheirMessages)
{
    const QString adres = AdresYokMesaji;
    // The order inside these lists is part of the rule: it is the order in which a user filling
    // the form meets the messages.
    const QStringList raporlama{QStringLiteral("Lütfen Uygunsuzluk için Rapor No Alınız..."),
                                QStringLiteral("Lütfen Uygunsuzluk Raporlama Tarihini Giriniz.."),
                                QStringLiteral("Lütfen Lokasyon Kodunu Giriniz.."),
                                QStringLiteral("Uygunsuzluk Bildirim Kodunu Tanımlayınız...."),
                                QStringLiteral("Uygunsuzluk İçin Açıklamayı Tanımlayınız..."),
                                QStringLiteral("Lütfen Departman Kodunu Tanımlayınız..."),
                                QStringLiteral("Uygunsuzluk Kodunu Tanımlayınız...")};
    const QStringList planlama{QStringLiteral("Lütfen Kök Nedeni Kodunu Tanımlayınız..."),
                               QStringLiteral("DÖF Termin Tarihini Tanımlayınız.."),
                               QStringLiteral("Düzeltici Faliyet Detay Açıklamasını Doldurunuz..."),
                               QStringLiteral("DÖF Grup Kodunu Tanımlayınız....")};
    const QStringList tamamlama{QStringLiteral("Açıklama bölümünün doldurulması gerekmektedir..."),
                                QStringLiteral("DÖF Tamamlanma Tarihinin Doldurulması Gerekmektedir...")};
    // Steps 5 and 8 share this text, though each checks a reason field of its own.
    const QString gerekce =
        QStringLiteral("Lütfen Doğrulamama Gerekçesini Yazınız... İşleminiz İptal Edilmiştir.");
    const QString yeniTermin = QStringLiteral("Lütfen DÖF Yeni Termin Tarihini Belirtiniz..");
    // The place of the address message differs by step. Notify, ready, not needed and completed
    // look for the address first; the verification, review and result steps check their date or
    // reason before it.
    const QMap<int, QStringList> beklenen{
        {Bildir, QStringList{adres} + raporlama},
        {DogrulamayaHazir, QStringList{adres} + planlama},
        {GerekliDegil, QStringList{adres} + planlama},
        {DogrulamaEvet, {QStringLiteral("Lütfen DÖF Doğrulama Tarihini Belirleyiniz.."), adres}},
        {DogrulamaHayir, {gerekce, adres}},
        {Tamamlandi, QStringList{adres} + tamamlama},
        {GozdenEvet, {QStringLiteral("Lütfen DÖF Etkinlik Gözden Geçirme Tarihini Tanımlayınız.."), adres}},
        {GozdenHayir, {gerekce, adres}},
        {SonucAcik, {yeniTermin, adres}},
        {SonucKapatildi, {QStringLiteral("Lütfen DÖF Kapanma Tarihini Belirtiniz.."), adres}},
        {SonucTekrar, {yeniTermin, adres}},
        {KisiEklendi, {adres}},
    };
    for (auto it = beklenen.begin(); it != beklenen.end(); ++it) {
        const int adim = it.key();
        QVariantHash satir;
        // The address is no field of the row, so it is passed to ilkEksik as a separate flag.
        bool adresVar = false;
        QStringList goruldu;
        // Asks for the first missing item, fills it and asks again until nothing is missing. The
        // limit of 20 ends the loop if filling a field does not silence its message. Notify needs
        // at most 15 rounds: one for the address and two for each of its seven fields.
        for (QString m = ilkEksik(adim, akisHaritasi(satir), adresVar); !m.isEmpty() && goruldu.size() < 20;
             m = ilkEksik(adim, akisHaritasi(satir), adresVar)) {
            goruldu << m;
            // Fill what the message asked for: first with blanks, which count as missing.
            for (const Denetim& d : denetimler(adim)) {
                if (d.mesaj != m) continue;
                // A check without a field name is the address check, which the flag satisfies.
                if (d.alan.isEmpty())
                    adresVar = true;
                else
                    satir.insert(d.alan, satir.contains(d.alan) ? QStringLiteral("x") : QStringLiteral("  "));
                // One check is filled per round, so the next message shows what really comes next.
                break;
            }
        }
        // The messages with direct repeats dropped. Only neighbours are compared, so a message
        // that came back later in the sequence would still show up as a difference.
        QStringList tekil;
        for (int i = 0; i < goruldu.size(); ++i) {
            // A blank field is refused with the same message once more.
            if (i > 0 && goruldu[i] == goruldu[i - 1]) continue;
            tekil << goruldu[i];
        }
        EXPECT_EQ(tekil, it.value()) << "step " << adim;
        // Separates a step that really passes from a loop stopped by its limit.
        EXPECT_TRUE(ilkEksik(adim, akisHaritasi(satir), adresVar).isEmpty()) << "step " << adim;
    }
    // Steps 5 and 8 check their reason before they ask; the others ask first.
    for (int adim = Bildir; adim <= SonucTekrar; ++adim) {
        EXPECT_EQ(soruGerekcedenSonra(adim), adim == DogrulamaHayir || adim == GozdenHayir) << adim;
        EXPECT_TRUE(soru(adim).startsWith(QStringLiteral("Dikkat "))) << adim;
        EXPECT_TRUE(soru(adim).endsWith(QStringLiteral("Mail Gönderecektir. Devam Edilsin mi ?")) ||
                    adim == Bildir)
            << adim;
    }
    EXPECT_EQ(soru(Bildir),
              QStringLiteral("Dikkat Açılan uygunsuzluk ile ilgili olarak Açılan Departmana Mail "
                             "gönderilecektir. Devam Edilsin mi ?"));
    EXPECT_EQ(soru(SonucKapatildi),
              QStringLiteral("Dikkat DÖF ile ilgili olarak Sonucun KAPTILDI olarak tespit "
                             "edildiği yönünde Mail Gönderecektir. Devam Edilsin mi ?"));
    // Adding a person asks nothing, so an empty text is the sign that there is no question.
    EXPECT_TRUE(soru(KisiEklendi).isEmpty());
}

// The mails, tasks and due dates of every step.
TEST(DofAkisi, StepEffectsGiveTheMailsTasksAndDueDatesOfEveryStep)
{
    // The persons and texts have different values, so a recipient or task detail taken from the
    // wrong field shows in the comparison.
    const QVariantHash h{{QStringLiteral("TESPITSICILNO"), QStringLiteral("TES")},
                         {QStringLiteral("ACILANSICILNO"), QStringLiteral("ACI")},
                         {QStringLiteral("TAKIPSICILNO"), QStringLiteral("TAK")},
                         {QStringLiteral("DOFKAPATMASORUMLU"), QStringLiteral("KAP")},
                         {QStringLiteral("LOKASYONYONETICISICILNO"), QStringLiteral("LOK")},
                         {QStringLiteral("TARIH"), QDate(2026, 3, 1)},
                         {QStringLiteral("TERMIN"), QDate(2026, 3, 11)},
                         {QStringLiteral("DOFFALIYETTERMINTARIHI"), QDate(2026, 4, 30)},
                         {QStringLiteral("GENELACIKLAMA"), QStringLiteral("genel")},
                         {QStringLiteral("FALIYETDETAYACIKLAMA"), QStringLiteral("detay")},
                         {QStringLiteral("DOFKABULACIK"), QStringLiteral("kabul")},
                         {QStringLiteral("DOFACILMAONAYACIKLAMA"), QStringLiteral("dogrulama gerekcesi")},
                         {QStringLiteral("DOFNIHAIKAPATMAACIKLAMA"), QStringLiteral("gozden gerekcesi")}};
    // Six different day counts make a due date reveal its source: simdi plus 2 days can only come
    // from DOGRULAMAGUN, plus 5 only from DOFGEREKLIDEGIL.
    GunSayilari g;
    g.TERMINGUN = 1;
    g.DOGRULAMAGUN = 2;
    g.GOZDENGECIRME = 3;
    g.NIHAIKAPATMA = 4;
    g.DOFGEREKLIDEGIL = 5;
    g.ILLAKIDOFGEREKLI = 6;
    // A fixed time with an hour in it. Due dates counted from now keep 10:30, while those taken
    // from a date field start at midnight, as gun builds them.
    const QDateTime simdi(QDate(2026, 3, 5), QTime(10, 30));
    const auto gun = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); };
    // What a step must produce: recipient and subject of the main mail, the new task if there is
    // one, the number of the task it closes (0 for none), further recipients, and whether related
    // persons get a copy and a reason is attached.
    struct Beklenen {
        int adim;
        const char* alici;
        const char* konu;
        std::optional<Gorev> gorev;
        int kapanan;
        QStringList digerleri;
        bool kisilere;
        bool gerekceli;
    };
    // Expected as the task text of both review outcomes, effective and not effective.
    const QString kapanis =
        QStringLiteral("Gorev Detayındaki faaliyetin onaylanarak nihai kapatılmanın gerçekleştirilmesi.");
    // In a Gorev the second person is the one who has to do the task, and the two dates are start
    // and due. Verified, for example, closes task 2 and gives ACI task 3, due on 2026-04-30 from
    // DOFFALIYETTERMINTARIHI instead of a day count. Closed gives no new task, as the chain ends
    // there.
    const Beklenen tablo[] = {
        {Bildir,
         "ACI",
         "DÖF İhtiyacı Değerlendirme / DÖF Planlama Faaliyeti",
         Gorev{1, "TAK", "ACI", gun(2026, 3, 1), gun(2026, 3, 11), "genel",
               "Görev detayında tanımlanmış faaliyet ile ilgili aksiyon belirlenmesi"},
         0,
         {},
         false,
         false},
        {DogrulamayaHazir,
         "TAK",
         "DÖF Doğrulanmak için Hazır",
         Gorev{2, "ACI", "TAK", simdi, simdi.addDays(2), "detay",
               "Görev detayında tanımlanmış olan faaliyetin doğrulanması."},
         1,
         {},
         false,
         false},
        {GerekliDegil,
         "YT",
         "DÖF Gerekli Değil",
         Gorev{5, "ACI", "YT", simdi, simdi.addDays(5), "detay", "DÖF Gerekli Olmadığının Teyit Edilmesi."},
         1,
         {QStringLiteral("TAK")},
         false,
         false},
        {DogrulamaEvet,
         "ACI",
         "DÖF Gözden Geçirme UYGUNDUR",
         Gorev{3, "TAK", "ACI", simdi, gun(2026, 4, 30), "detay",
               "Doğrulanmış olan DÖF Faaliyetinin Gerçekleştirilmesi."},
         2,
         {},
         true,
         false},
        {DogrulamaHayir,
         "ACI",
         "DÖF Doğrulama KABUL EDİLMEDİ...",
         Gorev{1, "TAK", "ACI", simdi, gun(2026, 4, 30), "detay",
               "DÖF Faaliyetinin Doğrulanmasındaki Eksikliklerin Giderilmesi."},
         2,
         {},
         true,
         true},
        {Tamamlandi,
         "TAK",
         "DÖF Tamamlandı",
         Gorev{4, "ACI", "TAK", simdi, simdi.addDays(3), "kabul",
               "Gorev Detayındaki faaliyetin gözden geçirilerek onaylanması."},
         3,
         {},
         false,
         false},
        {GozdenEvet,
         "ACI",
         "DÖF Gözden Geçirilme UYGUNDUR...",
         Gorev{5, "TAK", "KAP", simdi, simdi.addDays(4), "genel", kapanis},
         4,
         {QStringLiteral("LOK")},
         true,
         false},
        {GozdenHayir,
         "ACI",
         "DÖF Gözden Geçirilme UYGUN DEĞİLDİR....",
         Gorev{3, "TAK", "ACI", simdi, simdi.addDays(4), "genel", kapanis},
         4,
         {},
         true,
         true},
        {SonucAcik,
         "ACI",
         "DÖF Kapatma Sonucu Hala AÇIK olarak tespiti..",
         Gorev{1, "KAP", "ACI", simdi, simdi.addDays(6), "kabul",
               "Gorev Detayındaki faaliyet ile ilgili DÖF faaliyetinin açılması ve zamanında aksiyon "
               "belirlenmesi."},
         5,
         {},
         true,
         false},
        {SonucKapatildi,
         "ACI",
         "DÖF Kapatma Sonuç KAPATILMIŞTIR..",
         std::nullopt,
         5,
         {QStringLiteral("TES")},
         true,
         false},
        {SonucTekrar,
         "ACI",
         "DÖF Kapatma Sonuç DÖF TEKRARI..",
         Gorev{
             1, "KAP", "ACI", simdi, simdi.addDays(1), "kabul",
             "Gorev Detayındaki faaliyet ile ilgili DÖF faaliyeti yeterli bulunmamış, gerekenin yapılması."},
         5,
         {},
         true,
         false},
        {KisiEklendi, "YENI", "Açılan DÖF ile ilgili GÖREVLENDİRME...", std::nullopt, 0, {}, false, false},
    };
    for (const Beklenen& b : tablo) {
        // YT stands for the management representative, who receives the "not needed" mail; YENI is
        // the added person and matters only for KisiEklendi.
        const Etkiler e =
            stepEffects(b.adim, akisHaritasi(h), g, simdi, QStringLiteral("YT"), QStringLiteral("YENI"));
        EXPECT_EQ(e.ana.sicil, QLatin1String(b.alici)) << b.adim;
        EXPECT_EQ(e.ana.konu, QString::fromUtf8(b.konu)) << b.adim;
        EXPECT_EQ(e.ana.gerekceli, b.gerekceli) << b.adim;
        // Compares optionals, so it also fails when a task appears where none is expected.
        EXPECT_EQ(e.yeniGorev, b.gorev) << b.adim;
        EXPECT_EQ(e.kapananGorev, b.kapanan) << b.adim;
        QStringList digerleri;
        // Further recipients get the subject of the main mail; only the address differs.
        for (const Posta& p : e.digerleri) {
            digerleri << p.sicil;
            EXPECT_EQ(p.konu, e.ana.konu);
        }
        EXPECT_EQ(digerleri, b.digerleri) << b.adim;
        EXPECT_EQ(e.kisilere, b.kisilere) << b.adim;
        if (e.kisilere) {
            // The copy to related persons is the main text with a dot in front, and it carries a
            // reason exactly when the main mail does.
            EXPECT_EQ(e.kisiPostasi.metin, QLatin1Char('.') + e.ana.metin);
            EXPECT_EQ(e.kisiPostasi.gerekceli, b.gerekceli);
        }
    }
    // The two refusals take their reason from different fields: step 5 from DOFACILMAONAYACIKLAMA,
    // step 8 from DOFNIHAIKAPATMAACIKLAMA.
    EXPECT_EQ(stepEffects(DogrulamaHayir, akisHaritasi(h), g, simdi, {}).ana.gerekce,
              QStringLiteral("dogrulama gerekcesi"));
    EXPECT_EQ(stepEffects(GozdenHayir, akisHaritasi(h), g, simdi, {}).kisiPostasi.gerekce,
              QStringLiteral("gozden gerekcesi"));
    EXPECT_EQ(stepEffects(SonucTekrar, akisHaritasi(h), g, simdi, {}).ana.metin,
              QStringLiteral("Açılan DÖF ile ilgili nihai SONUCUN TEKRAR GEREKTİRDİĞİ yönünde ..."));
}

// Steps run over the real database with mails to a server on 127.0.0.1.
class DofAkisiTest : public KaliteTest
{
protected:
    // Prepares one action that has not been notified yet and opens it in dof_. The base set-up
    // runs first, as the updates need its persons and parameter rows.
    void SetUp() override
    {
        KaliteTest::SetUp();
        // All three persons get an address because a step is refused when its recipient has none.
        sql(QStringLiteral("UPDATE PERSONEL SET MAIL = 'ali@ornek.com.tr' WHERE SICILNO = 'P1'"));
        sql(QStringLiteral("UPDATE PERSONEL SET MAIL = 'ayse@ornek.com.tr' WHERE SICILNO = 'P2'"));
        sql(QStringLiteral("UPDATE PERSONEL SET MAIL = 'mehmet@ornek.com.tr' WHERE SICILNO = 'P3'"));
        sql(QStringLiteral("UPDATE DODDENETIMPARAMETRE SET YONETIMTEMSILCISICILNO = 'P2'"));
        sql(QStringLiteral("UPDATE DOGGOREV SET DOGRULAMAGUN = 3, GOZDENGECIRME = 4, NIHAIKAPATMA = 5"));
        // P1 both reports and follows up, P3 is the opened-to person and P2 manages the location.
        // The reporting fields are filled, so notify can pass without further input; the planning
        // fields stay empty for the tests to fill.
        sql(QStringLiteral(
            "INSERT INTO DOFALIYETLER (TARIH, TERMIN, TESPITSICILNO, TAKIPSICILNO, ACILANSICILNO, "
            "LOKASYONKODU, DOFBILDIRIMKODU, GENELACIKLAMA, DEPARTMANKODU, UYGUNSUZLUKNO, "
            "LOKASYONYONETICISICILNO) "
            "VALUES ('2026-03-01', '2026-03-11', 'P1', 'P1', 'P3', 'L1', 'B1', 'Pres hatası', 'D1', 'U1', "
            "'P2')"));
        // The row just inserted has the highest ID.
        id_ = satirlar(QStringLiteral("SELECT MAX(ID) FROM DOFALIYETLER")).value(0).toInt();
        dof_.setSelectSql(QStringLiteral("SELECT * FROM DOFALIYETLER WHERE ID = :ID"));
        dof_.setUpdateTable(QStringLiteral("DOFALIYETLER"), {QStringLiteral("ID")});
        // The parameter must be set before open(), which runs the query.
        dof_.setParam(QStringLiteral("ID"), id_);
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on dof_
        // standing on its one row.
        ASSERT_TRUE(dof_.open());
        ASSERT_EQ(dof_.rowCount(), 1);
    }
    // Points the mail service at the local server on the port it was given, with a short timeout
    // so that a lost connection cannot hold up the run. It has to be called before the first step
    // that mails.
    void ayarla(DofMailServisi& m, int port)
    {
        dofmail::Ayarlar a;
        a.MailTipi = 2;
        a.host = QStringLiteral("127.0.0.1");
        a.port = port;
        a.gonderen = QStringLiteral("kalite@ornek.com.tr");
        a.zamanAsimi = 5;
        m.setAyarlar(a);
        m.MailGonderen = a.gonderen;
    }
    // The row as the database holds it, as "column=value" of the step fields.
    QString adimAlanlari()
    {
        // Read by a query of its own, so unsaved edits in dof_ do not show. COALESCE turns a
        // result not yet given into -1, since 0 is itself a result (open). An action just notified
        // reads "1|0|0|-1|0|-1|-1|0||", the last two columns being empty.
        return satirlar(QStringLiteral(
                            "SELECT TESPITEDENIMZA, DOFDOGRULAMAYAHAZIR, DOFGEREKLIDEGIL, DOFDOGRULANDI, "
                            "DOFDENETLEMEHAZIR, DOFGOZDENGECIRILDI, COALESCE(SONUC, -1), TUR, SONDURUM, "
                            "DOFKAPATMASORUMLU FROM DOFALIYETLER WHERE ID = %1")
                            .arg(id_))
            .value(0);
    }
    // The tasks: number, assignee, done.
    QStringList gorevler()
    {
        // The fourth column tells whether the notification of the task is done too. The LEFT JOIN
        // keeps a task without a notification in the list, and the order by ID is the order in
        // which tasks were given.
        return satirlar(
            QStringLiteral("SELECT G.GOREVNO, G.SORUMLU, G.TAMAMLANDI, B.OK FROM DOFGOREVLER G LEFT "
                           "JOIN BILGILENDIRME B ON B.ID = G.BILGILENDIRMEID WHERE G.DOFID = %1 "
                           "ORDER BY G.ID")
                .arg(id_));
    }
    // The whole history is one text whose entries end in a carriage return; callers split it
    // there.
    QString gecmis()
    {
        return satirlar(QStringLiteral("SELECT DOFGECMISI FROM DOFALIYETLER WHERE ID = %1").arg(id_))
            .value(0);
    }
    // Sets a field and leaves the edit open, so several calls gather in one edit which the next
    // step then saves. An edit already running is continued, not started again.
    void duzenle(const QString& alan, const QVariant& deger)
    {
        ASSERT_TRUE(dof_.isEditing() || dof_.edit());
        dof_.setValue(alan, deger);
    }
    int id_ = 0;
    DataSet dof_;
};

// A refused step changes nothing: No to the question, a missing field, a missing address; each
// leaves the database, the tasks and the history as they were and sends nothing.
TEST_F(DofAkisiTest, RefusedStepChangesNothing)
{
    // The server comes first because its port is known only once it exists. Locals are destroyed
    // in reverse order, so the services go before the server they talk to.
    LoopbackSmtp sunucu;
    DofMailServisi mail;
    ayarla(mail, sunucu.port());
    DofAkisServisi akis(mail);
    // Reads the management representative and the day counts from the database; the next two
    // checks find the values written in SetUp.
    akis.yukle();
    EXPECT_EQ(akis.YonetimTemsilcisi, QStringLiteral("P2"));
    EXPECT_EQ(akis.gunler.DOGRULAMAGUN, 3);
    // Snapshot of the step fields, compared once more after all refusals.
    const QString once = adimAlanlari();

    ui_->cevaplar = {QMessageBox::No};
    EXPECT_EQ(akis.calistir(Bildir, &dof_), DofAkisServisi::Sonuc::Reddedildi);
    // A field the user cleared and did not save: the step stops at its message, the edit stays.
    duzenle(QStringLiteral("GENELACIKLAMA"), QVariant());
    // Drops the texts of the previous attempt, so a message found below belongs to this one.
    ui_->temizle();
    EXPECT_EQ(akis.calistir(Bildir, &dof_), DofAkisServisi::Sonuc::Reddedildi);
    EXPECT_TRUE(ui_->gosterilenler.join(u'\n').contains(
        QStringLiteral("Uygunsuzluk İçin Açıklamayı Tanımlayınız...")))
        << ui_->gosterilenler.join(u'\n').toStdString();
    EXPECT_TRUE(dof_.isEditing());
    // The user's clearing must survive the refusal; reloading the row here would throw away
    // unsaved input.
    EXPECT_TRUE(dof_.value(QStringLiteral("GENELACIKLAMA")).isNull());
    // Brings the description back. Otherwise the cleared field would remain as a second reason for
    // refusal in the next case.
    dof_.cancel();
    // The opened-to person without an address.
    sql(QStringLiteral("UPDATE PERSONEL SET MAIL = NULL WHERE SICILNO = 'P3'"));
    ui_->temizle();
    EXPECT_EQ(akis.calistir(Bildir, &dof_), DofAkisServisi::Sonuc::Reddedildi);
    EXPECT_TRUE(ui_->gosterilenler.join(u'\n').contains(AdresYokMesaji));
    // No edit was open before this attempt, so none may be left behind by it.
    EXPECT_FALSE(dof_.isEditing());
    // Step 5 without its reason stops before the question.
    ui_->temizle();
    // The reason field has not been filled in this row, and this step checks it before asking, so
    // no question may appear in the log.
    EXPECT_EQ(akis.calistir(DogrulamaHayir, &dof_), DofAkisServisi::Sonuc::Reddedildi);
    EXPECT_FALSE(ui_->gosterilenler.join(u'\n').contains(QStringLiteral("soru:")));

    // One comparison covers all four refusals: a write by any of them would remain visible here.
    EXPECT_EQ(adimAlanlari(), once);
    EXPECT_TRUE(gorevler().isEmpty());
    EXPECT_TRUE(gecmis().isEmpty());
    EXPECT_TRUE(sunucu.messages().isEmpty());
}

// The road through the steps: notify, ready, not verified (back to planning), ready again, verified,
// completed, effective, then the result set back to open (step 9 after 5). Each step gives its task to
// the next person and closes the one before; the tasks show in the assignee's task list.
TEST_F(DofAkisiTest, StepsGiveAndCloseTasksAndStepNineReturnsToPlanning)
{
    LoopbackSmtp sunucu;
    DofMailServisi mail;
    ayarla(mail, sunucu.port());
    DofAkisServisi akis(mail);
    akis.yukle();
    // Runs one step and expects it to be done. No edit may remain afterwards, which shows that
    // fields set by duzenle were saved along with the step.
    const auto adim = [&](int n) {
        ui_->temizle();
        const auto s = akis.calistir(n, &dof_);
        EXPECT_EQ(s, DofAkisServisi::Sonuc::Yapildi)
            << n << ": " << ui_->gosterilenler.join(u'\n').toStdString();
        EXPECT_FALSE(dof_.isEditing()) << n;
    };
    adim(Bildir);
    // Only the first column, the notification, has changed; verification, review and result still
    // stand at -1, not decided.
    EXPECT_EQ(adimAlanlari(), QStringLiteral("1|0|0|-1|0|-1|-1|0||"));
    // Task 1 goes to P3, the opened-to person, with both task and notification open.
    EXPECT_EQ(gorevler(), QStringList{QStringLiteral("1|P3|0|0")});
    // The task is in the opened-to person's list, leading to this action.
    const QStringList liste = satirlar(
        QStringLiteral("SELECT BILGIGRUP, BILGI, DOF_GOREV_ID, TARIH FROM ("
                       "%1) WHERE DOF_GOREV_ID IS NOT NULL")
            .arg(bildirim::suzgecSorgusu(0).replace(QStringLiteral(":SSNN"), QStringLiteral("'P3'"))));
    // P3's list leads to the action by its ID and shows 2026-03-11, the TERMIN of the row, as the
    // date.
    EXPECT_EQ(liste, QStringList{QStringLiteral("DOF|DOF Gorevi|%1|2026-03-11").arg(id_)});
    const auto hedef =
        bildirim::hedefBul(QStringLiteral("DOF"), QStringLiteral("DOF Gorevi"), bildirim::Kutu::Gorevim);
    // Must hold before the pointer access below, as an empty result has nothing to read.
    ASSERT_TRUE(hedef);
    EXPECT_EQ(hedef->sinif, QStringLiteral("TfrmAlternatifDuzelticiFaaliyet"));
    EXPECT_EQ(hedef->idSutunu, QStringLiteral("DOF_GOREV_ID"));

    // Planning.
    for (const auto& [alan, deger] :
         {std::pair{"KOKMADDENO", QVariant(QStringLiteral("K1"))},
          std::pair{"DOFFALIYETTERMINTARIHI", QVariant(QDate(2026, 4, 30))},
          std::pair{"FALIYETDETAYACIKLAMA", QVariant(QStringLiteral("Kalıp değişecek"))},
          std::pair{"GRUPKODU", QVariant(QStringLiteral("G1"))}})
        duzenle(QLatin1String(alan), deger);
    // Saves the four planning fields in one edit and passes the planning checks with them.
    adim(DogrulamayaHazir);
    EXPECT_EQ(adimAlanlari(), QStringLiteral("1|1|0|-1|0|-1|-1|0||P2"));
    // Closing task 1 also marks its notification done, and task 2 goes to P1, who follows up.
    EXPECT_EQ(gorevler(), (QStringList{QStringLiteral("1|P3|1|1"), QStringLiteral("2|P1|0|0")}));
    // Not verified: back to planning, the verification task closed, a planning task again.
    duzenle(QStringLiteral("DOFACILMAONAYACIKLAMA"), QStringLiteral("Kök neden eksik"));
    adim(DogrulamaHayir);
    // Ready falls back to 0 and verification reads 1, which is no. Clearing ready is what reopens
    // planning.
    EXPECT_EQ(adimAlanlari(), QStringLiteral("1|0|0|1|0|-1|-1|0||P2"));
    // Reads the flags from dof_ itself, so it also proves that the open row was refreshed by the
    // step. "KPC" is the same result as in the lock state table.
    EXPECT_EQ(
        akisAcikGruplar(lockState(bayraklar([this](const QString& a) { return dof_.value(a); }), false)),
        QStringLiteral("KPC"));
    // Needs no new input: the planning fields of the first round are still in the row.
    adim(DogrulamayaHazir);
    duzenle(QStringLiteral("DOFDOGRULAMATARIHI"), QDate(2026, 3, 20));
    adim(DogrulamaEvet);
    duzenle(QStringLiteral("DOFKABULACIK"), QStringLiteral("Kalıp değişti"));
    duzenle(QStringLiteral("DOFKAPAT"), QDate(2026, 4, 20));
    adim(Tamamlandi);
    duzenle(QStringLiteral("DOFDOGRULAMAGOZDENGECIRMETARIHI"), QDate(2026, 4, 25));
    adim(GozdenEvet);
    // Verified (0), completed (1) and reviewed as effective (0), with the result still open at -1.
    EXPECT_EQ(adimAlanlari(), QStringLiteral("1|1|0|0|1|0|-1|0||P2"));
    // An open result needs a new due date, or the step stops at its first check.
    duzenle(QStringLiteral("DOFTEKRARTARIHI"), QDate(2026, 6, 1));
    adim(SonucAcik);
    // The new round clears ready, verification, completion and review. The result is not kept in
    // SONUC, which is back at -1, but as text in SONDURUM, and TUR goes from 0 to 1.
    EXPECT_EQ(adimAlanlari(), QStringLiteral("1|0|0|-1|0|-1|-1|1|Açık|P2"));
    // The same groups as right after the first notification: root cause and planning.
    EXPECT_EQ(
        akisAcikGruplar(lockState(bayraklar([this](const QString& a) { return dof_.value(a); }), false)),
        QStringLiteral("KP"));
    // Eight steps gave eight tasks. The numbers 1, 2, 1, 2, 3, 4, 5, 1 show the return to planning
    // after the refused verification and again after the open result; only the last task is still
    // to be done.
    EXPECT_EQ(gorevler(),
              (QStringList{QStringLiteral("1|P3|1|1"), QStringLiteral("2|P1|1|1"), QStringLiteral("1|P3|1|1"),
                           QStringLiteral("2|P1|1|1"), QStringLiteral("3|P3|1|1"), QStringLiteral("4|P1|1|1"),
                           QStringLiteral("5|P2|1|1"), QStringLiteral("1|P3|0|0")}));
    // One history line per step (eight) and per mail (nine: step 7 also told the location manager), in
    // order.
    const QStringList satir = gecmis().split(u'\r', Qt::SkipEmptyParts);
    // Entries end in a carriage return, so the empty piece after the last one is skipped before
    // counting.
    EXPECT_EQ(satir.size(), 8 + 9) << gecmis().toStdString();
    EXPECT_TRUE(
        satir.first().startsWith(QStringLiteral("DÖF İhtiyacı Değerlendirme / DÖF Planlama Faaliyeti..adımı "
                                                "P1 tarafından işlendi..:")));
    // The mail entry follows the entry of its step, because mailing starts after the step is
    // written.
    EXPECT_TRUE(satir.at(1).startsWith(QStringLiteral("Tespit edilen Uygunsuzluk ile ilgili DÖF ihtiyacının "
                                                      "değerlendirilmesi ve/veya DÖF planlanması "
                                                      "gerekmektedir...için mail gönderilmiştir...")));
    EXPECT_EQ(sunucu.messages().size(), 9);
    // This is P2's address. It receives the copy for the location manager in step 7; being given
    // task 5 as closing person brings no second mail.
    EXPECT_EQ(sunucu.transcript().count("RCPT TO:<ayse@ornek.com.tr>"), 1);
    // Deleting the action takes its tasks and their notifications with it.
    sql(QStringLiteral("DELETE FROM DOFALIYETLER WHERE ID = %1").arg(id_));
    EXPECT_TRUE(
        satirlar(QStringLiteral("SELECT ID FROM BILGILENDIRME WHERE DOF_GOREV_ID = %1").arg(id_)).isEmpty());
    EXPECT_TRUE(gorevler().isEmpty());
}

// A mail that fails after the step was written: the step stays done with its task, the failure is
// shown and recorded on the action, and the related persons' mails wait.
TEST_F(DofAkisiTest, MailFailureAfterACommittedStepIsShownAndRecorded)
{
    // The server answers with a permanent 550 refusal, so the mail fails although the connection
    // works.
    LoopbackSmtp sunucu("550 5.1.1 Boyle bir kullanici yok");
    DofMailServisi mail;
    ayarla(mail, sunucu.port());
    DofAkisServisi akis(mail);
    akis.yukle();
    ui_->temizle();
    // A result of its own, distinct from Reddedildi: the caller must not take the step as undone
    // and run it again.
    EXPECT_EQ(akis.calistir(Bildir, &dof_), DofAkisServisi::Sonuc::PostaHatasi);
    EXPECT_EQ(ui_->hatalar().size(), 1);
    EXPECT_TRUE(ui_->hatalar().value(0).startsWith(QStringLiteral("Mail Gönderilemedi...")))
        << ui_->hatalar().value(0).toStdString();
    EXPECT_FALSE(dof_.isEditing());
    // The same field values and task as after a notification whose mail went out, so the failed
    // mail rolled nothing back.
    EXPECT_EQ(adimAlanlari(), QStringLiteral("1|0|0|-1|0|-1|-1|0||"));
    EXPECT_EQ(gorevler(), QStringList{QStringLiteral("1|P3|0|0")});
    const QStringList satir = gecmis().split(u'\r', Qt::SkipEmptyParts);
    // Fatal on purpose, as at(1) below needs the second entry: the first records the step, the
    // second the failed mail.
    ASSERT_EQ(satir.size(), 2);
    EXPECT_TRUE(satir.at(1).contains(QStringLiteral("..için mail gönderilemedi...")));
    EXPECT_TRUE(sunucu.messages().isEmpty());
}

} // namespace dofakis
