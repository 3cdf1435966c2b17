/*
 * Puts a window of buttons and keyboard input around a calculator object that does all the
 * arithmetic. Clicks and the special keys go through bas() as key codes, typed characters go to
 * the calculator as text, and each path ends in guncelle(), which copies its state to the screen.
 * The widgets hold no number of their own.
 */
#include "TfrmHesapMakinasi.h"

#include <QKeyEvent>

using Key = kivra::calculator::Calculator::Key;

TfrmHesapMakinasi::TfrmHesapMakinasi(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmHesapMakinasi"));
    setWindowTitle(QStringLiteral("Hesap Makinası"));
    yetkiDenetimiYok();
    konumSaklanmaz();

    auto* ust = new QHBoxLayout;
    bellek_ = new QLabel(this);
    bellek_->setFixedWidth(18);
    ekran_ = new QLineEdit(this);
    ekran_->setReadOnly(true);
    ekran_->setAlignment(Qt::AlignRight);
    // The display must not take the focus, or it would receive the keys meant for keyPressEvent().
    ekran_->setFocusPolicy(Qt::NoFocus);
    QFont f = ekran_->font();
    f.setPointSize(f.pointSize() + 6);
    ekran_->setFont(f);
    ust->addWidget(bellek_);
    ust->addWidget(ekran_, 1);
    govde()->addLayout(ust);

    struct Tus {
        const char* text;
        Key key;
        int row, col;
    };
    // Caption, calculator key, row and column. The captions are what dugme() searches by, and the
    // last row fills only columns 3 and 4.
    const Tus tuslar[] = {
        {"MC", Key::MemoryClear, 0, 0}, {"MR", Key::MemoryRecall, 0, 1},
        {"M+", Key::MemoryAdd, 0, 2},   {"M-", Key::MemorySubtract, 0, 3},
        {"←", Key::Backspace, 0, 4},    {"7", Key::D7, 1, 0},
        {"8", Key::D8, 1, 1},           {"9", Key::D9, 1, 2},
        {"÷", Key::Divide, 1, 3},       {"CE", Key::ClearEntry, 1, 4},
        {"4", Key::D4, 2, 0},           {"5", Key::D5, 2, 1},
        {"6", Key::D6, 2, 2},           {"×", Key::Multiply, 2, 3},
        {"C", Key::Clear, 2, 4},        {"1", Key::D1, 3, 0},
        {"2", Key::D2, 3, 1},           {"3", Key::D3, 3, 2},
        {"-", Key::Subtract, 3, 3},     {"√", Key::Sqrt, 3, 4},
        {"0", Key::D0, 4, 0},           {"±", Key::Negate, 4, 1},
        {",", Key::Point, 4, 2},        {"+", Key::Add, 4, 3},
        {"%", Key::Percent, 4, 4},      {"1/x", Key::Reciprocal, 5, 3},
        {"=", Key::Equals, 5, 4},
    };
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    for (const Tus& t : tuslar) {
        auto* b = new QPushButton(QString::fromUtf8(t.text), this);
        b->setFocusPolicy(Qt::NoFocus); // keys go to the window, never to a button
        b->setAutoDefault(false);
        b->setMinimumSize(52, 36);
        // Copied for the lambda, which runs long after the loop variable and the table are gone.
        const Key key = t.key;
        connect(b, &QPushButton::clicked, this, [this, key] { bas(key); });
        grid->addWidget(b, t.row, t.col);
        dugmeler_ << b;
    }
    govde()->addLayout(grid);
    // Since neither the display nor the buttons accept the focus, the window itself has to.
    setFocusPolicy(Qt::StrongFocus);
    // Shows the calculator's initial display before any key is pressed.
    guncelle();
    resize(320, 320);
}

// Needs the exact caption: division is found as "÷", not "/". Returns null when no button has the
// text.
QPushButton* TfrmHesapMakinasi::dugme(const QString& text) const
{
    for (QPushButton* b : dugmeler_)
        if (b->text() == text) return b;
    return nullptr;
}

void TfrmHesapMakinasi::bas(Key key)
{
    hesap_.press(key);
    guncelle();
}

void TfrmHesapMakinasi::guncelle()
{
    ekran_->setText(hesap_.display());
    // The "M" stands for as long as the calculator reports a stored memory value.
    bellek_->setText(hesap_.hasMemory() ? QStringLiteral("M") : QString());
}

void TfrmHesapMakinasi::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    switch (event->key()) {
    // Keys without a printable character of their own are handled by code; Enter on the main block
    // and on the number pad both mean "=".
    case Qt::Key_Return:
    case Qt::Key_Enter:
        bas(Key::Equals);
        return;
    case Qt::Key_Backspace:
        bas(Key::Backspace);
        return;
    case Qt::Key_Delete:
        bas(Key::ClearEntry);
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        break;
    }
    // Only a single character from this set reaches the calculator, as typed, comma and point
    // alike. Everything else, such as arrows with their empty text, goes on to the base class.
    if (t.size() == 1 && QStringLiteral("0123456789,.+-*/=%").contains(t.at(0))) {
        hesap_.type(t);
        guncelle();
        return;
    }
    KivraForm::keyPressEvent(event);
}
