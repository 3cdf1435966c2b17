/*
 * Shows the progress of a long job that runs on the same thread and lets the user cancel it. The
 * job calls Baslat() once, Ilerle() at each step, stopping when it returns false, and Bitir() at
 * the end.
 */
#include "TfrmProgress.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QProgressBar>

TfrmProgress::TfrmProgress(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("İlerleme Durumu"));
    yetkiDenetimiYok();
    konumSaklanmaz();

    auto* box = new QGroupBox(QStringLiteral("İlerleme Durumu"), this);
    auto* l = new QVBoxLayout(box);
    l->addWidget(new QLabel(QStringLiteral("Arama Durumu"), box));
    cubuk_ = new QProgressBar(box);
    cubuk_->setFormat(QStringLiteral("Arama..."));
    cubuk_->setTextVisible(true);
    cubuk_->setAlignment(Qt::AlignCenter);
    l->addWidget(cubuk_);
    iptalDugmesi_ = new QPushButton(QStringLiteral("İptal Et"), box);
    auto* dl = new QHBoxLayout;
    dl->addStretch(1);
    dl->addWidget(iptalDugmesi_);
    l->addLayout(dl);
    connect(iptalDugmesi_, &QPushButton::clicked, this, [this] {
        // Set before close(), so the cancel stands however the window closes.
        iptal_ = true;
        close();
    });
    govde()->addWidget(box);
    resize(420, 150);
}

void TfrmProgress::Baslat(int adet)
{
    iptal_ = false;
    // A count of 0, or a negative one raised to 0, gives the range 0 to 0, which Qt draws as a
    // busy indicator.
    cubuk_->setRange(0, qMax(0, adet));
    cubuk_->setValue(0);
    show();
    raise();
    QCoreApplication::processEvents();
}

bool TfrmProgress::Ilerle(int adim)
{
    if (!iptal_) cubuk_->setValue(qBound(cubuk_->minimum(), adim, cubuk_->maximum()));
    // The one thread of the program: let the window paint and take the user's click.
    QCoreApplication::processEvents();
    // Read after processEvents(), because the cancel click is handled inside that call.
    return !iptal_;
}

void TfrmProgress::Bitir()
{
    // Tells kapanirken() that this close is the normal end and not a cancel.
    bitiyor_ = true;
    if (isVisible()) close();
    bitiyor_ = false;
}

void TfrmProgress::kapanirken()
{
    // Closing the window while the job runs is a cancel too.
    if (!bitiyor_) iptal_ = true;
}
