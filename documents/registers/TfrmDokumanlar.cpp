/*
 * Presents the documents that are not cancelled and either opens one or changes it, depending on
 * GirisModu. In mode 0 activating a row leads to ac, which checks the read right and chooses the
 * viewer by format. In mode 1 the toolbar offers deleting, editing, revising and cancelling, and
 * activating a row does nothing. A second dataset, dtRapor, feeds the printer with a wider
 * selection, so each of those operations reloads both.
 */
#include "TfrmDokumanlar.h"
#include "KayitYardimcisi.h"
#include "TfrmRevizeDokuman.h"
#include "rules/IlkNesilKayit.h"

#include "documents/content/rules/IcerikVeri.h"
#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

#include <QAction>
#include <QGroupBox>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>

using kivra::db::DataSet;

TfrmDokumanlar::TfrmDokumanlar(QWidget* parent)
    : KivraListeForm(FormKodu, parent), dtRapor(new DataSet(this)), duzenleme_(new QToolBar(this))
{
    setObjectName(QStringLiteral("frmDokumanlar"));
    setWindowTitle(QStringLiteral("Onaylı Dokuman Listesi"));
    araVeBulEkle();
    dtRapor->setReadOnly(true);
    // Unlike the grid's query, this one has no IPTAL condition, so cancelled documents are printed
    // too, along with their cancellation date.
    dtRapor->setSelectSql(QStringLiteral(
        "SELECT ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, YAYINTARIHI, REVIZYONTARIHI, "
        "REVIZYONNO, "
        "FORMAT, OZELKODI, OZELKODII, ACIKLAMA, YURURLUK, IPTAL, IPTALTARIHI, DOKUMANYOLU FROM DOKUMANLAR "
        "ORDER BY DOKUMANKODU"));
    // A one-element braced list would pick the list form's yaziciEkle(bool): name the type.
    yaziciEkle(QList<DataSet*>{dtRapor});

    liste()->setReadOnly(true);
    // IPTAL = 0 keeps cancelled documents out of the grid. RAPORID has no column there but has to
    // stay in the query, because ac needs it for format 11.
    liste()->setSelectSql(QStringLiteral(
        "SELECT ID, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANKODU, DOKUMANADI, YAYINTARIHI, REVIZYONNO, "
        "REVIZYONTARIHI, "
        "FORMAT, DOKUMANYOLU, RAPORID FROM DOKUMANLAR WHERE IPTAL = 0 ORDER BY DOKUMANTIPI, DOKUMANGRUBU, "
        "FORMAT, DOKUMANKODU"));
    izgara()->setColumns({{QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                          {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                          {QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                          {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Adı")},
                          {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                          {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
                          {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")},
                          {QStringLiteral("FORMAT"), QStringLiteral("Format")},
                          {QStringLiteral("DOKUMANYOLU"), QStringLiteral("Dosya Konumu")}});
    izgara()->setEditable(false);
    connect(izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int satir) { ac(satir); });

    connect(duzenleme_->addAction(QStringLiteral("Dokuman Silme...")), &QAction::triggered, this,
            [this] { sil(); });
    connect(duzenleme_->addAction(QStringLiteral("Dokuman Düzenleme İşlemi...")), &QAction::triggered, this,
            [this] { duzenle(); });
    connect(duzenleme_->addAction(QStringLiteral("Dokuman Revizyon İşlemi")), &QAction::triggered, this,
            [this] { revizyon(); });
    connect(duzenleme_->addAction(QStringLiteral("Dokuman İptal İşlemi")), &QAction::triggered, this,
            [this] { iptal(); });
    duzenleme_->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* kutu = new QGroupBox(QStringLiteral("Dokuman Listesi"), this);
    auto* l = new QVBoxLayout(kutu);
    izgara()->setParent(kutu);
    l->addWidget(izgara());
    govde()->addWidget(duzenleme_);
    govde()->addWidget(kutu, 1);
    resize(1150, 600);
}

void TfrmDokumanlar::gosterilirken()
{
    // GirisModu must be set before the window is shown, since the toolbar's visibility is decided
    // only here. The action methods test the mode again themselves.
    duzenleme_->setVisible(GirisModu == 1);
    liste()->close();
    liste()->open();
    dtRapor->close();
    dtRapor->open();
}

void TfrmDokumanlar::kapanirken()
{
    liste()->close();
    dtRapor->close();
}

// Opens the document in the given row. The read right is checked before the format is looked at,
// so it covers every branch below. Formats 8 and 11 have their own routes, and the rest go to
// ilkNesilEditorAc.
void TfrmDokumanlar::ac(int satir)
{
    if (GirisModu != 0 || satir < 0 || satir >= liste()->rowCount()) return;
    // All following reads use the current row, so the activated one is made current first.
    liste()->setCurrentRow(satir);
    const QVariant f = liste()->value(QStringLiteral("FORMAT"));
    // A missing format would otherwise convert to 0 and be treated as a real format.
    if (f.isNull()) return;
    const int format = f.toInt();
    const int id = liste()->value(QStringLiteral("ID")).toInt();
    // The content is shown under the read rule of the in-force list.
    if (!dokuman::okumaYetkisi(liste()->text(QStringLiteral("DOKUMANTIPI")),
                               liste()->text(QStringLiteral("DOKUMANGRUBU")), Dmo->Oturum.KullaniciSicilNo)) {
        Dmo->Mesaj(dokuman::okumaYetkisiYokMesaji());
        return;
    }
    if (format == 8) {
        // The process form shows the process of its register row.
        auto* w = qobject_cast<QDialog*>(Dmo->formlar().instance(QStringLiteral("TfrmFlowHyper")));
        if (!w) return;
        w->setProperty("GirisModu", 22);
        w->setProperty("KayitID", id);
        yetkiyleAc(w);
        return;
    }
    if (format == 11) {
        // A null RAPORID becomes 0. The form is opened only for a positive code; otherwise the
        // double click has no effect.
        const int kod = icerik::raporFormKodu(liste()->value(QStringLiteral("RAPORID")).toInt());
        if (kod > 0) Dmo->FormAc(kod);
        return;
    }
    // The call that opens the editor must stay on the left of the &&: with the format test first,
    // formats other than 5 and 7 would never open. As written every format is tried, and only 5
    // and 7 reload the list after success.
    if (kayitlar::ilkNesilEditorAc(format, 22, id) && (format == 7 || format == 5)) liste()->refresh();
}

// Deletes the selected document after three hurdles in order: its format, the user's right, and a
// confirmation. Formats 11 and 8 are turned away with a message before any right is checked,
// because they are deleted in the report and process sections.
void TfrmDokumanlar::sil()
{
    if (GirisModu != 1 || liste()->currentRow() < 0) return;
    const int format = liste()->value(QStringLiteral("FORMAT")).toInt();
    if (format == 11) {
        Dmo->Mesaj(QStringLiteral("Dikkat,Bu tip dokumanlar ancak rapor bölümünde silinebilir..."),
                   QStringLiteral("Silme işlemi iptal edilmiştir..."));
        return;
    }
    if (format == 8) {
        Dmo->Mesaj(QStringLiteral("Dikkat,Bu tip dokumanlar ancak süreç bölümünde silinebilir..."),
                   QStringLiteral("Silme işlemi iptal edilmiştir..."));
        return;
    }
    // The right is read under DuzenlemeKodu, not under this form's own FormKodu, so being able to
    // open the list does not by itself permit deleting.
    if (!Dmo->Silme(liste(), Dmo->YetkiOku(DuzenlemeKodu).SIL)) return;
    if (Dmo->ui().question(QStringLiteral("Bu Dokumanı Tamamen Silmek İstedğinize Eminmisiniz ?")) !=
        QMessageBox::Yes)
        return;
    const kayitlar::Sonuc s = kayitlar::ilkNesilSil(liste()->value(QStringLiteral("ID")).toInt());
    // A failure is reported, but the lists are reloaded either way, so they show what the database
    // holds now.
    if (!s.tamam) Dmo->ui().error(s.mesaj);
    liste()->refresh();
    dtRapor->refresh();
}

// Shared by duzenle and revizyon, which differ only in mod: 1 for editing, 2 for a revision. That
// number is the mode of the opened window and is unrelated to this form's own GirisModu. Code and
// mode are set before opening, and both lists are reloaded once the call returns, whether or not
// anything was changed.
void TfrmDokumanlar::revizeAc(int mod)
{
    auto* w = Dmo->form<TfrmRevizeDokuman>();
    w->DokumanKodu = liste()->text(QStringLiteral("DOKUMANKODU"));
    w->GirisModu = mod;
    yetkiyleAc(w);
    liste()->refresh();
    dtRapor->refresh();
}

void TfrmDokumanlar::duzenle()
{
    if (GirisModu != 1 || liste()->currentRow() < 0) return;
    revizeAc(1);
}

void TfrmDokumanlar::revizyon()
{
    if (GirisModu != 1 || liste()->currentRow() < 0) return;
    // A revision is confirmed before its window opens, whereas duzenle goes straight there.
    if (Dmo->ui().question(QStringLiteral(
            "Dikkat Revizyon İşlemi Gerçekleştirilecektir.  Devam Edilsin mi?")) != QMessageBox::Yes)
        return;
    revizeAc(2);
}

// Cancels the selected document. The question comes before the right is checked, the other way
// round from sil, so a user without the right is stopped only after answering yes.
void TfrmDokumanlar::iptal()
{
    if (GirisModu != 1 || liste()->currentRow() < 0) return;
    if (Dmo->ui().question(QStringLiteral("Dikkat Dokuman İptal Edilecektir.(Yürürlükten Kalkacaktır. Devam "
                                          "Edilsin mi?")) != QMessageBox::Yes)
        return;
    // Cancelling counts as a change to the row, so the DUZELT right is used and not SIL.
    if (!Dmo->Duzeltme(liste(), Dmo->YetkiOku(DuzenlemeKodu).DUZELT)) return;
    const kayitlar::Sonuc s = kayitlar::ilkNesilIptal(liste()->value(QStringLiteral("ID")).toInt());
    if (!s.tamam) Dmo->ui().error(s.mesaj);
    liste()->refresh();
    dtRapor->refresh();
}
