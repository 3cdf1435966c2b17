/*
 * Shows a small frameless window with a cancel button; a click raises a flag that the loading code
 * can read through iptalEdildi(), and nothing here stops the work itself.
 */
#include "TfrmCadAktarim.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCadAktarim::TfrmCadAktarim(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TfrmCadAktarim"));
    setWindowTitle(QStringLiteral("Dosya Aktarılıyor..."));
    auto* kutu = new QVBoxLayout(this);
    kutu->setContentsMargins(18, 14, 18, 14);
    kutu->setSpacing(10);
    auto* yazi = new QLabel(QStringLiteral("Dosya Aktarılıyor..."), this);
    yazi->setAlignment(Qt::AlignCenter);
    yazi->setStyleSheet(QStringLiteral("font-weight: bold;"));
    dugme_ = new QPushButton(QStringLiteral("Aktarımı İptal Et...."), this);
    kutu->addWidget(yazi);
    kutu->addWidget(dugme_);
    setStyleSheet(QStringLiteral("TfrmCadAktarim { border: 1px solid palette(mid); }"));
    connect(dugme_, &QPushButton::clicked, this, [this] {
        iptal_ = true;
        dugme_->setEnabled(false);
    });
}

void TfrmCadAktarim::ortalaGoster(QWidget* uzerinde)
{
    // The same window can be shown again, so it starts uncancelled and with a live button.
    iptal_ = false;
    dugme_->setEnabled(true);
    adjustSize();
    resize(qMax(width(), 260), height());
    if (uzerinde) {
        const QPoint merkez = uzerinde->mapToGlobal(uzerinde->rect().center());
        // Half the size is taken off the centre, so the size must be settled first: a window of
        // 260 by 80 moves 130 left and 40 up.
        move(merkez - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}
