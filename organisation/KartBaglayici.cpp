/*
 * Ties form controls to the fields of one dataset and creates the missing row when the user makes
 * the first change. Each control gets two listeners in a fixed order: satirOnce, which makes the
 * row if there is none, then the shared CardBinding, which writes the value. Labels take another
 * path: they are stored as small functions, and yenile runs them when the dataset signals a
 * change. ResimAlani is the picture control bound in the same way, through its resim property and
 * its degisti signal.
 */
#include "KartBaglayici.h"

#include "platform/widgets/CardBinding.h"

#include "platform/widgets/DateBox.h"
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

using kivra::db::DataSet;

KartBaglayici::KartBaglayici(DataSet* veri, QObject* parent)
    : QObject(parent), veri_(veri), kart_(new kivra::widgets::CardBinding(veri, this))
{
    // The braced list works because these four signals share one member pointer type. The signals
    // below are connected one by one.
    for (auto sinyal : {&DataSet::opened, &DataSet::closed, &DataSet::rowsReset, &DataSet::posted})
        connect(veri_, sinyal, this, &KartBaglayici::yenile);
    connect(veri_, &DataSet::currentRowChanged, this, &KartBaglayici::yenile);
    connect(veri_, &DataSet::stateChanged, this, &KartBaglayici::yenile);
    // The labels show only the current row, so changes to other rows need no refresh.
    connect(veri_, &DataSet::rowValuesChanged, this, [this](int row) {
        if (row == veri_->currentRow()) yenile();
    });
}

// Tells whether a change may go ahead, and starts the edit if needed. A read-only card, a closed
// dataset or a read-only one refuses; a dataset already editing is left as it is. With no current
// row the callback creates one, and its result is the answer.
bool KartBaglayici::duzenle()
{
    if (kart_->isReadOnly() || !veri_->isOpen() || veri_->isReadOnly()) return false;
    if (veri_->isEditing()) return true;
    // Testing olustur_ first matters: calling an empty std::function throws.
    if (veri_->currentRow() < 0) return olustur_ && olustur_();
    return veri_->edit();
}

// Runs each label's function. The flag is up meanwhile, so a control signal raised during the
// refresh is not taken for the user's typing and creates no row.
void KartBaglayici::yenile()
{
    guncelleniyor_ = true;
    for (auto& g : gostericiler_)
        g();
    guncelleniyor_ = false;
}

// Makes the row on the first change. Typing "A" into a card with no row goes like this: "A" is
// kept in deger, duzenle creates the row, the controls are refilled empty, "A" is put back, and
// then the shared binding finds both a row and the typed value. The connection must therefore come
// before kart_->bind, as Qt calls slots in the order they were connected.
template <class W, class S> void KartBaglayici::satirOnce(W* k, S sinyal)
{
    // Connected before the shared binding, so it runs first.
    connect(k, sinyal, this, [this, k] {
        // Once a row exists this handler does nothing and the shared binding works alone.
        if (!olustur_ || guncelleniyor_ || !veri_->isOpen() || veri_->currentRow() >= 0) return;
        auto tut = [k] {
            if constexpr (std::is_same_v<W, QLineEdit>)
                return QVariant(k->text());
            else if constexpr (std::is_same_v<W, QPlainTextEdit>)
                return QVariant(k->toPlainText());
            else if constexpr (std::is_same_v<W, QComboBox>)
                return QVariant(k->currentText());
            else if constexpr (std::is_same_v<W, QCheckBox>)
                return QVariant(k->isChecked());
            else if constexpr (std::is_same_v<W, kivra::widgets::DateBox>)
                return QVariant(k->date());
            else if constexpr (std::is_same_v<W, ResimAlani>)
                return QVariant(k->resim());
            else
                return QVariant(k->value());
        };
        // Must be read before duzenle, because creating the row empties the control.
        const QVariant deger = tut();
        if (!duzenle()) return;
        // The new row's controls were filled empty: the control shows what the user typed again.
        const QSignalBlocker blok(k);
        // With the signals blocked, putting the value back does not start this handler again. The
        // branches are chosen at compile time because each control class has its own setter.
        // QDoubleSpinBox has a branch of its own since toInt would drop the fraction of 2.75.
        if constexpr (std::is_same_v<W, QLineEdit>)
            k->setText(deger.toString());
        else if constexpr (std::is_same_v<W, QPlainTextEdit>)
            k->setPlainText(deger.toString());
        else if constexpr (std::is_same_v<W, QComboBox>)
            k->setEditText(deger.toString());
        else if constexpr (std::is_same_v<W, QCheckBox>)
            k->setChecked(deger.toBool());
        else if constexpr (std::is_same_v<W, kivra::widgets::DateBox>)
            k->setDate(deger.toDate());
        else if constexpr (std::is_same_v<W, ResimAlani>)
            k->setResim(deger.toByteArray());
        else if constexpr (std::is_same_v<W, QDoubleSpinBox>)
            k->setValue(deger.toDouble());
        else
            k->setValue(deger.toInt());
    });
}

void KartBaglayici::metin(QLineEdit* k, const QString& alan)
{
    // textEdited comes only from the user's typing, not from setText, so filling the card does not
    // create a row.
    satirOnce(k, &QLineEdit::textEdited);
    kart_->bind(k, alan);
}

void KartBaglayici::tarih(kivra::widgets::DateBox* k, const QString& alan)
{
    satirOnce(k, &kivra::widgets::DateBox::dateChanged);
    kart_->bind(k, alan);
}

void KartBaglayici::secim(QComboBox* k, const QString& alan)
{
    // activated is sent when the user picks an entry, not when code changes the index.
    satirOnce(k, &QComboBox::activated);
    kart_->bind(k, alan);
}

void KartBaglayici::onay(QCheckBox* k, const QString& alan)
{
    // clicked is not sent by setChecked, so loading a value does not count as a change.
    satirOnce(k, &QCheckBox::clicked);
    kart_->bind(k, alan);
}

void KartBaglayici::sayi(QSpinBox* k, const QString& alan)
{
    // Qt's default maximum is 99, and a larger stored value would be cut to it. The range is
    // therefore widened before the binding can fill the control.
    k->setMaximum(1000000);
    satirOnce(k, &QSpinBox::valueChanged);
    kart_->bind(k, alan);
}

void KartBaglayici::ondalik(QDoubleSpinBox* k, const QString& alan)
{
    // The default limit is 99.99, so the range is raised before binding here too.
    k->setMaximum(1e12);
    k->setDecimals(2);
    satirOnce(k, &QDoubleSpinBox::valueChanged);
    kart_->bind(k, alan);
}

void KartBaglayici::not_(QPlainTextEdit* k, const QString& alan)
{
    // textChanged is also sent when code sets the text; the checks in satirOnce decide whether a
    // row is needed.
    satirOnce(k, &QPlainTextEdit::textChanged);
    kart_->bind(k, alan);
}

void KartBaglayici::radyo(QButtonGroup* g, const QString& alan)
{
    // The row is created first; the click is then written by the shared binding.
    connect(g, &QButtonGroup::idClicked, this, [this] {
        if (olustur_ && !guncelleniyor_ && veri_->isOpen() && veri_->currentRow() < 0) duzenle();
    });
    // Bound after the connection above, so that a click finds its row already there.
    kart_->bindRadio(g, alan);
}

void KartBaglayici::resim(ResimAlani* k, const QString& alan)
{
    satirOnce(k, &ResimAlani::degisti);
    kart_->bind(k, alan);
}

void KartBaglayici::gosterge(QLabel* k, const QString& alan)
{
    // The function keeps the bare label pointer, so the label must live as long as refreshes can
    // come. Without a current row the label is blank. Adding the function does not run it; the
    // text appears at the next yenile.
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
    // Both buttons sit in one widget, so enabling or disabling it switches them together and
    // leaves the picture alone.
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
        // A cancelled dialog returns an empty path, and the picture stays.
        if (!yol.isEmpty()) dosyadanYukle(yol);
    });
    connect(sil, &QPushButton::clicked, this, [this] {
        // setResim sends no signal, so the user's clearing has to be announced separately.
        setResim({});
        emit degisti({});
    });
}

// Keeps the bytes as given, even if they can't be decoded; then only the display is blank. It
// emits nothing, so a binding can fill the field without reporting a change.
void ResimAlani::setResim(const QByteArray& veri)
{
    veri_ = veri;
    const QImage img = QImage::fromData(veri);
    if (img.isNull()) {
        resim_->clear();
        return;
    }
    // Example: a 110 by 110 label leaves 106 by 106, and a 400 by 200 picture is shown at 106 by
    // 53. A larger label counts as at most 220 each way. The size is worked out here only, not
    // when the label is resized.
    const QSize alan = resim_->size().boundedTo(QSize(220, 220)) - QSize(4, 4);
    resim_->setPixmap(QPixmap::fromImage(img.scaled(alan, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void ResimAlani::setSaltOkunur(bool salt)
{
    dugmeler_->setEnabled(!salt);
}

// There is no separate flag: the state is read back from the button strip that setSaltOkunur
// switches.
bool ResimAlani::saltOkunur() const
{
    return !dugmeler_->isEnabled();
}

// Turns the chosen picture into PNG bytes, whatever format the file had. An unreadable file
// returns false and leaves the present picture, with no signal.
bool ResimAlani::dosyadanYukle(const QString& yol)
{
    const QImage img(yol);
    if (img.isNull()) return false;
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    // The field is set before the signal, because the handler in satirOnce reads the value from
    // resim() and not from the signal's argument.
    setResim(veri);
    emit degisti(veri);
    return true;
}
