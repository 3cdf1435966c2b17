#pragma once
#include <QDialog>

class QPushButton;

// The small window shown while a drawing loads, with the button that stops the loading.
class TfrmCadAktarim : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCadAktarim(QWidget* parent = nullptr);
    bool iptalEdildi() const { return iptal_; }
    QPushButton* iptalDugmesi() const { return dugme_; }
    // Shows the window centred over `uzerinde`.
    void ortalaGoster(QWidget* uzerinde);

private:
    QPushButton* dugme_;
    bool iptal_ = false;
};
