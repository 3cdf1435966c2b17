/*
 * Edits the details of one section of the organisation chart, for a new section or for the current
 * row of dtOrg. For an existing section the dialog loads the row when shown and writes it back in
 * tamam. For a new one it writes nothing: the caller reads the input widgets after closing and
 * creates the section itself. GirisModu carries the mode in and the result out, so the caller has
 * to set it before every showing. The department and document pickers fill the read-only fields.
 */
#include "TfrmOrgBolumEkle.h"
#include "TfrmDepartmanlar.h"
#include "platform/db/TransactionScope.h"
#include "rules/OrgSemaKurallari.h"

#include "shell/Dmo.h"
#include "shell/FormRegistry.h"
#include "shell/PencereAcici.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace
{
// Puts the edit and a "..." button side by side in one widget for a form row. The layout moves the
// edit under the new widget, and the button goes back through the pointer so that the caller can
// connect it.
QWidget* ucNoktali(QLineEdit* edit, QPushButton** button, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(edit, 1);
    *button = new QPushButton(QStringLiteral("..."), w);
    (*button)->setFixedWidth(28);
    l->addWidget(*button);
    return w;
}
} // namespace

TfrmOrgBolumEkle::TfrmOrgBolumEkle(QWidget* parent) : KivraForm(KonumKodu, parent)
{
    setObjectName(QStringLiteral("frmOrgBolumEkle"));
    setWindowTitle(QStringLiteral("Organizasyona Bölüm Ekle"));
    yetkiDenetimiYok();
    girisSerbest(this);
    auto* kutu = new QGroupBox(QStringLiteral("Organizasyon Bölümleri"), this);
    auto* form = new QFormLayout(kutu);
    edGorevi = new QLineEdit(kutu);
    edGorevi->setReadOnly(true);
    edGorevi->setMaxLength(50);
    QPushButton* depBtn = nullptr;
    form->addRow(QStringLiteral("Görevi"), ucNoktali(edGorevi, &depBtn, kutu));
    edSicilNo = new QLineEdit(kutu);
    edAdi = new QLineEdit(kutu);
    edSoyadi = new QLineEdit(kutu);
    // Read-only because the person comes with the chosen department or from the loaded section and
    // is not typed here.
    for (auto* e : {edSicilNo, edAdi, edSoyadi})
        e->setReadOnly(true);
    form->addRow(QStringLiteral("Sicil No"), edSicilNo);
    form->addRow(QStringLiteral("Adı"), edAdi);
    form->addRow(QStringLiteral("Soyadı"), edSoyadi);
    seYukseklik = new QSpinBox(kutu);
    seGenislik = new QSpinBox(kutu);
    for (auto* s : {seYukseklik, seGenislik})
        s->setRange(0, 1000);
    form->addRow(QStringLiteral("Şema Yük."), seYukseklik);
    form->addRow(QStringLiteral("Şema Gen."), seGenislik);
    cbSekil = new QComboBox(kutu);
    // The position in the box is the shape index, which is why gosterilirken can select an entry
    // straight from org::sekilIndeksi. The order must stay that of org::sekilAdi.
    for (int i = 0; i < 4; ++i)
        cbSekil->addItem(org::sekilAdi(i));
    form->addRow(QStringLiteral("Şema Tipi"), cbSekil);
    cbRenk = new QComboBox(kutu);
    const QList<QPair<const char*, QColor>> renkler = {{"Beyaz", Qt::white},
                                                       {"Sarı", QColor(255, 255, 160)},
                                                       {"Açık Yeşil", QColor(190, 240, 190)},
                                                       {"Açık Mavi", QColor(185, 215, 250)},
                                                       {"Pembe", QColor(250, 200, 215)},
                                                       {"Turuncu", QColor(255, 210, 150)},
                                                       {"Gri", QColor(215, 215, 215)},
                                                       {"Mor", QColor(215, 195, 245)}};
    for (const auto& r : renkler) {
        QPixmap p(14, 14);
        p.fill(r.second);
        // rgb() carries the opacity in its top byte; the mask removes it, so an entry holds just
        // red, green and blue. Sarı, 255/255/160, is kept as 0xFFFFA0, that is 16777120.
        cbRenk->addItem(QIcon(p), QString::fromUtf8(r.first), int(r.second.rgb() & 0xFFFFFF));
    }
    form->addRow(QStringLiteral("Pozisyn Rengi"), cbRenk);
    edGorevTanimi = new QLineEdit(kutu);
    edGorevTanimi->setReadOnly(true);
    QPushButton* dokBtn = nullptr;
    form->addRow(QStringLiteral("Görev Tanımı"), ucNoktali(edGorevTanimi, &dokBtn, kutu));
    govde()->addWidget(kutu);
    auto* dugmeler = new QHBoxLayout;
    auto* tamamBtn = new QPushButton(QStringLiteral("Tamam"), this);
    auto* iptalBtn = new QPushButton(QStringLiteral("İptal"), this);
    dugmeler->addStretch(1);
    dugmeler->addWidget(tamamBtn);
    dugmeler->addWidget(iptalBtn);
    govde()->addLayout(dugmeler);
    connect(depBtn, &QPushButton::clicked, this, &TfrmOrgBolumEkle::departmanSec);
    connect(dokBtn, &QPushButton::clicked, this, &TfrmOrgBolumEkle::dokumanSec);
    connect(tamamBtn, &QPushButton::clicked, this, &TfrmOrgBolumEkle::tamam);
    connect(iptalBtn, &QPushButton::clicked, this, &TfrmOrgBolumEkle::iptal);
    resize(460, 400);
}

int TfrmOrgBolumEkle::renk() const
{
    return cbRenk->currentData().toInt();
}

// Selects the entry of a colour. One that the box does not have yet is added under its hex value,
// so that a section keeps its own colour when it is saved again: 255 becomes "#0000ff", padded to
// six digits. The added entry stays, and the next call with that colour finds it.
void TfrmOrgBolumEkle::setRenk(int renk)
{
    int i = cbRenk->findData(renk & 0xFFFFFF);
    if (i < 0) {
        QPixmap p(14, 14);
        p.fill(QColor::fromRgb(QRgb(renk)));
        cbRenk->addItem(QIcon(p), QStringLiteral("#%1").arg(renk & 0xFFFFFF, 6, 16, QLatin1Char('0')),
                        renk & 0xFFFFFF);
        i = cbRenk->count() - 1;
    }
    cbRenk->setCurrentIndex(i);
}

void TfrmOrgBolumEkle::gosterilirken()
{
    // Starts as cancelled; tamam alone turns it into confirmed, so closing the window by other
    // means counts as a cancel.
    sonuc_ = 1;
    duzenleme_ = GirisModu == Duzenle;
    // Edit mode needs a current row. Without one the fields are cleared as for a new section, and
    // tamam tests the same condition before it writes.
    if (duzenleme_ && dtOrg && dtOrg->currentRow() >= 0) {
        auto t = [this](const char* f) { return dtOrg->text(QString::fromLatin1(f)).trimmed(); };
        edGorevi->setText(t("NAME"));
        edSicilNo->setText(t("SICILNO"));
        edAdi->setText(t("ADI"));
        edSoyadi->setText(t("SOYADI"));
        seYukseklik->setValue(dtOrg->value(QStringLiteral("YUKSEKLIK")).toInt());
        seGenislik->setValue(dtOrg->value(QStringLiteral("GENISLIK")).toInt());
        // The stored TIP is the shape's text, so it is turned into an index first.
        cbSekil->setCurrentIndex(org::sekilIndeksi(t("TIP")));
        edGorevTanimi->setText(t("GOREVTANIMNO"));
        if (!dtOrg->value(QStringLiteral("RENK")).isNull())
            setRenk(dtOrg->value(QStringLiteral("RENK")).toInt());
        DepartmanKodu = t("DEPARTMANKODU");
    } else {
        // A new section: title and person empty, default size; shape, colour, job description and
        // department stay as last used.
        for (auto* e : {edGorevi, edSicilNo, edAdi, edSoyadi})
            e->clear();
        seYukseklik->setValue(varsayilanBoyut.height());
        seGenislik->setValue(varsayilanBoyut.width());
    }
}

// Takes over the department's title, code and person together, so that they belong to the same
// department. A cancelled pick leaves the fields as they were.
void TfrmOrgBolumEkle::departmanSec()
{
    auto* picker = Dmo->form<TfrmDepartmanlar>();
    picker->GirisModu = TfrmDepartmanlar::Secici;
    yetkiyleAc(picker);
    if (picker->SecimOK != 1) return;
    // Cut to 50 characters, the limit set on the edit and applied again when saving.
    edGorevi->setText(picker->DepartmanTanimi.left(50));
    DepartmanKodu = picker->DepartmanKodu;
    edSicilNo->setText(picker->SicilNo);
    edAdi->setText(picker->Adi);
    edSoyadi->setText(picker->Soyadi);
}

void TfrmOrgBolumEkle::dokumanSec()
{
    // The document link picker belongs to the content editors; without it nothing is picked.
    auto* picker = qobject_cast<QDialog*>(Dmo->formlar().instance(QStringLiteral("TfrmBagla")));
    if (!picker) return;
    // The picker is reached by its class name, so its mode and its result are passed as Qt
    // properties and not as members.
    picker->setProperty("GirisModu", 1);
    yetkiyleAc(picker);
    if (picker->property("SecimOK").toInt() != 1) return;
    edGorevTanimi->setText(picker->property("DokumanKodu").toString().left(20));
}

void TfrmOrgBolumEkle::tamam()
{
    // A title of nothing but spaces counts as empty. The dialog stays open for another try.
    if (edGorevi->text().trimmed().isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Dikkat GÖREVİ Alanı için Geçerli Bir Değer Girmelisiniz..."));
        return;
    }
    if (duzenleme_ && dtOrg && dtOrg->currentRow() >= 0) {
        // Leaving here, or after a failed post below, keeps the dialog open with the input intact
        // and the result still at cancelled.
        if (!dtOrg->edit()) return;
        auto set = [this](const char* f, const QVariant& v) { dtOrg->setValue(QString::fromLatin1(f), v); };
        set("NAME", edGorevi->text().left(50));
        set("SICILNO", edSicilNo->text());
        set("ADI", edAdi->text());
        set("SOYADI", edSoyadi->text());
        set("YUKSEKLIK", seYukseklik->value());
        set("GENISLIK", seGenislik->value());
        set("TIP", cbSekil->currentText());
        set("GOREVTANIMNO", edGorevTanimi->text());
        set("RENK", renk());
        set("DEPARTMANKODU", DepartmanKodu);
        if (!kivra::db::postAlone(dtOrg)) return;
        // Reads the row again because it also shows texts joined from the department table, which
        // may have changed with DEPARTMANKODU.
        dtOrg->refresh();
    }
    // Set before accept, because accept leads to done, which publishes this value.
    sonuc_ = 0;
    accept();
}

void TfrmOrgBolumEkle::iptal()
{
    sonuc_ = 1;
    reject();
}

// Accepting and rejecting both end here. GirisModu is overwritten after the base class has
// finished closing, so the input mode stays readable until then. From that point it holds 0 or 1,
// and a caller that wants to edit again must set it to Duzenle once more.
void TfrmOrgBolumEkle::done(int result)
{
    KivraForm::done(result);
    GirisModu = sonuc_;
    sonuc_ = 1;
}
