#include "TfrmYazilimParemetreleri.h"
#include "Dmo.h"
#include "PencereParcalari.h"
#include "PersonelSecimi.h"
#include "TfrmUserList.h"
#include "rules/TekSatir.h"

#include "PencereAcici.h"
#include "platform/db/TransactionScope.h"
#include "platform/desktop/OtomatikBaslat.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using kivra::db::DataSet;

namespace
{

QString kullaniciIni()
{
    return Dmo->Oturum.BelgelerYolu + QStringLiteral("KivraUser.ini");
}

QString asistanAdi()
{
    return QStringLiteral("KivraAssistant");
}

// A page whose content scrolls when the window is small.
QWidget* kaydirilan(QWidget* content, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    return area;
}

} // namespace

TfrmYazilimParemetreleri::TfrmYazilimParemetreleri(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmYazilimParemetreleri"));
    setWindowTitle(QStringLiteral("Yazılım Parametreleri"));
    araCubugu();

    dtYAZ = tekSatir(QStringLiteral("YAZPARAMETRE"),
                     {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10", "S11", "STOKEKSI",
                      "SATISDEPO", "SATINALMADEPO", "SATISEVRAKCINSI", "SATINALMAEVRAKCINSI"});
    dtDepo_ = new DataSet(this);
    dtDepo_->setSelectSql(
        QStringLiteral("SELECT DEPOKODU, TRIM(DEPOKODU) || ' - ' || COALESCE(DEPOTANIMI, '') AS "
                       "ADI FROM DEPOTANIMLARI ORDER BY DEPOKODU"));
    dtDepo_->setReadOnly(true);
    dtKAL = tekSatir(QStringLiteral("KALPARAMETRE"), {"K1", "K2", "K3"});
    dtISG = tekSatir(
        QStringLiteral("ISGCEVCHECKPARAMETRE"),
        {"ISG", "CEVRE", "CHECKI", "ISG2MINDEGERI", "ISG3MINDEGERI", "CEVRE2MINDEGERI", "CEVRE3MINDEGERI"});
    dtDOD = tekSatir(QStringLiteral("DODDENETIMPARAMETRE"),
                     {"D1", "D2", "D3", "D4", "D5", "D6", "DOGRULAMATARIHI", "YONETIMTEMSILCISICILNO",
                      "MUSTERITEMSILCISICILNO"});
    dtAERO = tekSatir(QStringLiteral("AEROYETKIPARAMETRE"), {"D1", "D2", "D3", "D4", "D5"});
    dtDOG = tekSatir(QStringLiteral("DOGGOREV"),
                     {"TERMINGUN", "DOGRULAMAGUN", "GOZDENGECIRME", "NIHAIKAPATMA", "DOFGEREKLIDEGIL",
                      "ILLAKIDOFGEREKLI", "SIKAYETDEYONLENDIRMEGUN", "SIKAYETAKSIYONGUN",
                      "DENETIMTARIHUYGUNLUGU"});
    dtDOFSorgusuz = kisiListesi(QStringLiteral("DOFSORGUSUZYETKI"));
    dtRamakKalaSorgusuz = kisiListesi(QStringLiteral("RAMAKKALASORGUSUZYETKI"));
    dtKIFSorgusuz = kisiListesi(QStringLiteral("KIFSORGUSUZYETKI"));
    dtAeroYetkili = kisiListesi(QStringLiteral("AEROYETKILI"));

    dtTatilYil = new DataSet(this);
    dtTatilYil->setSelectSql(QStringLiteral("SELECT YIL FROM TATILYIL ORDER BY YIL"));
    dtTatilYil->setUpdateTable(QStringLiteral("TATILYIL"), {QStringLiteral("YIL")});
    dtTatilGun = new DataSet(this);
    dtTatilGun->setSelectSql(QStringLiteral("SELECT ID, BALAMATARIHI, BITISTARIHI, YIL, ACIKLAMA FROM "
                                            "TATILGUN WHERE YIL = :YIL ORDER BY BALAMATARIHI, ID"));
    dtTatilGun->setUpdateTable(QStringLiteral("TATILGUN"), {QStringLiteral("ID")});
    dtTatilGun->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TATILGUN_ID"));
    dtTatilGun->setMaster(dtTatilYil, {{QStringLiteral("YIL"), QStringLiteral("YIL")}});
    // A new holiday belongs to the year chosen in the year list.
    connect(dtTatilGun, &DataSet::newRecord, this, [this] {
        if (dtTatilYil->currentRow() >= 0 && !dtTatilYil->isEditing())
            dtTatilGun->setValue(QStringLiteral("YIL"), dtTatilYil->value(QStringLiteral("YIL")));
    });
    dtTatilGun->setValidator([this] {
        if (!dtTatilGun->value(QStringLiteral("YIL")).isNull()) return true;
        Dmo->Mesaj(QStringLiteral("Tatil Günü için Önce Yılı Seçiniz..."));
        return false;
    });

    // Assistant of the notifications and the user's mail settings.
    auto* ust = new QHBoxLayout;
    auto* tray = new QGroupBox(QStringLiteral("Bilgilendirme- Görevlendirme"), this);
    auto* tf = new QFormLayout(tray);
    auto* sicilSatiri = new QHBoxLayout;
    traySicilNo_ = new QLineEdit(tray);
    traySicilNo_->setMaxLength(15);
    auto* traySec = ucNoktaDugmesi(tray);
    sicilSatiri->addWidget(traySicilNo_, 1);
    sicilSatiri->addWidget(traySec);
    traySure_ = new QSpinBox(tray);
    traySure_->setRange(0, 1440);
    trayOtoStart_ = new QCheckBox(tray);
    tf->addRow(QStringLiteral("Tray Sicil No:"), sicilSatiri);
    tf->addRow(QStringLiteral("Tray Kontrol Süre(Dakika):"), traySure_);
    tf->addRow(QStringLiteral("Tray Oto Start:"), trayOtoStart_);
    connect(traySec, &QToolButton::clicked, this, &TfrmYazilimParemetreleri::traySicilSec);
    // The assistant's settings are kept outside the database; their changes count as the card's.
    connect(traySicilNo_, &QLineEdit::textEdited, this, [this] { trayDegisti_ = true; });
    connect(traySure_, &QSpinBox::valueChanged, this, [this] {
        if (!dolduruluyor_) trayDegisti_ = true;
    });
    connect(trayOtoStart_, &QCheckBox::toggled, this, [this] {
        if (!dolduruluyor_) trayDegisti_ = true;
    });
    auto* mail = new QGroupBox(QStringLiteral("Mail"), this);
    mail->setToolTip(QStringLiteral("Mail ayarları Kişisel Parametreler penceresinden değiştirilir."));
    auto* mf = new QFormLayout(mail);
    const auto salt = [mail] {
        auto* e = new QLineEdit(mail);
        e->setReadOnly(true);
        return e;
    };
    mailHost_ = salt();
    mailGiris_ = salt();
    mailPort_ = salt();
    mailAdres_ = salt();
    mf->addRow(QStringLiteral("Host"), mailHost_);
    mf->addRow(QStringLiteral("Giriş"), mailGiris_);
    mf->addRow(QStringLiteral("Port"), mailPort_);
    mf->addRow(QStringLiteral("Adres"), mailAdres_);
    ust->addWidget(tray, 1);
    ust->addWidget(mail, 1);
    govde()->addLayout(ust);

    sayfalar_ = new QTabWidget(this);
    // All seven pages in sight at 1366 pixels.
    sayfalar_->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));
    govde()->addWidget(sayfalar_, 1);

    // Health and safety, environment and checklists.
    {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        l->addWidget(anahtar(
            dtISG, QStringLiteral("ISG"),
            QStringLiteral("ISG R.Ö.S Belli Bir Değerden Küçük İse Açıklama veya DÖF Açılması Zorunlu"), w));
        l->addWidget(anahtar(
            dtISG, QStringLiteral("CEVRE"),
            QStringLiteral("Çevre R.Ö.S Belli Bir Değerden Büyük İse Açıklama veya DÖF Açılması Zorunlu"),
            w));
        l->addWidget(anahtar(
            dtISG, QStringLiteral("CHECKI"),
            QStringLiteral("Denetim Check-Yönetimi Kısmında Uygun Dışında Kalan Tercihler için DÖF veya "
                           "Açıklama Yapılması Zorunlu"),
            w));
        auto* f = new QFormLayout;
        f->addRow(QStringLiteral("ISG 2'li Hesaplama Yöntemine Zorunlu DÖF/Açıklama Gerektiren R.Ö.S Değeri"),
                  sayi(dtISG, QStringLiteral("ISG2MINDEGERI"), w));
        f->addRow(QStringLiteral("ISG 3'li Hesaplama Yöntemine Zorunlu DÖF/Açıklama Gerektiren R.Ö.S Değeri"),
                  sayi(dtISG, QStringLiteral("ISG3MINDEGERI"), w));
        f->addRow(
            QStringLiteral("Çevre 2'li Hesaplama Yöntemine Zorunlu DÖF/Açıklama Gerektiren R.Ö.S Değeri"),
            sayi(dtISG, QStringLiteral("CEVRE2MINDEGERI"), w));
        f->addRow(
            QStringLiteral("Çevre 3'li Hesaplama Yöntemine Zorunlu DÖF/Açıklama Gerektiren R.Ö.S Değeri"),
            sayi(dtISG, QStringLiteral("CEVRE3MINDEGERI"), w));
        l->addLayout(f);
        l->addStretch(1);
        sayfalar_->addTab(kaydirilan(w, sayfalar_), QStringLiteral("ISG&&Cevre&&Check Parametreleri"));
    }
    // Orders and purchasing.
    {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        const char* const basliklar[] = {
            "(S1) Stok Üretim Fiyatlarında Değişiklik Olduğunda Üretim Reçetesindeki Fiyatlarıda Değiştir...",
            "(S2) Siparişler Onaylandıktan sonra Ancak Onaylama Yetkisi Olanlar Değişiklik Yapabilir",
            "(S3) Siparişlerin Kayıt Edilme Aşamasında Sadece Müşteri Fiyat Listesinden Birim Fiyatı "
            "Alınabilir",
            "(S4) Satın Alma Siparişleri Onaylandıktan sonra Ancak Yetkisi Olanlar Değişiklik Yapabilir",
            "(S5) Satın Alma Siparişlerinin Kayıtdı Esnasında Sadece Tedarikçi Fiyat Listesinden Birim Fiyat "
            "Alınabilir",
            "(S6) Satın Alma Girişlerinde, Son Giriş Fiyatını Üretim Fiyatı Olarak Kabul Et",
            "(S7) Satın Alma Girişlerinde, Makismum Fiyatı Üretim Fiyatı Olarak Kabul Et",
            "(S8) Sipariş Kayıt Edilirken, Birim Fiyat Değiştirilemez",
            "(S9) Satın Alma Talebi Kayıt Edilirken, Birim Fiyat Değiştirilemez",
            "(S10) Satın Alma Onayından Sonra Yazıcı Çıktısı Alınabilir",
            "(S11) Sipariş Onayından Sonra Yazıcı Çıktısı Alınabilir"};
        for (int i = 0; i < 11; ++i)
            l->addWidget(
                anahtar(dtYAZ, QStringLiteral("S%1").arg(i + 1), QString::fromUtf8(basliklar[i]), w));
        l->addWidget(anahtar(dtYAZ, QStringLiteral("STOKEKSI"),
                             QStringLiteral("(S12) Stok Hareketlerinde Eksiye İzin Verilecek"), w));
        auto* f = new QFormLayout;
        f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        f->addRow(QStringLiteral("Satış Stok Hareketlerindeki Default Depo"),
                  depo(dtYAZ, QStringLiteral("SATISDEPO"), w));
        f->addRow(QStringLiteral("Satınalma Stok Hareketlerindeki Default Depo"),
                  depo(dtYAZ, QStringLiteral("SATINALMADEPO"), w));
        f->addRow(QStringLiteral("Satış Stok Hareketlerindeki Default Evrak Cinsi"),
                  evrakCinsi(dtYAZ, QStringLiteral("SATISEVRAKCINSI"), w));
        f->addRow(QStringLiteral("Satın Alma Stok Hareketlerindeki Default Evrak Cinsi"),
                  evrakCinsi(dtYAZ, QStringLiteral("SATINALMAEVRAKCINSI"), w));
        l->addLayout(f);
        l->addStretch(1);
        sayfalar_->addTab(kaydirilan(w, sayfalar_), QStringLiteral("Sipariş/Satınalma"));
    }
    // Quality control gates.
    {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        l->addWidget(
            anahtar(dtKAL, QStringLiteral("K1"),
                    QStringLiteral("(K1) Tedarikçiden Stok Girişi Olduğu Zaman Kalite Kontrol Sonuçlarını "
                                   "Onaylamadan Kayıt Yapma"),
                    w));
        l->addWidget(anahtar(
            dtKAL, QStringLiteral("K2"),
            QStringLiteral("(K2) Kalite Kontrol Sonuçlarını Onaylamadan Üretim Kayıtlarına İzin Verme"), w));
        l->addWidget(anahtar(
            dtKAL, QStringLiteral("K3"),
            QStringLiteral("(K3) Kalite Kontrol Sonuçlarını Onaylamadan Müşteriye Sevkiyat Kaydına İzin "
                           "Verme"),
            w));
        l->addStretch(1);
        sayfalar_->addTab(kaydirilan(w, sayfalar_), QStringLiteral("Kalite Kontrol"));
    }
    // Audits and corrective actions.
    {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        auto* sol = new QVBoxLayout;
        const char* const basliklar[] = {
            "(D1) İç Denetimde Açışam Uygunsuzlukları DÖF Listesine Aktar",
            "(D2) DÖF'ü açan Aynı Zamanda Takip Eden Sorumlusudur",
            "(D3) DÖF'ü açan Lokasyon Personeli DÖF'e Müdahale Edebilir.",
            "(D4) Ramak Kala Açıldığında DÖF Açılmalıdır.",
            "(D5) Ramak Kala Açılması Durumunda Lokasyon Personeli Müdahale Edebilir.",
            "(D6) Kurah İhlal Açılması Durumunda Lokasyon Personeli Müdahale Edebilir."};
        for (int i = 0; i < 6; ++i)
            sol->addWidget(
                anahtar(dtDOD, QStringLiteral("D%1").arg(i + 1), QString::fromUtf8(basliklar[i]), w));
        auto* f = new QFormLayout;
        f->addRow(QStringLiteral("DÖF Doğrulama Tarihi Kaç gün sonra"),
                  sayi(dtDOD, QStringLiteral("DOGRULAMATARIHI"), w));
        const auto temsilci = [&](const QString& column, const QString& caption, const QString& adCaption,
                                  const QString& soyadCaption) {
            auto* satir = new QHBoxLayout;
            // Filled by the personnel picker only.
            auto* e = new QLineEdit(w);
            e->setReadOnly(true);
            kart(dtDOD)->bind(e, column);
            auto* b = ucNoktaDugmesi(w);
            b->setObjectName(column);
            connect(b, &QToolButton::clicked, this, [this, column] { sicilSec(dtDOD, column); });
            satir->addWidget(e, 1);
            satir->addWidget(b);
            f->addRow(caption, satir);
            auto* ad = new QLabel(w);
            auto* soyad = new QLabel(w);
            temsilciAdlari_.insert(column + QStringLiteral(".ADI"), ad);
            temsilciAdlari_.insert(column + QStringLiteral(".SOYADI"), soyad);
            f->addRow(adCaption, ad);
            f->addRow(soyadCaption, soyad);
        };
        temsilci(QStringLiteral("YONETIMTEMSILCISICILNO"), QStringLiteral("Yönetim Temsilcisi Sicil No"),
                 QStringLiteral("Yönetim Temsilcisi Adı"), QStringLiteral("Yönetim Temsilcisi Soyadı"));
        temsilci(QStringLiteral("MUSTERITEMSILCISICILNO"), QStringLiteral("Müşteri Temsilcisi Sicil No"),
                 QStringLiteral("Müşteri Temsilcisi Adı"), QStringLiteral("MüşteriTemsilcisi Soyadı"));
        sol->addLayout(f);
        sol->addStretch(1);
        l->addLayout(sol, 3);
        auto* sorgusuz = new QGroupBox(QStringLiteral("Sorgusuz Müdahale Yetkili Tanımlama"), w);
        auto* sl = new QVBoxLayout(sorgusuz);
        auto* ic = new QTabWidget(sorgusuz);
        ic->addTab(kisiSayfasi(dtDOFSorgusuz, ic), QStringLiteral("DÖF"));
        ic->addTab(kisiSayfasi(dtRamakKalaSorgusuz, ic), QStringLiteral("Ramak Kala"));
        ic->addTab(kisiSayfasi(dtKIFSorgusuz, ic), QStringLiteral("Kural İhlal"));
        sl->addWidget(ic);
        l->addWidget(sorgusuz, 2);
        sayfalar_->addTab(w, QStringLiteral("Denetim-DÖF"));
    }
    // Near misses, rule violations, accidents and complaints.
    {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        auto* sol = new QVBoxLayout;
        const char* const basliklar[] = {
            "(D1) Ramak Kala İle İlgili Silme ve Değiştirme İşlemleri Ancak Açan Kişi Yapabilir",
            "(D2) KİF  İle İlgili Silme ve Değiştirme İşlemleri Ancak Açan Kişi Yapabilir",
            "(D3) Araç Kaza İle İlgili Silme ve Değiştirme İşlemleri Ancak Açan Kişi Yapabilir",
            "(D4) İş Kaza  İle İlgili Silme ve Değiştirme İşlemleri Ancak Açan Kişi Yapabilir",
            "(D5) Müşteri Şikayetleri İlgili Silme ve Değiştirme İşlemleri Ancak Açan Kişi Yapabilir"};
        for (int i = 0; i < 5; ++i)
            sol->addWidget(
                anahtar(dtAERO, QStringLiteral("D%1").arg(i + 1), QString::fromUtf8(basliklar[i]), w));
        sol->addStretch(1);
        l->addLayout(sol, 3);
        auto* tam = new QGroupBox(
            QStringLiteral("Ramak ala,KİF,Araç Kaza ve İş Kazalarında ,Müşteri Şikayet Tam Yetkili"), w);
        (new QVBoxLayout(tam))->addWidget(kisiSayfasi(dtAeroYetkili, tam));
        l->addWidget(tam, 2);
        sayfalar_->addTab(w, QStringLiteral("Ramak Kala,KİF,Araç Kaza,İş Kaza Parametreleri"));
    }
    // Working days of the task workflow.
    {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        auto* f = new QFormLayout;
        const std::pair<const char*, const char*> satirlar[] = {
            {"TERMINGUN", "DÖF Termin Belirleme  Kaç İş Günü Sonra ?"},
            {"DOGRULAMAGUN", "DÖF Faaliyeti Belirlendikten Kaç İş Günü Sonra Doğrulanacak ?"},
            {"GOZDENGECIRME", "DÖF Kapatıldıktan Kaç İş Günü Sonra Gözden Geçirilecek ?"},
            {"NIHAIKAPATMA", "DÖF Gözen Geçirildikten Kaç İş Günü Sonra Nihai Kapatılacak ?"},
            {"DOFGEREKLIDEGIL", "DÖF'ün Gerekli Olmadığı Kaç İş günü Sonrak Değerlendirilecek ?"},
            {"ILLAKIDOFGEREKLI", "İllaki DÖF Gerekli İse Kaç Gün İçersinde Termin Süresi Belirlenecek ?"},
            {"SIKAYETDEYONLENDIRMEGUN", "Müşteri Şikayeti Değerlendirme Kaç İş Günü Sonra Belirlenecek ?"},
            {"SIKAYETAKSIYONGUN", "Müşteri Şikayetlerine Kaç İş Günü Sonra Aksiyon Gerçekleştirilecek ? "},
            {"DENETIMTARIHUYGUNLUGU",
             "Denetim Tarih Uygunluk Onayi Kaç İş Günü içinde Gerçekleştirilecek ?"}};
        for (const auto& [column, caption] : satirlar)
            f->addRow(QString::fromUtf8(caption), sayi(dtDOG, QString::fromLatin1(column), w));
        l->addLayout(f);
        l->addStretch(1);
        sayfalar_->addTab(kaydirilan(w, sayfalar_),
                          QStringLiteral("DÖF/Şikayet/Denetim Görevlendirme Parametreleri"));
    }
    // Special holidays.
    {
        auto* w = new QSplitter(Qt::Horizontal);
        auto* yillar = new QWidget(w);
        auto* yl = new QVBoxLayout(yillar);
        yl->setContentsMargins(0, 0, 0, 0);
        auto* yilGezgin = new kivra::widgets::DataNavigator(yillar);
        yilGezgin->setDataSet(dtTatilYil);
        for (int b = 0; b < kivra::widgets::DataNavigator::ButtonCount; ++b)
            if (b != kivra::widgets::DataNavigator::Insert && b != kivra::widgets::DataNavigator::Delete)
                yilGezgin->action(kivra::widgets::DataNavigator::Button(b))->setVisible(false);
        yilGezgin->setDeleteConfirmation([] {
            return Dmo->ui().question(QStringLiteral("Yıl ve Bu Yılın Tatil Günleri Silinsin mi?"),
                                      QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::No) == QMessageBox::Yes;
        });
        auto* yilIzgara = new kivra::widgets::DataGrid(yillar);
        yilIzgara->setDataSet(dtTatilYil);
        yilIzgara->setColumns({{QStringLiteral("YIL"), QStringLiteral("Yıl")}});
        yl->addWidget(yilGezgin);
        yl->addWidget(yilIzgara, 1);
        gezginler_.insert(dtTatilYil, yilGezgin);
        izgaralar_.insert(dtTatilYil, yilIzgara);
        auto* gunler = new QWidget(w);
        auto* gl = new QVBoxLayout(gunler);
        gl->setContentsMargins(0, 0, 0, 0);
        auto* gunGezgin = KivraForm::kayitGezgini(gunler, dtTatilGun);
        auto* gunIzgara = new kivra::widgets::DataGrid(gunler);
        gunIzgara->setDataSet(dtTatilGun);
        gunIzgara->setColumns({{QStringLiteral("BALAMATARIHI"), QStringLiteral("Tatil Başlama Tarihi")},
                               {QStringLiteral("BITISTARIHI"), QStringLiteral("Tatil Bitiş Tarihi")},
                               {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
        gl->addWidget(gunGezgin);
        gl->addWidget(gunIzgara, 1);
        gezginler_.insert(dtTatilGun, gunGezgin);
        izgaralar_.insert(dtTatilGun, gunIzgara);
        w->setStretchFactor(0, 1);
        w->setStretchFactor(1, 4);
        sayfalar_->addTab(w, QStringLiteral("Özel Tatil Günleri"));
    }
    resize(1340, 720);
}

DataSet* TfrmYazilimParemetreleri::tekSatir(const QString& table, const QStringList& columns)
{
    auto* ds = new DataSet(this);
    tekSatirKur(ds, table, columns);
    ds->setObjectName(table);
    auto* binding = new kivra::widgets::CardBinding(ds, this);
    kartlar_.insert(ds, binding);
    connect(binding, &kivra::widgets::CardBinding::edited, this, [this, ds](const QString& field) {
        if (ds == dtDOD && field.endsWith(QLatin1String("TEMSILCISICILNO"))) temsilciGoster();
    });
    return ds;
}

DataSet* TfrmYazilimParemetreleri::kisiListesi(const QString& table)
{
    auto* ds = new DataSet(this);
    ds->setSelectSql(QStringLiteral("SELECT L.ID, L.SICILNO, CAST(TRIM(P.ADI) || ' ' || TRIM(P.SOYADI) AS "
                                    "VARCHAR(36)) AS ADISOYADI FROM %1 L LEFT JOIN PERSONEL P ON P.SICILNO = "
                                    "L.SICILNO ORDER BY L.ID")
                         .arg(table));
    ds->setUpdateTable(table, {QStringLiteral("ID")});
    ds->setRefreshSql(
        QStringLiteral("SELECT L.ID, L.SICILNO, CAST(TRIM(P.ADI) || ' ' || TRIM(P.SOYADI) AS "
                       "VARCHAR(36)) AS ADISOYADI FROM %1 L LEFT JOIN PERSONEL P ON P.SICILNO = "
                       "L.SICILNO WHERE L.ID = :ID")
            .arg(table));
    ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_") + table + QStringLiteral("_ID"));
    return ds;
}

QWidget* TfrmYazilimParemetreleri::kisiSayfasi(DataSet* ds, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* gezgin = KivraForm::kayitGezgini(w, ds);
    auto* grid = new kivra::widgets::DataGrid(w);
    grid->setDataSet(ds);
    grid->setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("ADISOYADI"), QStringLiteral("Adı Soyadı")}});
    grid->setReadOnlyFields({QStringLiteral("ADISOYADI")});
    // The sicil number comes from the personnel picker, never typed.
    grid->setItemDelegateForColumn(
        0, new kivra::widgets::ActionDelegate([this, ds](const QModelIndex&) { sicilSec(ds); }, grid));
    l->addWidget(gezgin);
    l->addWidget(grid, 1);
    izgaralar_.insert(ds, grid);
    gezginler_.insert(ds, gezgin);
    return w;
}

kivra::widgets::CardBinding* TfrmYazilimParemetreleri::kart(DataSet* ds) const
{
    return kartlar_.value(ds);
}

QCheckBox* TfrmYazilimParemetreleri::anahtar(DataSet* ds, const QString& column, const QString& caption,
                                             QWidget* parent)
{
    return kart(ds)->bind(new QCheckBox(caption, parent), column);
}

QSpinBox* TfrmYazilimParemetreleri::sayi(DataSet* ds, const QString& column, QWidget* parent)
{
    auto* s = new QSpinBox(parent);
    s->setRange(0, 9999);
    s->setMinimumWidth(90);
    return kart(ds)->bind(s, column);
}

QComboBox* TfrmYazilimParemetreleri::evrakCinsi(DataSet* ds, const QString& column, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setMinimumWidth(200);
    kivra::widgets::CardBinding::Codes cinsler;
    for (const QString& t : {QStringLiteral("Fatura"), QStringLiteral("İrsaliye"),
                             QStringLiteral("Kapı Çıkış"), QStringLiteral("Diğer")})
        cinsler.append({t, t});
    return kart(ds)->bindCodes(c, column, cinsler);
}

QComboBox* TfrmYazilimParemetreleri::depo(DataSet* ds, const QString& column, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setMinimumWidth(260);
    return kart(ds)->bindLookup(c, column, dtDepo_, QStringLiteral("DEPOKODU"), QStringLiteral("ADI"));
}

QWidget* TfrmYazilimParemetreleri::alan(DataSet* ds, const QString& column) const
{
    auto* binding = kart(ds);
    return binding ? binding->control(column) : nullptr;
}

kivra::widgets::DataGrid* TfrmYazilimParemetreleri::izgara(DataSet* ds) const
{
    return izgaralar_.value(ds);
}

kivra::widgets::DataNavigator* TfrmYazilimParemetreleri::gezgin(DataSet* ds) const
{
    return gezginler_.value(ds);
}

QLabel* TfrmYazilimParemetreleri::temsilciAdi(const QString& column) const
{
    return temsilciAdlari_.value(column);
}

QList<DataSet*> TfrmYazilimParemetreleri::tekSatirlar() const
{
    return {dtYAZ, dtKAL, dtISG, dtDOD, dtAERO, dtDOG};
}

QList<DataSet*> TfrmYazilimParemetreleri::listeler() const
{
    return {dtDOFSorgusuz, dtRamakKalaSorgusuz, dtKIFSorgusuz, dtAeroYetkili, dtTatilYil, dtTatilGun};
}

void TfrmYazilimParemetreleri::temsilciGoster()
{
    for (const QString& column :
         {QStringLiteral("YONETIMTEMSILCISICILNO"), QStringLiteral("MUSTERITEMSILCISICILNO")}) {
        const QString sicil = dtDOD->currentRow() >= 0 ? dtDOD->text(column).trimmed() : QString();
        const AdSoyad ad = sicil.isEmpty() ? AdSoyad{} : Dmo->AdSoyadi(sicil);
        temsilciAdlari_.value(column + QStringLiteral(".ADI"))->setText(ad.Adi);
        temsilciAdlari_.value(column + QStringLiteral(".SOYADI"))->setText(ad.Soyadi);
    }
}

void TfrmYazilimParemetreleri::gosterilirken()
{
    // Without the edit right the parameters are only shown.
    const bool duzeltilebilir = Dmo->Oturum.SuperKullanici == 1 || yetki().DUZELT == 1;
    dtDepo_->open();
    for (DataSet* ds : tekSatirlar()) {
        ds->open();
        // A table whose row is missing gets it back with the columns' defaults.
        if (duzeltilebilir && ds->isEmpty() && tekSatirSagla(Dmo->pData(), ds->objectName())) ds->open();
        kart(ds)->setReadOnly(!duzeltilebilir);
    }
    for (QToolButton* b : findChildren<QToolButton*>(QRegularExpression(QStringLiteral("TEMSILCISICILNO$"))))
        b->setEnabled(duzeltilebilir);
    for (DataSet* ds : {dtDOFSorgusuz, dtRamakKalaSorgusuz, dtKIFSorgusuz, dtAeroYetkili, dtTatilYil})
        ds->open();
    // The holidays of the current year.
    const int yil = Dmo->SunucuZamani().date().year();
    if (!dtTatilYil->locate(QStringLiteral("YIL"), yil) && dtTatilYil->currentRow() < 0) {
        dtTatilGun->setParam(QStringLiteral("YIL"), yil);
        dtTatilGun->open();
    }
    temsilciGoster();

    dolduruluyor_ = true;
    QSettings ini(kullaniciIni(), QSettings::IniFormat);
    traySicilNo_->setText(ini.value(QStringLiteral("KivraUser/TraySicilNo")).toString());
    traySure_->setValue(ini.value(QStringLiteral("KivraUser/Sure"), 5).toInt());
    trayOtoStart_->setChecked(kivra::desktop::otomatikBaslatVar(asistanAdi()));
    dolduruluyor_ = false;
    trayDegisti_ = false;

    // The user's mail settings, shown as the personal parameters keep them (the password never).
    QSqlQuery q(Dmo->pData());
    q.prepare(QStringLiteral(
        "SELECT FIRST 1 HOST, GIRIS, PORT, MAIL FROM PERSONELPARAMETRE WHERE SICILNO = ? ORDER BY ID"));
    q.addBindValue(Dmo->Oturum.KullaniciSicilNo);
    const bool mail = q.exec() && q.next();
    mailHost_->setText(mail ? q.value(0).toString() : QString());
    mailGiris_->setText(mail ? q.value(1).toString() : QString());
    mailPort_->setText(mail ? q.value(2).toString() : QString());
    mailAdres_->setText(mail ? q.value(3).toString() : QString());
    sayfalar_->setCurrentIndex(0);
}

void TfrmYazilimParemetreleri::sicilSec(DataSet* ds, const QString& column)
{
    if (!ds->isOpen()) return;
    const PersonelSecimi secim = personelSec();
    if (!secim.secildi) return; // a picker closed without a pick changes nothing
    const bool tekSatirli = tekSatirlar().contains(ds);
    bool ok;
    if (tekSatirli)
        ok = ds->isEditing() || (ds->isEmpty() ? ds->append() : ds->edit());
    else
        ok = ds->isEditing() || (ds->currentRow() < 0 ? ds->append() : ds->edit());
    if (!ok) return;
    ds->setValue(column, secim.SicilNo);
    if (tekSatirli) {
        kart(ds)->setModified(true);
        temsilciGoster();
    } else if (ds->hasField(QStringLiteral("ADISOYADI"))) {
        ds->setValue(QStringLiteral("ADISOYADI"),
                     (secim.Adi.trimmed() + u' ' + secim.Soyadi.trimmed()).left(36));
    }
}

void TfrmYazilimParemetreleri::traySicilSec()
{
    auto* users = Dmo->form<TfrmUserList>();
    yetkiyleAc(users);
    if (users->SecimOK != 1) return;
    traySicilNo_->setText(users->SicilNo);
    trayDegisti_ = true;
}

bool TfrmYazilimParemetreleri::degisiklikleriKaydet()
{
    {
        // All the tables in one unit: a refused row leaves every table as it was, and every change of
        // the window stays on screen, pending, with the refusal's message.
        kivra::db::TransactionScope birim;
        for (DataSet* ds : kaydedilmemisler())
            if (!ds->post()) return false;
        if (!birim.commit()) return false;
    }
    for (DataSet* ds : tekSatirlar() + listeler())
        if (ds->isEditing()) ds->cancel(); // opened for editing, nothing changed
    if (trayDegisti_) {
        {
            QSettings ini(kullaniciIni(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("KivraUser/TraySicilNo"), traySicilNo_->text());
            ini.setValue(QStringLiteral("KivraUser/Sure"), traySure_->value());
        }
        const QString ad = asistanAdi();
        const bool ok = trayOtoStart_->isChecked()
                            ? kivra::desktop::otomatikBaslatYaz(ad, Dmo->Oturum.ProgramYolu +
                                                                        QStringLiteral("KivraAssistant"))
                            : kivra::desktop::otomatikBaslatSil(ad);
        if (!ok) Dmo->ui().error(kivra::desktop::otomatikBaslatDosyasi(ad) + QStringLiteral(" yazılamadı."));
        trayDegisti_ = false;
    }
    return true;
}

void TfrmYazilimParemetreleri::done(int result)
{
    // Any road out stores the changes without a question; a refused one keeps the window open, the
    // changes on screen with the message.
    if (isVisible() && (degisiklikVar() || trayDegisti_) &&
        !kivra::db::inUnit(QStringLiteral("pData"), [this] { return degisiklikleriKaydet(); }))
        return;
    KivraForm::done(result);
}

void TfrmYazilimParemetreleri::kapanirken()
{
    // The rest of the program reads the new values at once.
    Dmo->dtYAZ->close();
    Dmo->dtYAZ->open();
    if (Dmo->dtICParametre->isOpen()) Dmo->dtICParametre->refresh();
}
