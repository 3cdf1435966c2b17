#pragma once
#include <QDialog>

class QButtonGroup;

// "Bağlantı Kopması": asks what to do after the connection to the company database was lost.
class TfrmBaglantiKoptu : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmBaglantiKoptu(QWidget* parent = nullptr);
    // Index of the chosen item (0 retry, 1 close the program, 2 wait), -1 when none was chosen.
    int secim() const;
    void sec(int index);
    void temizle();

private:
    QButtonGroup* items_;
};
