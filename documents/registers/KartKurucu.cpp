/*
 * Builds a card's form from top to bottom in a grid, where satir_ is the next free row shared by
 * the methods. The field methods create a control, bind it through CardBinding, name it after its
 * field and place it, so the order of the calls is the order on screen. Column 0 holds labels,
 * column 1 the control, column 2 the picker button and column 3 the side text.
 */
#include "KartKurucu.h"

#include "platform/widgets/CardBinding.h"
#include "shell/PencereParcalari.h"

#include "platform/widgets/DateBox.h"
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

// The grid installs itself as the layout of kutu, which must not have a layout yet.
KartKurucu::KartKurucu(QWidget* kutu, kivra::widgets::CardBinding* kart)
    : kutu_(kutu), kart_(kart), izgara_(new QGridLayout(kutu))
{
    izgara_->setColumnStretch(1, 1);
}

// Leaves satir_ as it is; the caller must move it on when placing the control that belongs to the
// label. The star makes the label rich text, so markup characters in a required caption would be
// read as HTML.
QLabel* KartKurucu::etiket(const QString& metin, bool zorunlu)
{
    auto* l =
        new QLabel(zorunlu ? metin + QStringLiteral(" <span style='color:red'>*</span>") : metin, kutu_);
    izgara_->addWidget(l, satir_, 0);
    return l;
}

QLineEdit* KartKurucu::yazi(const QString& metin, const QString& alan, bool zorunlu)
{
    etiket(metin, zorunlu);
    auto* e = kart_->bind(new QLineEdit(kutu_), alan);
    e->setObjectName(alan);
    // Spans column 2 as well, so the box ends where the button of a picker row ends.
    izgara_->addWidget(e, satir_++, 1, 1, 2);
    return e;
}

QLineEdit* KartKurucu::secmeli(const QString& metin, const QString& alan, std::function<void()> secici,
                               bool zorunlu, QToolButton** dugme)
{
    etiket(metin, zorunlu);
    auto* e = kart_->bind(new QLineEdit(kutu_), alan);
    e->setObjectName(alan);
    // Typing is blocked, so secici has to write the field itself; the box then shows it through
    // the binding.
    e->setReadOnly(true);
    auto* b = ucNoktaDugmesi(kutu_);
    b->setObjectName(QStringLiteral("sec") + alan);
    // With kutu_ as context the connection ends when kutu_ is destroyed, and the handler can't run
    // after that.
    QObject::connect(b, &QToolButton::clicked, kutu_, std::move(secici));
    izgara_->addWidget(e, satir_, 1);
    // The box and its button share a row, so satir_ moves on only with the second of them.
    izgara_->addWidget(b, satir_++, 2);
    if (dugme) *dugme = b;
    return e;
}

void KartKurucu::tipGrupKodu(std::function<void()> tipSec, std::function<void()> grupSec)
{
    secmeli(QStringLiteral("Dokuman Tipi"), QStringLiteral("DOKUMANTIPI"), std::move(tipSec), true);
    secmeli(QStringLiteral("Dokuman Grubu"), QStringLiteral("DOKUMANGRUBU"), std::move(grupSec), true);
    yazi(QStringLiteral("Dokuman Kodu"), QStringLiteral("DOKUMANKODU"), true);
}

kivra::widgets::DateBox* KartKurucu::tarih(const QString& metin, const QString& alan, bool zorunlu)
{
    etiket(metin, zorunlu);
    auto* e = kart_->bind(new kivra::widgets::DateBox(kutu_), alan);
    e->setObjectName(alan);
    izgara_->addWidget(e, satir_++, 1);
    return e;
}

QSpinBox* KartKurucu::sayi(const QString& metin, const QString& alan)
{
    etiket(metin, false);
    auto* e = kart_->bind(new QSpinBox(kutu_), alan);
    e->setObjectName(alan);
    e->setRange(0, 99999);
    izgara_->addWidget(e, satir_++, 1);
    return e;
}

QPlainTextEdit* KartKurucu::not_(const QString& metin, const QString& alan)
{
    // Takes two rows, the caption above the box, each across columns 0 to 2.
    izgara_->addWidget(new QLabel(metin, kutu_), satir_++, 0, 1, 3);
    auto* e = kart_->bind(new QPlainTextEdit(kutu_), alan);
    e->setObjectName(alan);
    e->setMinimumHeight(60);
    izgara_->addWidget(e, satir_++, 0, 1, 3);
    return e;
}

// Needs a row laid before it and doesn't move satir_. A second call for the same row would land in
// the same cell. The returned label is the value, not the caption; it is not bound, so the caller
// has to keep its text current.
QLabel* KartKurucu::yanEtiket(const QString& metin)
{
    // Placed on the row just laid, in a column of its own.
    const int r = satir_ - 1;
    auto* kutu = new QWidget(kutu_);
    auto* l = new QHBoxLayout(kutu);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(metin, kutu));
    auto* deger = new QLabel(kutu);
    deger->setFrameShape(QFrame::StyledPanel);
    deger->setMinimumWidth(200);
    l->addWidget(deger, 1);
    izgara_->addWidget(kutu, r, 3);
    return deger;
}

QButtonGroup* KartKurucu::secenekler(const QString& baslik, const QString& alan,
                                     const QList<QPair<int, QString>>& kodlar, int sutunSayisi,
                                     QGroupBox** kutu)
{
    auto* k = new QGroupBox(baslik, kutu_);
    k->setObjectName(alan);
    auto* g = new QGridLayout(k);
    auto* grup = new QButtonGroup(k);
    for (int i = 0; i < kodlar.size(); ++i) {
        auto* r = new QRadioButton(kodlar.at(i).second, k);
        // The code serves as the button's id, so codes must differ within the group. QButtonGroup
        // takes -1 as a request to assign an id itself, which rules it out as a code.
        grup->addButton(r, kodlar.at(i).first);
        // Fills the box row by row: with three columns the fifth option, i = 4, goes to row 1,
        // column 1. sutunSayisi must be above zero because it divides.
        g->addWidget(r, i / sutunSayisi, i % sutunSayisi);
    }
    izgara_->addWidget(k, satir_++, 0, 1, 4);
    if (kutu) *kutu = k;
    // The checked button follows the field; a click writes the code (putting the record into edit).
    kart_->bindRadio(grup, alan);
    return grup;
}

// The control is neither bound nor named here. Adding it to the grid makes it a child of kutu_,
// which then owns it.
void KartKurucu::satirEkle(const QString& metin, QWidget* kontrol)
{
    etiket(metin, false);
    izgara_->addWidget(kontrol, satir_++, 1);
}

void KartKurucu::zorunluNotu()
{
    izgara_->addWidget(
        new QLabel(QStringLiteral("<span style='color:red'>*</span> Bu bölümlerin doldurulması zorunludur"),
                   kutu_),
        satir_++, 0, 1, 4);
}

// Uses no grid, so the caller must place the returned box. The box's accepted and rejected signals
// aren't connected here; closing the window is up to the two handlers.
QWidget* KartKurucu::tamamIptal(QWidget* pencere, std::function<void()> tamam, std::function<void()> iptal)
{
    auto* dugmeler = new QDialogButtonBox(pencere);
    QObject::connect(dugmeler->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole),
                     &QPushButton::clicked, dugmeler, std::move(tamam));
    QObject::connect(dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole),
                     &QPushButton::clicked, dugmeler, std::move(iptal));
    return dugmeler;
}
