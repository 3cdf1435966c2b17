/*
 * Downloads the central bank's rates for a chosen date, shows them and saves them on request.
 * kurlariAl starts the fetch and returns at once; sayfaGeldi takes over when it ends, parses the
 * page into kurlar_ and fills the grid. kayit writes kurlar_, not the cells of the grid, under the
 * date in alinanGun_. It refuses until indirildi_ is set, so a successful fetch has to come before
 * saving.
 */
#include "TfrmDovizMerkezden.h"

#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/TfrmKivraMenu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

TfrmDovizMerkezden::TfrmDovizMerkezden(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDovizMerkezden"));
    setWindowTitle(QStringLiteral("Merkez Bankasının Belirlediği Döviz Kurlarını Kayıt Etme İşlemi..."));
    indirici_ = new kivra::net::PageFetch(this);
    connect(indirici_, &kivra::net::PageFetch::finished, this,
            [this](kivra::net::PageFetch::Result r, const QByteArray& govde, const QString& tur,
                   const QString&) { sayfaGeldi(r, govde, tur); });

    araCubugu();
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Tarih"), this));
    tarih_ = new kivra::widgets::DateBox(this);
    ust->addWidget(tarih_);
    al_ = new QPushButton(QStringLiteral("Merkez Bankasından Kurları Al"), this);
    iptal_ = new QPushButton(QStringLiteral("İptal"), this);
    iptal_->setEnabled(false);
    auto* kayitDugmesi = new QPushButton(QStringLiteral("Kayıt"), this);
    ust->addWidget(al_);
    ust->addWidget(iptal_);
    ust->addWidget(kayitDugmesi);
    ust->addStretch(1);
    govde()->addLayout(ust);
    connect(al_, &QPushButton::clicked, this, &TfrmDovizMerkezden::kurlariAl);
    connect(iptal_, &QPushButton::clicked, this, &TfrmDovizMerkezden::iptal);
    connect(kayitDugmesi, &QPushButton::clicked, this, &TfrmDovizMerkezden::kayit);

    // There is one row more than there are labels. doldur never adds rows, so this number is also
    // the limit of what can be shown.
    izgara_ = new QTableWidget(int(doviz::merkezEtiketleri().size()) + 1, 3, this);
    izgara_->setHorizontalHeaderLabels(
        {QStringLiteral("Döviz Türü"), QStringLiteral("Alış"), QStringLiteral("Satış")});
    izgara_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    izgara_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    izgara_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    izgara_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    izgara_->horizontalHeader()->setMinimumSectionSize(110);
    izgara_->verticalHeader()->setVisible(false);
    izgara_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    izgara_->setSelectionBehavior(QAbstractItemView::SelectRows);
    govde()->addWidget(izgara_, 1);
    durum_ = new QLabel(this);
    govde()->addWidget(durum_);
    resize(680, 580);
}

// Reads the base address from the installation file on each call, so a changed setting applies to
// the next fetch. The built-in default is used only if the key is absent.
QString TfrmDovizMerkezden::merkezAdresi()
{
    QSettings ini(TfrmKivraMenu::kurulumDosyasi(), QSettings::IniFormat);
    return ini.value(kAdresAyari, QStringLiteral("https://www.tcmb.gov.tr/")).toString().trimmed();
}

// Each showing starts clean: rates left from an earlier visit can be neither seen nor saved. The
// date starts at the server's current day.
void TfrmDovizMerkezden::gosterilirken()
{
    indirildi_ = false;
    kaydedildi_ = false;
    kurlar_.clear();
    satirlariTemizle();
    durum_->clear();
    tarih_->setValue(Dmo->SunucuZamani().date());
}

void TfrmDovizMerkezden::kapanirken()
{
    // A fetch still running is stopped, so that no page is delivered to a window that has been
    // closed.
    indirici_->cancel();
    if (!kaydedildi_) Dmo->Mesaj(QStringLiteral("Kurlar Dosyaya Kayıt Edilmeden Çıkıyorsunuz..."));
}

void TfrmDovizMerkezden::satirlariTemizle()
{
    izgara_->clearContents();
}

void TfrmDovizMerkezden::kurlariAl()
{
    // One fetch at a time: alinanGun_ and the buttons describe a single running request, and a
    // second start would mix them up.
    if (indirici_->isRunning()) return;
    const QDate gun = tarih_->value();
    if (!gun.isValid()) return;
    durum_->setText(QStringLiteral("Merkez Bankasına Bağlanılıyor...."));
    satirlariTemizle();
    // The grid no longer holds downloaded rates: nothing is saved until a page arrives.
    kurlar_.clear();
    indirildi_ = false;
    QString taban = merkezAdresi();
    // The page path is appended directly to the base, so a setting written without a final slash
    // gets one here.
    if (!taban.endsWith(QLatin1Char('/'))) taban += QLatin1Char('/');
    // The path depends on the chosen day and on today, and today is taken from the server, not
    // from the workstation.
    const QUrl adres(taban + doviz::sayfaYolu(gun, Dmo->SunucuZamani().date()));
    // An address that is refused ends the method before the buttons and alinanGun_ are touched.
    // The old rates have already been cleared by then, so nothing can be saved afterwards.
    if (!kivra::net::PageFetch::allowed(adres)) {
        durum_->clear();
        Dmo->Mesaj(QStringLiteral("Merkez Bankası Adresi Güvenli Değil (https ile Başlamalıdır)..."), taban);
        return;
    }
    // The day is remembered with the request. If rates are fetched for the 3rd and the date box is
    // then moved to the 5th, saving still files them under the 3rd.
    alinanGun_ = gun;
    al_->setEnabled(false);
    iptal_->setEnabled(true);
    indirici_->start(adres);
}

// Only asks the fetch to stop. The buttons and the status text are restored in sayfaGeldi, when
// the cancelled result arrives.
void TfrmDovizMerkezden::iptal()
{
    indirici_->cancel();
}

// Receives the end of each fetch, whether good, failed or cancelled. In the last two cases kurlar_
// stays empty and indirildi_ stays false, as kurlariAl left them.
void TfrmDovizMerkezden::sayfaGeldi(kivra::net::PageFetch::Result sonuc, const QByteArray& govde,
                                    const QString& tur)
{
    // The buttons are reset before the result is examined, so every early return below leaves the
    // window ready for another attempt.
    al_->setEnabled(true);
    iptal_->setEnabled(false);
    using R = kivra::net::PageFetch::Result;
    if (sonuc == R::Cancelled) {
        durum_->setText(QStringLiteral("Kur Alma İşlemi İptal Edildi..."));
        return;
    }
    // All other failures share one message, because a day without a published page and a broken
    // connection both end here.
    if (sonuc != R::Ok) {
        durum_->clear();
        Dmo->Mesaj(QStringLiteral("Tatil günü seçtiniz veya internet bağlantınız yok."));
        return;
    }
    // The bytes are turned into text with the help of the reported content type, and only then are
    // the rates picked out.
    kurlar_ = doviz::ayikla(doviz::sayfaMetni(govde, tur));
    doldur(kurlar_);
    durum_->setText(QStringLiteral("Merkez Bankasından Kurlar Alınmıştır...."));
    indirildi_ = true;
}

void TfrmDovizMerkezden::doldur(const QList<doviz::Kur>& kurlar)
{
    satirlariTemizle();
    // The loop stops at the shorter of the two, the list or the grid. Surplus rates would not be
    // shown, and unused rows stay empty.
    for (int i = 0; i < kurlar.size() && i < izgara_->rowCount(); ++i) {
        const doviz::Kur& k = kurlar.at(i);
        auto* etiket = new QTableWidgetItem(k.etiket);
        auto* alis = new QTableWidgetItem(k.alis);
        auto* satis = new QTableWidgetItem(k.satis);
        alis->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        satis->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A label found with unreadable rates is marked; it is not saved.
        if (k.bulundu && !k.gecerli) {
            const QColor renk(255, 220, 220);
            for (auto* h : {etiket, alis, satis})
                h->setBackground(renk);
            etiket->setToolTip(QStringLiteral("Sayfadaki kur değerleri okunamadı."));
        }
        izgara_->setItem(i, 0, etiket);
        izgara_->setItem(i, 1, alis);
        izgara_->setItem(i, 2, satis);
    }
}

// Returns true only after the rates have been written. A missing download, a missing permission or
// a failed write each returns false and leaves kaydedildi_ unchanged.
bool TfrmDovizMerkezden::kayit()
{
    if (!indirildi_) {
        Dmo->Mesaj(QStringLiteral("Merkez Bankasından Kur Transfer İşlemi Yapılmadıığı için,"),
                   QStringLiteral("Kurların Dosyaya Kayıt İşlemi İptal Edilmiştir..."));
        return false;
    }
    // Saving adds rate rows and changes those the date has.
    if (!islemeIzinVar(nullptr, kivra::db::DataSet::Operation::Insert) ||
        !islemeIzinVar(nullptr, kivra::db::DataSet::Operation::Edit))
        return false;
    QString hata;
    // A negative result means failure, with the reason in hata. Zero is not an error and is
    // reported as a successful save.
    if (doviz::kaydet(QStringLiteral("pData"), alinanGun_, kurlar_, &hata) < 0) {
        Dmo->Mesaj(hata);
        return false;
    }
    // Set only after a successful write; it silences the warning that kapanirken gives on leaving.
    kaydedildi_ = true;
    Dmo->Mesaj(QStringLiteral("Merkez Bankasından Alınan Kurlar Dosyaya Kayıt Edilmiştir."));
    return true;
}
