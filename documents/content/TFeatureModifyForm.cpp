/*
 * Builds a small dialog with four exclusive choices for inserting or deleting cells and translates
 * the checked one into a result kind.
 */
#include "TFeatureModifyForm.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

// Insert and delete share one layout; the operation changes only the title, the group caption and
// the first choice.
TFeatureModifyForm::TFeatureModifyForm(Islem islem, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FeatureModifyForm"));
    const bool ekle = islem == Ekle;
    setWindowTitle(ekle ? QStringLiteral("Insert") : QStringLiteral("Delete"));
    auto* l = new QVBoxLayout(this);
    grup_ = new QGroupBox(ekle ? QStringLiteral("Insert") : QStringLiteral("Delete"), this);
    auto* g = new QVBoxLayout(grup_);
    const QString metinler[4] = {
        ekle ? QStringLiteral("Shift cells right") : QStringLiteral("Shift cells left"),
        QStringLiteral("Shift cells top"), QStringLiteral("Entire row"), QStringLiteral("Entire column")};
    for (int i = 0; i < 4; ++i) {
        secenekler_[i] = new QRadioButton(metinler[i], grup_);
        g->addWidget(secenekler_[i]);
    }
    secenekler_[0]->setChecked(true);
    l->addWidget(grup_);
    auto* dugmeler = new QDialogButtonBox(this);
    dugmeler->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    dugmeler->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(dugmeler);
    adjustSize();
    setMinimumWidth(qMax(width(), 240));
    // Centres the dialog on the usable screen area, after adjustSize has given it its size.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// The results do not follow the button order: "Entire row" at index 2 returns 3 and "Entire
// column" at index 3 returns 2. The first button needs no test, as it is what remains.
int TFeatureModifyForm::secilen() const
{
    if (secenekler_[1]->isChecked()) return 1;
    if (secenekler_[2]->isChecked()) return 3;
    if (secenekler_[3]->isChecked()) return 2;
    return 0;
}
