/*
 * Builds the quality pages of the software parameters window and registers them under their tab
 * titles. A page function asks the window `p` for a one-row dataset over a parameter table, then
 * has `p` make switches, number boxes and person lists tied to its columns. The pages hold no
 * state of their own and contain no saving code: the values live in the datasets obtained from
 * `p`. The rules that the captions describe are not applied here, only their settings are edited.
 */
#include "KaliteParametreleri.h"

#include "platform/db/DataSet.h"
#include "platform/widgets/CardBinding.h"
#include "shell/TfrmYazilimParemetreleri.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{

// Health and safety, environment and checklists.
QWidget* isgSayfasi(TfrmYazilimParemetreleri& p)
{
    // The columns listed here are the ones the controls below use, seven in all: three switches
    // and four numbers. A new setting needs its column in this list as well as its control.
    DataSet* dtISG = p.tekSatir(
        QStringLiteral("ISGCEVCHECKPARAMETRE"),
        {"ISG", "CEVRE", "CHECKI", "ISG2MINDEGERI", "ISG3MINDEGERI", "CEVRE2MINDEGERI", "CEVRE3MINDEGERI"});
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(p.anahtar(
        dtISG, QStringLiteral("ISG"),
        QStringLiteral("ISG R.Ö.S Belli Bir Değerden Küçük İse Açıklama veya DÖF Açılması Zorunlu"), w));
    l->addWidget(p.anahtar(
        dtISG, QStringLiteral("CEVRE"),
        QStringLiteral("Çevre R.Ö.S Belli Bir Değerden Büyük İse Açıklama veya DÖF Açılması Zorunlu"), w));
    l->addWidget(p.anahtar(
        dtISG, QStringLiteral("CHECKI"),
        QStringLiteral("Denetim Check-Yönetimi Kısmında Uygun Dışında Kalan Tercihler için DÖF veya "
                       "Açıklama Yapılması Zorunlu"),
        w));
    // The four limits are two subjects times two calculation methods: ISG2MINDEGERI belongs to ISG
    // with the 2-way method, CEVRE3MINDEGERI to the environment with the 3-way one.
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("ISG 2'li Hesaplama Yöntemine Zorunlu DÖF/Açıklama Gerektiren R.Ö.S Değeri"),
              p.sayi(dtISG, QStringLiteral("ISG2MINDEGERI"), w));
    f->addRow(QStringLiteral("ISG 3'li Hesaplama Yöntemine Zorunlu DÖF/Açıklama Gerektiren R.Ö.S Değeri"),
              p.sayi(dtISG, QStringLiteral("ISG3MINDEGERI"), w));
    f->addRow(QStringLiteral("Çevre 2'li Hesaplama Yöntemine Zorunlu DÖF/Açıklama Gerektiren R.Ö.S Değeri"),
              p.sayi(dtISG, QStringLiteral("CEVRE2MINDEGERI"), w));
    f->addRow(QStringLiteral("Çevre 3'li Hesaplama Yöntemine Zorunlu DÖF/Açıklama Gerektiren R.Ö.S Değeri"),
              p.sayi(dtISG, QStringLiteral("CEVRE3MINDEGERI"), w));
    l->addLayout(f);
    // The stretch takes the spare height, so the rows stay together at the top of a tall window.
    l->addStretch(1);
    return TfrmYazilimParemetreleri::kaydirilan(w, nullptr);
}

// Quality control gates.
QWidget* kaliteKontrolSayfasi(TfrmYazilimParemetreleri& p)
{
    // One switch per column: goods received from suppliers, production records and shipments to
    // customers, in that order. The (K1) to (K3) in the captions repeat the column names, so a
    // renamed column needs a new caption too.
    DataSet* dtKAL = p.tekSatir(QStringLiteral("KALPARAMETRE"), {"K1", "K2", "K3"});
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(
        p.anahtar(dtKAL, QStringLiteral("K1"),
                  QStringLiteral("(K1) Tedarikçiden Stok Girişi Olduğu Zaman Kalite Kontrol Sonuçlarını "
                                 "Onaylamadan Kayıt Yapma"),
                  w));
    l->addWidget(p.anahtar(
        dtKAL, QStringLiteral("K2"),
        QStringLiteral("(K2) Kalite Kontrol Sonuçlarını Onaylamadan Üretim Kayıtlarına İzin Verme"), w));
    l->addWidget(p.anahtar(
        dtKAL, QStringLiteral("K3"),
        QStringLiteral("(K3) Kalite Kontrol Sonuçlarını Onaylamadan Müşteriye Sevkiyat Kaydına İzin "
                       "Verme"),
        w));
    l->addStretch(1);
    return TfrmYazilimParemetreleri::kaydirilan(w, nullptr);
}

// Audits and corrective actions.
QWidget* denetimDofSayfasi(TfrmYazilimParemetreleri& p)
{
    // One row feeds the whole left side: the switches, the day count, the portal address and the
    // two representatives' personnel numbers. The three person lists that follow are separate
    // datasets, shown on the right.
    DataSet* dtDOD = p.tekSatir(QStringLiteral("DODDENETIMPARAMETRE"),
                                {"D1", "D2", "D3", "D4", "D5", "D6", "ALTERNATIFDOF", "DOGRULAMATARIHI",
                                 "YONETIMTEMSILCISICILNO", "MUSTERITEMSILCISICILNO", "PORTALADRESI"});
    DataSet* dtDOFSorgusuz = p.kisiListesi(QStringLiteral("DOFSORGUSUZYETKI"));
    DataSet* dtRamakKalaSorgusuz = p.kisiListesi(QStringLiteral("RAMAKKALASORGUSUZYETKI"));
    DataSet* dtKIFSorgusuz = p.kisiListesi(QStringLiteral("KIFSORGUSUZYETKI"));
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    auto* sol = new QVBoxLayout;
    // The position in this array decides the column: entry 0 belongs to D1 and entry 5 to D6.
    // Inserting a caption in the middle would move the later ones onto other columns, so stored
    // answers would appear under the wrong question.
    const char* const basliklar[] = {
        "(D1) İç Denetimde Açışam Uygunsuzlukları DÖF Listesine Aktar",
        "(D2) DÖF'ü açan Aynı Zamanda Takip Eden Sorumlusudur",
        "(D3) DÖF'ü açan Lokasyon Personeli DÖF'e Müdahale Edebilir.",
        "(D4) Ramak Kala Açıldığında DÖF Açılmalıdır.",
        "(D5) Ramak Kala Açılması Durumunda Lokasyon Personeli Müdahale Edebilir.",
        "(D6) Kurah İhlal Açılması Durumunda Lokasyon Personeli Müdahale Edebilir."};
    // The bound is written by hand and must match the array. A larger one would read past its end,
    // a smaller one would leave switches out. The captions go through fromUtf8 because they are
    // plain char literals with Turkish letters.
    for (int i = 0; i < 6; ++i)
        sol->addWidget(
            p.anahtar(dtDOD, QStringLiteral("D%1").arg(i + 1), QString::fromUtf8(basliklar[i]), w));
    // Kept out of the loop because its column is ALTERNATIFDOF: the caption says D7, but the
    // loop's pattern would ask for a column D7, which is not in the list above.
    sol->addWidget(
        p.anahtar(dtDOD, QStringLiteral("ALTERNATIFDOF"),
                  QStringLiteral("(D7) Müşteri Şikayetinden Adım Adım (Alternatif) DÖF Formu Açılır"), w));
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("DÖF Doğrulama Tarihi Kaç gün sonra"),
              p.sayi(dtDOD, QStringLiteral("DOGRULAMATARIHI"), w));
    auto* portal = new QLineEdit(w);
    // QLineEdit cuts anything beyond 100 characters, whether it is typed or set by the binding.
    portal->setMaxLength(100);
    portal->setPlaceholderText(QStringLiteral("https://"));
    // p has no ready-made text row in use here, so the box is bound directly through the card that
    // belongs to dtDOD.
    p.kart(dtDOD)->bind(portal, QStringLiteral("PORTALADRESI"));
    f->addRow(QStringLiteral("DÖF/Şikayet WEB Portal Adresi"), portal);
    // The representative is identified by the personnel number column alone; first name and
    // surname have captions here but no columns in dtDOD.
    p.temsilciSatiri(f, dtDOD, QStringLiteral("YONETIMTEMSILCISICILNO"),
                     QStringLiteral("Yönetim Temsilcisi Sicil No"), QStringLiteral("Yönetim Temsilcisi Adı"),
                     QStringLiteral("Yönetim Temsilcisi Soyadı"), w);
    p.temsilciSatiri(f, dtDOD, QStringLiteral("MUSTERITEMSILCISICILNO"),
                     QStringLiteral("Müşteri Temsilcisi Sicil No"), QStringLiteral("Müşteri Temsilcisi Adı"),
                     QStringLiteral("MüşteriTemsilcisi Soyadı"), w);
    sol->addLayout(f);
    sol->addStretch(1);
    // The stretch factors 3 and 2 share the width: of 1000 free pixels the settings get about 600
    // and the person lists about 400.
    l->addLayout(sol, 3);
    auto* sorgusuz = new QGroupBox(QStringLiteral("Sorgusuz Müdahale Yetkili Tanımlama"), w);
    auto* sl = new QVBoxLayout(sorgusuz);
    auto* ic = new QTabWidget(sorgusuz);
    // Dataset and tab title are matched only by these lines. Swapping two of them would still
    // build, but people would then be entered in the list of another subject.
    ic->addTab(p.kisiSayfasi(dtDOFSorgusuz, ic), QStringLiteral("DÖF"));
    ic->addTab(p.kisiSayfasi(dtRamakKalaSorgusuz, ic), QStringLiteral("Ramak Kala"));
    ic->addTab(p.kisiSayfasi(dtKIFSorgusuz, ic), QStringLiteral("Kural İhlal"));
    sl->addWidget(ic);
    l->addWidget(sorgusuz, 2);
    return w;
}

// Near misses, rule violations, accidents and complaints.
QWidget* ramakKalaSayfasi(TfrmYazilimParemetreleri& p)
{
    // D1 to D5 exist in DODDENETIMPARAMETRE too, with other meanings. Only the dataset passed to
    // anahtar tells them apart, so dtAERO must not be mixed up with the audit page's dtDOD.
    DataSet* dtAERO = p.tekSatir(QStringLiteral("AEROYETKIPARAMETRE"), {"D1", "D2", "D3", "D4", "D5"});
    DataSet* dtAeroYetkili = p.kisiListesi(QStringLiteral("AEROYETKILI"));
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    auto* sol = new QVBoxLayout;
    const char* const basliklar[] = {
        "(D1) Ramak Kala İle İlgili Silme ve Değiştirme İşlemleri Ancak Açan Kişi Yapabilir",
        "(D2) KİF  İle İlgili Silme ve Değiştirme İşlemleri Ancak Açan Kişi Yapabilir",
        "(D3) Araç Kaza İle İlgili Silme ve Değiştirme İşlemleri Ancak Açan Kişi Yapabilir",
        "(D4) İş Kaza  İle İlgili Silme ve Değiştirme İşlemleri Ancak Açan Kişi Yapabilir",
        "(D5) Müşteri Şikayetleri İlgili Silme ve Değiştirme İşlemleri Ancak Açan Kişi Yapabilir"};
    // As on the audit page, the index makes the column name, from 0 for D1 to 4 for D5, and the
    // bound must equal the number of captions.
    for (int i = 0; i < 5; ++i)
        sol->addWidget(
            p.anahtar(dtAERO, QStringLiteral("D%1").arg(i + 1), QString::fromUtf8(basliklar[i]), w));
    sol->addStretch(1);
    l->addLayout(sol, 3);
    // A single list serves all the subjects in the title, whereas the five switches on the left
    // are set per subject.
    auto* tam = new QGroupBox(
        QStringLiteral("Ramak ala,KİF,Araç Kaza ve İş Kazalarında ,Müşteri Şikayet Tam Yetkili"), w);
    (new QVBoxLayout(tam))->addWidget(p.kisiSayfasi(dtAeroYetkili, tam));
    l->addWidget(tam, 2);
    return w;
}

// Working days of the task workflow.
QWidget* gorevlendirmeSayfasi(TfrmYazilimParemetreleri& p)
{
    DataSet* dtDOG = p.tekSatir(QStringLiteral("DOGGOREV"),
                                {"TERMINGUN", "DOGRULAMAGUN", "GOZDENGECIRME", "NIHAIKAPATMA",
                                 "DOFGEREKLIDEGIL", "ILLAKIDOFGEREKLI", "SIKAYETDEYONLENDIRMEGUN",
                                 "SIKAYETAKSIYONGUN", "DENETIMTARIHUYGUNLUGU"});
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* f = new QFormLayout;
    // Column and caption stand side by side, so rows can be reordered without a caption landing on
    // another column. A new row also needs its column in the tekSatir list above.
    const std::pair<const char*, const char*> satirlar[] = {
        {"TERMINGUN", "DÖF Termin Belirleme  Kaç İş Günü Sonra ?"},
        {"DOGRULAMAGUN", "DÖF Faaliyeti Belirlendikten Kaç İş Günü Sonra Doğrulanacak ?"},
        {"GOZDENGECIRME", "DÖF Kapatıldıktan Kaç İş Günü Sonra Gözden Geçirilecek ?"},
        {"NIHAIKAPATMA", "DÖF Gözen Geçirildikten Kaç İş Günü Sonra Nihai Kapatılacak ?"},
        {"DOFGEREKLIDEGIL", "DÖF'ün Gerekli Olmadığı Kaç İş günü Sonrak Değerlendirilecek ?"},
        {"ILLAKIDOFGEREKLI", "İllaki DÖF Gerekli İse Kaç Gün İçersinde Termin Süresi Belirlenecek ?"},
        {"SIKAYETDEYONLENDIRMEGUN", "Müşteri Şikayeti Değerlendirme Kaç İş Günü Sonra Belirlenecek ?"},
        {"SIKAYETAKSIYONGUN", "Müşteri Şikayetlerine Kaç İş Günü Sonra Aksiyon Gerçekleştirilecek ? "},
        {"DENETIMTARIHUYGUNLUGU", "Denetim Tarih Uygunluk Onayi Kaç İş Günü içinde Gerçekleştirilecek ?"}};
    // The range loop follows the array's length by itself. Column names are plain ASCII, so
    // fromLatin1 is enough for them, while the captions need fromUtf8.
    for (const auto& [column, caption] : satirlar)
        f->addRow(QString::fromUtf8(caption), p.sayi(dtDOG, QString::fromLatin1(column), w));
    l->addLayout(f);
    l->addStretch(1);
    return TfrmYazilimParemetreleri::kaydirilan(w, nullptr);
}

} // namespace

void kaliteParametreSayfalariniKaydet(YazilimParametreSayfalari& sayfalar)
{
    // In Qt tab captions "&&" draws one literal ampersand, while a single "&" would mark a
    // shortcut key. The page functions are handed over uncalled; being local to this file, they
    // are reached only through this registration.
    sayfalar.ekle(10, QStringLiteral("ISG&&Cevre&&Check Parametreleri"), isgSayfasi);
    sayfalar.ekle(30, QStringLiteral("Kalite Kontrol"), kaliteKontrolSayfasi);
    sayfalar.ekle(40, QStringLiteral("Denetim-DÖF"), denetimDofSayfasi);
    sayfalar.ekle(50, QStringLiteral("Ramak Kala,KİF,Araç Kaza,İş Kaza Parametreleri"), ramakKalaSayfasi);
    sayfalar.ekle(60, QStringLiteral("DÖF/Şikayet/Denetim Görevlendirme Parametreleri"),
                  gorevlendirmeSayfasi);
}
