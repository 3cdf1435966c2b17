#pragma once
#include <QGroupBox>
#include <QVBoxLayout>

// Puts a list window's grid, which stands in the window's body, into a captioned box there.
inline QGroupBox* izgarayiKutula(QVBoxLayout* govde, QWidget* izgara, const QString& baslik)
{
    auto* kutu = new QGroupBox(baslik, izgara->parentWidget());
    const int yer = govde->indexOf(izgara);
    govde->removeWidget(izgara);
    auto* duzen = new QVBoxLayout(kutu);
    duzen->addWidget(izgara);
    govde->insertWidget(yer, kutu, 1);
    return kutu;
}
