/*
 * Takes a new password typed twice and closes with acceptance only when both entries pass
 * yeniParolaUygun. The accept button leads to tamam rather than straight to accept, so a refused
 * entry leaves the dialog open with its text. The check is a free function that reports through
 * the global Dmo, which must exist before it is called.
 */
#include "ParolaBelirle.h"
#include "Dmo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

bool yeniParolaUygun(const QString& parola, const QString& tekrar)
{
    // Emptiness is tested first, since two empty fields would pass the comparison below. Nothing
    // is trimmed: "abc" and "abc " count as different.
    if (parola.isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Parola Boş Bırakılamaz..."));
        return false;
    }
    if (parola != tekrar) {
        Dmo->Mesaj(QStringLiteral("Parola ile Parola Tekrarı Aynı Değil...Tekrar Deneyiniz..."));
        return false;
    }
    return true;
}

ParolaBelirle::ParolaBelirle(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Parola Belirle"));
    auto* form = new QFormLayout(this);
    edParola = new QLineEdit(this);
    edTekrar = new QLineEdit(this);
    for (auto* e : {edParola, edTekrar}) {
        e->setEchoMode(QLineEdit::Password);
        e->setMinimumWidth(220);
    }
    form->addRow(QStringLiteral("Parola"), edParola);
    form->addRow(QStringLiteral("Parola Tekrarı"), edTekrar);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &ParolaBelirle::tamam);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

QString ParolaBelirle::Parola() const
{
    return edParola->text();
}

void ParolaBelirle::tamam()
{
    if (yeniParolaUygun(edParola->text(), edTekrar->text())) accept();
}

void ParolaBelirle::temizle()
{
    edParola->clear();
    edTekrar->clear();
    edParola->setFocus();
}
