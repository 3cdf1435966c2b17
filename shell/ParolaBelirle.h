#pragma once
#include <QDialog>

class QLineEdit;

// "Parola Belirle": a new password typed twice. Tamam accepts only a non-empty password typed the
// same both times; Parola() is read after acceptance.
class ParolaBelirle : public QDialog
{
    Q_OBJECT
public:
    explicit ParolaBelirle(QWidget* parent = nullptr);

    QLineEdit* edParola;
    QLineEdit* edTekrar;
    QString Parola() const;
    void tamam();
    void temizle();
};

// Checks a new password and its repeat; tells the user what is wrong and returns false.
bool yeniParolaUygun(const QString& parola, const QString& tekrar);
