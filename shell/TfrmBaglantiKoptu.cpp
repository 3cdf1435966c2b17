/*
 * Builds a small modal-style question with three radio buttons and reports the choice by its
 * index. No item is checked at first, and "Tamam" accepts even then, so a caller must be ready for
 * -1 from secim().
 */
#include "TfrmBaglantiKoptu.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmBaglantiKoptu::TfrmBaglantiKoptu(QWidget* parent) : QDialog(parent), items_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("frmBaglantiKoptu"));
    setWindowTitle(QStringLiteral("Bağlantı Kopması"));
    // With CustomizeWindowHint only the hints named here apply: a title bar without a close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Data Bağlantısı Koptu !"), this);
    auto* groupLayout = new QVBoxLayout(group);
    const QString texts[] = {QStringLiteral("Bağlantı Kurmayı Yeniden Dene"),
                             QStringLiteral("Programı Kapat"), QStringLiteral("Bağlantı Kurmasını Bekle")};
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(texts[i], group);
        // The loop index becomes the button's id, which secim() returns and sec() looks up;
        // reordering the texts changes the meaning of the results.
        items_->addButton(item, i);
        groupLayout->addWidget(item);
    }
    layout->addWidget(group);
    auto* ok = new QPushButton(QStringLiteral("Tamam"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    setMinimumWidth(320);
}

int TfrmBaglantiKoptu::secim() const
{
    return items_->checkedId();
}

void TfrmBaglantiKoptu::sec(int index)
{
    // An unknown index has no button and leaves the choice as it is.
    if (auto* b = items_->button(index)) b->setChecked(true);
}

void TfrmBaglantiKoptu::temizle()
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
    // clearing.
    items_->setExclusive(false);
    for (auto* b : items_->buttons())
        b->setChecked(false);
    items_->setExclusive(true);
}
