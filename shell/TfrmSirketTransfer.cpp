/*
 * Copies records of five kinds from the open company's database to that of another company. The
 * constructor builds one tab per entry of tanimlar and keeps its controls in sayfalar_, which the
 * handlers index by the tab's Sekme value. hedefSec and aralikSec fill in the target and the code
 * range through other windows. transferEt then checks the user's rights, has hedefYolu validate
 * the target, opens a second connection, passes the choices to transfer::aktar and shows the
 * outcome in the tab's log.
 */
#include "TfrmSirketTransfer.h"
#include "Dmo.h"
#include "PencereAcici.h"
#include "PencereParcalari.h"
#include "PersonelSecimi.h"
#include "TfrmSirket.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace
{

// One name for opening and closing the target connection; gosterilirken and transferEt must mean
// the same one.
const QString kHedefBaglanti = QStringLiteral("pHedef");

// Describes one tab. The const char* texts hold UTF-8 Turkish letters, so they are turned into
// QString with fromUtf8.
struct SayfaTanimi {
    transfer::Sekme sekme;
    const char* baslik;
    const char* baslangic;
    const char* bitis;
    QStringList secenekler;  // optional tables, ticked at start
    QStringList hepBirlikte; // ticked and disabled: what always goes along
    const char* varsa;       // title of the radio group
};

// The order of the entries must follow the numeric values of transfer::Sekme, because aralikSec
// and transferEt reach a page with sayfalar_[int(sekme)]. An entry moved or inserted out of step
// would make a button read another tab's fields.
QList<SayfaTanimi> tanimlar()
{
    return {
        {transfer::Sekme::Stok,
         "Stok Kartı",
         "Başlangıç Stok Kodu",
         "Bitiş Stok Kodu",
         {QStringLiteral("Fiziki Bilgileri"), QStringLiteral("Depo Yerleşim Bilgileri")},
         {QStringLiteral("Bağlantılı Birimleri Otomatik Aç")},
         "Kayıt Varsa"},
        {transfer::Sekme::Personel,
         "Personel Kartı",
         "Başlangıç Personel Sicil No",
         "Bitiş Personel Sicil No",
         {QStringLiteral("Kimlik Bilgileri"), QStringLiteral("Aile Bilgileri"),
          QStringLiteral("İkametgah Bilgileri")},
         {},
         "Personel Tanımlı İse"},
        {transfer::Sekme::Cari,
         "Cari Kart",
         "Başlangıç Personel Cari Kodu",
         "Bitiş Personel Cari Kodu",
         {},
         {},
         "Kayıt Varsa"},
        {transfer::Sekme::Dokuman,
         "Dokumanlar",
         "Başlangıç Dokuman Kodu",
         "Bitiş Dokuman Kodu",
         {},
         {QStringLiteral("Dokuman Tiplerini Otomatik Aç"), QStringLiteral("Dokuman Gruplarını Otomatik Aç")},
         "Dokuman Tanımlı İse"},
        {transfer::Sekme::Rapor,
         "Raporlar",
         "Başlangıç Rapor Kodu",
         "Bitiş Rapor Kodu Kodu",
         {},
         {QStringLiteral("Dokuman Tiplerini Otomatik Aç"), QStringLiteral("Dokuman Gruplarını Otomatik Aç")},
         "Dokuman Tanımlı İse"},
    };
}

// A picker of another subsystem, reached by its registered name; the result field when something was
// picked, else empty.
QString kayitliSecici(const QString& sinif, const char* sonucAlani, int girisModu = -1)
{
    // A null here means that the class gave no instance or that it is not a KivraForm; both end in
    // the same message and an empty result.
    auto* secici = qobject_cast<KivraForm*>(Dmo->formlar().instance(sinif));
    if (!secici) {
        Dmo->Mesaj(QStringLiteral("Seçim Listesi Bu Kurulumda Bulunmamaktadır..."));
        return {};
    }
    // The default of -1 leaves the picker's mode as it is; 0 and above replace it.
    if (girisModu >= 0) secici->GirisModu = girisModu;
    yetkiyleAc(secici);
    // SecimOK is tested before the property is read, since the field can still hold an earlier
    // pick after a cancelled one.
    if (secici->SecimOK != 1) return {};
    return secici->property(sonucAlani).toString();
}

} // namespace

TfrmSirketTransfer::TfrmSirketTransfer(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSirketTransfer"));
    setWindowTitle(QStringLiteral("Şirketler Arası Transfer"));
    resize(760, 560);

    QToolBar* bar = araCubugu();
    auto* hedefKutusu = new QWidget(bar);
    auto* hedefDuzen = new QHBoxLayout(hedefKutusu);
    hedefDuzen->setContentsMargins(6, 0, 6, 0);
    hedefDuzen->addWidget(new QLabel(QStringLiteral("Hedef Şirket Firma Kodu"), hedefKutusu));
    hedef_ = new QLineEdit(hedefKutusu);
    hedef_->setReadOnly(true);
    hedef_->setMinimumWidth(160);
    hedefDuzen->addWidget(hedef_);
    // Goes in front of the bar's first action. The box then takes position 0 and the former first
    // action moves to 1, so inserting "..." before position 1 places it right after the box. On an
    // empty bar value() gives null and both are appended.
    bar->insertWidget(bar->actions().value(0), hedefKutusu);
    hedefSec_ = new QAction(QStringLiteral("..."), bar);
    hedefSec_->setIconText(QStringLiteral("..."));
    hedefSec_->setToolTip(QStringLiteral("Hedef Şirket Seçimi"));
    bar->insertAction(bar->actions().value(1), hedefSec_);
    connect(hedefSec_, &QAction::triggered, this, &TfrmSirketTransfer::hedefSec);

    sekmeler_ = new QTabWidget(this);
    for (const SayfaTanimi& t : tanimlar()) {
        Sayfa s;
        s.sekme = t.sekme;
        auto* sayfa = new QWidget;
        auto* duzen = new QVBoxLayout(sayfa);

        auto* aralik = new QGridLayout;
        // Builds one row of the range: label, edit field and "..." button. alan and dugme are
        // references to pointers, so the new widgets land directly in the fields of s.
        const auto kutu = [&](int satir, const char* etiket, QLineEdit*& alan, QToolButton*& dugme,
                              bool bas) {
            aralik->addWidget(new QLabel(QString::fromUtf8(etiket), sayfa), satir, 0);
            alan = new QLineEdit(sayfa);
            aralik->addWidget(alan, satir, 1);
            dugme = ucNoktaDugmesi(sayfa);
            aralik->addWidget(dugme, satir, 2);
            // Copied because t belongs to the temporary list of this loop, while the click handler
            // runs long after it is gone.
            const transfer::Sekme sekme = t.sekme;
            connect(dugme, &QToolButton::clicked, this, [this, sekme, bas] { aralikSec(sekme, bas); });
        };
        kutu(0, t.baslangic, s.baslangic, s.baslangicSec, true);
        kutu(1, t.bitis, s.bitis, s.bitisSec, false);
        aralik->setColumnStretch(1, 1);
        duzen->addLayout(aralik);

        // A tab with neither kind of option, such as Cari, gets no check box row.
        if (!t.secenekler.isEmpty() || !t.hepBirlikte.isEmpty()) {
            auto* secenekler = new QHBoxLayout;
            // These boxes are shown ticked and disabled for information and are not added to
            // s.secenekler, so transferEt does not pass them on.
            for (const QString& ad : t.hepBirlikte) {
                auto* c = new QCheckBox(ad, sayfa);
                c->setChecked(true);
                c->setEnabled(false);
                secenekler->addWidget(c);
            }
            for (const QString& ad : t.secenekler) {
                auto* c = new QCheckBox(ad, sayfa);
                c->setChecked(true);
                secenekler->addWidget(c);
                // Only the boxes the user can change are remembered; transferEt reads their state
                // when the transfer starts.
                s.secenekler << c;
            }
            secenekler->addStretch(1);
            duzen->addLayout(secenekler);
        }

        auto* alt = new QHBoxLayout;
        auto* grup = new QGroupBox(QString::fromUtf8(t.varsa), sayfa);
        auto* grupDuzen = new QHBoxLayout(grup);
        s.atla = new QRadioButton(QStringLiteral("Atla"), grup);
        s.uzerineYaz = new QRadioButton(QStringLiteral("Üzerine Yaz"), grup);
        // Skipping is preselected, so existing target records are overwritten only after a
        // deliberate choice. The two buttons exclude each other because they share the parent
        // grup.
        s.atla->setChecked(true);
        grupDuzen->addWidget(s.atla);
        grupDuzen->addWidget(s.uzerineYaz);
        alt->addWidget(grup);
        alt->addStretch(1);
        s.basla = new QPushButton(QStringLiteral("Transfer İşlemine Başla"), sayfa);
        const transfer::Sekme sekme = t.sekme;
        connect(s.basla, &QPushButton::clicked, this, [this, sekme] { transferEt(sekme); });
        alt->addWidget(s.basla, 0, Qt::AlignBottom);
        duzen->addLayout(alt);

        s.log = new QPlainTextEdit(sayfa);
        s.log->setReadOnly(true);
        duzen->addWidget(s.log, 1);
        sekmeler_->addTab(sayfa, QString::fromUtf8(t.baslik));
        // s is stored as a copy, so it is added only after its pointers have been filled.
        sayfalar_ << s;
    }
    govde()->addWidget(sekmeler_, 1);
}

void TfrmSirketTransfer::gosterilirken()
{
    // The target is connected only for the length of one transfer.
    kivra::db::closeConnection(kHedefBaglanti);
}

void TfrmSirketTransfer::hedefSec()
{
    auto* sirketler = Dmo->form<TfrmSirket>();
    sirketler->GirisModu = 1;
    yetkiyleAc(sirketler);
    // SirketKodu keeps the last pick, so without this test a cancelled window would bring back an
    // older company.
    if (sirketler->SecimOK == 1) hedef_->setText(sirketler->SirketKodu);
}

void TfrmSirketTransfer::aralikSec(transfer::Sekme sekme, bool baslangic)
{
    QString secilen;
    switch (sekme) {
    case transfer::Sekme::Stok:
        secilen = kayitliSecici(QStringLiteral("TfrmStokListesi"), "StokKodu");
        break;
    // Personnel have their own picker function, which reports through kisi.secildi whether someone
    // was chosen.
    case transfer::Sekme::Personel: {
        const PersonelSecimi kisi = personelSec();
        if (kisi.secildi) secilen = kisi.SicilNo;
        break;
    }
    case transfer::Sekme::Cari:
        secilen = kayitliSecici(QStringLiteral("TfrmCariListe"), "HesapKodu");
        break;
    case transfer::Sekme::Dokuman:
        secilen = kayitliSecici(QStringLiteral("TfrmBagla"), "DokumanKodu", 1);
        break;
    case transfer::Sekme::Rapor: {
        // The range runs over report codes: a picked layout's document gives its report code.
        secilen = kayitliSecici(QStringLiteral("TfrmBagla"), "DokumanKodu", 1);
        // Nothing was picked, so there is no document to look up.
        if (secilen.isEmpty()) break;
        QSqlQuery q(Dmo->pData());
        q.prepare(QStringLiteral("SELECT RAPORKODU FROM RAPORLISTESI WHERE DOKUMANKODU = :K"));
        q.bindValue(QStringLiteral(":K"), secilen);
        // Only the first matching row counts. If the query finds none, or its report code is
        // empty, secilen keeps the document code. For example, document D-12 with report code R7
        // fills in R7.
        if (q.exec() && q.next() && !q.value(0).toString().isEmpty()) secilen = q.value(0).toString();
        break;
    }
    }
    // A cancelled pick leaves the range field as it was.
    if (secilen.isEmpty()) return;
    const Sayfa& s = sayfalar_.at(int(sekme));
    (baslangic ? s.baslangic : s.bitis)->setText(secilen);
}

// Returns the target's database path, or an empty string after telling the user why not. The cheap
// checks on the code come first; the path is built only from a code that passed them.
QString TfrmSirketTransfer::hedefYolu()
{
    // Shows the reason and then the general failure message, and returns the empty string, so each
    // check can end in a single return.
    const auto yapilamadi = [](const QString& neden) {
        Dmo->Mesaj(neden);
        Dmo->Mesaj(QStringLiteral("Transfer İşlemi Yapılamamıştır..."));
        return QString();
    };
    const QString kod = hedef_->text().trimmed();
    if (kod.isEmpty()) return yapilamadi(QStringLiteral("Hedef Veri Database Alanı Boş"));
    if (!TDmo::GecerliSirketKodu(kod))
        return yapilamadi(QStringLiteral("Dikkat HEDEF Veri Tabanı Dosyasına Ulaşılamamıştır..."));
    const QString yol = Dmo->SirketVeriTabaniYolu(kod);
    const QString kaynak = Dmo->pDataAyarlari.path;
    const bool sunucu = kivra::db::isServerPath(yol);
    // Equal text is enough to call the two the same. Otherwise local paths are compared in
    // canonical form, so /data/a/../b.fdb and /data/b.fdb count as one file. Server paths cannot
    // be resolved on this machine. A missing file has an empty canonical path, which is why a must
    // not be empty.
    const auto ayni = [&] {
        if (yol == kaynak) return true;
        if (sunucu || kivra::db::isServerPath(kaynak)) return false;
        const QString a = QFileInfo(yol).canonicalFilePath();
        return !a.isEmpty() && a == QFileInfo(kaynak).canonicalFilePath();
    };
    if (ayni()) return yapilamadi(QStringLiteral("Kaynak Veri ile Hedef Veri Aynı Şirkete/Firmaya Ait"));
    // A server path cannot be tested with QFileInfo; for those, opening the connection in
    // transferEt is the test.
    if (!sunucu && !QFileInfo::exists(yol))
        return yapilamadi(QStringLiteral("Dikkat HEDEF Veri Tabanı Dosyasına Ulaşılamamıştır..."));
    return yol;
}

void TfrmSirketTransfer::transferEt(transfer::Sekme sekme)
{
    Sayfa& s = sayfalar_[int(sekme)];
    // Writing into another company's database: the super-user, or a user with the rights of this window.
    if (Dmo->Oturum.SuperKullanici != 1) {
        // For ordinary users the window's access right comes first, then the right to add. The
        // right to change is asked only when "Üzerine Yaz" is chosen, because skipping does not
        // alter existing records.
        if (yetki().OK != 1) {
            Dmo->Mesaj(QStringLiteral("Bu Pencereye Giriş Yetkiniz Bulunmamaktadır..."));
            return;
        }
        if (!Dmo->Ekleme(nullptr, yetki().EKLE)) return;
        if (s.uzerineYaz->isChecked() && !Dmo->Duzeltme(nullptr, yetki().DUZELT)) return;
    }
    const QString yol = hedefYolu();
    // hedefYolu has already shown its messages.
    if (yol.isEmpty()) return;

    // A copy of the source's settings in which only the path differs; Dmo's own settings stay
    // untouched.
    kivra::db::ConnectionSettings ayarlar = Dmo->pDataAyarlari;
    ayarlar.path = yol;
    QSqlDatabase hedef = kivra::db::openConnection(kHedefBaglanti, ayarlar);
    if (!hedef.isOpen()) {
        Dmo->Mesaj(QStringLiteral("Dikkat HEDEF Veri Tabanı Dosyasına Ulaşılamamıştır..."));
        Dmo->Mesaj(QStringLiteral("Transfer İşlemi Yapılamamıştır..."));
        return;
    }
    transfer::Secenekler secenekler;
    // Surrounding spaces are dropped, so a field holding only blanks counts as empty.
    secenekler.baslangic = s.baslangic->text().trimmed();
    secenekler.bitis = s.bitis->text().trimmed();
    // True skips records already in the target; false overwrites them.
    secenekler.atla = s.atla->isChecked();
    // The options are passed on by their visible label, so renaming a box in tanimlar also changes
    // the value that transfer::aktar receives.
    for (QCheckBox* c : s.secenekler)
        if (c->isChecked()) secenekler.secilenler << c->text();
    // Cleared only once the target is open, so a rejected attempt leaves the previous log
    // readable.
    s.log->clear();

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const transfer::Sonuc sonuc = transfer::aktar(Dmo->pData(), hedef, sekme, secenekler);
    // Cursor and target connection are put back before the result is examined, so this holds on
    // both the failing and the successful path, and no message box opens under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    kivra::db::closeConnection(kHedefBaglanti);

    // Written before the result is tested, so the steps up to a failure can be read as well.
    for (const QString& satir : sonuc.log)
        s.log->appendPlainText(satir);
    if (!sonuc.tamam) {
        s.log->appendPlainText(QStringLiteral("Transfer geri alındı, hedefte değişiklik yapılmadı: ") +
                               sonuc.hata);
        Dmo->ui().error(sonuc.hata);
        Dmo->Mesaj(QStringLiteral("Transfer İşlemi Yapılamamıştır..."));
        return;
    }
    // The numbers fill %1 to %3 in order: 12 added, 0 updated and 3 skipped gives "Eklenen: 12,
    // Güncellenen: 0, Atlanan: 3".
    s.log->appendPlainText(QStringLiteral("Eklenen: %1, Güncellenen: %2, Atlanan: %3")
                               .arg(sonuc.eklenen)
                               .arg(sonuc.guncellenen)
                               .arg(sonuc.atlanan));
    // Messages collected during the copy are shown only now, after the work is over, and before
    // the closing message.
    for (const QString& m : sonuc.mesajlar)
        Dmo->Mesaj(m);
    Dmo->Mesaj(QStringLiteral("Veri Transfer İşlemi Tamamlanmıştır..."));
}
