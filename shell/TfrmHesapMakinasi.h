/*
 * The window holds its calculator by value and lends it out only as a const reference, so outside
 * code can read its state but changes it only by way of the window's own buttons and keys.
 */
#pragma once
#include "KivraForm.h"

#include "platform/calculator/Calculator.h"

// The calculator (F9, "Hesap Makinası"): buttons and the keyboard drive one pocket calculator.
class TfrmHesapMakinasi : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmHesapMakinasi(QWidget* parent = nullptr);

    QLineEdit* ekran() const { return ekran_; }
    QPushButton* dugme(const QString& text) const;
    const kivra::calculator::Calculator& hesap() const { return hesap_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void bas(kivra::calculator::Calculator::Key key);
    void guncelle();

    kivra::calculator::Calculator hesap_;
    QLineEdit* ekran_;
    QLabel* bellek_;
    QList<QPushButton*> dugmeler_;
};
