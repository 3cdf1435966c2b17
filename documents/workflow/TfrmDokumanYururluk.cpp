/*
 * Lets the person of a document's pending step forward, return, hold or cancel it, and routes an
 * editor's hand-over by table name to this dialog or to its revision twin. devral keeps a pointer
 * to the hand-over, shows the window and returns the stored outcome once it closes. In between,
 * tamam turns the chosen option and the note into a request for the step engine, and the engine's
 * answer decides whether the window stays open, closes with a result or counts as cancelled.
 */
#include "TfrmDokumanYururluk.h"
#include "TfrmDokumnRevizyonSureci.h"

#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace dokuman;

namespace
{
// One "Tamam" per editor that can hand over, by format code.
const char* const kTamamAdlari[] = {"cxEdit",  "cxFlow",  "cxFoto",    "cxCAD",
                                    "cxVideo", "cxTablo", "cxDiagram", "cxPDF"};

// The step dialog the editors reach.
class GecerlilikAdimlari : public AdimDiyaloglari
{
public:
    DevirSonucu devret(const EditorDevri& devri) override
    {
        if (devri.tablo == QLatin1String("DOKUMANLAR"))
            return Dmo->form<TfrmDokumanYururluk>()->devral(devri);
        if (devri.tablo == QLatin1String("DOKUMANREVIZYON"))
            return Dmo->form<TfrmDokumnRevizyonSureci>()->devral(devri);
        // A hand-over for another table opens no dialog and gets the same empty result as a
        // cancelled one.
        return {};
    }
};
} // namespace

void gecerlilikAdimlariniKur()
{
    // The registration receives a pointer, so the object is static and outlives this call.
    static GecerlilikAdimlari adimlar;
    adimDiyaloglariniKur(&adimlar);
}

TfrmDokumanYururluk::TfrmDokumanYururluk(QWidget* parent)
    : TfrmDokumanYururluk(QStringLiteral("Dokuman Yürürlük Süreci"), parent)
{
    setObjectName(QStringLiteral("frmDokumanYururluk"));
}

TfrmDokumanYururluk::TfrmDokumanYururluk(const QString& baslik, QWidget* parent) : KivraForm(0, parent)
{
    setWindowTitle(baslik);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setSizeGripEnabled(false);
    yetkiDenetimiYok();
    konumSaklanmaz();

    auto* kutu = new QGroupBox(QStringLiteral("Dokuman Süreci"), this);
    auto* secenekler = new QVBoxLayout(kutu);
    R = new QButtonGroup(this);
    const QStringList metinler{QStringLiteral("Sonraki Sürece İlet...."),
                               QStringLiteral("Önceki Sürece İade Et..."), QStringLiteral("Beklemeye Al..."),
                               QStringLiteral("İptal Et...")};
    // The index becomes the button id, and tamam casts that id to SurecIslemi. The order of the
    // captions must therefore match the enum: the third caption has id 2, the hold action.
    for (int i = 0; i < metinler.size(); ++i) {
        auto* r = new QRadioButton(metinler.at(i), kutu);
        R->addButton(r, i);
        secenekler->addWidget(r);
    }
    R->button(0)->setChecked(true);
    govde()->addWidget(kutu);

    govde()->addWidget(new QLabel(QStringLiteral("Açıklama"), this));
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Aciklama"));
    govde()->addWidget(memo_, 1);

    auto* dugmeler = new QHBoxLayout;
    for (const char* ad : kTamamAdlari) {
        auto* b = new QPushButton(QStringLiteral("Tamam"), this);
        b->setObjectName(QString::fromLatin1(ad));
        // The position in kTamamAdlari is the format code that gosterilirken compares with, so
        // code 7 shows the eighth button, cxPDF. Until then all of them are hidden.
        b->setVisible(false);
        // Otherwise Enter in the dialog could press the button and send the step.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, &TfrmDokumanYururluk::tamam);
        dugmeler->addWidget(b);
        tamamlar_ << b;
    }
    dugmeler->addStretch(1);
    iptal_ = new QPushButton(QStringLiteral("İptal"), this);
    iptal_->setObjectName(QStringLiteral("btnIptal"));
    iptal_->setAutoDefault(false);
    connect(iptal_, &QPushButton::clicked, this, &TfrmDokumanYururluk::reject);
    dugmeler->addWidget(iptal_);
    govde()->addLayout(dugmeler);
    resize(420, 340);
}

QPushButton* TfrmDokumanYururluk::tamamDugmesi() const
{
    // isHidden looks at the button's own flag, so the answer is right even while the dialog itself
    // is not on screen. isVisible would be false then.
    for (auto* b : tamamlar_)
        if (!b->isHidden()) return b;
    return nullptr;
}

DevirSonucu TfrmDokumanYururluk::devral(const EditorDevri& devri)
{
    devri_ = &devri;
    KayitID = devri.id;
    DokumanFormati = devri.format;
    GirisModu = devri.girisModu;
    sonuc_ = {};
    yetkiyleAc(this);
    // The pointer refers to the caller's object and must not survive the call. Once it is null,
    // tamam falls back to reject.
    devri_ = nullptr;
    return sonuc_;
}

void TfrmDokumanYururluk::gosterilirken()
{
    OnayOK = 1;
    sonuc_ = {};
    memo_->clear();
    // Only the "Tamam" of the handing-over editor; another code keeps the buttons as they were.
    if (DokumanFormati >= 0 && DokumanFormati < tamamlar_.size())
        for (int i = 0; i < tamamlar_.size(); ++i)
            tamamlar_.at(i)->setVisible(i == DokumanFormati);
}

void TfrmDokumanYururluk::reject()
{
    // "İptal", Esc or any other way out: nothing is changed, logged or stamped.
    OnayOK = 0;
    sonuc_ = {};
    KivraForm::reject();
}

bool TfrmDokumanYururluk::talepHazirla(SurecIslemTalebi&)
{
    return true;
}

void TfrmDokumanYururluk::tamam()
{
    if (!devri_) {
        reject();
        return;
    }
    SurecIslemTalebi t;
    t.dokumanId = devri_->id;
    // Mode 1 is passed on as it is, while all others, 4 included, become 2. The revision dialog
    // overwrites this in talepHazirla.
    t.girisModu = devri_->girisModu == 1 ? 1 : 2;
    // checkedId gives -1 when nothing is checked; the bound turns that into 0, forward, and keeps
    // the cast within the four options.
    t.islem = SurecIslemi(qBound(0, R->checkedId(), 3));
    t.kullanici = Dmo->Oturum.KullaniciSicilNo;
    t.aciklama = memo_->toPlainText();
    t.yuklenen = okunanAdimAlanlari(devri_->okunanAdim);
    t.icerik = devri_->icerik;
    t.imzala = devri_->imzala;
    // Called after the common fields are set, because an override may read the action and the user
    // from the request. On false the engine is not called and the dialog stays open.
    if (!talepHazirla(t)) return;
    SurecMotoru motor;
    const SurecIslemSonucu s = motor.islemYap(t);
    switch (s.durum) {
    case SurecIslemSonucu::IlkSurec:
    case SurecIslemSonucu::Hata:
        // The dialog stays open: the user may choose again or leave with "İptal".
        Dmo->Mesaj(s.mesaj);
        return;
    case SurecIslemSonucu::Tamam:
        Dmo->Mesaj(s.mesaj);
        // The second value is true just for a forward; a return, hold or cancel gives {true,
        // false}.
        sonuc_ = {true, t.islem == SurecIslemi::Ilet};
        break;
    default:
        // Not this user's step, or the row moved on: nothing was written. The creator's and the
        // requester's own editor stays open with what was typed; an approver's closes and he opens the
        // document again.
        Dmo->Mesaj(s.mesaj);
        // Tests the mode of the hand-over, because the request may hold a mapped one: a 4 has
        // become 2 there in the validity dialog.
        if (devri_->girisModu == 1 || devri_->girisModu == 4) {
            reject();
            return;
        }
        sonuc_ = {true, false};
        break;
    }
    OnayOK = 1;
    KivraForm::accept();
}
