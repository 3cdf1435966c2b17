/*
 * Asks for a search word, or for a search word with its replacement and revision options, on two
 * pages of which one is usable at a time. gosterilirken() picks the page from GirisModu, so that
 * has to be set before the form is shown. Tamam() and Iptal() record the answer in OnayOK and
 * close the form; the search itself is left to the caller, who reads the getters.
 */
#include "TfrmBulveDegistir.h"
#include "Dmo.h"
#include "platform/widgets/DateBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QTabWidget>

namespace
{

QLabel* not_(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #8a1c1c;"));
    return l;
}

// Each page gets its own pair of buttons, both wired to the same two methods. The layout has no
// parent yet; adding it to the page's layout hands over ownership.
QHBoxLayout* dugmeSatiri(QWidget* parent, TfrmBulveDegistir* form)
{
    auto* l = new QHBoxLayout;
    l->addStretch(1);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), parent);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), parent);
    l->addWidget(tamam);
    l->addWidget(iptal);
    QObject::connect(tamam, &QPushButton::clicked, form, &TfrmBulveDegistir::Tamam);
    QObject::connect(iptal, &QPushButton::clicked, form, &TfrmBulveDegistir::Iptal);
    return l;
}

} // namespace

TfrmBulveDegistir::TfrmBulveDegistir(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmBulveDegistir"));
    setWindowTitle(QStringLiteral("Bul ve Değiştir"));
    yetkiDenetimiYok();
    konumSaklanmaz();
    araCubugu();

    sayfalar_ = new QTabWidget(this);
    auto* bul = new QWidget(sayfalar_);
    auto* bl = new QVBoxLayout(bul);
    auto* bf = new QFormLayout;
    bulAranan_ = new QLineEdit(bul);
    bf->addRow(QStringLiteral("Aranan Kelime"), bulAranan_);
    bl->addLayout(bf);
    bl->addWidget(not_(QStringLiteral("Arama İşlemi Sadece Dokuman,Flow,Diagram Formatında Olan  Dokuman "
                                      "Tiplerinde Yapılır."),
                       bul));
    bl->addStretch(1);
    bl->addLayout(dugmeSatiri(bul, this));
    sayfalar_->addTab(bul, QStringLiteral("Bul"));

    auto* degistir = new QWidget(sayfalar_);
    auto* dl = new QVBoxLayout(degistir);
    auto* df = new QFormLayout;
    degistirAranan_ = new QLineEdit(degistir);
    yeniDeger_ = new QLineEdit(degistir);
    df->addRow(QStringLiteral("Aranan Kelime"), degistirAranan_);
    df->addRow(QStringLiteral("Yeni Değer"), yeniDeger_);
    dl->addLayout(df);
    revizyonArtir_ =
        new QCheckBox(QStringLiteral("Değiştirilen Dokumanların Revizyon Numaralarını Artır"), degistir);
    arsiv_ =
        new QCheckBox(QStringLiteral("Mevcut Dokumanları Arşive Atarak Revizyonu Gerçekleştir"), degistir);
    revizyonTarihi_ = new kivra::widgets::DateBox(degistir);
    revizyonTarihi_->setWithTime(true);
    dl->addWidget(revizyonArtir_);
    dl->addWidget(arsiv_);
    auto* tf = new QFormLayout;
    tf->addRow(QStringLiteral("Revizyon Tarihi"), revizyonTarihi_);
    dl->addLayout(tf);
    dl->addWidget(not_(QStringLiteral("Arama ve Değiştirme İşlemi Sadece Dokuman Formatında Olan  Dokuman "
                                      "Tiplerinde Yapılır."),
                       degistir));
    dl->addStretch(1);
    dl->addLayout(dugmeSatiri(degistir, this));
    sayfalar_->addTab(degistir, QStringLiteral("Bul ve Değiştir"));
    connect(revizyonArtir_, &QCheckBox::toggled, this, &TfrmBulveDegistir::revizyonArtirDegisti);
    // The box starts unchecked and so sends no toggled signal; this call disables the archive box
    // and the date to match.
    revizyonArtirDegisti(false);

    govde()->addWidget(sayfalar_, 1);
    resize(520, 340);
}

void TfrmBulveDegistir::gosterilirken()
{
    // Clears the answer of an earlier use, so that closing without either button does not read as
    // a confirmation.
    OnayOK = 0;
    // Any mode other than 1 opens the plain search page.
    const int sayfa = GirisModu == 1 ? 1 : 0;
    // The wanted page may have been disabled by the last use in the other mode, so it is enabled
    // and made current first. Disabling a current page would make Qt switch pages by itself. With
    // two pages, 1 - sayfa is the other one.
    sayfalar_->setTabEnabled(sayfa, true);
    sayfalar_->setCurrentIndex(sayfa);
    sayfalar_->setTabEnabled(1 - sayfa, false);
    (sayfa == 0 ? bulAranan_ : degistirAranan_)->setFocus();
}

void TfrmBulveDegistir::revizyonArtirDegisti(bool on)
{
    arsiv_->setEnabled(on);
    revizyonTarihi_->setEnabled(on);
    // Each time the option is switched on, the date starts again from the server's time, replacing
    // one entered before; without Dmo it stays as it is.
    if (on && Dmo) revizyonTarihi_->setDateTime(Dmo->SunucuZamani());
}

QString TfrmBulveDegistir::ArananKelime() const
{
    return sayfalar_->currentIndex() == 1 ? degistirAranan_->text() : bulAranan_->text();
}

QString TfrmBulveDegistir::YeniDeger() const
{
    return yeniDeger_->text();
}

bool TfrmBulveDegistir::RevizyonArtir() const
{
    return revizyonArtir_->isChecked();
}

bool TfrmBulveDegistir::ArsiveAt() const
{
    // The archive box keeps its check mark when it is disabled, so it counts only together with
    // the revision option.
    return revizyonArtir_->isChecked() && arsiv_->isChecked();
}

QDateTime TfrmBulveDegistir::RevizyonTarihi() const
{
    // Returns the box's content even when the revision option is off; check RevizyonArtir() first.
    return revizyonTarihi_->dateTime();
}

void TfrmBulveDegistir::Tamam()
{
    // Set before closing, so the answer is in place when the caller continues.
    OnayOK = 1;
    accept();
}

void TfrmBulveDegistir::Iptal()
{
    OnayOK = 0;
    reject();
}
