#pragma once
#include <QDialog>

class QRadioButton;
class QGroupBox;

// Asks how cells are inserted or deleted: four choices, the first preselected. The result kind:
// 0 shift horizontally, 1 shift vertically, 3 entire row, 2 entire column.
class TFeatureModifyForm : public QDialog
{
    Q_OBJECT
public:
    enum Islem { Ekle, Sil };
    explicit TFeatureModifyForm(Islem islem, QWidget* parent = nullptr);
    int secilen() const;
    QRadioButton* secenek(int i) const { return secenekler_[i]; }
    QGroupBox* grup() const { return grup_; }

private:
    QGroupBox* grup_;
    QRadioButton* secenekler_[4];
};
