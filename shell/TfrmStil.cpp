/*
 * Lets the user try out skins and toolbar styles on sample controls and stores the choice in the
 * setup ini. Four combo boxes drive four samples: a change of index builds a style sheet and sets
 * it on the sample beside it. gosterilirken reads the stored indexes and pushes them through the
 * same handlers, so the samples match the boxes from the start. TemaKayit writes the indexes back
 * under the same "Still/" keys. A choice that was not stored is replaced by the ini's values when
 * gosterilirken runs again.
 */
#include "TfrmStil.h"
#include "Dmo.h"
#include "TfrmKivraMenu.h"

#include "platform/ribbon/Tema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>

namespace
{

// A list of `adet` entries by index: skins by their names, toolbar styles by their numbers.
QComboBox* secim(QWidget* parent, int adet, bool kaplama)
{
    auto* c = new QComboBox(parent);
    // Captions of the numbered list count from 1 while indexes count from 0: the entry "3" has
    // index 2, and the index is what the ini keeps.
    for (int i = 0; i < adet; ++i)
        c->addItem(kaplama ? TfrmKivraMenu::SkinAdi(i) : QString::number(i + 1));
    return c;
}

// Builds the style sheet of the sample grid from the colour scheme of a skin. The header gets a
// gradient from %1 to %2 with text in %3, %4 serves the two header borders and the grid lines, and
// %5 marks the selection.
QString izgaraKaplamasi(const QString& skin)
{
    // An empty sheet takes away the colours of the skin chosen before, so the grid returns to its
    // plain look.
    if (skin.isEmpty()) return {};
    const auto s = kivra::ribbon::renkSemasi(skin);
    return QStringLiteral(
               "QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1,"
               " stop:1 %2); color: %3; border: none; border-right: 1px solid %4;"
               " border-bottom: 1px solid %4; padding: 3px 5px; }"
               "QTableView { selection-background-color: %5; gridline-color: %4; }")
        .arg(s.sayfaUst.name(), s.sayfaAlt.name(), s.yazi.name(), s.grupCizgi.name(), s.vurgu.name());
}

} // namespace

TfrmStil::TfrmStil(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmStil"));
    setWindowTitle(QStringLiteral("Stil"));
    auto* kayit = dugmeEkle(QStringLiteral("Tema Kayıt"), style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(kayit, &QAction::triggered, this, &TfrmStil::TemaKayit);

    auto* izgara = new QGridLayout;
    // Group boxes and edit controls.
    auto* g1 = new QGroupBox(QStringLiteral("Grup Stili"), this);
    auto* l1 = new QVBoxLayout(g1);
    // The entry count also bounds what gosterilirken accepts from the ini: 0 to 20 for the three
    // skin boxes, 0 to 9 for the toolbar box.
    grup_ = secim(g1, 21, true);
    l1->addWidget(grup_);
    grupOrnek_ = new QGroupBox(QStringLiteral("Örnek"), g1);
    auto* ol = new QVBoxLayout(grupOrnek_);
    auto* ornekEdit = new QLineEdit(QStringLiteral("Örnek Metin"), grupOrnek_);
    ol->addWidget(ornekEdit);
    l1->addWidget(grupOrnek_, 1);
    // Page controls.
    auto* g2 = new QGroupBox(QStringLiteral("Sayfa Stili"), this);
    auto* l2 = new QVBoxLayout(g2);
    sayfa_ = secim(g2, 21, true);
    l2->addWidget(sayfa_);
    sayfaOrnek_ = new QTabWidget(g2);
    for (const char* t : {"Sayfa 1", "Sayfa 2", "Sayfa 3"})
        sayfaOrnek_->addTab(new QWidget(sayfaOrnek_), QString::fromUtf8(t));
    l2->addWidget(sayfaOrnek_, 1);
    // Grids.
    auto* g3 = new QGroupBox(QStringLiteral("Izgara Stili"), this);
    auto* l3 = new QVBoxLayout(g3);
    auto* satir = new QHBoxLayout;
    izgara_ = secim(g3, 21, true);
    default_ = new QCheckBox(QStringLiteral("Default"), g3);
    satir->addWidget(izgara_, 1);
    satir->addWidget(default_);
    l3->addLayout(satir);
    izgaraOrnek_ = new QTableWidget(3, 3, g3);
    izgaraOrnek_->setHorizontalHeaderLabels(
        {QStringLiteral("Kod"), QStringLiteral("Tanım"), QStringLiteral("Tarih")});
    const char* const hucreler[3][3] = {{"001", "Birinci Kayıt", "01.01.2026"},
                                        {"002", "İkinci Kayıt", "02.01.2026"},
                                        {"003", "Üçüncü Kayıt", "03.01.2026"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            izgaraOrnek_->setItem(r, c, new QTableWidgetItem(QString::fromUtf8(hucreler[r][c])));
    izgaraOrnek_->horizontalHeader()->setStretchLastSection(true);
    izgaraOrnek_->verticalHeader()->hide();
    izgaraOrnek_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l3->addWidget(izgaraOrnek_, 1);
    // Toolbars.
    auto* g4 = new QGroupBox(QStringLiteral("Üst Bar Stili"), this);
    auto* l4 = new QVBoxLayout(g4);
    ustBar_ = secim(g4, 10, false);
    l4->addWidget(ustBar_);
    ustBarOrnek_ = new QToolBar(g4);
    ustBarOrnek_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ustBarOrnek_->addAction(style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Yeni"));
    ustBarOrnek_->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Kaydet"));
    ustBarOrnek_->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Çıkış"));
    l4->addWidget(ustBarOrnek_);
    l4->addStretch(1);

    izgara->addWidget(g1, 0, 0);
    izgara->addWidget(g2, 0, 1);
    izgara->addWidget(g3, 1, 0);
    izgara->addWidget(g4, 1, 1);
    govde()->addLayout(izgara, 1);

    // The handlers are connected after the boxes were filled, so filling them styles nothing. The
    // first styling comes from gosterilirken.
    connect(grup_, &QComboBox::currentIndexChanged, this, [this](int i) {
        grupOrnek_->setStyleSheet(
            kivra::ribbon::kaplamaStili(TfrmKivraMenu::SkinAdi(i), QStringLiteral("QGroupBox")));
    });
    connect(sayfa_, &QComboBox::currentIndexChanged, this, [this](int i) {
        sayfaOrnek_->setStyleSheet(
            kivra::ribbon::kaplamaStili(TfrmKivraMenu::SkinAdi(i), QStringLiteral("QTabWidget")));
    });
    connect(izgara_, &QComboBox::currentIndexChanged, this,
            [this](int i) { izgaraOrnek_->setStyleSheet(izgaraKaplamasi(TfrmKivraMenu::SkinAdi(i))); });
    // The toolbar box hands its index to BarStilNo and uses the number that comes back, not the
    // caption the user sees.
    connect(ustBar_, &QComboBox::currentIndexChanged, this, [this](int i) {
        ustBarOrnek_->setStyleSheet(kivra::ribbon::cubukStili(TfrmKivraMenu::BarStilNo(i)));
    });
    resize(760, 520);
}

void TfrmStil::gosterilirken()
{
    const QString dosya = TfrmKivraMenu::kurulumDosyasi();
    // A missing setup file is created with index 1 for each style, so the keys exist before
    // anything is stored by hand. The inner block ends the writer, which flushes the values to the
    // file before it is read below.
    if (!QFile::exists(dosya)) {
        QSettings yaz(dosya, QSettings::IniFormat);
        yaz.setValue(QStringLiteral("Still/GrupStil"), 1);
        yaz.setValue(QStringLiteral("Still/SayfaStil"), 1);
        yaz.setValue(QStringLiteral("Still/IzgaraStil"), 1);
        yaz.setValue(QStringLiteral("Still/UstBarStil"), 1);
        yaz.setValue(QStringLiteral("Still/IzgaraDefault"), false);
    }
    QSettings ini(dosya, QSettings::IniFormat);
    // A missing key reads as 1, and a text that is no number reads as 0, the first entry.
    const auto oku = [&ini](const char* key) {
        return ini.value(QLatin1String("Still/") + QLatin1String(key), 1).toInt();
    };
    // Setting an index runs the sample of its combo box; make sure it runs once even when unchanged.
    const auto ayarla = [](QComboBox* c, int i) {
        // An index outside the box falls back to 1. A stored 12 is kept by a skin box with 21
        // entries, but becomes 1 in the toolbar box with 10.
        const int idx = i >= 0 && i < c->count() ? i : 1;
        // Qt emits currentIndexChanged only on a real change, so an unchanged index is announced
        // by hand. The setCurrentIndex that follows then does nothing, and the handler has run
        // once in both cases.
        if (c->currentIndex() == idx) emit c->currentIndexChanged(idx);
        c->setCurrentIndex(idx);
    };
    ayarla(grup_, oku("GrupStil"));
    ayarla(sayfa_, oku("SayfaStil"));
    ayarla(izgara_, oku("IzgaraStil"));
    ayarla(ustBar_, oku("UstBarStil"));
    default_->setChecked(ini.value(QStringLiteral("Still/IzgaraDefault"), false).toBool());
}

void TfrmStil::TemaKayit()
{
    {
        // The block destroys the QSettings object, which writes its pending values, before the
        // window closes. The keys must match those read in gosterilirken.
        QSettings ini(TfrmKivraMenu::kurulumDosyasi(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Still/GrupStil"), grup_->currentIndex());
        ini.setValue(QStringLiteral("Still/SayfaStil"), sayfa_->currentIndex());
        ini.setValue(QStringLiteral("Still/IzgaraStil"), izgara_->currentIndex());
        ini.setValue(QStringLiteral("Still/UstBarStil"), ustBar_->currentIndex());
        ini.setValue(QStringLiteral("Still/IzgaraDefault"), default_->isChecked());
    }
    close();
}
