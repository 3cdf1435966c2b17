/*
 * Converts a typed number between two units of the category chosen in the tab row. KategoriSec()
 * fills both unit lists and calls Donustur(), which reads the field, has the units library convert
 * and writes the result. Clicks on a unit, the end of editing, the OK button and a change of
 * decimals lead to Donustur() too. Numbers are shown in Turkish notation but read more leniently.
 */
#include "TfrmBirimDonusum.h"

#include "platform/units/UnitConverter.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QLocale>
#include <QSpinBox>
#include <QTabBar>

namespace
{

const QLocale& turkce()
{
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}

// Reads a number in Turkish notation first, then in C notation: "1,5" gives 1.5 and "1.234" gives
// 1234, the point being the Turkish group separator, while "1.5" is no valid grouping and is read
// by the second try. `value` counts only when true is returned.
bool sayiOku(const QString& text, double* value)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    bool ok = false;
    *value = turkce().toDouble(t, &ok);
    if (!ok) *value = QLocale::c().toDouble(t, &ok);
    // Last try: a single comma and no point, with the comma taken as the decimal sign.
    if (!ok && t.count(QLatin1Char(',')) == 1 && !t.contains(QLatin1Char('.')))
        *value = QLocale::c().toDouble(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    return ok;
}

} // namespace

TfrmBirimDonusum::TfrmBirimDonusum(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmBirimDonusum"));
    setWindowTitle(QStringLiteral("Birimler Arası  Dönüşüm "));
    yetkiDenetimiYok();
    konumSaklanmaz();

    kategoriler_ = new QTabBar(this);
    kategoriler_->setUsesScrollButtons(true);
    kategoriler_->setExpanding(false);
    kategoriler_->setDrawBase(true);
    // Tabs are added in the order of quantities(), so that a tab's index can serve as the category
    // for unitNames() and convert().
    for (const auto& quantity : kivra::units::quantities())
        kategoriler_->addTab(quantity.caption);
    govde()->addWidget(kategoriler_);

    auto* listeler = new QHBoxLayout;
    // The list is taken as a reference to the pointer, so the call sets the member itself.
    const auto liste = [this](const QString& caption, QListWidget*& list) {
        auto* box = new QGroupBox(caption, this);
        auto* l = new QVBoxLayout(box);
        list = new QListWidget(box);
        l->addWidget(list);
        return box;
    };
    listeler->addWidget(liste(QStringLiteral("Başlama Birimi"), baslama_));
    listeler->addWidget(liste(QStringLiteral("Sonuç Birimi"), sonuc_));
    govde()->addLayout(listeler, 1);

    auto* alt = new QHBoxLayout;
    auto* form = new QFormLayout;
    deger_ = new QLineEdit(this);
    deger_->setObjectName(QStringLiteral("Deger"));
    deger_->setStyleSheet(QStringLiteral("QLineEdit#Deger { background: #00ffff; }"));
    deger_->setAlignment(Qt::AlignRight);
    deger_->setText(QStringLiteral("1"));
    sonucKutusu_ = new QLineEdit(this);
    sonucKutusu_->setReadOnly(true);
    sonucKutusu_->setAlignment(Qt::AlignRight);
    sonucKutusu_->setFocusPolicy(Qt::ClickFocus); // the Tab key passes it by
    ondalik_ = new QSpinBox(this);
    ondalik_->setRange(0, 15);
    ondalik_->setValue(8);
    form->addRow(QStringLiteral("Değer"), deger_);
    form->addRow(QStringLiteral("Sonuç"), sonucKutusu_);
    form->addRow(QStringLiteral("Decimals"), ondalik_);
    alt->addLayout(form, 1);
    auto* dugmeler = new QVBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&OK!"), this);
    auto* cikis = new QPushButton(QStringLiteral("&Çıkış"), this);
    // Without this, Enter in a dialog would press a button; in the value field it converts through
    // editingFinished.
    ok->setAutoDefault(false);
    cikis->setAutoDefault(false);
    dugmeler->addWidget(ok);
    dugmeler->addWidget(cikis);
    dugmeler->addStretch(1);
    alt->addLayout(dugmeler);
    govde()->addLayout(alt);

    connect(kategoriler_, &QTabBar::currentChanged, this, &TfrmBirimDonusum::KategoriSec);
    connect(baslama_, &QListWidget::itemClicked, this, &TfrmBirimDonusum::Donustur);
    connect(sonuc_, &QListWidget::itemClicked, this, &TfrmBirimDonusum::Donustur);
    connect(deger_, &QLineEdit::editingFinished, this, &TfrmBirimDonusum::Donustur);
    connect(ok, &QPushButton::clicked, this, &TfrmBirimDonusum::Donustur);
    connect(cikis, &QPushButton::clicked, this, &QWidget::close);
    // The typed value is rewritten with the new number of decimals before converting: at 2
    // decimals "1,23456" becomes "1,23", and 1.23 is what gets converted. Unreadable text stays as
    // typed.
    connect(ondalik_, &QSpinBox::valueChanged, this, [this] {
        double v;
        if (sayiOku(deger_->text(), &v)) deger_->setText(yaz(v));
        Donustur();
    });

    // The first tab became current while the tabs were added, before the signal was connected, so
    // the lists are filled by hand.
    KategoriSec(0);
    resize(820, 520);
}

int TfrmBirimDonusum::kategori() const
{
    return kategoriler_->currentIndex();
}

QString TfrmBirimDonusum::yaz(double value) const
{
    // Fixed notation with Turkish separators: 1234.5 at 2 decimals gives "1.234,50", which
    // sayiOku() reads back.
    return turkce().toString(value, 'f', ondalik_->value());
}

void TfrmBirimDonusum::KategoriSec(int index)
{
    if (index < 0 || index >= kategoriler_->count()) return;
    if (kategoriler_->currentIndex() != index) {
        kategoriler_->setCurrentIndex(index); // comes back here through currentChanged
        return;
    }
    const QStringList names = kivra::units::unitNames(index);
    for (QListWidget* list : {baslama_, sonuc_}) {
        list->clear();
        list->addItems(names);
        // Selecting a row in code sends no itemClicked, hence the explicit Donustur() below.
        list->setCurrentRow(names.isEmpty() ? -1 : 0);
    }
    Donustur();
}

void TfrmBirimDonusum::Donustur()
{
    double value = 0;
    const auto* from = baslama_->currentItem();
    const auto* to = sonuc_->currentItem();
    // With no unit chosen or an unreadable value the result is emptied, so that no old result
    // stands beside new input.
    if (!from || !to || !sayiOku(deger_->text(), &value)) {
        sonucKutusu_->clear();
        return;
    }
    bool ok = false;
    const double result = kivra::units::convert(kategori(), from->text(), to->text(), value, &ok);
    sonucKutusu_->setText(ok ? yaz(result) : QString());
}
