/*
 * Stops an editor's print until the person has given a reason and the print has been logged. The
 * installed gate checks the print right, loads the editor's request into the dialog, shows it and
 * turns OnayOK into its yes or no. Showing resets the choice and fills the labels from the public
 * inputs; confirming gathers those same inputs into a new request and saves it. The inputs must
 * therefore be set before the window is shown.
 */
#include "TfrmDokumanYazici.h"
#include "KartParcalari.h"

#include "documents/workflow/rules/DokumanFormati.h"
#include "documents/workflow/rules/EditorDevri.h"
#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace dokuman;

void yazdirmaKapisiniKurulu()
{
    yazdirmaKapisiniKur([](const YazdirmaBilgisi& bilgi) {
        // The person printing is the one logged in, whatever the editor filled in.
        const QString sicil = Dmo->Oturum.KullaniciSicilNo;
        // A super user skips the right check. For others it runs on the type and group as the
        // editor sent them, before doldur() cuts them to 10 characters.
        if (Dmo->Oturum.SuperKullanici != 1 &&
            !yazdirmaYetkisi(bilgi.dokumanTipi, bilgi.dokumanGrubu, sicil)) {
            Dmo->Mesaj(QStringLiteral("Bu Dokumanı Yazdırma Yetkiniz Bulunmamaktadır..."));
            return false;
        }
        auto* w = Dmo->form<TfrmDokumanYazici>();
        w->doldur(bilgi);
        // Must follow doldur(), which puts the editor's own person into SicilNo; in the other
        // order that person would be shown and logged.
        w->SicilNo = sicil.left(15);
        yetkiyleAc(w);
        return w->OnayOK == 1;
    });
}

TfrmDokumanYazici::TfrmDokumanYazici(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmDokumanYazici"));
    setWindowTitle(QStringLiteral("Dokuman Yazdırma"));
    // Logging a print needs no right of its own, and the dialog keeps no position.
    yetkiDenetimiYok();
    konumSaklanmaz();
    araCubugu(); // "Yardım..." and "Çıkış..."
    auto* bilgi = new QGroupBox(this);
    auto* izgara = new QGridLayout(bilgi);
    int satir = 0;
    for (const auto& [ad, etiket] :
         QList<QPair<QString, QString>>{{QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                                        {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                                        {QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                                        {QStringLiteral("FORMAT"), QStringLiteral("Format")},
                                        {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                                        {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                                        {QStringLiteral("REVTARIHI"), QStringLiteral("Revizyon Tarihi")},
                                        {QStringLiteral("REVNO"), QStringLiteral("Revizyon No")},
                                        {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                                        {QStringLiteral("YAZDIRAN"), QStringLiteral("Yazdıran")}}) {
        auto* deger = new QLabel(bilgi);
        deger->setObjectName(ad);
        deger->setFrameShape(QFrame::StyledPanel);
        deger->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // gosterilirken() looks the labels up by these names through operator[], which inserts a
        // null pointer for a name it does not find, so a renamed or removed entry here would crash
        // the setText() there.
        alanlar_.insert(ad, deger);
        izgara->addWidget(new QLabel(etiket, bilgi), satir, 0);
        izgara->addWidget(deger, satir++, 1);
    }
    izgara->setColumnStretch(1, 1);
    govde()->addWidget(bilgi);

    auto* nedenKutusu = new QGroupBox(QStringLiteral("Yazdırma Nedeni"), this);
    auto* nedenIzgara = new QGridLayout(nedenKutusu);
    neden_ = new QButtonGroup(this);
    const QStringList nedenler{QStringLiteral("Dağıtım"), QStringLiteral("Kontrol Etmek"),
                               QStringLiteral("Orginal İmza İçin"), QStringLiteral("Çalışma İçin")};
    for (int i = 0; i < nedenler.size(); ++i) {
        auto* r = new QRadioButton(nedenler.at(i), nedenKutusu);
        // The index becomes the button id and so the reason number handed to yazdirmaKaydet(); the
        // print list's query reads 0 to 3 in this same order, so new reasons go at the end. With
        // two columns, number 3 lands in row 1, column 1.
        neden_->addButton(r, i);
        nedenIzgara->addWidget(r, i / 2, i % 2);
    }
    govde()->addWidget(nedenKutusu);
    auto* aciklamaKutusu = new QGroupBox(QStringLiteral("Dokuman Yazıcı Açıklamaları"), this);
    auto* aciklamaDuzen = new QVBoxLayout(aciklamaKutusu);
    aciklama_ = new QPlainTextEdit(aciklamaKutusu);
    aciklama_->setObjectName(QStringLiteral("ACIKLAMA"));
    aciklamaDuzen->addWidget(aciklama_);
    govde()->addWidget(aciklamaKutusu, 1);

    const TamamIptal dugmeler = tamamIptalSatiri(this, govde());
    tamam_ = dugmeler.tamam;
    iptal_ = dugmeler.iptal;
    connect(tamam_, &QPushButton::clicked, this, &TfrmDokumanYazici::tamam);
    connect(iptal_, &QPushButton::clicked, this, &TfrmDokumanYazici::reject);
    resize(520, 560);
}

// Texts are cut to the widths of the inputs without a message, so a type of 12 characters keeps
// its first 10, and tamam() later logs the cut text.
void TfrmDokumanYazici::doldur(const YazdirmaBilgisi& b)
{
    DokumanTanimi = b.dokumanAdi.left(100);
    Format = b.format.left(7);
    DokumanKodu = b.dokumanKodu.left(20);
    RevNo = b.revizyonNo;
    RevTarihi = b.revizyonTarihi;
    YayinTarihi = b.yayinTarihi;
    SicilNo = b.sicilNo.left(15);
    Tarih = b.tarih;
    // A time not written as HH:mm:ss gives an invalid QTime, which tamam() passes on as an empty
    // text.
    Zaman = QTime::fromString(b.saat, QStringLiteral("HH:mm:ss"));
    DokumanTipi = b.dokumanTipi.left(10);
    DokumanGrubu = b.dokumanGrubu.left(10);
    Kaynak = b.tur.left(20);
}

// value() gives a null pointer for an unknown name, which comes back as an empty text.
QString TfrmDokumanYazici::gosterilen(const QString& ad) const
{
    auto* l = alanlar_.value(ad);
    return l ? l->text() : QString();
}

void TfrmDokumanYazici::gosterilirken()
{
    // A fresh row on every showing: nothing chosen, nothing written yet.
    OnayOK = 0;
    // Qt keeps the checked button of an exclusive group checked, so without lifting the rule the
    // last showing's reason would stay chosen and tamam() would accept it.
    neden_->setExclusive(false);
    for (auto* b : neden_->buttons())
        b->setChecked(false);
    neden_->setExclusive(true);
    aciklama_->clear();
    const auto tarih = [](const QDate& d) {
        return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    };
    const AdSoyad ad = Dmo->AdSoyadi(SicilNo);
    alanlar_[QStringLiteral("DOKUMANTIPI")]->setText(DokumanTipi);
    alanlar_[QStringLiteral("DOKUMANGRUBU")]->setText(DokumanGrubu);
    alanlar_[QStringLiteral("DOKUMANKODU")]->setText(DokumanKodu.left(20));
    // The code with its name ("0 - Dokuman").
    bool sayi = false;
    // toInt() gives 0 for a text that is no number, and 0 is a real format, so sayi decides
    // whether the name is shown.
    const QString formatAdi = formatMetni(Format.toInt(&sayi));
    alanlar_[QStringLiteral("FORMAT")]->setText(
        sayi && !formatAdi.isEmpty() ? Format + QStringLiteral(" - ") + formatAdi : Format);
    alanlar_[QStringLiteral("TARIH")]->setText(tarih(Tarih));
    alanlar_[QStringLiteral("YAYINTARIHI")]->setText(tarih(YayinTarihi));
    alanlar_[QStringLiteral("REVTARIHI")]->setText(tarih(RevTarihi));
    alanlar_[QStringLiteral("REVNO")]->setText(QString::number(RevNo));
    alanlar_[QStringLiteral("DOKUMANADI")]->setText(DokumanTanimi);
    alanlar_[QStringLiteral("YAZDIRAN")]->setText(
        QStringList{SicilNo, ad.Adi, ad.Soyadi}.join(QLatin1Char(' ')).simplified());
}

void TfrmDokumanYazici::tamam()
{
    const int neden = neden_->checkedId();
    if (neden < 0) {
        Dmo->ui().information(QStringLiteral("Lütfen Yazdırma Nedenini Belirtiniz..."));
        return;
    }
    YazdirmaBilgisi b;
    b.dokumanKodu = DokumanKodu;
    b.revizyonNo = RevNo;
    b.revizyonTarihi = RevTarihi;
    b.yayinTarihi = YayinTarihi;
    b.sicilNo = SicilNo;
    b.tarih = Tarih;
    b.saat = Zaman.isValid() ? Zaman.toString(QStringLiteral("HH:mm:ss")) : QString();
    b.dokumanTipi = DokumanTipi;
    b.dokumanGrubu = DokumanGrubu;
    b.format = Format;
    b.tur = Kaynak;
    const IslemSonucu s = yazdirmaKaydet(b, neden, aciklama_->toPlainText());
    // A refused save leaves the window open with the reason and remarks in place, and OnayOK still
    // 0.
    if (!s.tamam) {
        Dmo->ui().error(s.mesaj);
        return;
    }
    // Set only once the row is saved, as the gate takes its answer from this value.
    OnayOK = 1;
    KivraForm::accept();
}

void TfrmDokumanYazici::reject()
{
    // Any way out but "Tamam": nothing is written and the print does not go on.
    OnayOK = 0;
    KivraForm::reject();
}
