/*
 * Builds a form for page settings and converts between its widgets and a PageSettings value.
 * setSettings fills the widgets and settings() reads them back, so nothing is stored apart from
 * what the widgets show. The combo boxes carry the Qt enum values as item data, which keeps the
 * conversion independent of the captions.
 */
#include "PageSetupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace kivra::diagram
{

PageSetupDialog::PageSetupDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sayfa Ayarları"));
    auto* form = new QFormLayout(this);
    paper_ = new QComboBox(this);
    // A4 comes first because setSettings falls back to index 0.
    for (auto id : {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter, QPageSize::Legal})
        paper_->addItem(QPageSize::name(id), int(id));
    orientation_ = new QComboBox(this);
    orientation_->addItem(QStringLiteral("Dikey"), int(QPageLayout::Portrait));
    orientation_->addItem(QStringLiteral("Yatay"), int(QPageLayout::Landscape));
    form->addRow(QStringLiteral("Kağıt"), paper_);
    form->addRow(QStringLiteral("Yön"), orientation_);
    // The order left, top, right, bottom is shared with setSettings and settings(), which use the
    // same indexes into margins_.
    const char* names[] = {"Sol Kenar (mm)", "Üst Kenar (mm)", "Sağ Kenar (mm)", "Alt Kenar (mm)"};
    for (int i = 0; i < 4; ++i) {
        margins_[i] = new QDoubleSpinBox(this);
        // Values outside the range are clamped by the spin box: a margin of 100 mm would show as
        // 80.
        margins_[i]->setRange(0, 80);
        form->addRow(QString::fromUtf8(names[i]), margins_[i]);
    }
    fit_ = new QCheckBox(QStringLiteral("Tek Sayfaya Sığdır"), this);
    form->addRow(fit_);
    title_ = new QLineEdit(this);
    form->addRow(QStringLiteral("Başlık"), title_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("İptal"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void PageSetupDialog::setSettings(const PageSettings& s)
{
    // findData gives -1 for a paper that is not offered, such as B5; A4 is then selected, and
    // settings() returns A4.
    const int p = paper_->findData(int(s.paper));
    paper_->setCurrentIndex(p < 0 ? 0 : p);
    orientation_->setCurrentIndex(orientation_->findData(int(s.orientation)));
    margins_[0]->setValue(s.marginsMm.left());
    margins_[1]->setValue(s.marginsMm.top());
    margins_[2]->setValue(s.marginsMm.right());
    margins_[3]->setValue(s.marginsMm.bottom());
    fit_->setChecked(s.fitToPage);
    title_->setText(s.title);
}

PageSettings PageSetupDialog::settings() const
{
    PageSettings s;
    s.paper = QPageSize::PageSizeId(paper_->currentData().toInt());
    s.orientation = QPageLayout::Orientation(orientation_->currentData().toInt());
    s.marginsMm =
        QMarginsF(margins_[0]->value(), margins_[1]->value(), margins_[2]->value(), margins_[3]->value());
    s.fitToPage = fit_->isChecked();
    s.title = title_->text();
    return s;
}

} // namespace kivra::diagram
