#include "KartBaglayici.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using kivra::db::DataSet;

KartBaglayici::KartBaglayici(DataSet* veri, QObject* parent) : QObject(parent), veri_(veri)
{
    for (auto sinyal : {&DataSet::opened, &DataSet::closed, &DataSet::rowsReset})
        connect(veri_, sinyal, this, &KartBaglayici::yenile);
    connect(veri_, &DataSet::currentRowChanged, this, &KartBaglayici::yenile);
    connect(veri_, &DataSet::rowValuesChanged, this, [this](int row) {
        if (row == veri_->currentRow()) yenile();
    });
    connect(veri_, &DataSet::rowRemoved, this, &KartBaglayici::yenile);
}

bool KartBaglayici::duzenle()
{
    if (saltOkunur_ || !veri_->isOpen() || veri_->isReadOnly()) return false;
    if (veri_->isEditing()) return true;
    if (veri_->currentRow() < 0) return olustur_ && olustur_();
    return veri_->edit();
}

void KartBaglayici::yaz(const QString& alan, const QVariant& deger)
{
    if (guncelleniyor_) return;
    if (!duzenle()) {
        yenile(); // refused: the control shows the stored value again
        return;
    }
    guncelleniyor_ = true;
    veri_->setValue(alan, deger);
    guncelleniyor_ = false;
}

void KartBaglayici::yenile()
{
    guncelleniyor_ = true;
    for (auto& g : gostericiler_)
        g();
    guncelleniyor_ = false;
    setSaltOkunur(saltOkunur_);
}

void KartBaglayici::setSaltOkunur(bool salt)
{
    saltOkunur_ = salt;
    const bool kilit = salt || !veri_->isOpen() || veri_->isReadOnly();
    for (auto& k : kilitler_)
        k(kilit);
}

void KartBaglayici::metin(QLineEdit* k, const QString& alan)
{
    gostericiler_ << [this, k, alan] {
        const QString t = veri_->currentRow() >= 0 ? veri_->text(alan) : QString();
        if (k->text() != t) k->setText(t);
    };
    kilitler_ << [k](bool salt) { k->setReadOnly(salt); };
    connect(k, &QLineEdit::textEdited, this, [this, alan](const QString& t) { yaz(alan, t); });
}

void KartBaglayici::tarih(QDateEdit* k, const QString& alan)
{
    k->setMinimumDate(bosTarih());
    k->setSpecialValueText(QStringLiteral(" "));
    k->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    k->setCalendarPopup(true);
    gostericiler_ << [this, k, alan] {
        const QDate d = veri_->currentRow() >= 0 ? veri_->value(alan).toDate() : QDate();
        k->setDate(d.isValid() ? d : bosTarih());
    };
    kilitler_ << [k](bool salt) { k->setReadOnly(salt); };
    connect(k, &QDateEdit::dateChanged, this, [this, alan](const QDate& d) {
        yaz(alan, d == bosTarih() ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(d));
    });
}

void KartBaglayici::tarihSaat(QDateTimeEdit* k, const QString& alan)
{
    k->setMinimumDateTime(QDateTime(bosTarih(), QTime(0, 0)));
    k->setSpecialValueText(QStringLiteral(" "));
    k->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    k->setCalendarPopup(true);
    gostericiler_ << [this, k, alan] {
        const QDateTime d = veri_->currentRow() >= 0 ? veri_->value(alan).toDateTime() : QDateTime();
        k->setDateTime(d.isValid() ? d : k->minimumDateTime());
    };
    kilitler_ << [k](bool salt) { k->setReadOnly(salt); };
    connect(k, &QDateTimeEdit::dateTimeChanged, this, [this, k, alan](const QDateTime& d) {
        yaz(alan, d == k->minimumDateTime() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(d));
    });
}

void KartBaglayici::secim(QComboBox* k, const QString& alan)
{
    gostericiler_ << [this, k, alan] {
        const QString t = veri_->currentRow() >= 0 ? veri_->text(alan).trimmed() : QString();
        const int i = k->findText(t);
        if (k->isEditable())
            k->setEditText(t);
        else
            k->setCurrentIndex(i);
    };
    kilitler_ << [k](bool salt) { k->setEnabled(!salt); };
    if (k->isEditable())
        connect(k, &QComboBox::currentTextChanged, this, [this, alan](const QString& t) { yaz(alan, t); });
    else
        connect(k, &QComboBox::activated, this, [this, k, alan](int) { yaz(alan, k->currentText()); });
}

void KartBaglayici::radyo(QButtonGroup* g, const QString& alan)
{
    gostericiler_ << [this, g, alan] {
        const QVariant v = veri_->currentRow() >= 0 ? veri_->value(alan) : QVariant();
        QAbstractButton* b = v.isNull() ? nullptr : g->button(v.toInt());
        if (b) {
            b->setChecked(true);
        } else if (QAbstractButton* c = g->checkedButton()) {
            g->setExclusive(false);
            c->setChecked(false);
            g->setExclusive(true);
        }
    };
    kilitler_ << [g](bool salt) {
        for (auto* b : g->buttons())
            b->setEnabled(!salt);
    };
    connect(g, &QButtonGroup::idClicked, this, [this, alan](int id) { yaz(alan, id); });
}

void KartBaglayici::onay(QCheckBox* k, const QString& alan)
{
    gostericiler_ <<
        [this, k, alan] { k->setChecked(veri_->currentRow() >= 0 && veri_->value(alan).toInt() == 1); };
    kilitler_ << [k](bool salt) { k->setEnabled(!salt); };
    connect(k, &QCheckBox::clicked, this, [this, alan](bool on) { yaz(alan, on ? 1 : 0); });
}

void KartBaglayici::sayi(QSpinBox* k, const QString& alan)
{
    k->setSpecialValueText(QStringLiteral(" "));
    k->setMinimum(-1);
    k->setMaximum(1000000);
    gostericiler_ << [this, k, alan] {
        const QVariant v = veri_->currentRow() >= 0 ? veri_->value(alan) : QVariant();
        k->setValue(v.isNull() ? -1 : v.toInt());
    };
    kilitler_ << [k](bool salt) { k->setReadOnly(salt); };
    connect(k, &QSpinBox::valueChanged, this,
            [this, alan](int v) { yaz(alan, v < 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(v)); });
}

void KartBaglayici::ondalik(QDoubleSpinBox* k, const QString& alan)
{
    k->setMaximum(1e12);
    k->setDecimals(2);
    gostericiler_ <<
        [this, k, alan] { k->setValue(veri_->currentRow() >= 0 ? veri_->value(alan).toDouble() : 0); };
    kilitler_ << [k](bool salt) { k->setReadOnly(salt); };
    connect(k, &QDoubleSpinBox::valueChanged, this, [this, alan](double v) { yaz(alan, v); });
}

void KartBaglayici::not_(QPlainTextEdit* k, const QString& alan)
{
    gostericiler_ << [this, k, alan] {
        const QString t = veri_->currentRow() >= 0 ? veri_->text(alan) : QString();
        if (k->toPlainText() != t) k->setPlainText(t);
    };
    kilitler_ << [k](bool salt) { k->setReadOnly(salt); };
    connect(k, &QPlainTextEdit::textChanged, this, [this, k, alan] { yaz(alan, k->toPlainText()); });
}

void KartBaglayici::resim(ResimAlani* k, const QString& alan)
{
    gostericiler_ << [this, k, alan] {
        k->setResim(veri_->currentRow() >= 0 ? veri_->value(alan).toByteArray() : QByteArray());
    };
    kilitler_ << [k](bool salt) { k->setSaltOkunur(salt); };
    connect(k, &ResimAlani::degisti, this, [this, alan](const QByteArray& v) {
        yaz(alan, v.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(v));
    });
}

void KartBaglayici::gosterge(QLabel* k, const QString& alan)
{
    gostericiler_ <<
        [this, k, alan] { k->setText(veri_->currentRow() >= 0 ? veri_->text(alan).trimmed() : QString()); };
}

ResimAlani::ResimAlani(const QString& baslik, QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    if (!baslik.isEmpty()) l->addWidget(new QLabel(baslik, this));
    resim_ = new QLabel(this);
    resim_->setFrameShape(QFrame::StyledPanel);
    resim_->setAlignment(Qt::AlignCenter);
    resim_->setMinimumSize(110, 110);
    resim_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    l->addWidget(resim_, 1);
    dugmeler_ = new QWidget(this);
    auto* d = new QHBoxLayout(dugmeler_);
    d->setContentsMargins(0, 0, 0, 0);
    auto* yukle = new QPushButton(QStringLiteral("Yükle"), dugmeler_);
    auto* sil = new QPushButton(QStringLiteral("Sil"), dugmeler_);
    d->addWidget(yukle);
    d->addWidget(sil);
    l->addWidget(dugmeler_);
    connect(yukle, &QPushButton::clicked, this, [this] {
        const QString yol =
            QFileDialog::getOpenFileName(this, QStringLiteral("Resim Seç"), QString(),
                                         QStringLiteral("Resimler (*.png *.jpg *.jpeg *.bmp *.gif)"));
        if (!yol.isEmpty()) dosyadanYukle(yol);
    });
    connect(sil, &QPushButton::clicked, this, [this] {
        setResim({});
        emit degisti({});
    });
}

void ResimAlani::setResim(const QByteArray& veri)
{
    veri_ = veri;
    const QImage img = QImage::fromData(veri);
    if (img.isNull()) {
        resim_->clear();
        return;
    }
    const QSize alan = resim_->size().boundedTo(QSize(220, 220)) - QSize(4, 4);
    resim_->setPixmap(QPixmap::fromImage(img.scaled(alan, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void ResimAlani::setSaltOkunur(bool salt)
{
    dugmeler_->setEnabled(!salt);
}

bool ResimAlani::dosyadanYukle(const QString& yol)
{
    const QImage img(yol);
    if (img.isNull()) return false;
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    setResim(veri);
    emit degisti(veri);
    return true;
}
