/*
 * Holds the rules of a step-by-step corrective-action workflow as functions that read the current
 * row through a callback and return plain values; the caller does the asking, writing and mailing.
 * bayraklar turns the step columns into flags, and lockState turns the flags into unlocked
 * controls. For a step, gerekceEksik and ilkEksik report what is still missing, alanDegisiklikleri
 * lists the columns to write, and stepEffects describes the mails and tasks. The columns one step
 * writes are the flags lockState reads next, so the two must agree on the codes, above all 0 for
 * yes and 1 for no.
 */
#include "DofAkisi.h"

namespace dofakis
{

namespace
{
// A null column gives an empty string, so callers test isEmpty() for a missing person. Trimming
// keeps space-padded values comparable with the trimmed user name in doldurmaYetkisi.
QString akisMetni(const Satir& s, const char* alan)
{
    return s(QLatin1String(alan)).toString().trimmed();
}

// bos replaces a null column, because 0 is a real answer in some columns. DOFDOGRULANDI passes -1,
// so a null reads as open and not as 0, which means yes.
int akisSayisi(const Satir& s, const char* alan, int bos)
{
    const QVariant v = s(QLatin1String(alan));
    return v.isNull() || !v.isValid() ? bos : v.toInt();
}

// Text made of spaces counts as missing, while a numeric 0 counts as filled because its text is
// "0".
bool akisDolu(const Satir& s, const QString& alan)
{
    const QVariant v = s(alan);
    return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty();
}

// Drops the time of day, so a date taken from the row becomes midnight. A null column gives an
// invalid QDateTime, which stepEffects passes on as it is.
QDateTime akisGunu(const Satir& s, const char* alan)
{
    const QVariant v = s(QLatin1String(alan));
    if (v.isNull() || !v.isValid()) return {};
    return QDateTime(v.toDate(), QTime(0, 0));
}

// Shared by denetimler and gerekceEksik, so the user reads the same text whichever of the two
// finds the reason missing.
const QString kAkisGerekceMesaji =
    QStringLiteral("Lütfen Doğrulamama Gerekçesini Yazınız... İşleminiz İptal Edilmiştir.");

// The list order is the order of the messages, since ilkEksik stops at the first empty field: with
// RAPORNO and TARIH both empty, only the RAPORNO message comes back.
QList<Denetim> akisRaporlamaAlanlari()
{
    return {
        {QStringLiteral("RAPORNO"), QStringLiteral("Lütfen Uygunsuzluk için Rapor No Alınız...")},
        {QStringLiteral("TARIH"), QStringLiteral("Lütfen Uygunsuzluk Raporlama Tarihini Giriniz..")},
        {QStringLiteral("LOKASYONKODU"), QStringLiteral("Lütfen Lokasyon Kodunu Giriniz..")},
        {QStringLiteral("DOFBILDIRIMKODU"), QStringLiteral("Uygunsuzluk Bildirim Kodunu Tanımlayınız....")},
        {QStringLiteral("GENELACIKLAMA"), QStringLiteral("Uygunsuzluk İçin Açıklamayı Tanımlayınız...")},
        {QStringLiteral("DEPARTMANKODU"), QStringLiteral("Lütfen Departman Kodunu Tanımlayınız...")},
        {QStringLiteral("UYGUNSUZLUKNO"), QStringLiteral("Uygunsuzluk Kodunu Tanımlayınız...")}};
}

// Steps 2 and 3 both require these, so an action judged unnecessary still needs its due date,
// which alanDegisiklikleri then copies into DOFKAPAT.
QList<Denetim> akisPlanlamaAlanlari()
{
    return {{QStringLiteral("KOKMADDENO"), QStringLiteral("Lütfen Kök Nedeni Kodunu Tanımlayınız...")},
            {QStringLiteral("DOFFALIYETTERMINTARIHI"), QStringLiteral("DÖF Termin Tarihini Tanımlayınız..")},
            {QStringLiteral("FALIYETDETAYACIKLAMA"),
             QStringLiteral("Düzeltici Faliyet Detay Açıklamasını Doldurunuz...")},
            {QStringLiteral("GRUPKODU"), QStringLiteral("DÖF Grup Kodunu Tanımlayınız....")}};
}

QList<Denetim> akisTamamlamaAlanlari()
{
    return {
        {QStringLiteral("DOFKABULACIK"), QStringLiteral("Açıklama bölümünün doldurulması gerekmektedir...")},
        {QStringLiteral("DOFKAPAT"),
         QStringLiteral("DÖF Tamamlanma Tarihinin Doldurulması Gerekmektedir...")}};
}

// The empty field name is the marker ilkEksik looks for: it then tests adresVar and reads no
// column. AdresYokMesaji is an inline variable defined earlier in this translation unit, so it is
// initialised before it is copied here.
const Denetim kAkisAdres{QString(), AdresYokMesaji};

// The reason memo of steps 5 and 8.
QString akisGerekceAlani(int adim)
{
    // An empty result means that the step takes no reason; gerekceEksik and stepEffects both
    // branch on that.
    if (adim == DogrulamaHayir) return QStringLiteral("DOFACILMAONAYACIKLAMA");
    if (adim == GozdenHayir) return QStringLiteral("DOFNIHAIKAPATMAACIKLAMA");
    return {};
}

// Subject and text of each step's main mail.
struct AkisPostasi {
    const char* konu;
    const char* metin;
};
// The literals must be converted with QString::fromUtf8, as a Latin-1 conversion would garble the
// Turkish letters. adimGecmisi puts konu into the history line too, so a changed subject also
// changes that line.
AkisPostasi akisPostasi(int adim)
{
    switch (adim) {
    case Bildir:
        return {
            "DÖF İhtiyacı Değerlendirme / DÖF Planlama Faaliyeti",
            "Tespit edilen Uygunsuzluk ile ilgili DÖF ihtiyacının değerlendirilmesi ve/veya DÖF planlanması "
            "gerekmektedir."};
    case DogrulamayaHazir:
        return {
            "DÖF Doğrulanmak için Hazır",
            "Tespit edilen Uygunsuzluk ile ilgili DÖF ihtiyacını değerlendirilmiş ve/veya DÖF planlanması "
            "tamamlanmıştır. Planlanan DÖF ün doğrulanması gerekmektedir."};
    case GerekliDegil:
        return {"DÖF Gerekli Değil", "Açılan Uygusuzlukla İlgili DÖF Gerekli Olmadığı Düşünülmektedir..."};
    case DogrulamaEvet:
        return {"DÖF Gözden Geçirme UYGUNDUR",
                "Tespit edilen Uygunsuzluk ile ilgili planlanan DÖF doğrulanmıştır. Doğrulanan DÖF ün "
                "uygulanması, ilgili kanıtların sunulması ve tamamlanması gerekmektedir."};
    case DogrulamaHayir:
        return {"DÖF Doğrulama KABUL EDİLMEDİ...",
                "Tespit edilen Uygunsuzluk için planlanan DÖF DOĞRULANMAMIŞTIR. Yeniden DÖF planlanması "
                "gerekmektedir.."};
    case Tamamlandi:
        return {"DÖF Tamamlandı",
                "Tespit edilen Uygunsuzluk ile ilgili planlanan DÖF tamamlanmıştır. Tamamlanan DÖF ün gözden "
                "geçirilmesi gerekmektedir."};
    case GozdenEvet:
        return {"DÖF Gözden Geçirilme UYGUNDUR...",
                "Tespit edilen Uygunsuzluk ile ilgili planlanan DÖF tamamlanmış, etkinliği gözden "
                "geçirilmiştir. İlgili DÖF ün kapatılması ve/veya sonuç bildiriminin yapılması "
                "gerekmektedir."};
    case GozdenHayir:
        return {"DÖF Gözden Geçirilme UYGUN DEĞİLDİR....",
                "Tespit edilen Uygunsuzluk için uygulanan DÖF, GÖZDEN GEÇİRME sonucu ETKİN DEĞİLDİR. İlave "
                "süre ve/veya faaliyet ihtiyacı değerlendirilmelidir."};
    case SonucAcik:
        return {"DÖF Kapatma Sonucu Hala AÇIK olarak tespiti..",
                "Tespit edilen Uygunsuzluk için tamamlanan DÖF KAPATILMAMIŞTIR. İlave faaliyet planlanması "
                "gerekmektedir."};
    case SonucKapatildi:
        return {"DÖF Kapatma Sonuç KAPATILMIŞTIR..",
                "Açılan DÖF ile ilgili nihai SONUCUN KAPATILDIĞI yönünde ..."};
    case SonucTekrar:
        return {"DÖF Kapatma Sonuç DÖF TEKRARI..",
                "Açılan DÖF ile ilgili nihai SONUCUN TEKRAR GEREKTİRDİĞİ yönünde ..."};
    case KisiEklendi:
        return {"Açılan DÖF ile ilgili GÖREVLENDİRME...",
                "Açılan DÖF ile ilgili GÖREVLENDİRİLMİŞ ve Çalışma Yapılması yönünde ..."};
    default:
        return {"", ""};
    }
}
} // namespace

// The plain flags are true for the value 1 alone. The three answer columns default to -1, which
// matches no branch of lockState and so means not answered yet.
Bayraklar bayraklar(const Satir& s)
{
    Bayraklar b;
    b.bildirildi = akisSayisi(s, "TESPITEDENIMZA", 0) == 1;
    b.dogrulamayaHazir = akisSayisi(s, "DOFDOGRULAMAYAHAZIR", 0) == 1;
    b.gerekliDegil = akisSayisi(s, "DOFGEREKLIDEGIL", 0) == 1;
    b.dogrulandi = akisSayisi(s, "DOFDOGRULANDI", -1);
    b.tamamlandi = akisSayisi(s, "DOFDENETLEMEHAZIR", 0) == 1;
    b.gozdenGecirildi = akisSayisi(s, "DOFGOZDENGECIRILDI", -1);
    b.sonuc = akisSayisi(s, "SONUC", -1);
    return b;
}

// Starts with everything locked and applies the rules in workflow order, so moving a block changes
// the result. Example: with only bildirildi and dogrulamayaHazir set, the first block unlocks
// KokNeden and Planlama, the next locks them again and enables the verification controls, and the
// two checks at the end clear the completion box and the result radio because their groups are
// still locked.
KilitDurumu lockState(const Bayraklar& f, bool inserting)
{
    KilitDurumu k;
    // Sets the named groups only; a group left out keeps what an earlier rule gave it.
    auto ac = [&k](std::initializer_list<Grup> gruplar, bool acik) {
        for (Grup g : gruplar)
            k.acik[g] = acik;
    };
    // 1, 2: reporting, then planning.
    if (!f.bildirildi) {
        ac({Raporlama, Uygunsuzluk, Acilan, Takip}, true);
        ac({KokNeden, Planlama, Tamamlama, Kapatma}, false);
        k.bildirKutusu = true;
        k.yeniKayit = true;
        k.dogrulamaRadyo = k.gozdenRadyo = false;
        k.dogrulamaGerekcesi = k.gozdenGerekcesi = false;
    } else {
        // These four groups stay locked from here on: no later rule unlocks them, and no step in
        // alanDegisiklikleri resets TESPITEDENIMZA.
        ac({Uygunsuzluk, Raporlama, Acilan, Takip}, false);
        k.bildirKutusu = false;
        ac({KokNeden, Planlama}, true);
    }
    // 3: awaiting verification.
    if (f.dogrulamayaHazir) {
        k.dogrulamaRadyo = k.dogrulamaTarihi = k.dogrulamaGerekcesi = true;
        // The plan must not change while it is being verified. Step 5 writes DOFDOGRULAMAYAHAZIR
        // back to 0, so this rule then drops out and the unlock from the first block stands for
        // replanning.
        ac({KokNeden, Planlama}, false);
    }
    // 4: no action needed.
    if (f.gerekliDegil) {
        ac({KokNeden, Planlama}, false);
        // An action that is not needed skips verification, completion and review, so closing is
        // unlocked directly.
        ac({Kapatma}, true);
    }
    // 5, 6: verified or not.
    if (f.dogrulandi == 0) {
        k.dogrulamaRadyo = false;
        k.dogrulamaGerekcesi = false;
        ac({Tamamlama}, true);
    } else if (f.dogrulandi == 1) {
        k.dogrulamaRadyo = k.dogrulamaTarihi = false;
        ac({Tamamlama}, true);
    }
    k.tamamlandiKutusu = true; // usable with its group
    // 7: completed, awaiting review.
    if (f.tamamlandi) {
        k.tamamlandiKutusu = false;
        k.gozdenRadyo = k.gozdenTarihi = k.gozdenGerekcesi = true;
        // Step 8 clears DOFDENETLEMEHAZIR, so after a failed review this block is skipped and
        // Tamamlama stays unlocked by the verification rule above.
        ac({Tamamlama}, false);
    }
    // 8, 9: reviewed.
    if (f.gozdenGecirildi == 0) {
        k.gozdenRadyo = k.gozdenTarihi = false;
        k.gozdenGerekcesi = false;
        ac({Kapatma}, true);
    } else if (f.gozdenGecirildi == 1) {
        k.gozdenRadyo = false;
        k.gozdenGerekcesi = false;
    }
    k.sonucRadyo = true; // usable with its group
    // 10, 11: the result.
    if (f.sonuc == 0 || f.sonuc == 2) {
        // Results 0 and 2 lock closing alone, while 1 locks the working groups as well. Step 9
        // stores -1 and not 0, so an action it sends back does not land here.
        k.sonucRadyo = false;
        ac({Kapatma}, false);
    } else if (f.sonuc == 1) {
        k.sonucRadyo = false;
        ac({Kapatma, Uygunsuzluk, Acilan, Takip, KokNeden, Planlama, Tamamlama}, false);
    }
    // Has to follow the flag rules, because it withholds Takip, which the first block unlocks.
    // Raporlama, Uygunsuzluk and Acilan keep the state from that block, so a new row with no step
    // set can be reported.
    if (inserting) {
        ac({Takip, KokNeden, Planlama, Tamamlama, Kapatma}, false);
        k.yeniKayit = true;
        k.raporNoDugmesi = true;
        k.silme = true;
    }
    // These two checks need the final group locks. Run earlier, they could leave a control enabled
    // whose group a later rule locks.
    if (!k.acik[Tamamlama]) k.tamamlandiKutusu = false;
    if (!k.acik[Kapatma]) k.sonucRadyo = false;
    return k;
}

// The sections are independent, so one user may hold several: the reporter of an action without a
// follow-up person gets both raporlama and takip. Names are compared case-sensitively.
Bolumler doldurmaYetkisi(const QString& kullanici, const Satir& s, bool aksiyonKisisi)
{
    Bolumler b;
    // Without this return an empty user name would equal an empty person column and open its
    // section.
    if (kullanici.trimmed().isEmpty()) return b;
    const QString k = kullanici.trimmed();
    const QString tespit = akisMetni(s, "TESPITSICILNO");
    const QString takip = akisMetni(s, "TAKIPSICILNO");
    b.raporlama = k == tespit;
    b.takip = takip.isEmpty() ? k == tespit : k == takip;
    b.planlama = k == akisMetni(s, "ACILANSICILNO") || aksiyonKisisi;
    b.kapatma = k == akisMetni(s, "DOFKAPATMASORUMLU");
    return b;
}

QString soru(int adim)
{
    const QString devam = QStringLiteral(" Devam Edilsin mi ?");
    const QString acilan = QStringLiteral("Dikkat Açılan DÖF ile ilgili olarak ");
    const QString sonuc = QStringLiteral("Dikkat DÖF ile ilgili olarak Sonucun ");
    switch (adim) {
    case Bildir:
        return QStringLiteral("Dikkat Açılan uygunsuzluk ile ilgili olarak Açılan Departmana Mail "
                              "gönderilecektir.") +
               devam;
    case DogrulamayaHazir:
        return acilan + QStringLiteral("Doğrulanmaya Hazır Olduğu Yönünde Mail Gönderecektir.") + devam;
    case GerekliDegil:
        return acilan +
               QStringLiteral("DÖF Gerekli Olmadığına Yönelik, Yönetim Temsilcisine,Mail Gönderecektir.") +
               devam;
    case DogrulamaEvet:
        return acilan + QStringLiteral("Doğrulanmasının KABUL Edildiği Yönünde Mail Gönderecektir.") + devam;
    case DogrulamaHayir:
        return acilan + QStringLiteral("Doğrulanmasının KABUL EDİLMEDİĞİ Yönünde Mail Gönderecektir.") +
               devam;
    case Tamamlandi:
        return acilan + QStringLiteral("Tamamlandığı Yönünde Mail Gönderecektir.") + devam;
    case GozdenEvet:
        return acilan + QStringLiteral("Etkinlik GÖZDEN Geçirilmesi Uygundur Yönünde Mail Gönderecektir.") +
               devam;
    case GozdenHayir:
        return acilan +
               QStringLiteral("Etkinlik GÖZDEN Geçirilmesi Uygundur DEĞİLDİR Yönünde Mail Gönderecektir.") +
               devam;
    case SonucAcik:
        return sonuc + QStringLiteral("AÇIK olarak tespit edildiği yönünde Mail Gönderecektir.") + devam;
    case SonucKapatildi:
        return sonuc + QStringLiteral("KAPTILDI olarak tespit edildiği yönünde Mail Gönderecektir.") + devam;
    case SonucTekrar:
        return sonuc + QStringLiteral("TEKRAR GEREKTİRDİĞİ yönünde Mail Gönderecektir.") + devam;
    default:
        return {};
    }
}

// True for exactly the steps to which akisGerekceAlani gives a column, so a further step with a
// reason has to be added in both places.
bool soruGerekcedenSonra(int adim)
{
    return adim == DogrulamaHayir || adim == GozdenHayir;
}

// The default covers the steps addressed to the opened-to person (1, 4, 5 and 7 to 11) and also
// unknown numbers. The result may be empty when the row or the parameter names nobody.
QString anaAlici(int adim, const Satir& s, const QString& yonetimTemsilcisi, const QString& yeniKisi)
{
    switch (adim) {
    case DogrulamayaHazir:
    case Tamamlandi:
        return akisMetni(s, "TAKIPSICILNO");
    case GerekliDegil:
        return yonetimTemsilcisi.trimmed();
    case KisiEklendi:
        return yeniKisi.trimmed();
    default:
        return akisMetni(s, "ACILANSICILNO");
    }
}

// Steps 1, 2, 3 and 6 test the mail address before the fields, while the steps with a single date
// or reason test that field first. Example: with date and address both missing, step 4 reports the
// date; with fields and address both missing, step 2 reports the address.
QList<Denetim> denetimler(int adim)
{
    switch (adim) {
    case Bildir:
        return QList<Denetim>{kAkisAdres} + akisRaporlamaAlanlari();
    case DogrulamayaHazir:
    case GerekliDegil:
        return QList<Denetim>{kAkisAdres} + akisPlanlamaAlanlari();
    case DogrulamaEvet:
        return {{QStringLiteral("DOFDOGRULAMATARIHI"),
                 QStringLiteral("Lütfen DÖF Doğrulama Tarihini Belirleyiniz..")},
                kAkisAdres};
    case DogrulamaHayir:
    case GozdenHayir:
        return {{akisGerekceAlani(adim), kAkisGerekceMesaji}, kAkisAdres};
    case Tamamlandi:
        return QList<Denetim>{kAkisAdres} + akisTamamlamaAlanlari();
    case GozdenEvet:
        return {{QStringLiteral("DOFDOGRULAMAGOZDENGECIRMETARIHI"),
                 QStringLiteral("Lütfen DÖF Etkinlik Gözden Geçirme Tarihini Tanımlayınız..")},
                kAkisAdres};
    case SonucAcik:
    case SonucTekrar:
        return {{QStringLiteral("DOFTEKRARTARIHI"),
                 QStringLiteral("Lütfen DÖF Yeni Termin Tarihini Belirtiniz..")},
                kAkisAdres};
    case SonucKapatildi:
        return {{QStringLiteral("SONUCTARIHI"), QStringLiteral("Lütfen DÖF Kapanma Tarihini Belirtiniz..")},
                kAkisAdres};
    case KisiEklendi:
        return {kAkisAdres};
    default:
        return {};
    }
}

// An unknown step has no checks, so the loop does not run and the empty result reads as passed.
QString ilkEksik(int adim, const Satir& s, bool adresVar)
{
    for (const Denetim& d : denetimler(adim)) {
        const bool tamam = d.alan.isEmpty() ? adresVar : akisDolu(s, d.alan);
        if (!tamam) return d.mesaj;
    }
    return {};
}

// Looks at the reason column alone and ignores the address, so passing here does not replace
// ilkEksik.
QString gerekceEksik(int adim, const Satir& s)
{
    const QString alan = akisGerekceAlani(adim);
    return alan.isEmpty() || akisDolu(s, alan) ? QString() : kAkisGerekceMesaji;
}

// A null QVariant in a pair means that the column is to be emptied, whereas a column missing from
// the list is left alone. Step 12 and unknown numbers change nothing.
QList<QPair<QString, QVariant>> alanDegisiklikleri(int adim, const Satir& s, const QString& yonetimTemsilcisi)
{
    const QVariant bos;
    const auto lokYonetici = [&s] {
        const QString y = akisMetni(s, "LOKASYONYONETICISICILNO");
        return y.isEmpty() ? QVariant() : QVariant(y);
    };
    switch (adim) {
    case Bildir:
        return {{QStringLiteral("TESPITEDENIMZA"), 1}};
    case DogrulamayaHazir:
        // DOFDOGRULANDI returns to -1 because it still holds 1 in a second round after step 5, and
        // lockState would lock the verification radio on that value.
        return {{QStringLiteral("DOFDOGRULAMAYAHAZIR"), 1},
                {QStringLiteral("DOFKAPATMASORUMLU"), lokYonetici()},
                {QStringLiteral("DOFDOGRULANDI"), -1}};
    case GerekliDegil:
        // This path has no step 6 in which the user fills the completion fields, so a fixed note
        // goes into DOFKABULACIK and the planned due date into DOFKAPAT.
        return {{QStringLiteral("DOFGEREKLIDEGIL"), 1},
                {QStringLiteral("DOFKAPATMASORUMLU"),
                 yonetimTemsilcisi.trimmed().isEmpty() ? bos : QVariant(yonetimTemsilcisi.trimmed())},
                {QStringLiteral("DOFKABULACIK"), QStringLiteral("DOFe İhtiyaç Duyulmamıştır...")},
                {QStringLiteral("DOFKAPAT"), s(QStringLiteral("DOFFALIYETTERMINTARIHI"))}};
    case DogrulamaEvet:
        return {{QStringLiteral("DOFDOGRULANDI"), 0}};
    case DogrulamaHayir:
        return {{QStringLiteral("DOFDOGRULANDI"), 1}, {QStringLiteral("DOFDOGRULAMAYAHAZIR"), 0}};
    case Tamamlandi:
        // The review answer is reset as in step 2: after step 8 it holds 1, which would keep the
        // review radio locked.
        return {{QStringLiteral("DOFDENETLEMEHAZIR"), 1},
                {QStringLiteral("DOFKAPATMASORUMLU"), lokYonetici()},
                {QStringLiteral("DOFGOZDENGECIRILDI"), -1}};
    case GozdenEvet:
        return {{QStringLiteral("DOFGOZDENGECIRILDI"), 0}};
    case GozdenHayir:
        // Leaving DOFDENETLEMEHAZIR at 1 would keep Tamamlama locked, and the work could not be
        // completed again.
        return {{QStringLiteral("DOFGOZDENGECIRILDI"), 1}, {QStringLiteral("DOFDENETLEMEHAZIR"), 0}};
    case SonucAcik:
        // Winds the action back to planning. The flags of steps 2 to 8 are reset while
        // TESPITEDENIMZA is not touched, so lockState takes its told branch and unlocks KokNeden
        // and Planlama.
        return {{QStringLiteral("SONUC"), -1},
                {QStringLiteral("TUR"), 1},
                {QStringLiteral("SONDURUM"), QStringLiteral("Açık")},
                {QStringLiteral("DOFDENETLEMEHAZIR"), 0},
                {QStringLiteral("DOFDOGRULAMAYAHAZIR"), 0},
                {QStringLiteral("DOFGEREKLIDEGIL"), 0},
                {QStringLiteral("DOFGOZDENGECIRILDI"), -1},
                {QStringLiteral("DOFDOGRULANDI"), -1}};
    case SonucKapatildi:
        // Steps 10 and 11 each empty the date that belongs to the other result, so a closing date
        // and a repeat date do not stand side by side after them.
        return {{QStringLiteral("SONUC"), 1},
                {QStringLiteral("DOFTEKRARTARIHI"), bos},
                {QStringLiteral("SONDURUM"), QStringLiteral("Kapatıldı")}};
    case SonucTekrar:
        return {{QStringLiteral("SONUC"), 2},
                {QStringLiteral("TUR"), 1},
                {QStringLiteral("SONUCTARIHI"), bos},
                {QStringLiteral("SONDURUM"), QStringLiteral("DÖF Tekrarı")}};
    default:
        return {};
    }
}

// The tasks form a chain. In a smooth run step 1 gives task 1, step 2 closes 1 and gives 2, step 4
// closes 2 and gives 3, step 6 closes 3 and gives 4, step 7 closes 4 and gives 5, and step 10
// closes 5 and gives none. Refusals lead back: step 5 closes 2 and gives 1, step 8 closes 4 and
// gives 3, and steps 9 and 11 close 5 and give 1.
Etkiler stepEffects(int adim, const Satir& s, const GunSayilari& g, const QDateTime& simdi,
                    const QString& yonetimTemsilcisi, const QString& yeniKisi)
{
    Etkiler e;
    const AkisPostasi p = akisPostasi(adim);
    // ana must be complete before the switch, because the further mails take their subject and
    // text from it.
    e.ana.sicil = anaAlici(adim, s, yonetimTemsilcisi, yeniKisi);
    e.ana.konu = QString::fromUtf8(p.konu);
    e.ana.metin = QString::fromUtf8(p.metin);
    const QString gerekce = akisGerekceAlani(adim);
    if (!gerekce.isEmpty()) {
        e.ana.gerekceli = true;
        e.ana.gerekce = s(gerekce).toString();
    }
    const QString acilan = akisMetni(s, "ACILANSICILNO");
    const QString takip = akisMetni(s, "TAKIPSICILNO");
    const QString kapatma = akisMetni(s, "DOFKAPATMASORUMLU");
    const QString genel = s(QStringLiteral("GENELACIKLAMA")).toString();
    const QString detay = s(QStringLiteral("FALIYETDETAYACIKLAMA")).toString();
    const QString kabul = s(QStringLiteral("DOFKABULACIK")).toString();
    const QDateTime termin = akisGunu(s, "DOFFALIYETTERMINTARIHI");
    // veren assigns the task and alan receives it. A step that does not call this helper leaves
    // yeniGorev empty.
    const auto gorev = [&e](int no, const QString& veren, const QString& alan, const QDateTime& bas,
                            const QDateTime& bit, const QString& d, const char* cikti) {
        e.yeniGorev = Gorev{no, veren, alan, bas, bit, d, QString::fromUtf8(cikti)};
    };
    const char* kapanisCiktisi =
        "Gorev Detayındaki faaliyetin onaylanarak nihai kapatılmanın gerçekleştirilmesi.";
    switch (adim) {
    case Bildir:
        gorev(1, takip, acilan, akisGunu(s, "TARIH"), akisGunu(s, "TERMIN"), genel,
              "Görev detayında tanımlanmış faaliyet ile ilgili aksiyon belirlenmesi");
        break;
    case DogrulamayaHazir:
        // Due dates count from simdi and keep its time of day; a day count of 0 makes the task due
        // at the moment it starts.
        gorev(2, acilan, takip, simdi, simdi.addDays(g.DOGRULAMAGUN), detay,
              "Görev detayında tanımlanmış olan faaliyetin doğrulanması.");
        e.kapananGorev = 1;
        break;
    case GerekliDegil:
        // Jumps from task 1 straight to the closing task. The representative comes from the
        // parameter and not from the row, so it does not matter whether DOFKAPATMASORUMLU has been
        // written yet.
        gorev(5, acilan, yonetimTemsilcisi.trimmed(), simdi, simdi.addDays(g.DOFGEREKLIDEGIL), detay,
              "DÖF Gerekli Olmadığının Teyit Edilmesi.");
        e.kapananGorev = 1;
        if (!takip.isEmpty()) e.digerleri << Posta{takip, e.ana.konu, e.ana.metin, false, {}};
        break;
    case DogrulamaEvet:
        // The end is the planned due date itself and not a day count, so it is invalid when that
        // column is null.
        gorev(3, takip, acilan, simdi, termin, detay,
              "Doğrulanmış olan DÖF Faaliyetinin Gerçekleştirilmesi.");
        e.kapananGorev = 2;
        e.kisilere = true;
        break;
    case DogrulamaHayir:
        gorev(1, takip, acilan, simdi, termin, detay,
              "DÖF Faaliyetinin Doğrulanmasındaki Eksikliklerin Giderilmesi.");
        e.kapananGorev = 2;
        e.kisilere = true;
        break;
    case Tamamlandi:
        gorev(4, acilan, takip, simdi, simdi.addDays(g.GOZDENGECIRME), kabul,
              "Gorev Detayındaki faaliyetin gözden geçirilerek onaylanması.");
        e.kapananGorev = 3;
        break;
    case GozdenEvet: {
        // kapatma is read from DOFKAPATMASORUMLU, the column into which step 6 puts the location
        // manager.
        gorev(5, takip, kapatma, simdi, simdi.addDays(g.NIHAIKAPATMA), genel, kapanisCiktisi);
        e.kapananGorev = 4;
        const QString yonetici = akisMetni(s, "LOKASYONYONETICISICILNO");
        if (!yonetici.isEmpty()) e.digerleri << Posta{yonetici, e.ana.konu, e.ana.metin, false, {}};
        e.kisilere = true;
        break;
    }
    case GozdenHayir:
        gorev(3, takip, acilan, simdi, simdi.addDays(g.NIHAIKAPATMA), genel, kapanisCiktisi);
        e.kapananGorev = 4;
        e.kisilere = true;
        break;
    case SonucAcik:
        gorev(1, kapatma, acilan, simdi, simdi.addDays(g.ILLAKIDOFGEREKLI), kabul,
              "Gorev Detayındaki faaliyet ile ilgili DÖF faaliyetinin açılması ve zamanında aksiyon "
              "belirlenmesi.");
        e.kapananGorev = 5;
        e.kisilere = true;
        break;
    case SonucKapatildi: {
        e.kapananGorev = 5;
        const QString tespit = akisMetni(s, "TESPITSICILNO");
        if (!tespit.isEmpty()) e.digerleri << Posta{tespit, e.ana.konu, e.ana.metin, false, {}};
        e.kisilere = true;
        break;
    }
    case SonucTekrar:
        gorev(1, kapatma, acilan, simdi, simdi.addDays(g.TERMINGUN), kabul,
              "Gorev Detayındaki faaliyet ile ilgili DÖF faaliyeti yeterli bulunmamış, gerekenin yapılması.");
        e.kapananGorev = 5;
        e.kisilere = true;
        break;
    default:
        break;
    }
    // Has to follow the switch, where the steps set kisilere. The copy keeps the reason of steps 5
    // and 8, and the recipient is emptied because one text serves all related persons.
    if (e.kisilere) {
        e.kisiPostasi = e.ana;
        e.kisiPostasi.sicil.clear();
        e.kisiPostasi.metin = QLatin1Char('.') + e.ana.metin;
    }
    return e;
}

// The line ends in a carriage return alone, which keeps lines apart when they are appended. An
// unknown step leaves the subject part empty.
QString adimGecmisi(int adim, const QString& kullanici, const QDateTime& simdi)
{
    return QString::fromUtf8(akisPostasi(adim).konu) + QStringLiteral("..adımı ") + kullanici.trimmed() +
           QStringLiteral(" tarafından işlendi..:") + simdi.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
           QLatin1Char('\r');
}

// Uses the same time format and line end as adimGecmisi, so the opening line and the step lines
// can be joined as they are.
QString acilisGecmisi(const QString& tespitEden, const QDateTime& simdi)
{
    return QStringLiteral("Yeni Düzeltici Önleyici Faaliyet Açıldı...") + tespitEden.trimmed() +
           QStringLiteral(" tarafından açıldı..:") + simdi.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
           QLatin1Char('\r');
}

} // namespace dofakis
