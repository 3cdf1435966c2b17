/*
 * Lists the report layouts of one form code and lets the user either maintain them or pick one.
 * The caller sets FORMID and GirisModu before showing the window; gosterilirken turns these into
 * the query parameter and the editing rights, then opens both datasets. In mode 2 a row activation
 * copies the row into the public output fields and closes the window. In the other modes the grid,
 * the navigator and the three "..." pickers edit the same current row of dtRapor_. defaultRaporAta
 * links the current layout to the logged-in user through the second dataset, dtDefault_.
 */
#include "TfrmRaporListesi.h"
#include "Dmo.h"
#include "RaporMenusu.h"

#include "PencereAcici.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"

#include <QFileDialog>
#include <QLabel>
#include <QToolBar>

namespace
{

// Joins the user's number, first name and surname with single spaces; the status line and the
// message of defaultRaporAta share this text.
QString kisi()
{
    const auto& o = Dmo->Oturum;
    return o.KullaniciSicilNo + u' ' + o.Adi + u' ' + o.Soyadi;
}

} // namespace

// Builds the datasets and widgets but opens nothing: FORMID and GirisModu are not final until the
// caller shows the window.
TfrmRaporListesi::TfrmRaporListesi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmRaporListesi"));
    setWindowTitle(QStringLiteral("Rapor Listesi"));
    resize(1340, 560);

    dtRapor_ = new kivra::db::DataSet(this);
    // :IDX receives its value in gosterilirken. Several rows may share one RAPORID, which is why
    // updates are keyed on ID below.
    dtRapor_->setSelectSql(QStringLiteral("SELECT * FROM RAPORLISTESI WHERE RAPORID=:IDX ORDER BY RAPORID"));
    dtRapor_->setUpdateTable(QStringLiteral("RAPORLISTESI"), {QStringLiteral("ID")});
    dtRapor_->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_RAPORLISTESI_ID"));
    connect(dtRapor_, &kivra::db::DataSet::newRecord, this, [this] {
        // The grid keeps RAPORID read-only, so a new row can get its form code only here.
        dtRapor_->setValue(QStringLiteral("RAPORID"), FORMID);
        // The date comes from the database rather than the workstation clock. If the query fails,
        // YAYINTARIHI is simply left unset and the new row can still be filled in.
        QSqlQuery today(Dmo->pData());
        if (today.exec(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")) && today.next())
            dtRapor_->setValue(QStringLiteral("YAYINTARIHI"), today.value(0));
        dtRapor_->setValue(QStringLiteral("SERVER"), 1);
        dtRapor_->setValue(QStringLiteral("TEKIL"), 0);
    });
    dtDefault_ = new kivra::db::DataSet(this);
    // Loads the defaults of all users and reports, without a filter; defaultRaporAta searches
    // these rows in memory.
    dtDefault_->setSelectSql(QStringLiteral("SELECT * FROM RAPORDEFAULT ORDER BY RAPORID, SICILNO"));
    dtDefault_->setUpdateTable(QStringLiteral("RAPORDEFAULT"), {QStringLiteral("ID")});
    dtDefault_->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_RAPORDEFAULT_ID"));

    auto* bar = araCubugu();
    connect(dugmeEkle(QStringLiteral("Default Rapor Atama..."),
                      style()->standardIcon(QStyle::SP_DialogApplyButton)),
            &QAction::triggered, this, &TfrmRaporListesi::defaultRaporAta);
    auto* filtre =
        dugmeEkle(QStringLiteral("Filtre"), style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* araBul =
        dugmeEkle(QStringLiteral("Rapor"), style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    araBul->setToolTip(QStringLiteral("Ara ve Bul"));
    raporMenusu_ = new RaporMenusu(1880, this);
    raporMenusu_->setVeriKumeleri({dtRapor_});
    // This list is the chooser itself: its own popup prints the default layout of the catalogue.
    raporMenusu_->setDogrudan(true);
    raporMenusu_->baglan(araBul);
    Q_UNUSED(bar);

    auto* nav = new kivra::widgets::DataNavigator(this);
    nav->setDataSet(dtRapor_);
    nav->setDeleteConfirmation(
        [] { return Dmo->ui().question(QStringLiteral("Kayıt Silinsin mi?")) == QMessageBox::Yes; });
    nav->addSeparator();
    for (QAction* a :
         {nav->addAction(QStringLiteral("Dokuman Grubu..."), this, &TfrmRaporListesi::dokumanGrubuSec),
          nav->addAction(QStringLiteral("Dokuman Tipi..."), this, &TfrmRaporListesi::dokumanTipiSec),
          nav->addAction(QStringLiteral("Rapor Yolu..."), this, &TfrmRaporListesi::raporYoluSec)}) {
        a->setIconText(a->text());
        // Collected so that gosterilirken can switch the three pickers off together in choosing
        // mode.
        duzenlemeDugmeleri_ << a;
    }
    govde()->addWidget(nav);

    grid_ = new kivra::widgets::DataGrid(this);
    grid_->setDataSet(dtRapor_);
    // Titles and field names cross here: DOKUMANTIPI is shown as "Dokuman Grubu" and DOKUMANGRUBU
    // as "Dokuman Tipi". dokumanGrubuSec and dokumanTipiSec follow the same crossing, so titles
    // and pickers have to change together.
    grid_->setColumns({{QStringLiteral("RAPORID"), QStringLiteral("Rapor ID")},
                       {QStringLiteral("RAPORKODU"), QStringLiteral("Rapor Kodu (Diskteki Adı)")},
                       {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Grubu")},
                       {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Tipi")},
                       {QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                       {QStringLiteral("RAPORTANIMI"), QStringLiteral("Rapor Tanımı  (Dokuman Adı/Tanımı)")},
                       {QStringLiteral("TEKIL"), QStringLiteral("Tekil")},
                       {QStringLiteral("SERVER"), QStringLiteral("Server")},
                       {QStringLiteral("RAPORYOLU"), QStringLiteral("Rapor Yolu")},
                       {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
                       {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev.No")},
                       {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Revizyon Tarihi")}});
    grid_->dataModel()->setReadOnlyFields({QStringLiteral("RAPORID")});
    grid_->dataModel()->setCheckFields({QStringLiteral("TEKIL"), QStringLiteral("SERVER")});
    govde()->addWidget(grid_, 1);
    connect(grid_, &kivra::widgets::DataGrid::rowActivated, this, [this](int row) {
        // The current row is moved first because satirSec reads its values from the current row,
        // not from an argument.
        if (GirisModu == 2 && row >= 0) {
            dtRapor_->setCurrentRow(row);
            satirSec();
        }
    });
    connect(filtre, &QAction::triggered, grid_, &kivra::widgets::DataGrid::showFilterDialog);

    durum_ = new QLabel(this);
    durum_->setFrameShape(QFrame::StyledPanel);
    govde()->addWidget(durum_);
}

QString TfrmRaporListesi::durumMetni() const
{
    return durum_->text();
}

void TfrmRaporListesi::gosterilirken()
{
    // Worked out again at each showing, since the same window serves both modes. Mode 2 locks the
    // grid, the dataset and the pickers, and selects whole rows instead of cells.
    const bool secim = GirisModu == 2;
    grid_->setEditable(!secim);
    grid_->setSelectionBehavior(secim ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    dtRapor_->setReadOnly(secim);
    for (QAction* a : std::as_const(duzenlemeDugmeleri_))
        a->setEnabled(!secim);
    // The parameter has to be set before open, which runs the query with it: FORMID 45 lists the
    // rows whose RAPORID is 45.
    dtRapor_->setParam(QStringLiteral("IDX"), FORMID);
    dtRapor_->open();
    dtDefault_->open();
    durum_->setText(kisi());
}

void TfrmRaporListesi::satirSec()
{
    // The method is public, so it checks the mode and the current row itself instead of relying on
    // the grid's handler.
    if (GirisModu != 2 || dtRapor_->isEmpty() || dtRapor_->currentRow() < 0) return;
    auto* d = dtRapor_;
    SecilenID = d->value(QStringLiteral("ID")).toInt();
    // The text outputs are cut to fixed lengths, so a 35-character report code arrives as its
    // first 30 characters. RAPORYOLU is passed on whole.
    RaporKodu = d->text(QStringLiteral("RAPORKODU")).left(30);
    DokumanKodu = d->text(QStringLiteral("DOKUMANKODU")).left(20);
    DokumanGrubu = d->text(QStringLiteral("DOKUMANGRUBU")).left(10);
    DokumanTipi = d->text(QStringLiteral("DOKUMANTIPI")).left(10);
    RaporTanimi = d->text(QStringLiteral("RAPORTANIMI")).left(100);
    RaporYolu = d->text(QStringLiteral("RAPORYOLU"));
    // Reduced to 0 or 1: a stored 5 gives 1, and a null gives 0 because toInt of a null value is
    // 0.
    Tekil = d->value(QStringLiteral("TEKIL")).toInt() != 0 ? 1 : 0;
    Server = d->value(QStringLiteral("SERVER")).toInt() != 0 ? 1 : 0;
    YayinTarihi = d->value(QStringLiteral("YAYINTARIHI")).toDate();
    RevizyonTarihi = d->value(QStringLiteral("REVIZYONTARIHI")).toDate();
    RevizyonNo = d->value(QStringLiteral("REVIZYONNO")).toInt();
    // Comes last, so the outputs are complete when the window reports the choice.
    secimTamam();
}

void TfrmRaporListesi::defaultRaporAta()
{
    if (dtRapor_->isEmpty() || dtRapor_->currentRow() < 0) return;
    // The report being edited and the user's default are saved together.
    kivra::db::TransactionScope birim(dtRapor_->connectionName());
    // A pending edit of the layout is written before its ID is read. This return and the later
    // ones leave before birim.commit is reached.
    if (!kivra::db::postAlone(dtRapor_)) return;
    const QVariant raporId = dtRapor_->value(QStringLiteral("RAPORID"));
    const QVariant id = dtRapor_->value(QStringLiteral("ID"));
    const QString sicil = Dmo->Oturum.KullaniciSicilNo;
    // -1 means no default yet. The loop condition tests bulunan as well, so a match at row 2 ends
    // the search before row 3. SICILNO is trimmed because a fixed-length column would come back
    // padded with spaces.
    int bulunan = -1;
    for (int r = 0; r < dtDefault_->rowCount() && bulunan < 0; ++r)
        if (dtDefault_->value(r, dtDefault_->fieldIndex(QStringLiteral("RAPORID"))) == raporId &&
            dtDefault_->value(r, dtDefault_->fieldIndex(QStringLiteral("SICILNO"))).toString().trimmed() ==
                sicil)
            bulunan = r;
    // An existing default is changed in place and a new row is added only when none was found, so
    // choosing again replaces the user's earlier choice for this report.
    if (bulunan >= 0) {
        dtDefault_->setCurrentRow(bulunan);
        if (!dtDefault_->edit()) return;
    } else {
        if (!dtDefault_->append()) return;
        dtDefault_->setValue(QStringLiteral("RAPORID"), FORMID);
        dtDefault_->setValue(QStringLiteral("SICILNO"), sicil);
    }
    // DEFAULTID takes the layout's own ID, not its form code: layout 57 of form 45 is stored as
    // RAPORID 45, DEFAULTID 57.
    dtDefault_->setValue(QStringLiteral("DEFAULTID"), id);
    // The commit is tried only after a successful post, and the success message is reached only
    // when both worked.
    if (!dtDefault_->post() || !birim.commit()) return;
    dtDefault_->refresh();
    Dmo->Mesaj(kisi() + QStringLiteral("  için"), QStringLiteral("Default Rapor Ataması Yapılmıştır..."),
               QString());
}

bool TfrmRaporListesi::duzenlemeyeAl()
{
    // An edit already under way is kept, so several pickers can fill the same row one after
    // another. An empty list has no row to edit and gets a new one.
    if (dtRapor_->isEditing()) return true;
    if (dtRapor_->isEmpty()) return dtRapor_->append();
    return dtRapor_->edit();
}

void TfrmRaporListesi::listedenSec(const QString& pencere, const char* sonuc, const QString& alan)
{
    // The document lists keep their last pick in a property named after their result field; it is
    // written whether or not a row was picked.
    QWidget* liste = Dmo->formlar().instance(pencere);
    if (!liste) return;
    // The mode is set before the list opens, because the list has to find it when it is shown.
    if (auto* form = qobject_cast<KivraForm*>(liste)) form->GirisModu = 11;
    if (auto* dialog = qobject_cast<QDialog*>(liste)) yetkiyleAc(dialog);
    // The result is looked up by property name at run time, so a misspelt sonuc gives an invalid
    // value rather than a build error.
    if (duzenlemeyeAl()) dtRapor_->setValue(alan, liste->property(sonuc));
}

void TfrmRaporListesi::dokumanGrubuSec()
{
    listedenSec(QStringLiteral("TfrmDokumanGrup"), "DokumanTipi", QStringLiteral("DOKUMANTIPI"));
}

void TfrmRaporListesi::dokumanTipiSec()
{
    listedenSec(QStringLiteral("TfrmDokumanTip"), "DokumanGrup", QStringLiteral("DOKUMANGRUBU"));
}

void TfrmRaporListesi::raporYoluSec()
{
    // The row enters edit mode before the folder dialog opens, and stays in it if the dialog is
    // cancelled. Cancelling returns an empty path, which leaves the stored folder as it was.
    if (!duzenlemeyeAl()) return;
    const QString klasor =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Rapor Yolu"), Dmo->Oturum.RAPORPATH);
    if (!klasor.isEmpty()) dtRapor_->setValue(QStringLiteral("RAPORYOLU"), klasor);
}

bool TfrmRaporListesi::islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation)
{
    // For dtDefault_ the base class is not asked at all, so defaultRaporAta can write even where
    // the catalogue itself is locked.
    return dataSet == dtDefault_ || KivraForm::islemeIzinVar(dataSet, operation);
}
