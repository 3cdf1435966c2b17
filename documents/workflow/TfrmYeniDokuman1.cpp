/*
 * Creates the header row of a new document and then opens the editor for its content. GirisModu,
 * set before showing, chooses between a controlled document, which starts on the first step of its
 * approval process, and a free one (1), which is in force at once. gosterilirken appends an
 * unsaved row with defaults, the bound card and the pickers fill it, and tamam checks it, adds the
 * state fields and posts it. Leaving without tamam cancels the row, so nothing is stored.
 */
#include "TfrmYeniDokuman1.h"
#include "EditorAcma.h"
#include "KartParcalari.h"

#include "documents/workflow/rules/DokumanFormati.h"
#include "documents/workflow/rules/SurecMotoru.h"
#include "organisation/TfrmSurecinListesi.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/YetkiServisi.h"

#include "platform/widgets/DateBox.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QToolButton>

using namespace dokuman;

namespace
{
// Right numbers: the first is given to the base form, the other two are looked up in islemeIzinVar
// for free documents.
constexpr int kKontrollu = 25005;
constexpr int kSerbest = 25020;
constexpr int kSerbestIlkNesil = 1100;
} // namespace

TfrmYeniDokuman1::TfrmYeniDokuman1(QWidget* parent)
    : KivraForm(kKontrollu, parent), dtDokuman_(new kivra::db::DataSet(this))
{
    setObjectName(QStringLiteral("frmYeniDokuman1"));
    araCubugu(); // "Yardım..." and "Çıkış..."
    dtDokuman_->setSelectSql(QStringLiteral("SELECT * FROM DOKUMANLAR WHERE ID = :ID"));
    dtDokuman_->setUpdateTable(QStringLiteral("DOKUMANLAR"), {QStringLiteral("ID")});
    // The key of a new row comes from this generator; tamam reads it back after the post and hands
    // it to the editor.
    dtDokuman_->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DOKUMANLAR_ID"));
    kart_ = new kivra::widgets::CardBinding(dtDokuman_, this);

    auto* kutu = new QGroupBox(this);
    baslik_ = kalinBaslik(QString(), kutu);
    auto* izgara = new QGridLayout(kutu);
    izgara->addWidget(baslik_, 0, 0, 1, 4);
    int satir = 1;
    const KartSatirlari satirlar{kutu, izgara, kart_, satir};
    satirlar.secmeli(QStringLiteral("Dokuman Tipi"), "DOKUMANTIPI", [this] { tipSec(); });
    satirlar.secmeli(QStringLiteral("Dokuman Grubu"), "DOKUMANGRUBU", [this] { grupSec(); });
    satirlar.yazili(QStringLiteral("Dokuman Kodu"), "DOKUMANKODU", true);
    satirlar.yazili(QStringLiteral("Ozel Dokuman Kodu I"), "OZELKODI", false);
    satirlar.yazili(QStringLiteral("Ozel Dokuman Kodu II"), "OZELKODII", false);
    satirlar.etiket(QStringLiteral("Yayın Tarihi"), true);
    auto* yayin = kart_->bind(new kivra::widgets::DateBox(kutu), QStringLiteral("YAYINTARIHI"));
    yayin->setObjectName(QStringLiteral("YAYINTARIHI"));
    izgara->addWidget(yayin, satir++, 1);
    satirlar.etiket(QStringLiteral("Revizyon Tarihi"), false);
    auto* revTarih = kart_->bind(new kivra::widgets::DateBox(kutu), QStringLiteral("REVIZYONTARIHI"));
    revizyonTarihi_ = revTarih;
    izgara->addWidget(revTarih, satir++, 1);
    satirlar.etiket(QStringLiteral("Revizyon No"), false);
    auto* revNo = kart_->bind(new QSpinBox(kutu), QStringLiteral("REVIZYONNO"));
    revNo->setRange(0, 999);
    revizyonNo_ = revNo;
    izgara->addWidget(revNo, satir++, 1);
    satirlar.yazili(QStringLiteral("Dokuman Adı"), "DOKUMANADI", true);

    auto* formatKutusu = new QGroupBox(QStringLiteral("Format *"), kutu);
    auto* formatIzgara = new QGridLayout(formatKutusu);
    format_ = new QButtonGroup(this);
    // Each number is both the button's id and the value stored in FORMAT, so it must not be
    // renumbered to close the gaps at 8 and 11. The buttons are not bound to the column: tamam
    // copies the checked id into the row.
    const QList<QPair<int, QString>> formatlar{
        {0, QStringLiteral("Dokuman")},     {1, QStringLiteral("Diagram")},
        {2, QStringLiteral("Resim")},       {3, QStringLiteral("Teknik")},
        {4, QStringLiteral("Video")},       {5, QStringLiteral("Tablo")},
        {6, QStringLiteral("Flow")},        {7, QStringLiteral("PDF")},
        {9, QStringLiteral("OLE Excel")},   {10, QStringLiteral("Ole Word")},
        {12, QStringLiteral("OLE P.Point")}};
    for (int i = 0; i < formatlar.size(); ++i) {
        auto* r = new QRadioButton(formatlar.at(i).second, formatKutusu);
        format_->addButton(r, formatlar.at(i).first);
        // Three buttons to a row, placed by list position and not by id: OLE Excel has id 9 but
        // position 8, so it lands in row 2, column 2.
        formatIzgara->addWidget(r, i / 3, i % 3);
    }
    kart_->watch(formatKutusu);
    izgara->addWidget(formatKutusu, satir++, 0, 1, 4);

    auto* surecKutusu = new QGroupBox(QStringLiteral("Süreç"), kutu);
    auto* surecSatiri = new QHBoxLayout(surecKutusu);
    surecSatiri->addWidget(new QLabel(QStringLiteral("Kod"), surecKutusu));
    auto* surecKodu = kart_->bind(new QLineEdit(surecKutusu), QStringLiteral("SURECKODU"));
    surecKodu->setObjectName(QStringLiteral("SURECKODU"));
    // The code can't be typed; it gets here through the picker in surecSec.
    surecKodu->setReadOnly(true);
    surecSatiri->addWidget(surecKodu);
    auto* surecDugme = ucNoktaDugmesi(surecKutusu);
    surecDugme->setObjectName(QStringLiteral("secSURECKODU"));
    connect(surecDugme, &QToolButton::clicked, this, &TfrmYeniDokuman1::surecSec);
    surecSatiri->addWidget(surecDugme);
    surecSatiri->addWidget(new QLabel(QStringLiteral("Tanım"), surecKutusu));
    // Shows the name looked up for the code. It is not bound to the card, so surecAdiniGoster must
    // be called whenever the code changes.
    surecTanimi_ = new QLabel(surecKutusu);
    surecTanimi_->setMinimumWidth(220);
    surecTanimi_->setFrameShape(QFrame::StyledPanel);
    surecSatiri->addWidget(surecTanimi_, 1);
    izgara->addWidget(surecKutusu, satir++, 0, 1, 4);

    auto* isaretler = new QHBoxLayout;
    isaretler->addWidget(
        kart_->bind(new QCheckBox(QStringLiteral("ISAGO Dokumanı"), kutu), QStringLiteral("ISAGODOKUMANI")));
    isaretler->addWidget(
        kart_->bind(new QCheckBox(QStringLiteral("ISAGO İş Akışı"), kutu), QStringLiteral("ISAGOISAKISI")));
    isaretler->addStretch(1);
    izgara->addLayout(isaretler, satir++, 0, 1, 4);
    izgara->addWidget(new QLabel(QStringLiteral("Dokuman İle İlgili Açıklama"), kutu), satir++, 0, 1, 4);
    auto* aciklama = kart_->bind(new QPlainTextEdit(kutu), QStringLiteral("ACIKLAMA"));
    aciklama->setMaximumHeight(80);
    izgara->addWidget(aciklama, satir++, 0, 1, 4);
    izgara->addWidget(new QLabel(QStringLiteral("* Bu bölümlerin doldurulması zorunludur."), kutu), satir++,
                      0, 1, 4);
    izgara->setColumnStretch(1, 1);
    govde()->addWidget(kutu);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto* tamamDugme = new QPushButton(QStringLiteral("Tamam"), this);
    tamamDugme->setObjectName(QStringLiteral("btnTamam"));
    auto* iptalDugme = new QPushButton(QStringLiteral("İptal"), this);
    iptalDugme->setObjectName(QStringLiteral("btnIptal"));
    connect(tamamDugme, &QPushButton::clicked, this, &TfrmYeniDokuman1::tamam);
    connect(iptalDugme, &QPushButton::clicked, this, &TfrmYeniDokuman1::iptal);
    dugmeler->addWidget(tamamDugme);
    dugmeler->addWidget(iptalDugme);
    govde()->addLayout(dugmeler);
    resize(640, 640);
}

// Decides whether the row may be added or changed. A super user may do everything, and mode 0
// follows the base form's own rule. In other modes the right kSerbest is used if it is granted;
// otherwise kSerbestIlkNesil decides, even if that means a refusal.
bool TfrmYeniDokuman1::islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation)
{
    if (Dmo->Oturum.SuperKullanici == 1) return true;
    if (GirisModu == 0) return KivraForm::islemeIzinVar(dataSet, operation);
    // A free document may be started from either of its two entries.
    const int kod = Dmo->YetkiOku(kSerbest).OK == 1 ? kSerbest : kSerbestIlkNesil;
    return Dmo->yetkiler().izinVar(Dmo->YetkiOku(kod), dataSet, operation);
}

void TfrmYeniDokuman1::gosterilirken()
{
    const bool serbest = GirisModu == 1;
    const QString baslik =
        serbest ? QStringLiteral("Serbest Dokuman Hazırlama") : QStringLiteral("Yeni Dokuman Hazırlama");
    setWindowTitle(baslik);
    baslik_->setText(baslik);
    // Only a free document may start with a revision number and date of its own; a controlled one
    // keeps the number 0 set below.
    revizyonTarihi_->setEnabled(serbest);
    revizyonNo_->setEnabled(serbest);
    yeniId_ = 0;
    // An exclusive group doesn't let its checked button be unchecked, so the rule is lifted while
    // the last choice is cleared. Afterwards checkedId gives -1, which zorunlularTamam takes as no
    // format chosen.
    format_->setExclusive(false);
    for (auto* b : format_->buttons())
        b->setChecked(false);
    format_->setExclusive(true);
    surecTanimi_->clear();
    dtDokuman_->close();
    // The form never loads an existing document: -1 stands for none, and the set is opened only so
    // that a row can be appended.
    dtDokuman_->setParam(QStringLiteral("ID"), -1);
    dtDokuman_->open();
    // After a refusal the set is not in editing state, so tamam returns at once and can't post
    // anything.
    if (!dtDokuman_->append()) return; // the guard said why
    dtDokuman_->setValue(QStringLiteral("RENK"), 16777215);
    // The publication date starts from the server's clock, so a wrong workstation date doesn't get
    // into it.
    dtDokuman_->setValue(QStringLiteral("YAYINTARIHI"), Dmo->SunucuZamani().date());
    dtDokuman_->setValue(QStringLiteral("YURURLUK"), 0);
    dtDokuman_->setValue(QStringLiteral("IPTAL"), 0);
    dtDokuman_->setValue(QStringLiteral("REVIZYONNO"), 0);
    // The defaults were set by code, so the card starts out as unchanged by the user.
    kart_->setModified(false);
}

void TfrmYeniDokuman1::kapanirken()
{
    // However the form closes, a row that was never posted is dropped before the set is closed.
    if (dtDokuman_->isEditing()) dtDokuman_->cancel();
    dtDokuman_->close();
}

// True when each required column holds more than blanks and a format is chosen. The format is read
// from the buttons because the row has none until tamam sets it; 0 is a real format, so the test
// is for 0 or above.
bool TfrmYeniDokuman1::zorunlularTamam() const
{
    for (const char* alan : {"DOKUMANTIPI", "DOKUMANGRUBU", "YAYINTARIHI", "DOKUMANKODU", "DOKUMANADI"})
        if (dtDokuman_->value(QLatin1String(alan)).toString().trimmed().isEmpty()) return false;
    return format_->checkedId() >= 0;
}

void TfrmYeniDokuman1::tamam()
{
    // Covers both a refused append and a row already posted, so a further click can't insert a
    // second document.
    if (!dtDokuman_->isEditing()) return;
    if (!zorunlularTamam()) {
        Dmo->Mesaj(QStringLiteral("Doldurulmamış Bölümler Mevcut.Eksik Bölümleri Lütfen Doldurunuz."));
        return;
    }
    const bool serbest = GirisModu == 1;
    const int format = format_->checkedId();
    // The format is settled before anything is written.
    if (!serbest && (format == OleExcel || format == OleWord || format == OlePowerPoint)) {
        Dmo->Mesaj(
            format == OleExcel
                ? QStringLiteral("Yeni OLE.Excel Form Hazırlama Ancak Serbest Dokuman Hazırlama Bölümünden "
                                 "Yapılabilir...")
            : format == OleWord
                ? QStringLiteral("Yeni OLE.Word Form Hazırlama Ancak Serbest Dokuman Hazırlama Bölümünden "
                                 "Yapılabilir...")
                : QStringLiteral("Yeni OLE.Power Point Form Hazırlama Ancak Serbest Dokuman Hazırlama "
                                 "Bölümünden Yapılabilir..."));
        return;
    }
    // The block above turned all three OLE formats away for controlled documents. A free one may
    // be Excel or Word but not PowerPoint, so PowerPoint is refused in both modes.
    if (serbest && format == OlePowerPoint) {
        Dmo->Mesaj(QStringLiteral("OLE P.Point Formatında Dokuman Hazırlanamaz..."));
        return;
    }
    const QString tip = dtDokuman_->text(QStringLiteral("DOKUMANTIPI")).trimmed();
    const QString grup = dtDokuman_->text(QStringLiteral("DOKUMANGRUBU")).trimmed();
    dtDokuman_->setValue(QStringLiteral("FORMAT"), format);

    QString editor;
    int editorModu = 0;
    if (serbest) {
        // Replaces the 0 set on showing: a free document has no approval to wait for and is in
        // force as soon as it is posted.
        dtDokuman_->setValue(QStringLiteral("YURURLUK"), 1);
        // Excel and Word go to forms named here, with editor mode 0. Any other free format takes
        // its editor from the format table and opens it in mode 9.
        if (format == OleExcel)
            editor = QStringLiteral("TfrmOleForm");
        else if (format == OleWord)
            editor = QStringLiteral("TfrmOleWordForm");
        else {
            editor = formatBilgisi(format).editor;
            editorModu = 9;
        }
    } else {
        SurecMotoru motor;
        // Only the first step of the range matters for a new document. A first step of 0 means
        // that no approval process is defined for this type and group, and without one a
        // controlled document can't start.
        const auto [ilk, son] = motor.surecAraligi(tip, grup);
        Q_UNUSED(son);
        if (ilk == 0) {
            Dmo->Mesaj(tip + QStringLiteral("/") + grup + QStringLiteral(" ") +
                       QStringLiteral("Tip/Grup Dokuman Varyasyonu için Onay Süreci ") +
                       QStringLiteral("Tanımlanmamıştır..."));
            return;
        }
        const QString yetkili = motor.surecYetkili(tip, grup, ilk);
        // Only the person assigned to the first step may create the document. If nobody is
        // assigned, everyone is refused, super users included, since this check doesn't look at
        // rights.
        if (yetkili.isEmpty() || yetkili != Dmo->Oturum.KullaniciSicilNo) {
            Dmo->Mesaj(QStringLiteral(" Bu Süreç İçin Yetkili Personel :") + yetkili +
                       QStringLiteral(" Sicil Nolu Kişi Görülmektedir."));
            Dmo->Mesaj(QStringLiteral("Bu Tipde ve Grupda Dokuman Hazırlamak İçin Yetkiniz Yoktur..."));
            return;
        }
        // Held by its creator until the creator forwards it: only the pending (first) step is set.
        dtDokuman_->setValue(QStringLiteral("SURECNO"), QVariant());
        dtDokuman_->setValue(QStringLiteral("SURECSICILNO"), QVariant());
        dtDokuman_->setValue(QStringLiteral("SURECTANIMI"), QVariant());
        dtDokuman_->setValue(QStringLiteral("SONRAKISURECNO"), ilk);
        dtDokuman_->setValue(QStringLiteral("SONRAKISICILNO"), yetkili);
        dtDokuman_->setValue(QStringLiteral("SONRAKISURECTANIMI"), motor.surecAdi(tip, grup, ilk));
        editor = formatBilgisi(format).editor;
        // Controlled documents open their editor in mode 1, unlike the modes 0 and 9 used for free
        // ones.
        editorModu = 1;
    }
    if (!kivra::db::postAlone(dtDokuman_))
        return; // the database's message was shown; the row stays being edited
    // Read after the post, when the row is stored under this key; the editor finds the document by
    // it.
    yeniId_ = dtDokuman_->value(QStringLiteral("ID")).toInt();
    kart_->setModified(false);
    dokuman::pencereAc(editor, {{"GirisModu", editorModu}, {"KayitID", yeniId_}});
    accept();
}

void TfrmYeniDokuman1::iptal()
{
    // Only the row this showing started goes; nothing posted is touched.
    if (dtDokuman_->isEditing()) dtDokuman_->cancel();
    kart_->setModified(false);
    reject();
}

void TfrmYeniDokuman1::tipSec()
{
    secileniYaz(dtDokuman_, QStringLiteral("DOKUMANTIPI"), dokuman::tipSec());
}

void TfrmYeniDokuman1::grupSec()
{
    secileniYaz(dtDokuman_, QStringLiteral("DOKUMANGRUBU"), dokuman::grupSec());
}

// Lets the user pick a process and writes its code to the row. Nothing changes if the picker isn't
// available, is closed without a pick, or the row can't be put into editing.
void TfrmYeniDokuman1::surecSec()
{
    auto* secici =
        qobject_cast<TfrmSurecinListesi*>(Dmo->formlar().instance(QStringLiteral("TfrmSurecinListesi")));
    if (!secici) return;
    yetkiyleAc(secici);
    if (secici->SecimOK != 1) return;
    if (!dtDokuman_->isEditing() && !dtDokuman_->edit()) return;
    // Cut to 20 characters after trimming, so blanks at the start don't use up the length.
    dtDokuman_->setValue(QStringLiteral("SURECKODU"), secici->SurecKodu.trimmed().left(20));
    surecAdiniGoster();
}

// Looks up the name for the code now in the row. An empty code, an unknown one and a failed query
// all blank the label, so a name from an earlier pick never stays beside a different code.
void TfrmYeniDokuman1::surecAdiniGoster()
{
    const QString kod = dtDokuman_->text(QStringLiteral("SURECKODU")).trimmed();
    QString ad;
    if (!kod.isEmpty()) {
        // Uses the card's own database connection instead of the default one.
        QSqlQuery q(dtDokuman_->database());
        q.prepare(QStringLiteral("SELECT SURECTANIMI FROM SURECLER WHERE SURECKODU = :K"));
        q.bindValue(QStringLiteral(":K"), kod);
        if (q.exec() && q.next()) ad = q.value(0).toString().trimmed();
    }
    surecTanimi_->setText(ad);
}
