/*
 * Edits one cheque or note line that the caller hands over in Satir before showing the window.
 * Both pages are built once in the constructor; each showing selects one by EvrakTuru, asks
 * ticari::giris how the line is to be entered, and ties that page's controls to the line. The line
 * can then leave in three ways: kaydet posts it and sets OnayOK, iptalEt cancels it, and cikis
 * closes with it still pending. portfoydenSec fills it from an item chosen in the portfolio
 * window.
 */
#include "TfrmCekSenetIslemleri.h"
#include "TfrmPortfoyCekSenet.h"
#include "rules/TicariKurallari.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using kivra::db::DataSet;

TfrmCekSenetIslemleri::TfrmCekSenetIslemleri(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmCekSenetIslemleri"));
    setWindowTitle(QStringLiteral("Çek-Senet Giriş Çıkış İşlemleri"));
    // The line belongs to the calling window: leaving with "Çıkış..." keeps it pending there.
    yalnizCikistaSor();
    araCubugu();

    sayfalar_ = new QTabWidget(this);
    cekPortfoy_ = new QPushButton(QStringLiteral("Müşteri Çek Porföyündek Çeklerden Seçim Yapınız"), this);
    senetPortfoy_ =
        new QPushButton(QStringLiteral("Müşteri Senet Porföyündek Senetlerden Seçim Yapınız"), this);
    connect(cekPortfoy_, &QPushButton::clicked, this, &TfrmCekSenetIslemleri::portfoydenSec);
    connect(senetPortfoy_, &QPushButton::clicked, this, &TfrmCekSenetIslemleri::portfoydenSec);
    sayfalar_->addTab(sayfa({{"EVRAKNNO", "Evrak No"},
                             {"TARIH", "Tarih"},
                             {"VADE", "Vade"},
                             {"TUTAR", "Tutar"},
                             {"PARABIRIMI", "Para Birimi"},
                             {"CEKKESEN", "Çeki Hazırlayan"},
                             {"KESIDE", "Keside Eden"},
                             {"BANKASUBE", "Banka Adı-Şube"},
                             {"ACIKLAMA", "Açıklama"}},
                            {"MUSTERICEKI", "Müşteri Çeki"}, cekPortfoy_, cekAlanlari_),
                      QStringLiteral("Çek"));
    sayfalar_->addTab(sayfa({{"EVRAKNNO", "Evrak No"},
                             {"TARIH", "Tarih"},
                             {"VADE", "Vade"},
                             {"TUTAR", "Tutar"},
                             {"PARABIRIMI", "Para Birimi"},
                             {"SENETHAZIRLAYAN", "Senedi Hazırlayan"},
                             {"KESIDE", "Keside Eden"},
                             {"ACIKLAMA", "Açıklama"}},
                            {"MUSTERISENETI", "Müşteri Senedi"}, senetPortfoy_, senetAlanlari_),
                      QStringLiteral("Senet"));
    govde()->addWidget(sayfalar_, 1);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto* kaydetDugmesi = new QPushButton(QStringLiteral("Kaydet"), this);
    auto* iptalDugmesi = new QPushButton(QStringLiteral("İptal Et"), this);
    connect(kaydetDugmesi, &QPushButton::clicked, this, &TfrmCekSenetIslemleri::kaydet);
    connect(iptalDugmesi, &QPushButton::clicked, this, &TfrmCekSenetIslemleri::iptalEt);
    dugmeler->addWidget(kaydetDugmesi);
    dugmeler->addWidget(iptalDugmesi);
    govde()->addLayout(dugmeler);
    resize(560, 470);
}

// Builds a page from pairs of field name and caption and records each control in kontroller, where
// gosterilirken and alan find it later. The name alone decides the control: TARIH and VADE get a
// date box, TUTAR an amount box, everything else a line edit. A further date or amount field must
// therefore be added to these tests too.
QWidget* TfrmCekSenetIslemleri::sayfa(const QList<QPair<const char*, const char*>>& alanlar,
                                      QPair<const char*, const char*> musteriAlani, QPushButton* portfoy,
                                      QList<Alan>& kontroller)
{
    auto* w = new QWidget(sayfalar_);
    auto* f = new QFormLayout(w);
    f->addRow(portfoy);
    for (const auto& [ad, baslik] : alanlar) {
        const QString alan = QString::fromLatin1(ad);
        QWidget* k;
        if (alan == QLatin1String("TARIH") || alan == QLatin1String("VADE")) {
            k = new kivra::widgets::DateBox(w);
        } else if (alan == QLatin1String("TUTAR")) {
            auto* sayi = new QDoubleSpinBox(w);
            // A QDoubleSpinBox stops at 99.99 unless given a range; the lower bound of 0 keeps
            // negative amounts out.
            sayi->setRange(0, 1e12);
            sayi->setDecimals(2);
            sayi->setGroupSeparatorShown(true);
            k = sayi;
        } else {
            k = new QLineEdit(w);
        }
        // Captions contain Turkish letters and must be read as UTF-8, while the field names are
        // plain ASCII.
        f->addRow(QString::fromUtf8(baslik), k);
        kontroller << Alan{alan, k};
    }
    auto* musteri = new QCheckBox(QString::fromUtf8(musteriAlani.second), w);
    // Whose cheque or note it is follows from how it was entered.
    musteri->setEnabled(false);
    f->addRow(QString(), musteri);
    kontroller << Alan{QString::fromLatin1(musteriAlani.first), musteri};
    return w;
}

// Names such as VADE exist on both pages, so only the page of the current EvrakTuru is searched. A
// field that page lacks gives null, for example BANKASUBE when the line is a note.
QWidget* TfrmCekSenetIslemleri::alan(const QString& ad) const
{
    for (const Alan& a : EvrakTuru == ticari::EvrakCek ? cekAlanlari_ : senetAlanlari_)
        if (a.ad == ad) return a.kontrol;
    return nullptr;
}

void TfrmCekSenetIslemleri::gosterilirken()
{
    if (!Satir || !Satir->isOpen()) {
        close();
        return;
    }
    const bool cek = EvrakTuru == ticari::EvrakCek;
    const ticari::Giris g = ticari::giris(KaynakSecimi, Islem);
    // The check box for this field is disabled, so the value is written to the line here.
    Satir->setValue(cek ? QStringLiteral("MUSTERICEKI") : QStringLiteral("MUSTERISENETI"), g.musteri);
    sayfalar_->setTabVisible(0, cek);
    sayfalar_->setTabVisible(1, !cek);
    sayfalar_->setCurrentIndex(cek ? 0 : 1);
    cekPortfoy_->setVisible(cek && g.portfoy);
    senetPortfoy_->setVisible(!cek && g.portfoy);

    // The fields are bound to this line, locked when it comes from the portfolio.
    delete kart_;
    // The lock is set or lifted at every showing because the controls outlive it: a typed line
    // that follows a portfolio line must become editable again.
    for (const Alan& a : cek ? cekAlanlari_ : senetAlanlari_) {
        if (auto* e = qobject_cast<QLineEdit*>(a.kontrol)) e->setReadOnly(g.portfoy);
        if (auto* e = qobject_cast<QAbstractSpinBox*>(a.kontrol)) e->setReadOnly(g.portfoy);
    }
    // A new binding is made each time, since Satir may be a different data set from the one of the
    // previous showing.
    kart_ = new kivra::widgets::CardBinding(Satir, this);
    for (const Alan& a : cek ? cekAlanlari_ : senetAlanlari_)
        kart_->bind(a.kontrol, a.ad);
}

bool TfrmCekSenetIslemleri::kaydet()
{
    if (!Satir) return false;
    if (!kivra::db::postAlone(Satir)) return false;
    // Set only after the post has succeeded; iptalEt and cikis leave it as it was.
    OnayOK = 1;
    close();
    return true;
}

void TfrmCekSenetIslemleri::iptalEt()
{
    // Only a line still being edited is cancelled; one that is already posted stays.
    if (Satir && Satir->isEditing()) Satir->cancel();
    close();
}

void TfrmCekSenetIslemleri::cikis()
{
    close();
}

void TfrmCekSenetIslemleri::portfoydenSec()
{
    if (!Satir || !Satir->isEditing()) return;
    const bool cek = EvrakTuru == ticari::EvrakCek;
    auto* p = Dmo->form<TfrmPortfoyCekSenet>();
    // The numbering differs from EvrakTuru: a cheque is 2 there but 1 here, and a note is 1 there
    // but 2 here, so EvrakTuru must not be passed straight on.
    p->GirisModu = cek ? 1 : 2;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    // Neither page has a control for PORTFOYID; this is where the line gets its link to the chosen
    // portfolio item.
    Satir->setValue(QStringLiteral("PORTFOYID"), p->PortfoyID);
    Satir->setValue(QStringLiteral("VADE"), p->Vade);
    Satir->setValue(QStringLiteral("TUTAR"), p->Tutar);
    // The portfolio row's currency: the locked line could not be given another.
    Satir->setValue(QStringLiteral("PARABIRIMI"), p->ParaBirimi.left(5));
    if (cek) {
        Satir->setValue(QStringLiteral("BANKASUBE"), p->BankaSube);
        Satir->setValue(QStringLiteral("CEKKESEN"), p->CekKesen);
    } else {
        // The portfolio window returns the issuer in CekKesen for notes as well, and a note has
        // its own field for it. The note page has no bank field, so BankaSube is not used.
        Satir->setValue(QStringLiteral("SENETHAZIRLAYAN"), p->CekKesen);
    }
}
