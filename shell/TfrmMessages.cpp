/*
 * Shows a small message box with three selectable text lines and one button. The labels are
 * created once; satirlar() replaces their texts, refits the box and places it, so it is called
 * before each showing.
 */
#include "TfrmMessages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmMessages::TfrmMessages(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMessages"));
    setWindowTitle(QStringLiteral("Mesaj..."));
    // With CustomizeWindowHint and only the title hint, the title bar has no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);
    row->addWidget(picture);
    auto* text = new QVBoxLayout;
    // The loop variable is a reference to the pointer, so each new label is stored in lines_.
    for (auto*& line : lines_) {
        line = new QLabel(this);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->addWidget(line);
    }
    row->addLayout(text, 1);
    layout->addLayout(row);
    auto* ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmMessages::satirlar(const QString& satir1, const QString& satir2, const QString& satir3)
{
    lines_[0]->setText(satir1);
    lines_[1]->setText(satir2);
    lines_[2]->setText(satir3);
    // The size must be settled before rect() is used for centring. An owner centred at (500, 400)
    // and a 300 x 160 box give (500 - 149, 400 - 79) = (351, 321).
    adjustSize();
    // Centred on the window that asked.
    if (QWidget* owner = QApplication::activeWindow(); owner && owner != this)
        move(owner->geometry().center() - rect().center());
}

QStringList TfrmMessages::metinler() const
{
    return {lines_[0]->text(), lines_[1]->text(), lines_[2]->text()};
}
