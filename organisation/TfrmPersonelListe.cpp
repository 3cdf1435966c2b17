/*
 * Shows personnel in a grid and hands the chosen person, or up to 100 of them, back through public
 * fields. Each showing starts in gosterilirken, which reloads the list and resets the count of
 * chosen rows; secimiAl or seciliSatirlariAl then copies the choice out of the grid for the caller
 * to read. A caller that wants several persons must set CokluSecim before every opening, because
 * closing clears it. satiraSec wraps the whole round trip for callers that only fill a data set
 * row.
 */
#include "TfrmPersonelListe.h"

#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

TfrmPersonelListe::TfrmPersonelListe(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmPersonelListe"));
    setWindowTitle(QStringLiteral("Personel Seçimi"));
    konumSaklanmaz();
    yetkiDenetimiYok();

    auto* filtre =
        dugmeEkle(QStringLiteral("Filtre"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    filtre->setToolTip(QStringLiteral("Sicil No, Adı, Soyadı veya Lokasyon Koduna Göre Süz"));
    connect(filtre, &QAction::triggered, izgara(), &kivra::widgets::DataGrid::showFilterDialog);
    cbPasif = new QCheckBox(QStringLiteral("Pasif Personelleri Listeye Dahil Et"), this);
    araCubugu()->insertWidget(araCubugu()->actions().value(1), cbPasif);
    // setChecked does not emit clicked, so the reset in gosterilirken does not load the list a
    // second time.
    connect(cbPasif, &QCheckBox::clicked, this, &TfrmPersonelListe::listeyiAc);

    govde()->insertWidget(0, kalinBaslik(QStringLiteral("Personel Listesi"), this));

    cokluPanel_ = new QWidget(this);
    auto* panel = new QHBoxLayout(cokluPanel_);
    panel->setContentsMargins(0, 4, 0, 0);
    CB1 = new QCheckBox(QStringLiteral("Çoklu Seçime İzin Ver"), cokluPanel_);
    CB1->setToolTip(QStringLiteral("Ctrl veya Shift ile birden çok satır seçilebilir"));
    btnAktar = new QPushButton(QStringLiteral("Çoklu Seçimi Aktar...."), cokluPanel_);
    panel->addWidget(CB1);
    panel->addStretch(1);
    panel->addWidget(btnAktar);
    govde()->addWidget(cokluPanel_);
    connect(CB1, &QCheckBox::toggled, this, &TfrmPersonelListe::cokluSecimModu);
    connect(btnAktar, &QPushButton::clicked, this, &TfrmPersonelListe::cokluSecimiAktar);

    liste()->setSelectSql(QStringLiteral("SELECT * FROM PERSONELLISTEVIEW"));
    izgara()->setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                          {QStringLiteral("ADI"), QStringLiteral("Adı")},
                          {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                          {QStringLiteral("LOKASYONKODU"), QStringLiteral("Lokasyon Kodu")}});
    seciciModu(true);
    resize(620, 520);
}

void TfrmPersonelListe::gosterilirken()
{
    cbPasif->setChecked(false);
    listeyiAc();
    // Entries of an earlier showing stay in Secilenler, so only indexes 0 to SonSecilen are valid;
    // -1 means none.
    SonSecilen = -1;
    cokluPanel_->setVisible(CokluSecim == 1);
    cokluSecimModu();
}

void TfrmPersonelListe::listeyiAc()
{
    // The views are ordered by sicil number; the list is read once.
    liste()->close();
    liste()->setSelectSql(cbPasif->isChecked() ? QStringLiteral("SELECT * FROM PERSONELLISTE_PASIF")
                                               : QStringLiteral("SELECT * FROM PERSONELLISTEVIEW"));
    liste()->open();
}

void TfrmPersonelListe::cokluSecimModu()
{
    // CB1 keeps its tick between showings, so CokluSecim is tested as well; otherwise a leftover
    // tick would give a single-person caller a multi-selection.
    const bool coklu = CokluSecim == 1 && CB1->isChecked();
    izgara()->setSelectionMode(coklu ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
    btnAktar->setEnabled(CB1->isChecked());
}

void TfrmPersonelListe::secimiAl()
{
    Adi = sabit(liste()->value(QStringLiteral("ADI")), 20);
    Soyadi = sabit(liste()->value(QStringLiteral("SOYADI")), 25);
    SicilNo = sabit(liste()->value(QStringLiteral("SICILNO")), 15);
    // A double click while several may be chosen returns the selection, or this one person.
    if (CokluSecim == 1 && CB1->isChecked() && seciliSatirlariAl(true) == 0) {
        // With no row selected, the current person becomes the only entry, so a caller looping
        // from 0 to SonSecilen still gets one result.
        Secilenler[0] = SicilNo;
        SonSecilen = 0;
    }
}

int TfrmPersonelListe::seciliSatirlariAl(bool mesajVer)
{
    const QList<int> rows = izgara()->selectedDataSetRows();
    const int sicil = liste()->fieldIndex(QStringLiteral("SICILNO"));
    int count = 0;
    for (int row : rows) {
        if (count == Kapasite) break;
        Secilenler[size_t(count++)] = sabit(liste()->value(row, sicil), 15);
    }
    // With 130 rows selected the loop stops at count 100 and SonSecilen is 99; with none selected
    // it is -1 and the method returns 0.
    SonSecilen = count - 1;
    if (mesajVer && rows.size() > Kapasite)
        Dmo->Mesaj(QStringLiteral("Seçilen ilk 100 kaydı işleme almıştır..."));
    return count;
}

void TfrmPersonelListe::cokluSecimiAktar()
{
    seciliSatirlariAl(true);
    secimTamam();
}

void TfrmPersonelListe::kapanirken()
{
    // Only the request is dropped here; the result fields stay readable after the window closes.
    CokluSecim = 0;
}

QString TfrmPersonelListe::satiraSec(kivra::db::DataSet* ds, const QString& sicilAlani)
{
    auto* picker = Dmo->form<TfrmPersonelListe>();
    picker->CokluSecim = 0;
    yetkiyleAc(picker);
    if (picker->SecimOK != 1) return {};
    // A row already in edit keeps its pending changes. Nothing is posted here, so saving the row
    // is left to the caller.
    if (!ds->isEditing() && !ds->edit()) return {};
    ds->setValue(sicilAlani, picker->SicilNo);
    if (ds->hasField(QStringLiteral("ADI"))) ds->setValue(QStringLiteral("ADI"), picker->Adi);
    if (ds->hasField(QStringLiteral("SOYADI"))) ds->setValue(QStringLiteral("SOYADI"), picker->Soyadi);
    return picker->SicilNo;
}
