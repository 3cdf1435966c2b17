#pragma once
#include "PageSettings.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QCheckBox;
class QLineEdit;

namespace kivra::diagram
{

// The page settings of a printed diagram: paper, orientation, margins, fit to one page and title.
class PageSetupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PageSetupDialog(QWidget* parent = nullptr);
    void setSettings(const PageSettings& settings);
    PageSettings settings() const;

private:
    QComboBox* paper_;
    QComboBox* orientation_;
    QDoubleSpinBox* margins_[4];
    QCheckBox* fit_;
    QLineEdit* title_;
};

} // namespace kivra::diagram
